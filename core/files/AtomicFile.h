// Replacing a file so that it is either the old one or the whole new one,
// never a part: the song writer and the INI writer both save through it.
#pragma once

#include <cstddef>
#include <string>

enum class AtomicWriteResult {
  Ok,
  NoAccess,    // the temporary file could not be made, or the rename was refused
  Failed,      // a write, sync or rename failed
  Incomplete,  // the system took no more bytes (a full disk)
};

// Writes the bytes to a temporary file in the target's folder, syncs it,
// gives it the mode of the file it replaces (a new file: 0666 less the umask)
// and renames it over the target.  On failure the temporary file is removed
// and the target is left as it was.
AtomicWriteResult WriteFileAtomically(const std::string& path, const void* data, size_t size);
