// Editor of a tempo, time signature or key signature meta event.
#pragma once

#include "DialogConventions.h"

class QComboBox;
class QGroupBox;
class QLabel;
class QSpinBox;

class TMetaEventEditDlg : public TEventEditDlgBase {
  Q_OBJECT
 public:
  explicit TMetaEventEditDlg(const TDlgEnv& env, QWidget* parent = nullptr);
  // True for the statuses this dialog edits (0xFF51, 0xFF58, 0xFF59).
  static bool Edits(int32_t status);

  QGroupBox* MetruGrp = nullptr;
  QSpinBox* meUpDn = nullptr;
  QComboBox* meMianBox = nullptr;
  QGroupBox* TonacGrp = nullptr;
  QSpinBox* toUpDn = nullptr;
  QComboBox* toTypBox = nullptr;
  QLabel* toWarLbl = nullptr;
  QGroupBox* TempoGrp = nullptr;
  QSpinBox* teUpDn = nullptr;
  void Load() override;

 protected:
  void Apply() override;

 private:
  void ShowKey();
  int32_t kind_ = 0;
};
