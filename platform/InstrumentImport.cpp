/*
 * Reads instrument definitions into a TImport from two formats: Cakewalk-style .ins text (parts
 * opened by dot lines, sections in brackets, NAME=VALUE entries) and MIDNAM XML read with
 * QXmlStreamReader. Each reader first collects named patch and note lists, then builds every
 * instrument as patches (MSB, LSB, program, name) plus drum kits with key names. Every refusal
 * goes through Fail, which empties the instruments and records a line and a message, so a caller
 * sees either a complete import or only the error. ReadFile checks the size and picks the reader
 * by extension; Listing, DefinitionText and DrumKeyText turn an imported instrument into tab lines
 * or CP1250 INI text.
 */
#include "InstrumentImport.h"

#include <QXmlStreamReader>
#include <algorithm>
#include <cctype>
#include <deque>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <set>

#include "text/Cp1250.h"

namespace instruments {

namespace {

std::string Lower(std::string s) {
  // Each byte goes through unsigned char, because std::tolower on a negative char is undefined;
  // bytes of multibyte characters are left as they are.
  for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return s;
}

// Returns a copy; a view of only blanks gives an empty string.
std::string Trim(std::string_view s) {
  size_t a = 0, b = s.size();
  while (a < b && std::isspace(static_cast<unsigned char>(s[a]))) ++a;
  while (b > a && std::isspace(static_cast<unsigned char>(s[b - 1]))) --b;
  return std::string(s.substr(a, b - a));
}

// CP1252 to UTF-8 (0x80-0x9F as Windows has them, the rest as Latin-1).
std::string Cp1252ToUtf8(std::string_view s) {
  static const char32_t kHigh[32] = {0x20AC, 0xFFFD, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
                                     0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0xFFFD, 0x017D, 0xFFFD,
                                     0xFFFD, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
                                     0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0xFFFD, 0x017E, 0x0178};
  std::string out;
  for (unsigned char c : s) {
    // ASCII passes through unchanged; every other byte becomes a multibyte UTF-8 sequence, so the
    // output can be longer than the input.
    if (c < 0x80) out.push_back(static_cast<char>(c));
    else AppendUtf8(out, c < 0xA0 ? kHigh[c - 0x80] : static_cast<char32_t>(c));
  }
  return out;
}

// A whole number 0..max, or nothing.
std::optional<int> Number(const std::string& s, int max) {
  // Digits only, so signs, blanks and empty text are refused; the six-digit cap (at most 999999)
  // keeps std::stoi from ever throwing. Leading zeros pass: "007" gives 7.
  if (s.empty() || s.size() > 6 || !std::all_of(s.begin(), s.end(), [](char c) { return c >= '0' && c <= '9'; }))
    return std::nullopt;
  const int n = std::stoi(s);
  if (n > max) return std::nullopt;
  return n;
}

bool Fail(TImport& out, int line, std::string what) {
  out.Instruments.clear();
  out.ErrorLine = line;
  out.Error = std::move(what);
  return false;
}

using TNames = std::map<int, std::string>;

// A list read from the file: its entries and where its BasedOn points.
struct TList {
  // Program or key number to its name; later entries with the same number replace earlier ones.
  TNames Names;
  // Name of the list this one inherits from, empty when it inherits nothing.
  std::string BasedOn;
  // Line of the BasedOn entry, used for errors about the chain.
  int BasedOnLine = 0;
  int Line = 0;
  // True for a patch list, which also accepts 128 so that ZeroBase can shift a 1-128 list.
  bool Patches = false;
};

// BasedOn chains longer than this are refused (real files nest a few lists).
constexpr size_t kMaxBasedOnDepth = 64;
// Names of all lists together, after BasedOn copied them.
constexpr size_t kMaxNames = 2000000;

// Resolves the BasedOn chain from `name`, without recursion; false (with
// the line) on an unknown list, a loop, a chain too long or too many names.
bool Resolve(std::map<std::string, TList>& lists, const std::string& name, std::set<std::string>& done, size_t& names,
             TImport& out) {
  // Lists visited on the way from `name`, in order; a list seen twice in it means a loop. Example:
  // A based on B and B on A gives chain [A, B] and then at = A, which is refused at A's BasedOn
  // line.
  std::vector<std::string> chain;
  std::string at = name;
  // Stops at a list already resolved or one with no BasedOn; either way its names are final.
  while (!done.count(at) && !lists[at].BasedOn.empty()) {
    if (std::find(chain.begin(), chain.end(), at) != chain.end())
      return Fail(out, lists[at].BasedOnLine, "BasedOn=" + lists[at].BasedOn + " leads back to [" + at + "]");
    if (chain.size() >= kMaxBasedOnDepth)
      return Fail(out, lists[name].BasedOnLine, "BasedOn lists nest deeper than " + std::to_string(kMaxBasedOnDepth));
    chain.push_back(at);
    const TList& list = lists[at];
    // The next list must exist before it becomes `at`, so lists[at] never adds an empty list.
    if (!lists.count(list.BasedOn)) return Fail(out, list.BasedOnLine, "BasedOn names no list: " + list.BasedOn);
    at = list.BasedOn;
  }
  done.insert(at);
  // From the end of the chain back: each list takes the names of the one it is based on.
  for (size_t k = chain.size(); k-- > 0;) {
    TList& self = lists[chain[k]];
    const TList& base = lists[self.BasedOn];
    for (const auto& [n, text] : base.Names) self.Names.emplace(n, text);  // own entries win
    // The counter is shared by every call from ReadIns, so the cap limits the total of names
    // copied across all chains of both list groups.
    names += self.Names.size();
    if (names > kMaxNames) return Fail(out, self.BasedOnLine, "too many names through BasedOn");
    done.insert(chain[k]);
  }
  return true;
}

// Patch lists numbered 1-128 are read as 0-127.
void ZeroBase(TNames& names) {
  // Shifts only when 128 is present and 0 is absent: {1=A, 128=B} becomes {0=A, 127=B}. A list
  // holding both 0 and 128 stays as is and is refused later for program 128.
  if (!names.count(128) || names.count(0)) return;
  TNames shifted;
  for (auto& [n, text] : names) shifted[n - 1] = text;
  names = std::move(shifted);
}

struct TBankRef {
  // Bank and Program are -1 for a * wildcard; Value holds the entry's right-hand text (a list
  // name, or "1" for Drum[]).
  int Bank = -1;     // -1: *
  int Program = -1;  // -1: *
  std::string Value;
  int Line = 0;
};

// "[12]" or "[*]" or "[1,2]"; false when malformed.
bool Brackets(const std::string& key, size_t open, int count, int max, int (&values)[2]) {
  // `open` is the index of '['; the ']' must be the key's last character.
  const size_t close = key.find(']', open);
  if (close == std::string::npos || close + 1 != key.size()) return false;
  std::string inner = key.substr(open + 1, close - open - 1);
  for (int k = 0; k < count; ++k) {
    // A comma is searched for only when another value must follow, so the last part takes the
    // rest; for Patch[1,2] the part "1,2" fails Number.
    const size_t comma = k + 1 < count ? inner.find(',') : std::string::npos;
    if (k + 1 < count && comma == std::string::npos) return false;
    const std::string part = Trim(inner.substr(0, comma));
    if (part == "*") {
      values[k] = -1;
    } else {
      // The first value is capped by `max`, a second one always by 127. Example: Key[3, 5] gives
      // values {3, 5}, Key[*,7] gives {-1, 7}.
      const auto n = Number(part, k == 0 ? max : 127);
      if (!n) return false;
      values[k] = *n;
    }
    if (comma != std::string::npos) inner = inner.substr(comma + 1);
    else if (k + 1 < count) return false;
  }
  return true;
}

// A negative pattern matches anything; a value of -1 (a Patch[*] bank) matches only a wildcard
// pattern.
bool Matches(int pattern, int value) { return pattern < 0 || pattern == value; }

// The Key[] or Drum[] entry that fits a patch best: exact, then a wildcard program, bank, both.
const TBankRef* BestFit(const std::vector<TBankRef>& refs, int bank, int program) {
  const TBankRef* best = nullptr;
  int bestScore = -1;
  for (const TBankRef& r : refs) {
    if (!Matches(r.Bank, bank) || !Matches(r.Program, program)) continue;
    // An exact bank scores 2, an exact program 1, so for bank 0, program 5, Key[0,*] (2) beats
    // Key[*,5] (1); on a tie the earlier entry stays.
    const int score = (r.Bank >= 0 ? 2 : 0) + (r.Program >= 0 ? 1 : 0);
    if (score > bestScore) best = &r, bestScore = score;
  }
  return best;
}

// Gives the (MSB, LSB) pair a bank selects, -1 for a byte not sent.
std::pair<int, int> BankBytes(int bank, int method) {
  if (bank < 0) return {-1, -1};
  switch (method) {
    case 1: return {bank & 0x7F, -1};
    case 2: return {-1, bank & 0x7F};
    case 3: return {-1, -1};
    // Method 0 splits a 14-bit bank: 300 gives MSB 2 and LSB 44. Methods 1 and 2 send only the low
    // seven bits as MSB or LSB, method 3 sends no bank.
    default: return {(bank >> 7) & 0x7F, bank & 0x7F};
  }
}

}  // namespace

// ---- .ins ----------------------------------------------------------------------------

bool ReadIns(std::string_view bytes, TImport& out) {
  out = {};
  enum class Part { None, Patches, Notes, Other, Instruments } part = Part::None;
  // Index 0 holds patch name lists, index 1 note name lists; a [name] goes to one of them by the
  // part it stands in.
  std::map<std::string, TList> lists[2];  // patch names, note names
  struct TDef {
    std::string Name;
    int Line = 0;
    int Method = 0;
    std::vector<TBankRef> Patch, Key, Drum;
  };
  std::vector<TDef> defs;
  // `list` and `def` point at the section being filled; both are reset at every part or section
  // line, so entries never spill into the next section.
  TList* list = nullptr;
  TDef* def = nullptr;
  int lineNo = 0;
  size_t pos = 0;
  while (pos < bytes.size()) {
    size_t end = bytes.find('\n', pos);
    if (end == std::string_view::npos) end = bytes.size();
    // Lines split on '\n' only; Trim also removes a trailing '\r'.
    std::string line = Trim(bytes.substr(pos, end - pos));
    pos = end + 1;
    ++lineNo;
    // A three-byte marker at the very start of the file is dropped before the line is read.
    if (lineNo == 1 && line.rfind("\xEF\xBB\xBF", 0) == 0) line = line.substr(3);
    if (line.empty() || line[0] == ';') continue;
    const std::string lower = Lower(line);
    auto partOf = [](const std::string& name) {
      if (name == "patch names") return Part::Patches;
      if (name == "note names") return Part::Notes;
      if (name == "instrument definitions") return Part::Instruments;
      if (name == "controller names" || name == "rpn names" || name == "nrpn names") return Part::Other;
      return Part::None;
    };
    if (line[0] == '.') {
      part = partOf(Lower(Trim(line.substr(1))));
      // A dot line naming no known part is refused rather than skipped.
      if (part == Part::None) return Fail(out, lineNo, "unknown part " + line);
      list = nullptr;
      def = nullptr;
      continue;
    }
    if (line[0] == '[') {
      if (line.back() != ']' || line.size() < 3) return Fail(out, lineNo, "a section name must stand between [ and ]");
      const std::string name = Cp1252ToUtf8(Trim(line.substr(1, line.size() - 2)));
      // A bracketed part name such as [Patch Names] switches the part like a dot line does.
      if (const Part p = partOf(Lower(name)); p != Part::None) {
        part = p;
        list = nullptr;
        def = nullptr;
        continue;
      }
      list = nullptr;
      def = nullptr;
      if (part == Part::None) return Fail(out, lineNo, "[" + name + "] stands before any .Patch Names, .Note Names or .Instrument Definitions");
      if (part == Part::Patches || part == Part::Notes) {
        TList& l = lists[part == Part::Patches ? 0 : 1][name];
        // A list named again starts empty, so the last section of that name wins.
        l = {};
        l.Line = lineNo;
        l.Patches = part == Part::Patches;
        list = &l;
      } else if (part == Part::Instruments) {
        // `def` is taken again from back() after every push_back, so vector growth never leaves it
        // dangling.
        defs.push_back({name, lineNo, 0, {}, {}, {}});
        def = &defs.back();
      }
      continue;
    }
    const size_t eq = line.find('=');
    if (eq == std::string::npos) return Fail(out, lineNo, "expected NAME=VALUE, [SECTION] or .PART");
    const std::string key = Trim(line.substr(0, eq));
    const std::string value = Cp1252ToUtf8(Trim(line.substr(eq + 1)));
    // Entries under controller or RPN parts are skipped, but still had to contain '='.
    if (part == Part::Other) continue;
    if (list) {
      if (Lower(key) == "basedon") {
        list->BasedOn = value;
        list->BasedOnLine = lineNo;
        continue;
      }
      // Patch lists accept 128 here so that a list numbered 1-128 can be shifted by ZeroBase after
      // BasedOn.
      const auto n = Number(key, list->Patches ? 128 : 127);
      if (!n) return Fail(out, lineNo, "'" + key + "' is no " + (list->Patches ? "program 0-127" : "key 0-127"));
      list->Names[*n] = value;
      continue;
    }
    if (!def) return Fail(out, lineNo, "NAME=VALUE outside a [list] or [instrument]");
    const std::string lkey = Lower(key);
    int values[2] = {-1, -1};
    if (lkey.rfind("patch[", 0) == 0) {
      if (!Brackets(key, 5, 1, 16383, values)) return Fail(out, lineNo, "Patch[BANK] needs a bank 0-16383 or *");
      def->Patch.push_back({values[0], -1, value, lineNo});
    } else if (lkey.rfind("key[", 0) == 0) {
      if (!Brackets(key, 3, 2, 16383, values)) return Fail(out, lineNo, "Key[BANK,PROGRAM] needs a bank 0-16383 or * and a program 0-127 or *");
      def->Key.push_back({values[0], values[1], value, lineNo});
    } else if (lkey.rfind("drum[", 0) == 0) {
      if (!Brackets(key, 4, 2, 16383, values)) return Fail(out, lineNo, "Drum[BANK,PROGRAM] needs a bank 0-16383 or * and a program 0-127 or *");
      // Only Drum[...]=1 marks a kit; any other value is read and dropped.
      if (value == "1") def->Drum.push_back({values[0], values[1], value, lineNo});
    } else if (lkey == "banksel" || lkey == "bankselmethod") {
      const auto n = Number(value, 3);
      if (!n) return Fail(out, lineNo, "BankSelMethod takes 0, 1, 2 or 3");
      def->Method = *n;
    }
  }
  // Shared by both groups, so kMaxNames caps patch and note names together.
  size_t names = 0;
  for (auto& group : lists) {
    std::set<std::string> done;
    std::vector<std::string> keys;
    for (const auto& [name, l] : group) keys.push_back(name);
    // `done` lets a base used by many lists be resolved only once per group.
    for (const std::string& name : keys)
      if (!Resolve(group, name, done, names, out)) return false;
  }
  // Runs after BasedOn so inherited 1-128 entries shift together with the list's own.
  for (auto& [name, l] : lists[0]) ZeroBase(l.Names);
  for (const TDef& d : defs) {
    TInstrument instrument;
    instrument.Name = d.Name;
    // (bank, program) of every patch, for the drum kits.
    std::vector<std::pair<int, int>> patches;
    for (const TBankRef& p : d.Patch) {
      auto it = lists[0].find(p.Value);
      if (it == lists[0].end()) return Fail(out, p.Line, "Patch[] names no patch list: " + p.Value);
      const auto [msb, lsb] = BankBytes(p.Bank, d.Method);
      for (const auto& [program, name] : it->second.Names) {
        // Only a 128 left over from a list that also had 0 reaches this, and the error points at
        // that list's section line.
        if (program < 0 || program > 127) return Fail(out, it->second.Line, "program " + std::to_string(program) + " out of 0-127");
        instrument.Patches.push_back({msb, lsb, program, name});
        // Keeps the written bank (maybe -1) rather than its bytes, so Drum[] and Key[] patterns
        // can be matched against it.
        patches.emplace_back(p.Bank, program);
      }
    }
    for (const TBankRef& k : d.Key)
      if (!lists[1].count(k.Value)) return Fail(out, k.Line, "Key[] names no note list: " + k.Value);
    // Drum kits: the patches a Drum[]=1 marks, else the patches a Key[] names exactly.
    std::vector<std::pair<int, int>> kits;
    // With Drum[] entries, a kit is every patch some Drum[] fits, plus each Drum[] with an exact
    // program that fits no patch; without them, each Key[] with an exact program.
    if (!d.Drum.empty()) {
      for (const auto& [bank, program] : patches)
        if (BestFit(d.Drum, bank, program)) kits.emplace_back(bank, program);
      for (const TBankRef& r : d.Drum)
        if (r.Program >= 0 && std::find(kits.begin(), kits.end(), std::make_pair(r.Bank, r.Program)) == kits.end() &&
            std::none_of(patches.begin(), patches.end(), [&r](const auto& p) { return Matches(r.Bank, p.first) && p.second == r.Program; }))
          kits.emplace_back(r.Bank, r.Program);
    } else {
      for (const TBankRef& r : d.Key)
        if (r.Program >= 0) kits.emplace_back(r.Bank, r.Program);
    }
    for (const auto& [bank, program] : kits) {
      const TBankRef* key = BestFit(d.Key, bank, program);
      // A kit no Key[] fits has no note list and is skipped.
      if (!key) continue;
      TDrumKit kit;
      std::tie(kit.Msb, kit.Lsb) = BankBytes(bank, d.Method);
      kit.Program = program;
      for (const TPatch& p : instrument.Patches)
        if (p.Program == program && BankBytes(bank, d.Method) == std::make_pair(p.Msb, p.Lsb)) kit.Name = p.Name;
      if (kit.Name.empty()) kit.Name = key->Value;
      // The note list exists: every Key[] was checked above.
      for (const auto& [n, name] : lists[1][key->Value].Names) kit.Keys.emplace_back(n, name);
      instrument.Kits.push_back(std::move(kit));
    }
    out.Instruments.push_back(std::move(instrument));
  }
  // A file of lists only, with no instrument, is refused.
  if (out.Instruments.empty()) return Fail(out, 0, "no instrument: the file has no [instrument] under .Instrument Definitions");
  return true;
}

// ---- MIDNAM --------------------------------------------------------------------------

bool ReadMidnam(std::string_view bytes, TImport& out) {
  out = {};
  // The bytes are copied into a QByteArray for the reader.
  QXmlStreamReader xml(QByteArray(bytes.data(), static_cast<qsizetype>(bytes.size())));
  struct TPatchEntry {
    std::string Name, Number, NoteList;
    int Program = -1;
    int Line = 0;
  };
  // The lists grow while pointers to their last entry are held (a broken
  // file may nest a bank or patch in another): deques keep them valid.
  struct TPatchList {
    std::deque<TPatchEntry> Patches;
  };
  struct TBank {
    std::string Name, ListName;
    int Msb = -1, Lsb = -1;
    int Line = 0;
    // Count of MasterDeviceNames seen when the bank opened, so it is the 1-based device it belongs
    // to; 0 means a bank before any device, which no instrument takes.
    int Device = 0;
    TPatchList Own;
    bool HasOwn = false;
  };
  std::map<std::string, TPatchList> patchLists;
  std::map<std::string, TNames> noteLists;
  std::deque<TBank> banks;
  // One name per MasterDeviceNames, taken from the text of its Model.
  std::vector<std::string> models;
  TPatchList* currentList = nullptr;
  TNames* currentNotes = nullptr;
  TPatchEntry* currentPatch = nullptr;
  TBank* currentBank = nullptr;
  bool inModel = false, inMidiCommands = false, inPatchCommands = false;
  auto line = [&xml] { return static_cast<int>(xml.lineNumber()); };
  // A missing attribute yields an empty string.
  auto attr = [&xml](const char* name) { return xml.attributes().value(QLatin1String(name)).toString().toStdString(); };
  while (!xml.atEnd()) {
    xml.readNext();
    if (xml.isStartElement()) {
      const QStringView n = xml.name();
      if (n == u"MasterDeviceNames") {
        models.emplace_back();
      } else if (n == u"Model" && !models.empty() && models.back().empty()) {
        // Only while this device's name is still empty, so the first Model with text names the
        // device.
        inModel = true;
      } else if (n == u"PatchBank") {
        banks.push_back({attr("Name"), "", -1, -1, line(), static_cast<int>(models.size()), {}, false});
        currentBank = &banks.back();
      } else if (n == u"MIDICommands" && currentBank && !currentPatch) {
        inMidiCommands = true;
      } else if (n == u"PatchMIDICommands") {
        inPatchCommands = true;
      } else if (n == u"ControlChange" && inMidiCommands && currentBank) {
        const auto control = Number(attr("Control"), 127);
        const auto value = Number(attr("Value"), 127);
        if (!control || !value) return Fail(out, line(), "ControlChange needs Control and Value 0-127");
        // Control 0 sets the bank MSB and 32 the LSB; other controls are checked for range and
        // otherwise ignored.
        if (*control == 0) currentBank->Msb = *value;
        if (*control == 32) currentBank->Lsb = *value;
      } else if (n == u"UsesPatchNameList" && currentBank) {
        currentBank->ListName = attr("Name");
        currentBank->Line = line();
      } else if (n == u"PatchNameList") {
        currentPatch = nullptr;  // a list named again is cleared below
        if (currentBank) {
          currentBank->HasOwn = true;
          currentList = &currentBank->Own;
        } else {
          // A named list met again is emptied, so its last definition wins; a list inside a bank
          // is kept as that bank's own.
          currentList = &patchLists[attr("Name")];
          currentList->Patches.clear();
        }
      } else if (n == u"Patch" && currentList) {
        TPatchEntry p;
        p.Name = attr("Name");
        // Number is kept as text and turned into a program only after the whole list is known.
        p.Number = attr("Number");
        p.Line = line();
        const std::string pc = attr("ProgramChange");
        if (!pc.empty()) {
          const auto v = Number(pc, 127);
          if (!v) return Fail(out, line(), "ProgramChange must be 0-127, not " + pc);
          p.Program = *v;
        }
        currentList->Patches.push_back(p);
        currentPatch = &currentList->Patches.back();
      } else if (n == u"ProgramChange" && inPatchCommands && currentPatch) {
        const auto v = Number(attr("Number"), 127);
        if (!v) return Fail(out, line(), "ProgramChange Number must be 0-127");
        // A ProgramChange inside PatchMIDICommands overrides the Patch's ProgramChange attribute.
        currentPatch->Program = *v;
      } else if (n == u"UsesNoteNameList" && currentPatch) {
        currentPatch->NoteList = attr("Name");
      } else if (n == u"NoteNameList") {
        // A note list named twice is not cleared: its keys merge, later names winning.
        currentNotes = &noteLists[attr("Name")];
      } else if (n == u"Note" && currentNotes) {
        const auto key = Number(attr("Number"), 127);
        if (!key) return Fail(out, line(), "Note Number must be 0-127");
        (*currentNotes)[*key] = attr("Name");
      }
    } else if (xml.isEndElement()) {
      const QStringView n = xml.name();
      if (n == u"Model") inModel = false;
      else if (n == u"PatchBank") currentBank = nullptr, currentList = nullptr;
      else if (n == u"MIDICommands") inMidiCommands = false;
      else if (n == u"PatchMIDICommands") inPatchCommands = false;
      else if (n == u"PatchNameList") currentList = nullptr;
      else if (n == u"Patch") currentPatch = nullptr;
      else if (n == u"NoteNameList") currentNotes = nullptr;
    } else if (xml.isCharacters() && inModel && !models.empty()) {
      // Text of a Model may arrive in several pieces; each is trimmed and appended.
      models.back() += Trim(xml.text().toString().toStdString());
    }
  }
  // A parse error refuses the file at the reader's line, even though elements before it were read.
  if (xml.hasError())
    return Fail(out, static_cast<int>(xml.lineNumber()), "not MIDNAM XML: " + xml.errorString().toStdString());
  if (models.empty()) return Fail(out, 0, "no MasterDeviceNames: not a MIDNAM document");
  for (size_t d = 0; d < models.size(); ++d) {
    TInstrument instrument;
    // A device with no Model text is named by its position, such as "MIDNAM 1".
    instrument.Name = models[d].empty() ? "MIDNAM " + std::to_string(d + 1) : models[d];
    for (TBank& bank : banks) {
      // Banks of other devices and banks before any device are skipped.
      if (bank.Device != static_cast<int>(d + 1)) continue;
      const TPatchList* list = &bank.Own;
      if (!bank.HasOwn) {
        auto it = patchLists.find(bank.ListName);
        if (it == patchLists.end())
          return Fail(out, bank.Line, "PatchBank \"" + bank.Name + "\" uses no known PatchNameList: " + bank.ListName);
        list = &it->second;
      }
      // Patches without a ProgramChange count by Number, 1-128 read as 0-127.
      TNames byNumber;
      for (const TPatchEntry& p : list->Patches)
        if (p.Program < 0) {
          // Only patches without a program need a Number; byNumber just decides whether the list
          // counts 1-128.
          const auto n = Number(p.Number, 128);
          if (!n) return Fail(out, p.Line, "Patch \"" + p.Name + "\" has no ProgramChange and no Number 0-127");
          byNumber[*n] = p.Name;
        }
      // Example: numbers 1 to 128 with no 0 give shift 1, so Number 128 becomes program 127;
      // numbers 0 to 127 keep shift 0.
      const int shift = byNumber.count(128) && !byNumber.count(0) ? 1 : 0;
      for (const TPatchEntry& p : list->Patches) {
        // Number cannot fail here, since the loop above already refused every unreadable Number.
        const int program = p.Program >= 0 ? p.Program : *Number(p.Number, 128) - shift;
        if (program < 0 || program > 127) return Fail(out, p.Line, "Patch \"" + p.Name + "\" has a program outside 0-127");
        instrument.Patches.push_back({bank.Msb, bank.Lsb, program, p.Name});
        if (p.NoteList.empty()) continue;
        auto notes = noteLists.find(p.NoteList);
        if (notes == noteLists.end()) return Fail(out, p.Line, "UsesNoteNameList names no NoteNameList: " + p.NoteList);
        // Each patch naming a note list becomes a drum kit with the bank's select bytes.
        TDrumKit kit{bank.Msb, bank.Lsb, program, p.Name, {}};
        for (const auto& [key, name] : notes->second) kit.Keys.emplace_back(key, name);
        instrument.Kits.push_back(std::move(kit));
      }
    }
    out.Instruments.push_back(std::move(instrument));
  }
  return true;
}

// ---- files, listing, conversion -----------------------------------------------------

bool IsImportable(const std::string& path) {
  // Compared in lower case, so ".INS" counts as well.
  const std::string ext = Lower(std::filesystem::path(path).extension().string());
  return ext == ".ins" || ext == ".midnam" || ext == ".midnm";
}

bool ReadFile(const std::string& path, TImport& out) {
  out = {};
  std::error_code ec;
  const auto size = std::filesystem::file_size(path, ec);
  if (ec) return Fail(out, 0, "cannot read the file");
  // Checked before reading so a huge file is never loaded; the message gives the cap in MB (bytes
  // >> 20).
  if (size > kMaxFileBytes) return Fail(out, 0, "larger than " + std::to_string(kMaxFileBytes >> 20) + " MB: not an instrument definition");
  std::ifstream in(path, std::ios::binary);
  std::string bytes(static_cast<size_t>(size), '\0');
  // A file shorter than its reported size fails the read and is refused.
  if (!in.read(bytes.data(), static_cast<std::streamsize>(bytes.size()))) return Fail(out, 0, "cannot read the file");
  const std::string ext = Lower(std::filesystem::path(path).extension().string());
  if (ext == ".ins") return ReadIns(bytes, out);
  if (ext == ".midnam" || ext == ".midnm") return ReadMidnam(bytes, out);
  return Fail(out, 0, "neither a .ins nor a .midnam file");
}

std::vector<std::string> Listing(const TInstrument& instrument) {
  // A select byte of -1 (not sent) is shown as "*".
  auto byte = [](int v) { return v < 0 ? std::string("*") : std::to_string(v); };
  std::vector<std::string> lines;
  for (const TPatch& p : instrument.Patches)
    lines.push_back("patch\t" + instrument.Name + '\t' + byte(p.Msb) + '\t' + byte(p.Lsb) + '\t' + std::to_string(p.Program) +
                    '\t' + p.Name);
  for (const TDrumKit& k : instrument.Kits)
    for (const auto& [key, name] : k.Keys)
      lines.push_back("drum\t" + instrument.Name + '\t' + byte(k.Msb) + '\t' + byte(k.Lsb) + '\t' + std::to_string(k.Program) +
                      '\t' + std::to_string(key) + '\t' + name);
  return lines;
}

namespace {
std::string ToCp1250(const std::string& utf8) {
  std::string out;
  // Tries the whole text at once; only when that fails is it converted character by character.
  if (Utf8ToCp1250(utf8, out)) return out;
  // A character the code page lacks becomes '?', the rest stays.
  out.clear();
  size_t pos = 0;
  while (pos < utf8.size()) {
    char32_t cp = 0;
    uint8_t b = 0;
    // A byte that starts no valid UTF-8 sequence is skipped alone and written as '?'.
    if (!DecodeUtf8(utf8, pos, cp)) ++pos, cp = '?';
    out.push_back(UnicodeToCp1250(cp, b) ? static_cast<char>(b) : '?');
  }
  return out;
}
// Names as an INI value: no line breaks, no leading or trailing blanks.
std::string IniValue(const std::string& utf8) {
  std::string s = ToCp1250(utf8);
  std::replace(s.begin(), s.end(), '\n', ' ');
  std::replace(s.begin(), s.end(), '\r', ' ');
  return Trim(s);
}
// A byte not sent counts as 0, so MSB 2, LSB 44 gives 300 and MSB -1, LSB 5 gives 5; different
// pairs can thus share a number.
int Bank(int msb, int lsb) { return std::max(msb, 0) * 128 + std::max(lsb, 0); }
}  // namespace

std::string DefinitionText(const TInstrument& instrument, const std::string& prefix) {
  std::map<int, std::map<int, std::string>> voices, drums;
  for (const TPatch& p : instrument.Patches) voices[Bank(p.Msb, p.Lsb)][p.Program] = p.Name;
  // The output has a [MAIN] section with a Key[BANK,PROGRAM] line per kit, [VOICE] and [DRUM]
  // sections listing one name list per bank, and then those name lists.
  std::string text = "; " + IniValue(instrument.Name) + "\n[MAIN]\nTEST=1\nSYSDEF=exclusive.ini\n";
  for (const TDrumKit& k : instrument.Kits) {
    // Kits with the same bank number and program keep the last name, while a Key line is still
    // written for each of them.
    drums[Bank(k.Msb, k.Lsb)][k.Program] = k.Name;
    text += "Key[" + std::to_string(Bank(k.Msb, k.Lsb)) + "," + std::to_string(k.Program) + "]=" + IniValue(prefix + k.Name) + "\n";
  }
  text += "[VOICE]\n";
  for (const auto& [bank, programs] : voices) text += "Patch[" + std::to_string(bank) + "]=Voices " + std::to_string(bank) + "\n";
  text += "[DRUM]\n";
  for (const auto& [bank, programs] : drums) text += "Patch[" + std::to_string(bank) + "]=Drums " + std::to_string(bank) + "\n";
  for (const auto& [bank, programs] : voices) {
    text += "[Voices " + std::to_string(bank) + "]\n";
    for (const auto& [program, name] : programs) text += std::to_string(program) + "=" + IniValue(name) + "\n";
  }
  for (const auto& [bank, programs] : drums) {
    text += "[Drums " + std::to_string(bank) + "]\n";
    for (const auto& [program, name] : programs) text += std::to_string(program) + "=" + IniValue(name) + "\n";
  }
  return text;
}

std::string DrumKeyText(const TInstrument& instrument, const std::string& prefix) {
  std::string text;
  std::set<std::string> written;
  for (const TDrumKit& k : instrument.Kits) {
    // Built the same way as the Key values above, so each Key line names a section written here; a
    // name met again keeps the first kit's keys.
    const std::string section = IniValue(prefix + k.Name);
    if (!written.insert(section).second) continue;
    text += "[" + section + "]\n";
    for (const auto& [key, name] : k.Keys) text += std::to_string(key) + "=" + IniValue(name) + "\n";
  }
  return text;
}

std::pair<std::string, std::string> SplitSetting(const std::string& setting) {
  // Splits at the last '#' only when the text before it is an importable file: "kits/a.ins#Piano"
  // gives {"kits/a.ins", "Piano"}, while "a.txt#b" comes back whole with an empty second part.
  const size_t hash = setting.rfind('#');
  if (hash == std::string::npos || !IsImportable(setting.substr(0, hash))) return {setting, {}};
  return {setting.substr(0, hash), setting.substr(hash + 1)};
}

}  // namespace instruments
