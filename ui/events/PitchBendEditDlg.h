// Editor of one pitch bend: the 14-bit value, shown centred on 0.
#pragma once

#include "DialogConventions.h"

class QLabel;
class QLineEdit;
class QSlider;
class QSpinBox;

class TPitchBendEditDlg : public TEventEditDlgBase {
  Q_OBJECT
 public:
  explicit TPitchBendEditDlg(const TDlgEnv& env, QWidget* parent = nullptr);
  QSlider* PBTrk = nullptr;
  QLineEdit* WarEdit = nullptr;
  QSpinBox* UpDn = nullptr;
  QLabel* Label1 = nullptr;
  void Load() override;

 protected:
  void Apply() override;
  // Overrides QDialog::done, through which every accept and reject of the dialog passes, whatever
  // button or key closed it.
  void done(int result) override;

 private:
  // Constructed elsewhere in the dialog; null until then, like the control pointers above.
  TValueMirror* war_ = nullptr;
  bool loading_ = false;
  int channel_ = 0;
  bool previewed_ = false;
};
