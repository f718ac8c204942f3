// The player as the main window sees it: the play buttons (the one row of
// TPlayerButtons, in the tool bar) and the bar-beat label, the player's
// notifications brought to the UI thread, the window's
// playing hooks (IsPlaying, StopAndWait, audition output, activation), the
// jump back (Ctrl+R) and the instrument and playback setup.
#pragma once

#include <QObject>
#include <QString>
#include <memory>
#include <string>

#include "Player.h"
#include "PlayerButtons.h"
#include "Settings.h"

class QAction;
class QComboBox;
class QLabel;
class QSpinBox;
class QLineEdit;
class QToolBar;
class QToolButton;
class TMainWindowLink;
class TPlaybackSetupDlg;

class TPlayerStrip : public QObject {
  Q_OBJECT
 public:
  // Drives the player of the window's song session; must be destroyed before
  // the window.
  explicit TPlayerStrip(TMainWindowLink& window);
  ~TPlayerStrip() override;

  TPlayer& Player() { return *player_; }
  const TPlayPosition& Position() const { return position_; }

  QToolBar* PlayerBar = nullptr;
  TPlayerButtons* Buttons = nullptr;
  // The row's buttons under the main window's names.
  QToolButton *JumpBtn = nullptr, *PlayBtn = nullptr, *PauseOnBtn = nullptr, *PauseOfBtn = nullptr,
              *StopBtn = nullptr, *FastBtn = nullptr, *PlayFromBtn = nullptr;
  QLineEdit* OdTaktEdit = nullptr;
  QLabel* MetronomLbl = nullptr;
  TPlaybackSetupDlg* PlaybackSetupDlg = nullptr;
  // Key, tempo and guide melody of the playback (the song stays as it is),
  // remembered for each song file.
  QSpinBox *KeySpin = nullptr, *TempoSpin = nullptr;
  QComboBox* MelodyBox = nullptr;
  TSettings::TSongPlayback Playback() const;
  void SetPlayback(const TSettings::TSongPlayback& playback);
  // "Key -2, tempo 90 %"; empty when both are as the song has them.
  QString PlaybackText() const;
  // The captions of the controls in the current language.
  void SetCaptions();

  // Whether a button of the strip is shown.
  bool Shown(QToolButton* button) const { return Buttons->Shown(button); }

  // What the window does with a notification (run on the UI thread).
  void OnPlayerNote(PlayerNote code, int param);

  // Jump back by "SkokWstecz" bars from the bar being played.
  void JumpBack();
  // Opens the output named in the settings once; a failure is shown once.
  void OpenOutput();
  // A fault of the output layer (OpenMidiOutput's error) as the user reads it, in the program's language.
  QString OutputFaultText(const std::string& error) const;
  // Replaces the output (tests): no device is opened then.
  void UseOutput(MidiOut* out);
  // The codes other windows send the main window (mainrelay::): the jump
  // back, and the bar (and beat) being played, answered through `reply`.
  void Relay(int code, const TRelayReply& reply);

 signals:
  // The key, tempo or melody level changed (from any window).
  void PlaybackChanged();
  // Every notification of the player, after the main window has taken it:
  // the other windows follow the player through this.
  void Noted(int code, int param);

 private:
  TMainWindowLink& window_;
  TPlayer* player_;  // the song session's
  TPlayPosition position_;
  bool openTried_ = false;
  QString playbackFile_;  // the song file the controls were last loaded for
  QLabel *keyLbl_ = nullptr, *tempoLbl_ = nullptr, *melodyLbl_ = nullptr;
  void ApplyPlayback(bool store);
  void FollowSong();
};
