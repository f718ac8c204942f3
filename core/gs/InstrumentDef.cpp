/*
 * Reads instrument definition text through an owned INI reader and answers queries about voice
 * names, drum sets, key maps and velocity layers; DrumKeyFile reads drum key names the same way.
 * Open, OpenText and Close in InstrumentDefFile each install a fresh reader, so nothing from an
 * earlier file survives. Bank lists come from the bracketed keys of [VOICE] or [DRUM], whose
 * values name further sections keyed by program numbers 0..127. The string "X" is passed as the
 * default wherever a lookup must tell a missing entry from a present one.
 */
#include "gs/InstrumentDef.h"

#include <cctype>
#include <cstdio>

#include "files/IniFile.h"

InstrumentDefFile::InstrumentDefFile() : ini_(std::make_unique<TIniFile>()) {}
InstrumentDefFile::~InstrumentDefFile() = default;

bool InstrumentDefFile::Open(const std::string& path) {
  path_ = path;
  // A new reader before loading keeps an earlier file's keys out; the load's own result is
  // ignored, and [MAIN] TEST alone decides the return value.
  ini_ = std::make_unique<TIniFile>();
  ini_->Load(path);
  return IsValid();
}

bool InstrumentDefFile::OpenText(const std::string& text) {
  path_.clear();
  ini_ = std::make_unique<TIniFile>();
  ini_->LoadFromString(text);
  return IsValid();
}

void InstrumentDefFile::Close() {
  path_.clear();
  // An empty reader rather than null, so ini_ is never null and queries after Close need no check.
  ini_ = std::make_unique<TIniFile>();
}

bool InstrumentDefFile::IsValid() const { return ini_->ReadBool("MAIN", "TEST", false); }

std::string InstrumentDefFile::SysExDefName() const { return ini_->ReadString("MAIN", "SYSDEF", "exclusive.ini"); }

std::string InstrumentDefFile::Read(const std::string& section, const std::string& key,
                                    const std::string& def) const {
  return ini_->ReadString(section, key, def);
}

bool InstrumentDefFile::BracketNumber(const std::string& key, int& number) {
  const size_t open = key.find('[');
  if (open == std::string::npos) return false;
  const size_t close = key.find(']', open + 1);
  if (close == std::string::npos) return false;
  const std::string digits = key.substr(open + 1, close - open - 1);
  // At most nine decimal digits keep std::stoi within int range; for example "Patch[130]" gives
  // open 5, close 9, digits "130" and number 130.
  if (digits.empty() || digits.size() > 9) return false;
  for (char c : digits)
    if (!std::isdigit(static_cast<unsigned char>(c))) return false;
  const int n = std::stoi(digits);
  if (n == 65535) return false;
  number = n;
  return true;
}

std::vector<std::pair<int, std::string>> InstrumentDefFile::BankLines(const std::string& section) const {
  std::vector<std::pair<int, std::string>> out;
  for (const auto& [key, value] : ini_->ReadSectionValues(section)) {
    int bank = 0;
    if (BracketNumber(key, bank)) out.emplace_back(bank, value);
  }
  return out;
}

std::vector<InstrumentDefFile::Entry> InstrumentDefFile::CapitalPrograms() const {
  std::vector<Entry> out;
  // Bank 0's program list is the section named by Patch[0]; only programs whose name is not "X"
  // are kept, with msb and lsb 0.
  const std::string section = ini_->ReadString("VOICE", "Patch[0]", "X");
  for (int p = 0; p < 128; ++p) {
    const std::string name = ini_->ReadString(section, std::to_string(p), "X");
    if (!IsMissing(name)) out.push_back({p, 0, 0, name});
  }
  return out;
}

std::vector<InstrumentDefFile::Entry> InstrumentDefFile::Variations(int program) const {
  std::vector<Entry> out;
  for (const auto& [bank, section] : BankLines("VOICE")) {
    const std::string name = ini_->ReadString(section, std::to_string(program), "X");
    // The bank number splits into its bank select bytes: bank 130 gives msb 1 and lsb 2.
    if (!IsMissing(name)) out.push_back({bank, bank / 128, bank % 128, name});
  }
  return out;
}

std::vector<InstrumentDefFile::Entry> InstrumentDefFile::DrumBanks() const {
  std::vector<Entry> out;
  for (const auto& [bank, section] : BankLines("DRUM")) out.push_back({bank, bank / 128, bank % 128, section});
  return out;
}

std::vector<InstrumentDefFile::Entry> InstrumentDefFile::DrumSets(const std::string& section) const {
  std::vector<Entry> out;
  for (int p = 0; p < 128; ++p) {
    const std::string name = ini_->ReadString(section, std::to_string(p), "X");
    if (!IsMissing(name)) out.push_back({p, 0, 0, name});
  }
  return out;
}

std::string InstrumentDefFile::VoiceName(int bank, int program) const {
  // With "value" as the default for both reads, a bank without a Patch line makes the second
  // lookup read a section named "value".
  const std::string section = ini_->ReadString("VOICE", "Patch[" + std::to_string(bank) + "]", "value");
  return ini_->ReadString(section, std::to_string(program), "value");
}

std::string InstrumentDefFile::DrumSetName(int bank, int program) const {
  // Drum sets are chosen by program alone on most GS modules: a bank without
  // a list of its own reads the first one.
  std::string section = ini_->ReadString("DRUM", "Patch[" + std::to_string(bank) + "]", "X");
  // Only a missing bank line falls back to Patch[0]; a present line whose section lacks the
  // program still yields "value".
  if (IsMissing(section)) section = ini_->ReadString("DRUM", "Patch[0]", "value");
  return ini_->ReadString(section, std::to_string(program), "value");
}

std::string InstrumentDefFile::DrumKeyMap(int bank, int program) const {
  // Bank 8, program 16 reads the key "Key[8,16]".
  return ini_->ReadString("MAIN", "Key[" + std::to_string(bank) + "," + std::to_string(program) + "]", "X");
}

std::vector<int> InstrumentDefFile::ParseLayers(const std::string& value) {
  std::vector<int> out;
  long current = -1;
  // Each digit extends the current number; a non-digit ends it. "64,127" gives only 64, since 127
  // has no separator after it, while the default "127," gives 127.
  for (char c : value) {
    if (std::isdigit(static_cast<unsigned char>(c))) {
      // Saturate instead of overflowing on absurdly long digit runs.
      current = current < 0 ? c - '0' : std::min<long>(current * 10 + (c - '0'), 1000000);
    } else if (current >= 0) {
      out.push_back(static_cast<int>(current));
      current = -1;
    }
  }
  // A number not followed by a separator does not count.
  return out;
}

std::string InstrumentDefFile::VoiceLayerKey(int msb, int lsb, int program) {
  char buf[16];
  // Masking with 0xFF keeps each field to two hex digits, so the result always fits the buffer;
  // msb 1, lsb 2, program 40 gives "010228".
  std::snprintf(buf, sizeof buf, "%02X%02X%02X", msb & 0xFF, lsb & 0xFF, program & 0xFF);
  return buf;
}

std::string InstrumentDefFile::DrumLayerKey(int program, int key) {
  char buf[16];
  // Program 16 on key 36 gives "1024".
  std::snprintf(buf, sizeof buf, "%02X%02X", program & 0xFF, key & 0xFF);
  return buf;
}

std::vector<int> InstrumentDefFile::VoiceLayers(int msb, int lsb, int program) const {
  return ParseLayers(ini_->ReadString("LayerVoice", VoiceLayerKey(msb, lsb, program), "127,"));
}

std::vector<int> InstrumentDefFile::DrumLayers(int program, int key) const {
  return ParseLayers(ini_->ReadString("LayerDrum", DrumLayerKey(program, key), "127,"));
}

DrumKeyFile::DrumKeyFile() : ini_(std::make_unique<TIniFile>()) {}
DrumKeyFile::~DrumKeyFile() = default;

// Reports the reader's load result, whereas OpenText always reports success.
bool DrumKeyFile::Open(const std::string& path) { return ini_->Load(path); }

bool DrumKeyFile::OpenText(const std::string& text) {
  ini_->LoadFromString(text);
  return true;
}

std::string DrumKeyFile::InstrumentName(const std::string& map, int key, const std::string& def) const {
  return ini_->ReadString(map, std::to_string(key), def);
}
