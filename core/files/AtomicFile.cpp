#include "files/AtomicFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

AtomicWriteResult WriteFileAtomically(const std::string& path, const void* data, size_t size) {
  std::string tmp = path + ".XXXXXX";
  const int fd = ::mkstemp(tmp.data());
  if (fd < 0) return AtomicWriteResult::NoAccess;
  // mkstemp makes the file 0600; the saved file keeps the mode the old one had.
  struct stat st {};
  mode_t mode = 0;
  if (::stat(path.c_str(), &st) == 0) {
    mode = st.st_mode & 07777;
  } else {
    const mode_t mask = ::umask(0);
    ::umask(mask);
    mode = 0666 & ~mask;
  }
  AtomicWriteResult result = AtomicWriteResult::Ok;
  const char* bytes = static_cast<const char*>(data);
  size_t done = 0;
  while (done < size) {
    const ssize_t n = ::write(fd, bytes + done, size - done);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) {
      result = n < 0 ? AtomicWriteResult::Failed : AtomicWriteResult::Incomplete;
      break;
    }
    done += static_cast<size_t>(n);
  }
  // Synced before the rename, so that a crash never leaves an empty file under the old name.
  if (result == AtomicWriteResult::Ok && (::fchmod(fd, mode) != 0 || ::fsync(fd) != 0))
    result = AtomicWriteResult::Failed;
  if (::close(fd) != 0 && result == AtomicWriteResult::Ok) result = AtomicWriteResult::Failed;
  if (result == AtomicWriteResult::Ok && ::rename(tmp.c_str(), path.c_str()) != 0)
    result = errno == EACCES || errno == EPERM ? AtomicWriteResult::NoAccess : AtomicWriteResult::Failed;
  if (result != AtomicWriteResult::Ok) ::unlink(tmp.c_str());
  return result;
}
