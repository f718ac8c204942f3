// The voice editor of one channel, opened from a strip of the mixing
// console: voice type (melodic or one of the GS drum maps), voice or drum
// set, the eight sound controllers, channel 10's drum instrument parameters,
// and the velocity and key panel.  Every choice is previewed on the MIDI
// output; the voice, type and controllers go back to the console, which
// writes them on its Apply.  The panel's edits change the song at once and
// have an undo of their own: Cancel (and Esc) take back exactly what the
// panel did during this showing, and another window's undo stays as it was.
#pragma once

#include <QDialog>
#include <array>
#include <functional>
#include <memory>
#include <vector>

#include "DialogConventions.h"
#include "channels/MixerSetup.h"

class DrumKeyFile;
class InstrumentDefFile;
class QComboBox;
class QGroupBox;
class QLabel;
class QSlider;
class TPlayerButtons;
class TVelocityPanel;
class TVoiceLists;

class TVoiceEditDlg : public QDialog {
  Q_OBJECT
 public:
  // The bars' controllers, in the window's order: attack, decay, release,
  // cutoff, resonance, vibrato depth, rate, delay.
  static constexpr std::array<int, 8> kBarControllers = {73, 75, 72, 74, 71, 77, 76, 78};

  TVoiceEditDlg(const TDlgEnv& env, const InstrumentDefFile* voices, const DrumKeyFile* drumKeys,
                QWidget* parent = nullptr);
  ~TVoiceEditDlg() override;

  // Set by the console before showing; Program, Lsb, Msb, VoiceType and
  // SoundValues hold the result on OK.
  int Channel = 0;
  int Program = 0, Lsb = 0, Msb = 0;
  int VoiceType = 0;  // 0 voice, 1 drum map 1, 2 drum map 2; another byte shows as a voice and stays
  std::array<int, 8> SoundValues{64, 64, 64, 64, 64, 64, 64, 64};
  std::array<int, 8> SoundStates{};  // mixer::kLate: the song changes it later, the bar is off
  std::array<bool, 16> Audible{};
  // The console's drum parameters, edited in place (key by key).
  std::array<TDrumKeySetup, 128>* DrumKeySetup = nullptr;
  // Told the bar (as the player buttons are) when a key change of the panel
  // stops playback, so the window that opened this one goes on there too.
  std::function<void(int code, int param)> TellOpener;

  QGroupBox* BrzmienieGrp = nullptr;
  QLabel *ModeLbl = nullptr, *RodzinaLbl = nullptr, *WariacjeLbl = nullptr;
  QComboBox *ModeCmb = nullptr, *PGcmb = nullptr, *MSBLSBCmb = nullptr;
  QGroupBox *ParamAllGrp = nullptr, *ParamDrmGrp = nullptr;
  std::array<QSlider*, 8> SoundBars{};  // AttBar, DecBar, RelBar, CutBar, ResBar, VDepBar, VRatBar, VDelBar
  std::array<QLabel*, 8> SoundLabels{};
  std::array<QSlider*, 5> DrumBars{};  // LevDrmTrk, PanDrmTrk, RevDrmTrk, ChrDrmTrk, PitchDrmTrk
  std::array<QLabel*, 5> DrumLabels{};
  TVelocityPanel* Panel = nullptr;
  TPlayerButtons* Player = nullptr;  // the main window sets its player env
  QPushButton *ZamknijBtn = nullptr, *AnulujBtn = nullptr;

  // Whether the panel changed the song during this showing (its undo is armed).
  bool PanelChanged() const;
  // The key the drum bars edit (-1 none).
  int DrumKey() const;
  // Label texts of a drum parameter byte (slot 0-4).
  static QString DrumText(int slot, int value);

  int exec() override;
  void OnPlayerNote(int code, int param);

 protected:
  void keyPressEvent(QKeyEvent* event) override;
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void ModeRebuild();
  void FirstListChanged();
  void SecondListChanged();
  void ShowParameterGroups();
  void LoadDrumBars();
  void SoundBarMoved(int bar);
  void DrumBarMoved(int slot);
  void SendDrum(int key, int slot, int value);
  void RestoreDrums(bool onlyKeysWithoutNotes);
  void Close();
  void Cancel();

  TDlgEnv env_;
  std::unique_ptr<TVoiceLists> lists_;
  std::array<int, 8> shownValues_{};
  std::array<TDrumKeySetup, 128> drumsAtShow_{};
  TSongSession::TSnapshot own_;
  int shownType_ = 0;
  bool typeChanged_ = false;
  bool filling_ = false;
  bool suppressPreview_ = false;
  QPoint dragFrom_;
};
