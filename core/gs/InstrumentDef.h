// Instrument definition files (*.def) and the drum key names ("drumkey.ini"):
// voice names by bank and program, drum sets and their key maps, velocity
// layers, and the SysEx definition file that goes with the sound module.
#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

class TIniFile;

class InstrumentDefFile {
 public:
  InstrumentDefFile();
  ~InstrumentDefFile();
  InstrumentDefFile(const InstrumentDefFile&) = delete;
  InstrumentDefFile& operator=(const InstrumentDefFile&) = delete;

  // Reads the file (a missing file reads as empty); returns IsValid().
  bool Open(const std::string& path);
  // Reads definition text directly (tests, generated files).
  bool OpenText(const std::string& text);
  void Close();
  const std::string& Path() const { return path_; }

  // [MAIN] TEST read as boolean, default false.
  bool IsValid() const;
  // [MAIN] SYSDEF, default "exclusive.ini".
  std::string SysExDefName() const;

  struct Entry {
    int number = 0;    // program, or bank for bank lists
    int msb = 0, lsb = 0;
    std::string name;  // voice name, or section name for bank lists
  };
  // Programs of bank 0 that have a name: [VOICE] Patch[0] -> section -> 0..127.
  std::vector<Entry> CapitalPrograms() const;
  // Banks of [VOICE] (file order) that name `program`.
  std::vector<Entry> Variations(int program) const;
  // Lines of [DRUM] (file order): number = bank, name = its patch section.
  std::vector<Entry> DrumBanks() const;
  // Named programs of a drum bank's patch section.
  std::vector<Entry> DrumSets(const std::string& section) const;
  // Voice name of a program change, default "value" for section and name.
  std::string VoiceName(int bank, int program) const;
  // Drum set name of a program change on a rhythm part: [DRUM] Patch[bank]
  // (Patch[0] when the bank has none) -> section -> program; "value" when
  // missing.
  std::string DrumSetName(int bank, int program) const;
  // [MAIN] Key[bank,program], default "X".
  std::string DrumKeyMap(int bank, int program) const;
  // Velocity layer tops; default "127,".
  std::vector<int> VoiceLayers(int msb, int lsb, int program) const;
  std::vector<int> DrumLayers(int program, int key) const;

  // Numbers of a layer list; a number counts only when a non-digit follows it.
  static std::vector<int> ParseLayers(const std::string& value);
  // The decimal number between the first "[" and the next "]" of a key;
  // false when missing, not a number, or 65535.
  static bool BracketNumber(const std::string& key, int& number);
  // [LayerVoice] key "MMLLPP" and [LayerDrum] key "PPKK".
  static std::string VoiceLayerKey(int msb, int lsb, int program);
  static std::string DrumLayerKey(int program, int key);
  // "X" marks a missing entry in a definition file.
  static bool IsMissing(const std::string& name) { return name == "X"; }

  // Plain read of any entry.
  std::string Read(const std::string& section, const std::string& key, const std::string& def) const;
  const TIniFile* Ini() const { return ini_.get(); }

 private:
  // (bank, section) of the valid bracketed lines of [VOICE] or [DRUM].
  std::vector<std::pair<int, std::string>> BankLines(const std::string& section) const;
  std::unique_ptr<TIniFile> ini_;
  std::string path_;
};

class DrumKeyFile {
 public:
  DrumKeyFile();
  ~DrumKeyFile();
  DrumKeyFile(const DrumKeyFile&) = delete;
  DrumKeyFile& operator=(const DrumKeyFile&) = delete;

  bool Open(const std::string& path);
  bool OpenText(const std::string& text);
  // Name of the drum instrument on `key` in key map `map`, or `def`.
  std::string InstrumentName(const std::string& map, int key, const std::string& def) const;
  const TIniFile* Ini() const { return ini_.get(); }

 private:
  std::unique_ptr<TIniFile> ini_;
};
