// Editor of one note: channel, key, velocity and gate time of a note-on and
// its note-off together.
#pragma once

#include "DialogConventions.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QSlider;

class TNoteEditDlg : public TEventEditDlgBase {
  Q_OBJECT
 public:
  explicit TNoteEditDlg(const TDlgEnv& env, QWidget* parent = nullptr);

  int NoteOnIndex = -1;
  int NoteOffIndex = -1;
  int GateTicks = 0;

  QComboBox* ChanelCmb = nullptr;
  QSlider* NoteTrk = nullptr;
  QLineEdit* NoteEdt = nullptr;
  QLabel* NoteLbl = nullptr;
  QSlider* VelocTrk = nullptr;
  QLineEdit* VelocEdt = nullptr;
  QSlider* GateTimeTrk = nullptr;
  QLineEdit* GateTimeEdt = nullptr;
  QPushButton *CalaBtn = nullptr, *PolBtn = nullptr, *CwiercBtn = nullptr, *OsiemBtn = nullptr,
              *SzesnBtn = nullptr, *TrzyDwaBtn = nullptr;
  QLabel* NutaImg = nullptr;
  QString NutaPicture;  // resource name of the picture shown

  void Load() override;

 protected:
  void Apply() override;

 private:
  void PreviewNote();
  TValueMirror* note_ = nullptr;
  TValueMirror* veloc_ = nullptr;
  TValueMirror* gate_ = nullptr;
  bool loading_ = false;
};

// "Channel 01" .. "Channel 16".
QStringList ChannelItems();
