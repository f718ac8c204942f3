/*
 * Looks up GS data in an INI dictionary and runs the validation passes over the song.
 * OpenDictionary replaces the file object and sets DictionaryPresent from its [MAIN] TEST flag.
 * The lookups fall back to their defaults when the object or the value is missing, except
 * DictHexStrict, which throws. RunValidation clears DictionaryError, then calls the switched-on
 * passes in table order, and stops when one sets DictionaryError or clears IsValid.
 */
#include "SongEngine.h"

#include <cctype>
#include <cstdio>

#include "Format.h"
#include "files/IniFile.h"
#include "MessageIds.h"
#include "timing/MeterWalk.h"
#include "validation/PassEdit.h"

namespace {
// Parses at most `digits` leading characters as hex, in either case. Empty text or any non-hex
// character returns false and leaves value as it was. Example: "7F;" with 2 digits gives 127, and
// "A" gives 10.
bool HexValue(const std::string& text, int digits, int& value) {
  if (static_cast<int>(text.size()) < 1) return false;
  // As "$" + the first characters: fewer characters than asked still convert.
  const std::string head = text.substr(0, static_cast<size_t>(digits));
  int v = 0;
  for (char c : head) {
    const int d = std::isdigit(static_cast<unsigned char>(c)) ? c - '0'
                  : (c >= 'a' && c <= 'f')                     ? c - 'a' + 10
                  : (c >= 'A' && c <= 'F')                     ? c - 'A' + 10
                                                               : -1;
    if (d < 0) return false;
    v = v * 16 + d;
  }
  value = v;
  return true;
}

// Pads with zeros and prints uppercase, and `digits` is only a minimum width: Hex(5, 2) is "05"
// and Hex(0x1AB, 2) is "1AB".
std::string Hex(int value, int digits) {
  char buf[16];
  std::snprintf(buf, sizeof buf, "%0*X", digits, value);
  return buf;
}
}  // namespace

TSongEngine::TSongEngine() : Dictionary(std::make_unique<TIniFile>()) { OpenDictionary(); }

TSongEngine::~TSongEngine() = default;

void TSongEngine::OpenDictionary(const std::string& path) {
  Dictionary = std::make_unique<TIniFile>(path);
  DictionaryPresent = Dictionary->ReadBool("MAIN", "TEST", false);
}

// Loaded after the base messages, so the missing-dictionary line (message 172 of the range) comes
// in the chosen language.
void TSongEngine::LoadMessages(int languageBase) {
  TMidiSong::LoadMessages(languageBase);
  LoadMessageRange(languageBase, 170, 187);
  LoadMessageInto(languageBase, 789, RevoiceChangedFormat);
  LoadMessageInto(languageBase, msg::MixerApplied, MixerAppliedText);
  LoadMessageInto(languageBase, msg::MixerNotWritten, MixerSkippedFormat);
  if (!DictionaryPresent) AddReport(Msg(172));
}

// Missing arguments become 0 and any past the third are dropped, so Format always gets three
// integers.
void TSongEngine::ReportMsg(int m, std::initializer_list<long long> args) {
  std::vector<long long> a(args);
  a.resize(3, 0);
  AddReport(Format(Msg(m), a[0], a[1], a[2]));
}

void TSongEngine::ReportDictionaryError(const std::string& section, const std::string& key, const std::string& value) {
  DictionaryError = true;
  AddReport(Format(DictionaryErrorFormat, section, key, value));
}

std::string TSongEngine::DictString(const std::string& section, const std::string& key, const std::string& def) const {
  if (!Dictionary) return def;
  return Dictionary->ReadString(section, key, def);
}

int TSongEngine::DictHex(const std::string& section, const std::string& key, const std::string& def, int digits,
                    int fallback) const {
  int v = 0;
  return HexValue(DictString(section, key, def), digits, v) ? v : fallback;
}

int TSongEngine::DictHexStrict(const std::string& section, const std::string& key, const std::string& def) const {
  const std::string text = DictString(section, key, def);
  int v = 0;
  if (!HexValue(text, 2, v)) throw gs::DictionaryValueError(section, key, text);
  return v;
}

std::array<int, 16> TSongEngine::PartDefaults(int block, int address) const {
  std::array<int, 16> out;
  out.fill(0x82);
  const std::string text = DictString("Part" + std::to_string(block) + "x", Hex(address, 2), "");
  // The value needs two hex digits per channel, 32 characters in all, then ';' at position 32;
  // otherwise all 16 entries stay 0x82.
  if (text.size() < 33 || text[32] != ';') return out;
  for (int c = 0; c < 16; ++c) {
    int v = 0;
    // A non-hex pair leaves only its own channel at 0x82; pair c is characters 2c and 2c+1.
    if (HexValue(text.substr(static_cast<size_t>(c) * 2, 2), 2, v) && text.substr(c * 2, 2).size() == 2) out[c] = v;
  }
  return out;
}

int TSongEngine::ParameterOrder(int block, int address) const {
  // Only the low nibble of block is used: block 0x21 with address 0x15 gives the key "1N15".
  const std::string key = Hex(block & 0x0F, 1) + "N" + Hex(address, 2);
  const int v = DictHex("KolejnoscRP", key, "", 2, 127);
  // Two hex digits can reach 255, hence the cap; a missing or malformed value gives 127 as well.
  return v > 127 ? 127 : v;
}

int TSongEngine::ControllerSize() const {
  if (!Dictionary) return 131;
  const int v = Dictionary->ReadInteger("ControlChange", "SIZE", 131);
  return v < 0 ? 131 : v;
}

int TSongEngine::TimeSignatureOnBarLine(int index) const {
  if (!IsValid || !ValidIndex(index) || SongEvents[index][1] != status::TimeSignature) return -1;
  TMeterWalk walk(Division);
  for (int i = 0; i < index; ++i) walk.Step(SongEvents[i]);
  const TEventTab& e = SongEvents[index];
  if (e.size() < 5) return -1;
  // Every earlier event has been stepped, so Step on this one decides the bar line. Example: 3/4
  // stored as 3 and 2 returns 3 * 256 + 2 = 770.
  if (!walk.Step(e)) return -1;
  return e[3] * 256 + e[4];
}

bool TSongEngine::RunValidation(const std::function<void(int)>& progress) {
  TouchAll();
  const TValidationOptions& steps = Options;
  if (!IsValid) return false;
  DictionaryError = false;
  auto tick = [&](int n) {
    if (progress) progress(n);
  };
  tick(1);
  struct Step {
    bool on;
    bool skipForStyle;
    void (TSongEngine::*pass)();
  };
  // Rows follow steps 1-11 of the header. A skipForStyle row is not run when IsStyle is set, yet
  // its progress tick still comes.
  const Step table[kValidationSteps] = {
      {steps.bUsZbeNut, false, &TSongEngine::RemoveUnneededNotes},
      {steps.bUsZbeCtrl, true, &TSongEngine::RemoveUnneededEvents},
      {steps.bNRPNtoCC, false, &TSongEngine::NrpnToControllers},
      {steps.bRPNtoEx || steps.bNRPNtoEx, true, &TSongEngine::ParametersToExclusive},
      {steps.bExToCtrl, true, &TSongEngine::ExclusiveToControllers},
      {steps.bVolToExp, false, &TSongEngine::VolumeToExpression},
      {steps.bUsZduCtrl, true, &TSongEngine::RemoveDuplicateEvents},
      {steps.bUklMelWst, true, &TSongEngine::ArrangeInitialControllers},
      {steps.bBankToGS, false, &TSongEngine::BanksToGeneralMidi},
      {steps.bUsunDuble, false, &TSongEngine::RemoveDuplicateNotes},
      {steps.bKorektaGT, false, &TSongEngine::CorrectGateTime},
  };
  for (int n = 0; n < kValidationSteps; ++n) {
    const Step& s = table[n];
    if (s.on && !(s.skipForStyle && IsStyle)) (this->*s.pass)();
    // A broken dictionary would break every later step the same way.
    if (DictionaryError) return false;
    // A consistency stop of a note pass leaves the song unusable.
    if (!IsValid) return false;
    tick(n + 2);
  }
  return true;
}
