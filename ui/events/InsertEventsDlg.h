// Inserts one new event with default values in front of the selected one.
#pragma once

#include "DialogConventions.h"

class QButtonGroup;
class QComboBox;
class QGroupBox;

class TInsertEventsDlg : public TEventEditDlgBase {
  Q_OBJECT
 public:
  explicit TInsertEventsDlg(const TDlgEnv& env, QWidget* parent = nullptr);
  QGroupBox* EventGrp = nullptr;
  QButtonGroup* EventItems = nullptr;  // ids 0-10 in the order of the list
  static constexpr int kSysExItem = 9;  // "System Exclusive"
  QComboBox* ChanelCmb = nullptr;
  void Load() override;

 protected:
  void Apply() override;
};
