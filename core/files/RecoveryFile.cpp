/*
 * Recovery files are built and read here: a fixed first line, key=value header lines, one blank
 * line, and then the song file bytes unchanged. The header records the song path, the song's size
 * and modification time on disk as taken by DiskStampOf, the writer's process id and boot id, and
 * the byte count that DecodeRecovery checks against what follows the header. RecoveryWriterRuns
 * uses the process and boot ids to judge whether the writer may still be running, and
 * RecoveryFileName derives the file name from the song path alone.
 */
#include "files/RecoveryFile.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {
// It is compared without its terminating NUL, as sizeof kMagic - 1 bytes.
constexpr char kMagic[] = "Solfex GS recovery 1\n";

void Line(std::string& out, const char* key, const std::string& value) {
  out += key;
  out += '=';
  out += value;
  out += '\n';
}

bool ParseInt(const std::string& s, int64_t& v) {
  // Twenty characters hold any 64-bit value with its sign; strtoll setting errno (out of range) or
  // leaving trailing characters makes the parse fail.
  if (s.empty() || s.size() > 20) return false;
  char* end = nullptr;
  errno = 0;
  const long long x = std::strtoll(s.c_str(), &end, 10);
  if (errno != 0 || end != s.c_str() + s.size()) return false;
  v = x;
  return true;
}
}  // namespace

TDiskStamp DiskStampOf(const std::string& path) {
  struct stat st{};
  if (::stat(path.c_str(), &st) != 0) return {};
  // Seconds and nanoseconds are combined into one nanosecond count.
  return {static_cast<int64_t>(st.st_size),
          static_cast<int64_t>(st.st_mtim.tv_sec) * 1000000000 + static_cast<int64_t>(st.st_mtim.tv_nsec)};
}

std::string RecoveryFileName(const std::string& songPath) {
  // FNV-1a: the same name for the same path in every build.
  uint64_t h = 1469598103934665603ull;
  for (unsigned char c : songPath) {
    h ^= c;
    h *= 1099511628211ull;
  }
  char name[40];
  // Sixteen hex digits plus ".recovery" take 25 characters, well within the buffer; the result is
  // a bare name without a folder.
  std::snprintf(name, sizeof name, "%016llx.recovery", static_cast<unsigned long long>(h));
  return name;
}

std::vector<uint8_t> EncodeRecovery(const TRecoveryHeader& header, const std::vector<uint8_t>& songFile) {
  std::string head = kMagic;
  // The path may hold any byte but a line feed; one with a line feed is
  // written as a path that never matches (and so is never offered).
  std::string path = header.SongPath;
  for (char& c : path)
    if (c == '\n') c = '?';
  Line(head, "path", path);
  Line(head, "size", std::to_string(header.Disk.Size));
  Line(head, "time", std::to_string(header.Disk.TimeNs));
  Line(head, "pid", std::to_string(header.Pid));
  Line(head, "boot", header.BootId);
  Line(head, "bytes", std::to_string(songFile.size()));
  // The blank line ends the header for DecodeRecovery.
  head += '\n';
  std::vector<uint8_t> out(head.begin(), head.end());
  out.insert(out.end(), songFile.begin(), songFile.end());
  return out;
}

bool DecodeRecovery(const std::vector<uint8_t>& bytes, TRecoveryHeader& header, std::vector<uint8_t>& songFile) {
  const size_t magic = sizeof kMagic - 1;
  if (bytes.size() < magic || std::memcmp(bytes.data(), kMagic, magic) != 0) return false;
  size_t at = magic;
  TRecoveryHeader h;
  int64_t count = -1;
  for (;;) {
    size_t end = at;
    while (end < bytes.size() && bytes[end] != '\n') ++end;
    // A header without its closing blank line is treated as truncated and rejected.
    if (end >= bytes.size()) return false;
    const std::string line(bytes.begin() + static_cast<std::ptrdiff_t>(at), bytes.begin() + static_cast<std::ptrdiff_t>(end));
    at = end + 1;
    if (line.empty()) break;
    const size_t eq = line.find('=');
    if (eq == std::string::npos) return false;
    const std::string key = line.substr(0, eq), value = line.substr(eq + 1);
    bool ok = true;
    // Unknown keys are skipped and missing ones keep the values TRecoveryHeader starts with; only
    // the first '=' splits a line, so a path may contain '='.
    if (key == "path") h.SongPath = value;
    else if (key == "size") ok = ParseInt(value, h.Disk.Size);
    else if (key == "time") ok = ParseInt(value, h.Disk.TimeNs);
    else if (key == "pid") ok = ParseInt(value, h.Pid);
    else if (key == "boot") h.BootId = value;
    else if (key == "bytes") ok = ParseInt(value, count);
    if (!ok) return false;
  }
  // A missing "bytes" key leaves count at -1, and the count must match the remaining bytes
  // exactly, so a cut-off or padded file is rejected.
  if (h.SongPath.empty() || count < 0 || static_cast<uint64_t>(count) != bytes.size() - at) return false;
  header = std::move(h);
  songFile.assign(bytes.begin() + static_cast<std::ptrdiff_t>(at), bytes.end());
  return true;
}

int64_t CurrentPid() { return static_cast<int64_t>(::getpid()); }

std::string CurrentBootId() {
  std::ifstream in("/proc/sys/kernel/random/boot_id");
  std::string id;
  std::getline(in, id);
  return id;
}

bool RecoveryWriterRuns(const TRecoveryHeader& header) {
  // Written before the system last started: nothing of it runs now.
  if (!header.BootId.empty() && header.BootId != CurrentBootId()) return false;
  if (header.Pid <= 0) return false;
  if (header.Pid == CurrentPid()) return true;
  // Signal 0 only probes the process; EPERM means it exists under another user.
  if (::kill(static_cast<pid_t>(header.Pid), 0) != 0 && errno != EPERM) return false;
  // The number may have gone to another program since: it runs only when
  // that process is this program too (as far as can be seen).
  char mine[4096], theirs[4096];
  const ssize_t a = ::readlink("/proc/self/exe", mine, sizeof mine);
  const ssize_t b = ::readlink(("/proc/" + std::to_string(header.Pid) + "/exe").c_str(), theirs, sizeof theirs);
  // When either link cannot be read, the writer is assumed to be running.
  if (a <= 0 || b <= 0) return true;
  return std::string(mine, static_cast<size_t>(a)) == std::string(theirs, static_cast<size_t>(b));
}
