// The one row of player buttons that every window shows: the main window's
// tool bar, the multi-editor, the mixing console, the channels manager, the
// velocity editor and the voice editor.  Play from bar 1 or from the bar of
// the bar field, pause, stop, fast and slow while held, solo, all and
// one-channel play, and the jump back, which the main window makes.  Each
// window picks its buttons and look through TPlayerButtonsOptions; the row
// follows the player's notifications and the main window's answers.
#pragma once

#include <QWidget>
#include <functional>

#include "Player.h"

class QLineEdit;
class QToolButton;
class QWidget;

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

// What a window's row needs: the player, and the main window's relay.
struct TWindowPlayerEnv {
  TPlayer* Player = nullptr;
  // Sends a code to the main window; its answer comes back through `reply`.
  std::function<void(int code, const TRelayReply& reply)> AskMain;
};

struct TPlayerButtonsOptions {
  enum Button : unsigned {
    JumpBack = 1u << 0,
    PlayMain = 1u << 1,
    Pause = 1u << 2,  // pause on and pause off
    Stop = 1u << 3,
    Slow = 1u << 4,
    Fast = 1u << 5,
    PlayFrom = 1u << 6,
    Solo = 1u << 7,  // solo, and all while the window's channel plays alone
    PlayChannel = 1u << 8,
  };
  unsigned Buttons = JumpBack | PlayMain | Pause | Stop | Slow | Fast | PlayFrom | Solo | PlayChannel;
  bool BarField = true;
  // Stop shows only while playing (and stays enabled); otherwise it shows
  // always and is enabled only while the song plays on.
  bool StopHiddenWhileIdle = false;
  // Framed buttons of one size, icons only, the row packed to the left.
  bool Compact = false;
  // The main window's names: PlayBtn, FastBtn, JumpBtn, OdTaktEdit.
  bool MainBarNames = false;

  static TPlayerButtonsOptions MainBar();
  // A window that works on one channel (velocity and voice editors).
  static TPlayerButtonsOptions ChannelWindow();
};

class TPlayerButtons : public QWidget {
  Q_OBJECT
 public:
  explicit TPlayerButtons(QWidget* parent = nullptr, const TPlayerButtonsOptions& options = {});

  void SetEnv(const TWindowPlayerEnv& env) { env_ = env; }
  // Where the buttons' hints come from (the main window's messages); without
  // it a hint is its message number.
  static std::function<QString(int)> Texts;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 public:
  // The window's channel (0-15) for solo and one-channel play.
  std::function<int()> CurrentChannel = [] { return 0; };

  // A button the window does not offer is null.
  QToolButton *PlayMainBtn = nullptr, *PlayFromBtn = nullptr, *StopBtn = nullptr, *PauseOnBtn = nullptr,
              *PauseOfBtn = nullptr, *JumpBackBtn = nullptr, *FfwdBtn = nullptr, *SlowBtn = nullptr,
              *PlaySoloBtn = nullptr, *PlayAllBtn = nullptr, *PlayChBtn = nullptr;
  QLineEdit* TaktEdit = nullptr;

  const TPlayerButtonsOptions& Options() const { return options_; }
  // The bar of TaktEdit, 1 when empty or no number.
  int Bar() const;
  // Channels the player last reported as playing (bit n = channel n).
  int PlayingMask() const { return mask_; }
  bool Playing() const { return env_.Player && env_.Player->IsPlaying(); }
  // Whether a button is offered and not hidden (the window itself may be).
  bool Shown(const QToolButton* button) const;

  // A notification of the player (10, 11, 20) or an answer of the main
  // window (80): the buttons follow.
  void OnNote(int code, int param);
  // Takes the player's state as it is now (a window shown while playing).
  void Sync();
  // After the window's channel changed: solo or all, by the playing mask.
  void ChannelChanged();
  // Asks the main window for the bar being played; TaktEdit shows it.  A
  // window calls it before its change stops the player, so that playing
  // from the bar field goes on where the user was.
  void AskCurrentBar(const std::function<void(int code, int param)>& also = {});  // `also`: another window told the bar too
  // Asks the main window to jump back.
  void JumpBack();
  // Ctrl+R (jump back) and Alt+S (solo, or every channel again) in `window`.
  void AddShortcuts(QWidget* window);

  void PlayMain();
  void PlayFrom();
  void PlaySolo();
  void PlayAll();
  void PlayChannel();
  // Alt+S: while playing, the window's channel alone, or all channels again.
  void ToggleSolo();

 private:
  void Post(PlayerCmd code, int param = 0);
  static void Show(QToolButton* button, bool shown);
  void ShowStop(bool playing, bool enabled);
  TPlayerButtonsOptions options_;
  TWindowPlayerEnv env_;
  int mask_ = 0;
};
