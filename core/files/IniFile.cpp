/*
 * The profile is kept as its raw lines, and Reindex rebuilds from them a list of sections plus a
 * case-folded index of first section names and, per section, of first keys, so every read resolves
 * to a line number and re-splits that line. Each write or delete edits lines_ in place and then
 * calls Reindex, because inserting or erasing a line shifts every stored index after it. Saving
 * joins the lines with the line ending found at load and hands the text to WriteFileAtomically.
 */
#include "files/IniFile.h"

#include <climits>
#include <cstdio>
#include <fstream>
#include <sstream>

#include "files/AtomicFile.h"

namespace {

// Only ASCII A to Z are folded, so names with any other letters compare byte for byte.
std::string Lower(std::string_view s) {
  std::string out(s);
  for (char& c : out)
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  return out;
}

// A carriage return is stripped only at the end, which also removes one left over when a line
// ended in "\r\r\n".
std::string_view Trim(std::string_view s) {
  while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
  while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\r')) s.remove_suffix(1);
  return s;
}

// "[name]" -> name; false for other lines.
bool SectionHeader(std::string_view line, std::string_view& name) {
  // Text after the first ']' is ignored, so "[Main] ; note" gives "Main", and "[]" gives an empty
  // name.
  line = Trim(line);
  if (line.size() < 2 || line.front() != '[') return false;
  const size_t close = line.find(']');
  if (close == std::string_view::npos) return false;
  name = Trim(line.substr(1, close - 1));
  return true;
}

}  // namespace

bool TIniFile::Load(const std::string& path) {
  path_ = path;
  std::ifstream in(path, std::ios::binary);
  // An unreadable file still goes through LoadFromString with empty text, which clears any earlier
  // profile.
  exists_ = static_cast<bool>(in);
  std::stringstream text;
  if (exists_) text << in.rdbuf();
  LoadFromString(text.str());
  return exists_;
}

void TIniFile::LoadFromString(std::string_view text) {
  lines_.clear();
  // CRLF is the default; LF is chosen only when the first line feed has no carriage return before
  // it. For example, "a\nb\r\n" saves with "\n", and text without any line feed keeps "\r\n".
  eol_ = "\r\n";
  const size_t firstLf = text.find('\n');
  if (firstLf != std::string_view::npos && (firstLf == 0 || text[firstLf - 1] != '\r')) eol_ = "\n";
  size_t start = 0;
  // The loop stops once start reaches the end, so a final line feed adds no empty last line, while
  // "a\n\nb" gives "a", "" and "b".
  while (start < text.size()) {
    size_t end = text.find('\n', start);
    if (end == std::string_view::npos) end = text.size();
    std::string_view line = text.substr(start, end - start);
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    lines_.emplace_back(line);
    start = end + 1;
  }
  Reindex();
}

bool TIniFile::SplitKeyValue(std::string_view line, std::string_view& key, std::string_view& value) {
  const std::string_view t = Trim(line);
  // Comments and headers are not keys; a line without '=' is a key with an empty value.
  if (t.empty() || t.front() == ';' || t.front() == '[') return false;
  const size_t eq = t.find('=');
  if (eq == std::string_view::npos) {
    key = t;
    value = {};
  } else {
    key = Trim(t.substr(0, eq));
    value = Trim(t.substr(eq + 1));
  }
  // One pair of matching quotes is removed, so "\"x\"" gives x, while a lone quote or "'a\"" stays
  // as it is.
  if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') && value.back() == value.front())
    value = value.substr(1, value.size() - 2);
  // A line such as "=v" has an empty key and is ignored by the index.
  return !key.empty();
}

void TIniFile::Reindex() {
  sections_.clear();
  sectionIndex_.clear();
  for (size_t i = 0; i < lines_.size(); ++i) {
    std::string_view name;
    if (SectionHeader(lines_[i], name)) {
      if (!sections_.empty()) sections_.back().end = i;
      Section s;
      s.name = std::string(name);
      s.header = i;
      s.end = lines_.size();
      // A repeated section name keeps pointing at its first section, while the repeat is still
      // stored with its own keys, so Find never reaches it and ReadSections skips it.
      sectionIndex_.emplace(Lower(name), sections_.size());  // keeps the first
      sections_.push_back(std::move(s));
      continue;
    }
    if (sections_.empty()) continue;  // lines before the first section belong to none
    std::string_view key, value;
    if (!SplitKeyValue(lines_[i], key, value)) continue;
    Section& s = sections_.back();
    // A line is added to order only when its key is new, so a repeated key is neither listed nor
    // read.
    if (s.keys.emplace(Lower(key), i).second) s.order.push_back(i);
  }
  if (!sections_.empty()) sections_.back().end = lines_.size();
}

const TIniFile::Section* TIniFile::Find(std::string_view section) const {
  const auto it = sectionIndex_.find(Lower(Trim(section)));
  return it == sectionIndex_.end() ? nullptr : &sections_[it->second];
}

bool TIniFile::SectionExists(std::string_view section) const { return Find(section) != nullptr; }

bool TIniFile::ValueExists(std::string_view section, std::string_view key) const {
  const Section* s = Find(section);
  return s && s->keys.count(Lower(Trim(key)));
}

std::string TIniFile::ReadString(std::string_view section, std::string_view key, std::string_view def) const {
  const Section* s = Find(section);
  if (!s) return std::string(def);
  const auto it = s->keys.find(Lower(Trim(key)));
  if (it == s->keys.end()) return std::string(def);
  std::string_view k, v;
  // The value is split again from the stored line, so lines_ stays the only copy of the data.
  SplitKeyValue(lines_[it->second], k, v);
  return std::string(v);
}

bool TIniFile::ParseInteger(std::string_view text, int& value) {
  text = Trim(text);
  bool negative = false;
  // The sign comes before the base prefix, so "-$10" is -16 but "$-10" fails; "0x" alone is read
  // as decimal and fails on the 'x'.
  if (!text.empty() && (text.front() == '-' || text.front() == '+')) {
    negative = text.front() == '-';
    text.remove_prefix(1);
  }
  int base = 10;
  if (!text.empty() && text.front() == '$') {
    base = 16;
    text.remove_prefix(1);
  } else if (text.size() > 2 && text[0] == '0' && (text[1] == 'x' || text[1] == 'X')) {
    base = 16;
    text.remove_prefix(2);
  }
  if (text.empty()) return false;
  long long v = 0;
  for (char c : text) {
    int d;
    if (c >= '0' && c <= '9') d = c - '0';
    else if (base == 16 && c >= 'a' && c <= 'f') d = c - 'a' + 10;
    else if (base == 16 && c >= 'A' && c <= 'F') d = c - 'A' + 10;
    else return false;
    v = v * base + d;
    if (v > (base == 16 ? 0xFFFFFFFFLL : static_cast<long long>(INT_MAX) + 1)) return false;
  }
  if (base == 16 && v > INT_MAX) v -= 0x100000000LL;  // "$FFFFFFFF" is -1, as a 32-bit word
  // The sign is applied after the wrap, so "-$FFFFFFFF" gives 1 and "$80000000" gives INT_MIN.
  if (negative) v = -v;
  if (v < INT_MIN || v > INT_MAX) return false;
  value = static_cast<int>(v);
  return true;
}

int TIniFile::ReadInteger(std::string_view section, std::string_view key, int def) const {
  int v;
  // A missing key reads as empty text, which fails to parse, so a missing or non-numeric value
  // both give def.
  return ParseInteger(ReadString(section, key), v) ? v : def;
}

bool TIniFile::ReadBool(std::string_view section, std::string_view key, bool def) const {
  // Any nonzero number is true; text such as "yes" gives the default.
  return ReadInteger(section, key, def ? 1 : 0) != 0;
}

std::vector<std::string> TIniFile::ReadSection(std::string_view section) const {
  std::vector<std::string> keys;
  if (const Section* s = Find(section))
    for (size_t line : s->order) {
      std::string_view k, v;
      SplitKeyValue(lines_[line], k, v);
      keys.emplace_back(k);
    }
  return keys;
}

std::vector<std::string> TIniFile::ReadSections() const {
  std::vector<std::string> names;
  for (size_t i = 0; i < sections_.size(); ++i)
    if (sectionIndex_.at(Lower(sections_[i].name)) == i) names.push_back(sections_[i].name);
  return names;
}

std::vector<std::pair<std::string, std::string>> TIniFile::ReadSectionValues(std::string_view section) const {
  std::vector<std::pair<std::string, std::string>> values;
  if (const Section* s = Find(section))
    for (size_t line : s->order) {
      std::string_view k, v;
      SplitKeyValue(lines_[line], k, v);
      values.emplace_back(std::string(k), std::string(v));
    }
  return values;
}

void TIniFile::WriteString(std::string_view section, std::string_view key, std::string_view value) {
  // The key is trimmed but the value is written as given, so blanks or quotes around it are
  // stripped again when it is read.
  const std::string line = std::string(Trim(key)) + "=" + std::string(value);
  const Section* s = Find(section);
  if (!s) {
    // A new section goes at the end of the file, with one blank line before it unless the file is
    // empty or already ends blank.
    if (!lines_.empty() && !Trim(lines_.back()).empty()) lines_.emplace_back();
    lines_.push_back("[" + std::string(Trim(section)) + "]");
    lines_.push_back(line);
  } else {
    const auto it = s->keys.find(Lower(Trim(key)));
    if (it != s->keys.end()) {
      // Only the first line of the key is replaced; later repeats of it stay untouched.
      lines_[it->second] = line;
    } else {
      // After the section's last non-blank line.
      size_t at = s->end;
      while (at > s->header + 1 && Trim(lines_[at - 1]).empty()) --at;
      lines_.insert(lines_.begin() + static_cast<std::ptrdiff_t>(at), line);
    }
  }
  Reindex();
}

void TIniFile::WriteInteger(std::string_view section, std::string_view key, int value) {
  WriteString(section, key, std::to_string(value));
}

void TIniFile::WriteBool(std::string_view section, std::string_view key, bool value) {
  WriteString(section, key, value ? "1" : "0");
}

void TIniFile::DeleteKey(std::string_view section, std::string_view key) {
  const Section* s = Find(section);
  if (!s) return;
  const auto it = s->keys.find(Lower(Trim(key)));
  if (it == s->keys.end()) return;
  // Only the first line of the key goes, so a later repeat of the key becomes its value after
  // Reindex.
  lines_.erase(lines_.begin() + static_cast<std::ptrdiff_t>(it->second));
  Reindex();
}

void TIniFile::EraseSection(std::string_view section) {
  const Section* s = Find(section);
  if (!s) return;
  // Everything from the header to the next header goes, comments and blank lines included; a later
  // section of the same name then becomes the one that is found.
  lines_.erase(lines_.begin() + static_cast<std::ptrdiff_t>(s->header),
               lines_.begin() + static_cast<std::ptrdiff_t>(s->end));
  Reindex();
}

std::string TIniFile::ToString() const {
  std::string out;
  // Every line, the last included, gets the line ending, so the saved file ends with one.
  for (const std::string& line : lines_) out += line + eol_;
  return out;
}

bool TIniFile::SaveAs(const std::string& path) const {
  // A profile that was never loaded has an empty path, so Save fails for it.
  if (path.empty()) return false;
  const std::string text = ToString();
  return WriteFileAtomically(path, text.data(), text.size()) == AtomicWriteResult::Ok;
}
