// INI data files read and written the way Windows profile functions do:
// section and key names compare without regard to letter case, the first
// section and the first key of a name win, values lose surrounding blanks and
// one pair of enclosing quotes, lines starting with ';' are comments, and a
// write changes one line and keeps the rest of the file as it was.
#pragma once

#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

class TIniFile {
 public:
  TIniFile() = default;
  explicit TIniFile(const std::string& path) { Load(path); }

  // Reads a file; false (and an empty profile) when it cannot be read.  The
  // path is kept for Save either way.
  bool Load(const std::string& path);
  void LoadFromString(std::string_view text);
  const std::string& FileName() const { return path_; }
  // True when the last Load found a readable file.
  bool Exists() const { return exists_; }

  bool SectionExists(std::string_view section) const;
  bool ValueExists(std::string_view section, std::string_view key) const;
  std::string ReadString(std::string_view section, std::string_view key, std::string_view def = {}) const;
  // Decimal, "$hex" or "0xhex" with an optional sign; the default otherwise.
  int ReadInteger(std::string_view section, std::string_view key, int def) const;
  bool ReadBool(std::string_view section, std::string_view key, bool def) const;
  // Key names of the (first) section, in file order, each once.
  std::vector<std::string> ReadSection(std::string_view section) const;
  std::vector<std::string> ReadSections() const;
  // Key and value pairs of the (first) section, in file order.
  std::vector<std::pair<std::string, std::string>> ReadSectionValues(std::string_view section) const;

  void WriteString(std::string_view section, std::string_view key, std::string_view value);
  void WriteInteger(std::string_view section, std::string_view key, int value);
  void WriteBool(std::string_view section, std::string_view key, bool value);
  void DeleteKey(std::string_view section, std::string_view key);
  void EraseSection(std::string_view section);

  // Writes to FileName() (or path) through a temporary file and a rename.
  bool Save() const { return SaveAs(path_); }
  bool SaveAs(const std::string& path) const;
  std::string ToString() const;

  // The integer rule of ReadInteger; false when text is not a whole number.
  static bool ParseInteger(std::string_view text, int& value);

 private:
  struct Section {
    std::string name;
    size_t header = 0;  // line of "[name]"
    size_t end = 0;     // one past the section's last line
    std::unordered_map<std::string, size_t> keys;  // lower-case key -> first line
    std::vector<size_t> order;                     // lines of distinct keys, in order
  };
  void Reindex();
  const Section* Find(std::string_view section) const;
  static bool SplitKeyValue(std::string_view line, std::string_view& key, std::string_view& value);

  std::string path_;
  bool exists_ = false;
  std::string eol_ = "\r\n";
  std::vector<std::string> lines_;
  std::vector<Section> sections_;
  std::unordered_map<std::string, size_t> sectionIndex_;  // lower-case name -> first section
};
