// The recording panels of the karaoke page: real-time recording (one
// syllable of the memo per press of the button, Space or a chosen key of the
// MIDI keyboard while the song plays) and quick insert (mark "from" and "to" while listening, then the
// memo's syllables are spread over that range).  Aids to tapping: a slower
// tapping speed (through the tempo; the taps count in the song's real
// time), Backspace taking back the last tap, "re-tap from here" (the song's
// syllables from the selected one on, tapped again after a pre-roll) and
// snapping each tap to the nearest onset of the melody within a tolerance.
#pragma once

#include <QWidget>
#include <functional>
#include <vector>

#include "text/Lyrics.h"
#include "MidiIn.h"

class QCheckBox;
class QComboBox;
class QDoubleSpinBox;
class QSpinBox;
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
  // The tapping speed: 100 %, 75 %, 50 % (item data: the tempo scale).
  QLabel* TapSpeedLbl = nullptr;
  QComboBox* TapSpeedCmb = nullptr;
  // "Re-tap from here" and its pre-roll in seconds.
  QToolButton* RetapBtn = nullptr;
  QLabel* PreRollLbl = nullptr;
  QDoubleSpinBox* PreRollEdit = nullptr;
  // Snap to the melody and its tolerance in ms.
  QCheckBox* SnapChck = nullptr;
  QLabel* SnapTolLbl = nullptr;
  QSpinBox* SnapTolEdit = nullptr;
  // The MIDI input chosen in the playback setup (null: none); given by the main window.
  std::function<MidiIn*()> Input;
  ~TRecordingPanel() override;

  void SetCaptions();
  // A song was opened or changed: takes of the old state no longer apply.
  void SongOpened();
  void SongChanged();
  // One take of real-time recording (button or Space), now.
  void Take();
  // Backspace while recording: the last take is taken back (the memo's
  // cursor, or the syllable to tap next, steps back with it).
  bool CanTakeBack() const;
  void TakeBack();
  // Plays from the pre-roll before the selected syllable; each take then
  // gives the next syllable from there on its new time.
  void RetapFromHere();
  bool Retapping() const { return retap_.Active; }
  // The tempo scale of the tapping speed chosen.
  double TapScale() const;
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
  // The takes as ticks: at normal speed, from the start, snapped as asked.
  std::vector<int64_t> TakenTicks(int64_t startTick, bool sixteenths);
  // Re-tap: the takes so far become the syllables' new times.
  void FinishRetap();
  TKaraokePage& page_;
  MidiIn* tapInput_ = nullptr;
  // Times of the takes, the start of the play, the memo cursor.
  std::vector<double> takes_;
  double startClock_ = 0;
  int startBar_ = 1;
  int64_t startTick_ = 0;  // of the last start or jump
  int cursor_ = 0;
  std::vector<int> cursors_;  // the memo cursor before each take
  // Re-tap: the first syllable (song order), how many from it, the tick the
  // play was asked to start at (-1 once it started).
  struct TRetap {
    bool Active = false;
    size_t First = 0, Count = 0;
    int64_t PendingStart = -1;
  } retap_;
  // Speeds of the running take: the one at its start and each change since,
  // so that takes are converted at the speed they were sung at.
  double startSpeed_ = 1, activeSpeed_ = 1, requestedSpeed_ = 1;
  double playScale_ = 1;  // the player's tempo scale of this play
  std::vector<lyrics::TSpeedChange> speedChanges_;
  bool recording_ = false;  // started or jumped, neither paused nor stopped since
};
