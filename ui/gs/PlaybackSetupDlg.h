// Instrument and playback setup: voice map, MIDI output device, the MIDI
// input recorded from, jump-back distance and whether a pause silences the
// instrument.
#pragma once

#include <QDialog>
#include <QString>
#include <functional>
#include <string>
#include <vector>

#include "Settings.h"

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QSpinBox;
class TValueMirror;

class TPlaybackSetupDlg : public QDialog {
  Q_OBJECT
 public:
  // settings: the main window's; programDir with a trailing '/'.
  TPlaybackSetupDlg(TSettings& settings, std::string programDir, std::function<QString(int)> msg,
              QWidget* parent = nullptr);

  QGroupBox *InstrumentGrp = nullptr, *DeviceGrp = nullptr, *ControlGrp = nullptr;
  QLabel *MapaLbl = nullptr, *PortLbl = nullptr, *PortInLbl = nullptr, *PetlaLbl = nullptr;
  // How the system lets playback run: real-time, raised priority or normal.
  QLabel* SchedulingLbl = nullptr;
  QComboBox *MapaCmb = nullptr, *MidiDevCmb = nullptr;
  // The MIDI input: "none" first, then the system's input ports.
  QComboBox* MidiInCmb = nullptr;
  QLineEdit* SkokEdit = nullptr;
  QSpinBox* UpDn = nullptr;
  QCheckBox* MutePauseChck = nullptr;
  QPushButton* ZastosujBtn = nullptr;

  // The output devices in device order (default: the system's ports and the built-in synth).
  std::function<std::vector<std::string>()> ListDevices;
  // The MIDI input ports (default: the system's; none on a machine without any).
  std::function<std::vector<std::string>()> ListInputs;
  // Name of the output the player has open now; empty when none.
  std::function<QString()> DeviceInUse;
  // Shows message n in an information box (tests replace it).
  std::function<void(int n)> ShowMessage;
  // The player's mute-pause flag, changed at once on Apply.
  std::function<void(bool)> SetMutePause;

  // Fills the controls from the settings (run by exec()).
  void Load();
  // Writes the settings; true when something that needs a restart changed.
  bool Apply();
  int exec() override;

 protected:
  void keyPressEvent(QKeyEvent* event) override;

 private:
  QString Text(int n) const { return msg_ ? msg_(n) : QString::number(n); }
  TSettings& settings_;
  std::string programDir_;
  std::function<QString(int)> msg_;
  TValueMirror* skok_ = nullptr;
  int loadedInput_ = 0;  // the input shown by Load: kept unless another is chosen
};
