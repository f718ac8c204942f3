// Editor of one channel aftertouch: channel and pressure.
#pragma once

#include "DialogConventions.h"

class QComboBox;
class QLineEdit;
class QSlider;

class TChannelPressureEditDlg : public TEventEditDlgBase {
  Q_OBJECT
 public:
  explicit TChannelPressureEditDlg(const TDlgEnv& env, QWidget* parent = nullptr);
  QComboBox* ChanelBox = nullptr;
  QSlider* WarTrk = nullptr;
  QLineEdit* WarEdt = nullptr;
  void Load() override;

 protected:
  void Apply() override;

 private:
  // Built over WarEdt and WarTrk; Load sets the pressure through it, and its Changed signal drives
  // the preview.
  TValueMirror* war_ = nullptr;
  // Set while Load fills the fields, so that no preview is sent.
  bool loading_ = false;
};
