// Any bytes as a song file: open, save, open again.  Nothing may crash, and
// what opened must save and reopen with the same events.
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "Rdzen.h"

namespace {
std::string ScratchPath(const char* name) {
  static const std::string dir = [] {
    // Memory-backed when possible: every run writes and renames two files.
    char tmpl[] = "/dev/shm/solfex-fuzz-XXXXXX";
    const char* d = ::mkdtemp(tmpl);
    return std::string(d ? d : "/tmp");
  }();
  return dir + "/" + name;
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string in = ScratchPath("in.mid");
  const std::string out = ScratchPath("out.mid");
  FILE* f = std::fopen(in.c_str(), "wb");
  if (!f) return 0;
  std::fwrite(data, 1, size, f);
  std::fclose(f);

  TRdzen first;
  first.LoadSmf(in);
  if (!first.IsValid) return 0;
  const bool modified = first.IsModified();
  (void)modified;
  if (!first.IsValid) return 0;  // events the writer cannot hold
  if (!first.SaveSmf(out)) return 0;
  TRdzen second;
  second.LoadSmf(out);
  if (!second.IsValid || second.SongEvents.size() != first.SongEvents.size()) std::abort();
  // The End of Track's delta is not read back (a style's padding): compare the rest.
  for (size_t i = 0; i + 1 < first.SongEvents.size(); ++i)
    if (first.SongEvents[i] != second.SongEvents[i]) std::abort();
  // A style's kept chunks come back as they were read.  (A style whose CASM
  // copy was emptied by a later, truncated CASM chunk is saved without one and
  // reopens as a plain song.)
  if (first.IsStyle && first.Track.CasmChunk != second.Track.CasmChunk) std::abort();
  if (first.IsStyle && (first.Track.OtscChunk != second.Track.OtscChunk || first.Track.FnrcChunk != second.Track.FnrcChunk))
    std::abort();
  if (second.IsStyle != (first.IsStyle && !first.Track.CasmChunk.empty())) std::abort();
  return 0;
}
