// Song > Key and tempo: the whole song moved to another key and tempo as one
// edit (the rhythm parts left alone, key signatures respelled, tempi scaled).
#pragma once

#include "DialogConventions.h"

class QSpinBox;

class TKeyAndTempoDlg : public TEventEditDlgBase {
  Q_OBJECT
 public:
  explicit TKeyAndTempoDlg(const TDlgEnv& env, QWidget* parent = nullptr);
  QSpinBox* KeySpin = nullptr;
  QSpinBox* TempoSpin = nullptr;
  void Load() override;
  // Shows why the edit was refused; tests answer it.
  std::function<void(const QString&)> Refused;

 protected:
  bool MayApply() override;
};
