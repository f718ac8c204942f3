// The velocity and key editor of one channel: the velocity and key panel
// with the channel's play buttons.  Closes with OK when it changed the song
// while open, so that the caller reads it again.
#pragma once

#include <QMessageBox>
#include <functional>

#include "DialogConventions.h"

class DrumKeyFile;
class InstrumentDefFile;
class TPlayerButtons;
class TVelocityPanel;

class TVelocityEditDlg : public TEventEditDlgBase {
  Q_OBJECT
 public:
  TVelocityEditDlg(const TDlgEnv& env, const InstrumentDefFile* voices, const DrumKeyFile* drumKeys,
                QWidget* parent = nullptr);

  // Set by the caller before showing.
  int Channel = 0;
  int Msb = 128, Lsb = 128, Program = 128;  // the channel's voice; 128 or more: unknown
  bool Drum = false;
  // The window that opened this one, told the bar (code and parameter as the
  // player notes them) when an edit here stops playback; empty: none.
  std::function<void(int code, int param)> TellOpener;
  // Questions go through here (tests answer them).
  std::function<QMessageBox::StandardButton(const QString& text, const QString& caption,
                                            QMessageBox::StandardButtons buttons)>
      MessageBox;

  TVelocityPanel* Panel = nullptr;
  TPlayerButtons* Player = nullptr;  // the main window sets its player env
  QPushButton* ZamknijBtn = nullptr;

  void Load() override;
  // A notification of the player, on the UI thread.
  void OnPlayerNote(int code, int param);

 private:
  void Close();
  bool applied_ = false;
};
