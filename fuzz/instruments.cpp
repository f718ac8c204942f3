// Any bytes as a Cakewalk .ins file and as a MIDNAM document: nothing may
// crash, hang or grow without bound; what is read lists and turns into the
// program's own definition text, and a refusal says what is wrong.
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "InstrumentImport.h"

namespace {
void Use(bool read, const instruments::TImport& import) {
  if (!read) {
    if (import.Error.empty()) std::abort();
    return;
  }
  for (const instruments::TInstrument& instrument : import.Instruments) {
    (void)instruments::Listing(instrument);
    (void)instruments::DefinitionText(instrument, "fuzz ");
    (void)instruments::DrumKeyText(instrument, "fuzz ");
  }
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  instruments::TImport ins;
  Use(instruments::ReadIns(bytes, ins), ins);
  instruments::TImport midnam;
  Use(instruments::ReadMidnam(bytes, midnam), midnam);
  return 0;
}
