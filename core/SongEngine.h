// The GS layer of the engine: dictionary, validation passes and revoicing.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "MidiSong.h"
#include "validation/ValidationOptions.h"

class TIniFile;

// What Super Revoice finds in a song before it changes anything.
struct TRevoiceAnalysis {
  std::array<bool, 16> Drum{};                  // channel 10 and the GS rhythm parts
  int Bass = -1;                                // most notes of keys 26-43, none: -1
  std::array<std::array<int, 3>, 16> FirstVoice = [] {
    std::array<std::array<int, 3>, 16> v{};
    for (auto& x : v) x = {0, 0, 255};          // msb, lsb, program (255: no program change)
    return v;
  }();
  std::array<int, 16> Notes{};
  std::array<double, 16> AverageVelocity{};
  int AverageVolume = 0;                        // of every Control Change 7
  std::pair<int, int> Reverb{127, 0}, Chorus{127, 0};  // lowest, highest on normal channels
};

class TSongEngine : public TMidiSong {
 public:
  static constexpr int kValidationSteps = 11;

  TSongEngine();
  ~TSongEngine() override;

  void LoadMessages(int languageBase) override;

  // The switches of "Validation SMF" the passes read.
  TValidationOptions Options;

  // The dictionary "slownik.ini" from ProgramDir (may be an empty file object).
  std::unique_ptr<TIniFile> Dictionary;
  bool DictionaryPresent = false;
  // Copyright text the initial block writes when the song has none; empty
  // writes no copyright event.  A setting of the program, not a built-in text.
  std::string DefaultCopyright;

  // Error line for a malformed strict dictionary value: printf format with
  // three %s (section, key, value).  The front ends set it in their language.
  std::string DictionaryErrorFormat =
      "error in the dictionary slownik.ini: [%s] %s=%s is not a hexadecimal value, the step was stopped";
  // Set when a pass stopped on a malformed dictionary value (cleared by RunValidation).
  bool DictionaryError = false;

  // (Re)opens ProgramDir + "slownik.ini", or another file, as the dictionary.
  void OpenDictionary(const std::string& path);
  void OpenDictionary() { OpenDictionary(ProgramDir + "slownik.ini"); }

  // --- dictionary lookups -------------------------------------------------
  // String value of (section, key) or def.
  std::string DictString(const std::string& section, const std::string& key, const std::string& def) const;
  // First `digits` characters of the value as a hex number; fallback when the
  // value is missing, short or not hexadecimal.
  int DictHex(const std::string& section, const std::string& key, const std::string& def, int digits,
              int fallback) const;
  // Strict two-digit lookup ([ControlChange], [NRPNtoCC]): a malformed value
  // stops the running pass (internal exception caught by the pass).
  int DictHexStrict(const std::string& section, const std::string& key, const std::string& def) const;
  // Power-on values of one GS part parameter on the 16 MIDI channels (index
  // 0 = channel 1); 0x82 when unknown.  block = 1, 2 or 4.
  std::array<int, 16> PartDefaults(int block, int address) const;
  // Order 0-127 of a GS part parameter in the initial block ([KolejnoscRP]).
  int ParameterOrder(int block, int address) const;
  int ControllerSize() const;

  // --- GS conventions -----------------------------------------------------
  // Part digit (low nibble of address byte 2) to MIDI channel 0-15 and back.
  static int PartDigitToChannel(int digit) { return digit == 0 ? 9 : (digit <= 9 ? digit - 1 : digit); }
  static int ChannelToPartDigit(int channel) { return channel == 9 ? 0 : (channel < 9 ? channel + 1 : channel); }
  // Meter walk up to the time signature at `index`: numerator x 256 +
  // denominator power when it lies on a bar line, otherwise -1.
  int TimeSignatureOnBarLine(int index) const;

  // --- the passes of "Validation SMF" -----------------------------------
  void RemoveUnneededNotes();
  void RemoveUnneededEvents();
  void NrpnToControllers();
  void ParametersToExclusive();
  void ExclusiveToControllers();
  void VolumeToExpression();
  void RemoveDuplicateEvents();
  void ArrangeInitialControllers();
  void BanksToGeneralMidi();
  void RemoveDuplicateNotes();
  void CorrectGateTime();

  // Runs the steps Options switches on, 1-11 in order with the style-file skips.  progress(n) is called
  // before step 1 with 1 and after step n with n + 1.  Stops at a pass that hit
  // a malformed dictionary value (the steps done stay done); false then.
  bool RunValidation(const std::function<void(int)>& progress = {});

  // --- Super Revoice by the map of revoice.ini (core/validation/SuperRevoice.cpp)
  // Everything the pass finds, without touching the song or the report (the
  // setup window shows the song's own levels from it).
  TRevoiceAnalysis MeasureForRevoice() const;
  // The same, and the bass notes counted by CountNotes (which may report).
  TRevoiceAnalysis AnalyseForRevoice();
  void SuperRevoice(const TIniFile& map);
  // The Text event the pass leaves before the End of Track (once).
  static std::string RevoiceMarkerText();
  // Report line of a replaced voice: old msb, lsb, program, new ones, channel 1-16.
  std::string RevoiceChangedFormat = "changed voice %d-%d-%d to %d-%d-%d on channel No. %d";
  // Report lines of the mixing console's apply: done, and done but with
  // settings left out ("%s": what was left out).
  std::string MixerAppliedText = "mixing console - performed successfully";
  std::string MixerSkippedFormat = "mixing console - performed, but not written: %s";

 protected:
  // Report line from message m formatted with integer arguments.
  void ReportMsg(int m, std::initializer_list<long long> args = {});
  void ReportDictionaryError(const std::string& section, const std::string& key, const std::string& value);
};
