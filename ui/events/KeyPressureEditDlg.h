// Editor of one polyphonic aftertouch: channel, key and pressure.
#pragma once

#include "DialogConventions.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QSlider;

class TKeyPressureEditDlg : public TEventEditDlgBase {
  Q_OBJECT
 public:
  explicit TKeyPressureEditDlg(const TDlgEnv& env, QWidget* parent = nullptr);
  QComboBox* ChanelCmb = nullptr;
  QSlider* NoteTrk = nullptr;
  QLineEdit* NoteEdt = nullptr;
  // Shows the name of the key on NoteTrk.
  QLabel* NoteLbl = nullptr;
  QSlider* WarTrk = nullptr;
  QLineEdit* WarEdt = nullptr;
  void Load() override;

 protected:
  void Apply() override;

 private:
  // Joins NoteEdt and NoteTrk; its changes rename NoteLbl.
  TValueMirror* note_ = nullptr;
  // Joins WarEdt and WarTrk; its changes send the preview.
  TValueMirror* war_ = nullptr;
  // Set by Load to keep the preview silent.
  bool loading_ = false;
};
