// Editor of one control change: channel, controller and value.
#pragma once

#include "DialogConventions.h"

class QComboBox;
class QLineEdit;
class QListWidget;
class QSlider;

class TControllerEditDlg : public TEventEditDlgBase {
  Q_OBJECT
 public:
  explicit TControllerEditDlg(const TDlgEnv& env, QWidget* parent = nullptr);
  QComboBox* ChanelBox = nullptr;
  // One row per controller name; the row number is the controller number.
  QListWidget* ListaCCBox = nullptr;
  QSlider* WarTrk = nullptr;
  QLineEdit* WarEdt = nullptr;
  void Load() override;

 protected:
  void Apply() override;

 private:
  // Sends channel, controller and value as a control change, unless loading or no row is chosen.
  void Preview();
  TValueMirror* war_ = nullptr;
  // Set by Load, so that filling the fields sends no preview.
  bool loading_ = false;
};
