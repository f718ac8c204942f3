// The recovery file of a song with unsaved changes: written beside the
// program's settings while the song is edited, removed by a save or a clean
// end, so that a crash, a killed process or a power cut loses at most the
// last moments.  It holds the song as a save would write it, and what the
// song's own file was on disk when the edits began.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

struct TDiskStamp {
  int64_t Size = -1;    // -1: no such file
  int64_t TimeNs = -1;  // last modification, ns since the epoch
  bool operator==(const TDiskStamp&) const = default;
};
// The size and modification time of a file as it is now.
TDiskStamp DiskStampOf(const std::string& path);

struct TRecoveryHeader {
  std::string SongPath;  // absolute
  TDiskStamp Disk;       // of SongPath when the edits began (at open or save)
  int64_t Pid = 0;       // the process that wrote it
  std::string BootId;    // of the system it ran on (empty where unknown)
};

// The file's name in the recovery folder for a song's absolute path.
std::string RecoveryFileName(const std::string& songPath);

std::vector<uint8_t> EncodeRecovery(const TRecoveryHeader& header, const std::vector<uint8_t>& songFile);
// False for anything that is not a whole recovery file (cut short, another
// version, foreign bytes): such a file is never offered.
bool DecodeRecovery(const std::vector<uint8_t>& bytes, TRecoveryHeader& header, std::vector<uint8_t>& songFile);

// This process's header values.
int64_t CurrentPid();
std::string CurrentBootId();
// Whether the process that wrote the file still runs (it is then editing
// the song itself, and nothing is offered).
bool RecoveryWriterRuns(const TRecoveryHeader& header);
