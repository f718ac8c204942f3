// Every switch of "Validation SMF" in one structure: which passes run, what
// the clean-up removes, and which controllers the initial block always
// writes.  The program's settings keep one, the engine runs with one, and
// `solfex validate` builds one from the stored settings; nothing copies the
// switches field by field.
#pragma once

#include <array>

struct TValidationOptions {
  // --- the passes (step 4 runs when either of its two flags is set)
  bool bUsZbeNut = true;   // 1 RemoveUnneededNotes
  bool bUsZbeCtrl = true;  // 2 RemoveUnneededEvents
  bool bNRPNtoCC = true;   // 3 NrpnToControllers
  bool bNRPNtoEx = false;  // 4 ParametersToExclusive: NRPN
  bool bRPNtoEx = false;   // 4 ParametersToExclusive: RPN
  bool bExToCtrl = true;   // 5 ExclusiveToControllers
  bool bVolToExp = true;   // 6 VolumeToExpression
  bool bUsZduCtrl = true;  // 7 RemoveDuplicateEvents
  bool bUklMelWst = true;  // 8 ArrangeInitialControllers
  bool bBankToGS = false;  // 9 BanksToGeneralMidi
  bool bUsunDuble = true;  // 10 RemoveDuplicateNotes
  bool bKorektaGT = true;  // 11 CorrectGateTime

  // --- what RemoveUnneededEvents deletes: SysEx kinds...
  bool mUniNonReal = false;
  bool mUniRealTim = false;
  bool mOtherManuf = true;
  bool mRolandSysE = false;
  bool mYamahaSysE = true;
  // ...and meta events by type
  bool mSeqNo = true;   // 0x00
  bool mText = true;    // 0x01
  bool mCopyr = false;  // 0x02
  bool mSeqNa = false;  // 0x03
  bool mInstr = true;   // 0x04
  bool mLyric = false;  // 0x05
  bool mMarke = false;  // 0x06
  bool mCuePo = true;   // 0x07
  bool mMIDCh = true;   // 0x20
  bool mMIDPo = true;   // 0x21
  bool mSMTPE = true;   // 0x54
  bool mKeySi = false;  // 0x59
  bool mSpeci = false;  // 0x7F

  // Controllers the initial block writes for every sounding channel even at
  // their default value.
  std::array<bool, 127> bCC = DefaultCC();
  static constexpr std::array<bool, 127> DefaultCC() {
    std::array<bool, 127> cc{};
    for (int k : {0, 7, 10, 32, 71, 72, 73, 74, 91, 93, 94}) cc[k] = true;
    return cc;
  }

  // Every switch with the name it is stored under, in the order the settings
  // window lists them: passes, SysEx kinds, meta types.
  struct Switch {
    const char* name;
    bool TValidationOptions::*field;
  };
  static constexpr int kPassSwitches = 12;
  static constexpr int kSysExSwitches = 5;
  static constexpr int kMetaSwitches = 13;
  static constexpr std::array<Switch, kPassSwitches + kSysExSwitches + kMetaSwitches> kSwitches = {{
      {"bUsZbeNut", &TValidationOptions::bUsZbeNut},     {"bUsZbeCtrl", &TValidationOptions::bUsZbeCtrl},
      {"bNRPNtoCC", &TValidationOptions::bNRPNtoCC},     {"bNRPNtoEx", &TValidationOptions::bNRPNtoEx},
      {"bRPNtoEx", &TValidationOptions::bRPNtoEx},       {"bExToCtrl", &TValidationOptions::bExToCtrl},
      {"bVolToExp", &TValidationOptions::bVolToExp},     {"bUsZduCtrl", &TValidationOptions::bUsZduCtrl},
      {"bUklMelWst", &TValidationOptions::bUklMelWst},   {"bBankToGS", &TValidationOptions::bBankToGS},
      {"bUsunDuble", &TValidationOptions::bUsunDuble},   {"bKorektaGT", &TValidationOptions::bKorektaGT},
      {"mUniNonReal", &TValidationOptions::mUniNonReal}, {"mUniRealTim", &TValidationOptions::mUniRealTim},
      {"mOtherManuf", &TValidationOptions::mOtherManuf}, {"mRolandSysE", &TValidationOptions::mRolandSysE},
      {"mYamahaSysE", &TValidationOptions::mYamahaSysE}, {"mSeqNo", &TValidationOptions::mSeqNo},
      {"mText", &TValidationOptions::mText},             {"mCopyr", &TValidationOptions::mCopyr},
      {"mSeqNa", &TValidationOptions::mSeqNa},           {"mInstr", &TValidationOptions::mInstr},
      {"mLyric", &TValidationOptions::mLyric},           {"mMarke", &TValidationOptions::mMarke},
      {"mCuePo", &TValidationOptions::mCuePo},           {"mMIDCh", &TValidationOptions::mMIDCh},
      {"mMIDPo", &TValidationOptions::mMIDPo},           {"mSMTPE", &TValidationOptions::mSMTPE},
      {"mKeySi", &TValidationOptions::mKeySi},           {"mSpeci", &TValidationOptions::mSpeci},
  }};
  // Meta type of each meta switch, in the order of kSwitches.
  static constexpr std::array<int, kMetaSwitches> kMetaTypes = {0x00, 0x01, 0x02, 0x03, 0x04, 0x05, 0x06,
                                                                0x07, 0x20, 0x21, 0x54, 0x59, 0x7F};

  bool operator==(const TValidationOptions&) const = default;
};
