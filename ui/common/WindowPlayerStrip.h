// The player buttons that the editing windows share (multi-editor, mixing
// console, channels manager, velocity editor, harmony creator): play from
// bar 1 or from the bar of TaktEdit, solo, all and one-channel play, pause,
// fast and slow while held, and the jump back, which the main window makes.
// The strip follows the player's notifications and the main window's
// answers; a window hides the buttons it does not offer.
#pragma once

#include <QWidget>
#include <functional>

#include "PlayerHiden.h"

class QLineEdit;
class QToolButton;

// Codes a window sends the main window, whose handler of the player's
// notifications answers from the bar and beat it follows.
namespace mainrelay {
constexpr int JumpBack = 40;    // play on from the current bar minus "SkokWstecz"
constexpr int AskBar = 41;      // answered with Bar
constexpr int AskBarBeat = 50;  // answered with the same code: bar << 16 | beat
constexpr int AskBarBeat2 = 55; // the same
constexpr int Bar = 80;         // answer to AskBar: the current bar
}  // namespace mainrelay

using TRelayReply = std::function<void(int code, int param)>;

// What a window's strip needs: the player, and the main window's relay.
struct TWindowPlayerEnv {
  TPlayerHiden* Player = nullptr;
  // Sends a code to the main window; its answer comes back through `reply`.
  std::function<void(int code, const TRelayReply& reply)> AskMain;
};

class TWindowPlayerStrip : public QWidget {
  Q_OBJECT
 public:
  explicit TWindowPlayerStrip(QWidget* parent = nullptr);

  void SetEnv(const TWindowPlayerEnv& env) { env_ = env; }
  // The window's channel (0-15) for solo and one-channel play.
  std::function<int()> CurrentChannel = [] { return 0; };

  QToolButton *PlayMainBtn = nullptr, *PlayFromBtn = nullptr, *StopBtn = nullptr, *PauseOnBtn = nullptr,
              *PauseOfBtn = nullptr, *JumpBackBtn = nullptr, *FfwdBtn = nullptr, *SlowBtn = nullptr,
              *PlaySoloBtn = nullptr, *PlayAllBtn = nullptr, *PlayChBtn = nullptr;
  QLineEdit* TaktEdit = nullptr;

  // The bar of TaktEdit, 1 when empty or no number.
  int Bar() const;
  // Channels the player last reported as playing (bit n = channel n).
  int PlayingMask() const { return mask_; }
  bool Playing() const { return env_.Player && env_.Player->IsPlaying(); }
  bool Shown(const QToolButton* button) const;

  // A notification of the player (10, 11, 20) or an answer of the main
  // window (80): the buttons follow.
  void OnNote(int code, int param);
  // Takes the player's state as it is now (a window shown while playing).
  void Sync();
  // After the window's channel changed: solo or all, by the playing mask.
  void ChannelChanged();
  // Asks the main window for the bar being played; TaktEdit shows it.
  void AskCurrentBar();

  void PlayMain();
  void PlayFrom();
  void PlaySolo();
  void PlayAll();
  void PlayChannel();

 private:
  void Post(PlayerCmd code, int param = 0);
  TWindowPlayerEnv env_;
  int mask_ = 0;
};
