// Changes every tempo of the song by a number of BPM.
#pragma once

#include "DialogConventions.h"

class QLineEdit;
class QSpinBox;

class TSongTempoDlg : public TEventEditDlgBase {
  Q_OBJECT
 public:
  explicit TSongTempoDlg(const TDlgEnv& env, QWidget* parent = nullptr);
  QLineEdit* WarEdt = nullptr;
  QSpinBox* TempoUpDn = nullptr;
  int Change() const { return war_->Value(); }
  void Load() override;

 protected:
  void Apply() override;

 private:
  TValueMirror* war_ = nullptr;
};
