// The note detail windows (velocity and key editor, octave change, voice
// selection, controller details), made once, and the entries of the Edit
// menu that open the first three for a channel of the song.  The windows that
// open them in their own right (multi-editor, console, channels manager,
// range dialog) reach them here.
#pragma once

#include <QObject>

class QAction;
class QMenu;
class TMainWindow;
class TVoiceSelectDlg;
class TControllerDetailsDlg;
class TVelocityEditDlg;
class TOctaveChangeDlg;

// The voice in effect on a channel: program and bank.
struct TChannelVoice {
  int Program = 128, Msb = 128, Lsb = 128;
  bool Drum = false;
};

class TNoteDetailWindows : public QObject {
  Q_OBJECT
 public:
  explicit TNoteDetailWindows(TMainWindow& window);

  TVelocityEditDlg* EditVelocDlg = nullptr;
  TOctaveChangeDlg* OctaveChangeDlg = nullptr;
  TVoiceSelectDlg* VoiceSelectDlg = nullptr;
  TControllerDetailsDlg* ControllerDetailsDlg = nullptr;

  QMenu* EditVelocMnu = nullptr;  // one entry per channel
  QMenu* OctavaMnu = nullptr;     // one entry per channel
  QAction* ChoseVoiceMnu = nullptr;

  // The voice of a channel from its first program change (program 0 of bank
  // 0 without one).
  TChannelVoice VoiceOf(int channel) const;
  // Each returns true when the window closed with OK.
  bool EditVelocities(int channel);
  bool ChangeOctave(int channel);
  // Voice selection for the program change at `eventIndex`; on OK the
  // program change (and the bank select at its tick) take the choice.
  bool ChooseVoice(int eventIndex);
  // The velocity editor follows the main window's player from now on.
  void FollowPlayer();

 private:
  TMainWindow& w_;
};
