// The recording panels of the karaoke page: real-time recording (one
// syllable of the memo per press of the button, Space or a chosen key of the
// MIDI keyboard while the song plays) and quick insert (mark "from" and "to" while listening, then the
// memo's syllables are spread over that range).
#pragma once

#include <QWidget>
#include <functional>
#include <vector>

#include "text/Lyrics.h"
#include "MidiIn.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QGroupBox;
class QToolButton;
class TKaraokePage;

class TRecordingPanel : public QWidget {
  Q_OBJECT
 public:
  explicit TRecordingPanel(TKaraokePage& page, QWidget* parent);

  // --- controls, each with its name as objectName ---------------------------------
  QToolButton *RecTabBtn = nullptr, *QuiTabBtn = nullptr;
  QGroupBox *RecTabGrp = nullptr, *QuiTabGrp = nullptr;
  QToolButton* RealTimeRecBtn = nullptr;
  QToolButton *OdBtn = nullptr, *DoBtn = nullptr;
  QCheckBox *UsunChck = nullptr, *SylabyChck = nullptr;
  // The MIDI key that takes like Space: "any key" first, then keys 0-127.
  QLabel* TapKeyLbl = nullptr;
  QComboBox* TapKeyCmb = nullptr;
  // The MIDI input chosen in the playback setup (null: none); given by the main window.
  std::function<MidiIn*()> Input;
  ~TRecordingPanel() override;

  void SetCaptions();
  // A song was opened or changed: takes of the old state no longer apply.
  void SongOpened();
  void SongChanged();
  // One take of real-time recording (button or Space), now.
  void Take();
  // A take at a clock time: a MIDI key's, stamped when it arrived.
  void TakeAt(double clockMs);
  bool SpaceTakes() const;
  void OdClick();
  void DoClick();
  // The player's notifications of start, jump, pause, stop and beat.
  void OnPlayerNote(int code, int param);
  // Fast pressed (speed 2) or released (speed 1): the player takes the new
  // speed at its next beat.  No take is sung while Fast is held.
  void SpeedRequested(double speed);

 private:
  // Takes from the MIDI keyboard while a take can be sung.
  void ListenForTaps(bool on);
  TKaraokePage& page_;
  MidiIn* tapInput_ = nullptr;
  // Times of the takes, the start of the play, the memo cursor.
  std::vector<double> takes_;
  double startClock_ = 0;
  int startBar_ = 1;
  int cursor_ = 0;
  // Speeds of the running take: the one at its start and each change since,
  // so that takes are converted at the speed they were sung at.
  double startSpeed_ = 1, activeSpeed_ = 1, requestedSpeed_ = 1;
  std::vector<lyrics::TSpeedChange> speedChanges_;
  bool recording_ = false;  // started or jumped, neither paused nor stopped since
};
