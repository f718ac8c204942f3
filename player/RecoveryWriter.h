// Keeps the recovery file (files/RecoveryFile.h) of the song being edited:
// Keep() copies the song's events (one copy of a flat block into a buffer
// that is reused), and a thread of its own encodes and writes the file
// atomically, so that an edit of a large song waits for no disk.  When the
// song is back as it is on disk (an undo to the saved state), the file goes.
#pragma once

#include <condition_variable>
#include <cstdint>
#include <mutex>
#include <string>
#include <thread>

#include "SongContainer.h"
#include "files/RecoveryFile.h"

class TRecoveryWriter {
 public:
  // `folder` is made when the first file is written.
  explicit TRecoveryWriter(std::string folder);
  ~TRecoveryWriter();  // finishes a write under way; a queued one is dropped
  TRecoveryWriter(const TRecoveryWriter&) = delete;
  TRecoveryWriter& operator=(const TRecoveryWriter&) = delete;

  const std::string& Folder() const { return folder_; }
  // The recovery file of a song's absolute path.
  std::string PathFor(const std::string& songPath) const;

  // The song now edited: its file, as it is on disk (opened or just saved).
  // Its track as encoded there tells an unchanged song from a changed one.
  void SetSong(const std::string& songPath, const TSongContainer& song);
  // The song as it is now, to be written soon.  Nothing without a song file.
  void Keep(const TSongContainer& song);
  // Removes the song's recovery file and drops what is queued (a save, a
  // clean end, the song closed, the offer declined).
  void Discard();
  // Waits until what was queued is written (or removed).
  void Flush();

 private:
  struct Job {
    TEventList Events;
    uint16_t Division = 0;
    bool IsStyle = false;
    TTrack Chunks;  // the style chunks and the track on disk (FileBytes)
    std::string SongPath;
    TDiskStamp Disk;
  };
  void Run();
  void Write(Job& job);

  std::string folder_;
  std::mutex mutex_;
  std::condition_variable wake_, done_;
  Job incoming_, working_;
  bool queued_ = false, busy_ = false, stop_ = false;
  uint64_t songSet_ = 0, workingSong_ = 0;  // SetSong calls: the worker's copy is of which
  std::thread thread_;
};
