/*
 * Holds the song container's state and its small helpers. The constructor finds the data
 * directory, fills every message slot with a placeholder chosen by slot range, then resets the
 * song. Reset first marks the whole list as touched in the edit span, then clears the song, its
 * flags and the undo, leaving one 38-dash line in Report. Messages come from an optional source,
 * and Msg maps a message id to its slot. The one-level undo keeps the division, text reading and
 * events of a valid song only.
 */
#include "SongContainer.h"

#include <unistd.h>

#include <algorithm>
#include <climits>
#include <filesystem>

namespace {
constexpr std::array<const char*, TSongContainer::kSectionCount> kSectionNames = {
    "Main A",     "Main B",     "Main C",     "Main D",     "Fill In AA", "Fill In BB", "Fill In CC",
    "Fill In DD", "Intro A",    "Intro B",    "Intro C",    "Ending A",   "Ending B",   "Ending C",
    "Fill In BA", "Fill In AB", "Break AA",   "Break BB",   "END_SEC"};

const char* Placeholder(int slot) {
  // Slots 0-39, 40-69 and 70 upward each get their own placeholder text until a message source
  // replaces it.
  if (slot < 40) return "RdzenClass";
  if (slot < 70) return "MidiClass";
  return "GSclass";
}
}  // namespace

std::string ExecutableDir() {
  std::string path(PATH_MAX, '\0');
  // One byte is held back in the buffer, and a failed or empty read falls back to "./".
  const ssize_t n = readlink("/proc/self/exe", path.data(), path.size() - 1);
  if (n <= 0) return "./";
  path.resize(static_cast<size_t>(n));
  const size_t slash = path.rfind('/');
  return slash == std::string::npos ? std::string("./") : path.substr(0, slash + 1);
}

std::string DataDir() {
  const std::string exe = ExecutableDir();
  std::error_code ec;
  // A build tree has instrdef beside the executable. An installed one uses ../share/solfexgs.
  // Filesystem errors count as "not a directory".
  if (std::filesystem::is_directory(exe + "instrdef", ec)) return exe;
  const std::filesystem::path shared = std::filesystem::path(exe) / ".." / "share" / "solfexgs";
  if (std::filesystem::is_directory(shared, ec)) return std::filesystem::weakly_canonical(shared, ec).string() + "/";
  return exe;
}

TSongContainer::TSongContainer() : ProgramDir(DataDir()) {
  Messages.resize(kMessageSlots);
  for (int i = 0; i < kMessageSlots; ++i) Messages[i] = Placeholder(i);
  Reset();
}

TSongContainer::~TSongContainer() = default;

void TSongContainer::Reset() {
  TouchAll();
  FileName.clear();
  Report.clear();
  Report.emplace_back(38, '-');
  IsValid = false;
  IsStyle = false;
  TrackErrors = false;
  TextEncoding = TTextEncoding::Cp1250;
  TextEncodingSource = TTextEncodingSource::Detected;
  SongEvents.clear();
  SongEvents.shrink_to_fit();
  HeaderLength = -1;
  SmfFormat = TrackCount = Division = 0xFFFF;
  Track = TTrack{};
  ClearUndo();
}

void TSongContainer::LoadMessages(int languageBase) { LoadMessageRange(languageBase, 100, 130); }

void TSongContainer::LoadMessageRange(int languageBase, int first, int last) {
  if (!messageSource_) return;
  for (int m = first; m <= last; ++m) {
    std::string text;
    if (!messageSource_->Lookup(languageBase, m, text)) continue;
    // A text the source lacks keeps its placeholder, and a longer text is cut to 260 characters.
    if (text.size() > 260) text.resize(260);
    Messages[m - kFirstMessage] = std::move(text);
  }
}

const std::string& TSongContainer::Msg(int m) const {
  static const std::string kNone;
  const int slot = m - kFirstMessage;
  // Ids outside 100-189 get one shared empty string, so the returned reference is always valid.
  if (slot < 0 || slot >= static_cast<int>(Messages.size())) return kNone;
  return Messages[slot];
}

void TSongContainer::SaveUndo() {
  ClearUndo();
  // Clearing first means a save from an invalid song leaves no stale undo behind.
  if (!IsValid) return;
  Flash.UndoDivision = Division;
  Flash.UndoText = TextReading();
  Flash.UndoEvents = SongEvents;
  Flash.Present = true;
}

void TSongContainer::RestoreUndo() {
  TouchAll();
  if (!Flash.Present) return;
  Division = Flash.UndoDivision;
  SetTextReading(Flash.UndoText);
  SongEvents = std::move(Flash.UndoEvents);
  ClearUndo();
}

void TSongContainer::ClearUndo() {
  Flash.UndoEvents.clear();
  Flash.UndoEvents.shrink_to_fit();
  Flash.UndoDivision = 0;
  Flash.Present = false;
}

std::string TSongContainer::EventText(int index) const {
  if (!ValidIndex(index)) return {};
  return cell::TextBytes(SongEvents[index]);
}

const std::array<const char*, TSongContainer::kSectionCount>& TSongContainer::SectionNames() { return kSectionNames; }

std::string TSongContainer::SectionName(int index) const {
  if (index >= 0 && index < kSectionCount) return kSectionNames[index];
  // Any index outside the 19 sections yields message 129.
  return Msg(129);
}

int TSongContainer::SectionIndex(const std::string& text) const {
  for (int i = 0; i < kSectionCount; ++i)
    if (text == kSectionNames[i]) return i;
  return -1;
}

int64_t TSongContainer::TickOf(int index) const {
  if (!ValidIndex(index)) return -1;
  int64_t t = 0;
  // Walks from the start, so index 0 gives its own delta.
  for (int i = 0; i <= index; ++i) t += SongEvents[i][0];
  return t;
}

int64_t TSongContainer::SongLength() const {
  int64_t t = 0;
  for (const TEventTab& e : SongEvents) t += e[0];
  return t;
}

bool TSongContainer::TimeSignatureMeter(const TEventTab& e, int division, int32_t& beatLength, int32_t& beatsPerBar) {
  if (e.size() < 5 || e[1] != status::TimeSignature || e[2] < 2) return false;
  const int32_t num = e[3] & 0xFF;
  const int32_t den = e[4] & 0xFF;
  // With division 480: a denominator code of 2 gives 480, 3 gives 240, and 0 gives 1920. Codes of
  // 33 and above give 0, avoiding an oversized shift, so the function returns false.
  int64_t len = division;
  if (den < 2) len <<= (2 - den);
  else if (den > 2) len = den - 2 >= 31 ? 0 : (len >> (den - 2));
  if (num <= 0 || len <= 0) return false;
  beatLength = static_cast<int32_t>(len);
  beatsPerBar = num;
  return true;
}
