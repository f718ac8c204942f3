#include "ValidationSettings.h"

#include <QSettings>

#include "Cp1250.h"

namespace {
bool* MetaField(TGSmid& e, int i) {
  bool* fields[TSettings::kMetaFlags] = {&e.mSeqNo, &e.mText,  &e.mCopyr, &e.mSeqNa, &e.mInstr,
                                         &e.mLyric, &e.mMarke, &e.mCuePo, &e.mMIDCh, &e.mMIDPo,
                                         &e.mSMTPE, &e.mKeySi, &e.mSpeci};
  return fields[i];
}
bool* SysExField(TGSmid& e, int i) {
  bool* fields[TSettings::kSysExFlags] = {&e.mUniNonReal, &e.mUniRealTim, &e.mOtherManuf, &e.mRolandSysE,
                                          &e.mYamahaSysE};
  return fields[i];
}
}  // namespace

void ApplyValidationSettings(const TSettings& s, TGSmid& engine) {
  for (int i = 0; i < TSettings::kMetaFlags; ++i) *MetaField(engine, i) = s.MetaFlags[i];
  for (int i = 0; i < TSettings::kSysExFlags; ++i) *SysExField(engine, i) = s.SysExFlags[i];
  engine.bNRPNtoEx = s.bNRPNtoEx;
  engine.bRPNtoEx = s.bRPNtoEx;
  if (s.bCC.size() == static_cast<int>(engine.bCC.size()))
    for (size_t k = 0; k < engine.bCC.size(); ++k) engine.bCC[k] = s.bCC[static_cast<int>(k)] != 0;
}

TValidationSteps ValidationSteps(const TSettings& s) {
  TValidationSteps v;
  v.bUsZbeNut = s.bUsZbeNut;
  v.bUsZbeCtrl = s.bUsZbeCtrl;
  v.bNRPNtoCC = s.bNRPNtoCC;
  v.bExToCtrl = s.bExToCtrl;
  v.bVolToExp = s.bVolToExp;
  v.bUsZduCtrl = s.bUsZduCtrl;
  v.bUklMelWst = s.bUklMelWst;
  v.bBankToGS = s.bBankToGS;
  v.bUsunDuble = s.bUsunDuble;
  v.bKorektaGT = s.bKorektaGT;
  return v;
}

void StoreValidationSettings(const TGSmid& engine, TSettings& s) {
  TGSmid& e = const_cast<TGSmid&>(engine);
  for (int i = 0; i < TSettings::kMetaFlags; ++i) s.MetaFlags[i] = *MetaField(e, i);
  for (int i = 0; i < TSettings::kSysExFlags; ++i) s.SysExFlags[i] = *SysExField(e, i);
  s.bNRPNtoEx = engine.bNRPNtoEx;
  s.bRPNtoEx = engine.bRPNtoEx;
  s.bCC = QByteArray(static_cast<int>(engine.bCC.size()), 0);
  for (size_t k = 0; k < engine.bCC.size(); ++k) s.bCC[static_cast<int>(k)] = engine.bCC[k] ? 1 : 0;
}

std::string StoredDefaultCopyright() {
  QSettings settings(QStringLiteral("Brannik"), QStringLiteral("Solfex GS"));
  const std::string utf8 = settings.value(QStringLiteral("DefaultCopyright")).toString().toStdString();
  std::string cp;
  return Utf8ToCp1250(utf8, cp) ? cp : std::string();
}
