// Any bytes as a song file: open, save, open again.  Nothing may crash, and
// what opened must save and reopen with the same events.  All in memory: the
// file writing itself is covered by the unit tests.
#include <cstdint>
#include <cstdlib>

#include "SongContainer.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  TSongContainer first;
  first.LoadSmf(data, size, "in.mid");
  if (!first.IsValid) return 0;
  const bool modified = first.IsModified();
  (void)modified;
  if (!first.IsValid) return 0;  // events the writer cannot hold
  TMidiBytes saved;
  if (!first.EncodeSmfFile(saved)) return 0;
  TSongContainer second;
  second.LoadSmf(saved.data(), saved.size(), "out.mid");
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
