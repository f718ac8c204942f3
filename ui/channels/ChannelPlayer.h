// The play buttons of a window that works on one channel: play from the
// start, stop, play from a bar, play the channel alone or all channels, and
// the jump back.  Follows the player through its notifications.
#pragma once

#include <QWidget>
#include <functional>

#include "PlayerHiden.h"

class QLineEdit;
class QToolButton;

class TChannelPlayer : public QWidget {
  Q_OBJECT
 public:
  TChannelPlayer(TPlayerHiden& player, QWidget* parent = nullptr);

  int Channel = 0;
  // The main window's jump back (by its configured number of bars).
  std::function<void()> JumpBack;

  QToolButton *JumpBackBtn = nullptr, *PlayMainBtn = nullptr, *StopBtn = nullptr, *PlayFromBtn = nullptr,
              *PlaySoloBtn = nullptr, *PlayAllBtn = nullptr;
  QLineEdit* TaktEdit = nullptr;

  // The buttons as the player stands now (on showing the window).
  void Sync();
  // A notification of the player, on the UI thread.
  void OnPlayerNote(int code, int param);
  // Alt+S: the channel alone, or every channel again.
  void ToggleSolo();
  // Before a change stops the player: the bar being played goes into
  // TaktEdit so that playing from it continues where the user was.
  void TakeBar();

 private:
  void ShowSoloOrAll(int audibleMask);
  void Solo(bool alone);
  int Bar() const;
  TPlayerHiden& player_;
  TPlayPosition position_;
};
