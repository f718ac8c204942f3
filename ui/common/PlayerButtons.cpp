/*
 * Builds a row of player buttons from a bit set of options and drives the player through it. Each
 * offered button is a QToolButton wired to a method that posts a PlayerCmd to the player taken
 * from the env. A button that is not offered stays null, so every use checks for null. The row's
 * look follows OnNote, which is fed with the player's notifications and the main window's relay
 * answers; Sync replays the current state as notifications for a window shown during play. Post
 * and Playing do nothing until SetEnv provides a player.
 */
#include "PlayerButtons.h"

#include <algorithm>

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLineEdit>
#include <QShortcut>
#include <QStyle>
#include <QToolButton>

#include "DialogConventions.h"
#include "MessageIds.h"

// Shared by every row; while it is empty, hints show their message numbers.
std::function<QString(int)> TPlayerButtons::Texts;

TPlayerButtonsOptions TPlayerButtonsOptions::MainBar() {
  TPlayerButtonsOptions o;
  o.Buttons = JumpBack | PlayMain | Pause | Stop | Fast | PlayFrom;
  o.MainBarNames = true;
  return o;
}

TPlayerButtonsOptions TPlayerButtonsOptions::ChannelWindow() {
  TPlayerButtonsOptions o;
  o.Buttons = JumpBack | PlayMain | Stop | PlayFrom | Solo;
  // Channel windows keep Stop hidden until play starts; see ShowStop.
  o.StopHiddenWhileIdle = true;
  o.Compact = true;
  return o;
}

TPlayerButtons::TPlayerButtons(QWidget* parent, const TPlayerButtonsOptions& options)
    : QWidget(parent), options_(options) {
  setObjectName(options.MainBarNames ? "PlayerButtons" : "WindowPlayerStrip");
  auto* row = new QHBoxLayout(this);
  row->setContentsMargins(0, 0, 0, 0);
  row->setSpacing(2);
  const bool main = options.MainBarNames, compact = options.Compact;
  auto text = [](int id) { return Texts ? Texts(id) : QString::number(id); };
  // Returns null when the option bit is off, so the pointer fields also record which buttons
  // exist.
  auto button = [&](unsigned which, const char* name, int hint, QStyle::StandardPixmap icon) -> QToolButton* {
    if (!(options_.Buttons & which)) return nullptr;
    auto* b = new QToolButton(this);
    b->setObjectName(name);
    b->setToolTip(text(hint));
    b->setIcon(style()->standardIcon(icon));
    // Only full-size rows outside the main bar get flat, auto-raised buttons.
    b->setAutoRaise(!compact && !main);
    if (compact) b->setFixedSize(34, 26);
    row->addWidget(b);
    return b;
  };
  using O = TPlayerButtonsOptions;
  JumpBackBtn = button(O::JumpBack, main ? "JumpBtn" : "JumpBackBtn", msg::PlayerJumpBack, QStyle::SP_MediaSkipBackward);
  PlayMainBtn = button(O::PlayMain, main ? "PlayBtn" : "PlayMainBtn",
                       main ? msg::PlayerPlay : compact ? msg::PlayFromStart : msg::PlayerPlayRange, QStyle::SP_MediaPlay);
  PauseOnBtn = button(O::Pause, "PauseOnBtn", msg::PlayerPause, QStyle::SP_MediaPause);
  // PauseOnBtn and PauseOfBtn share the Pause bit and take turns being shown.
  PauseOfBtn = button(O::Pause, "PauseOfBtn", msg::PlayerResume, QStyle::SP_MediaPlay);
  StopBtn = button(O::Stop, "StopBtn", msg::PlayerStop, QStyle::SP_MediaStop);
  SlowBtn = button(O::Slow, "SlowBtn", msg::PlayerSlow, QStyle::SP_MediaSeekBackward);
  FfwdBtn = button(O::Fast, main ? "FastBtn" : "FfwdBtn", msg::PlayerFast, QStyle::SP_MediaSeekForward);
  if (options.BarField) {
    TaktEdit = new QLineEdit(QStringLiteral("1"), this);
    TaktEdit->setObjectName(main ? "OdTaktEdit" : "TaktEdit");
    if (compact) TaktEdit->setToolTip(text(msg::BarFrom));
    TaktEdit->setFixedWidth(compact ? 40 : 44);
    // Four digits: the start command carries the bar in its high 16 bits,
    // which bar 32768 would overflow.
    MakeNumberField(TaktEdit, 4);
    row->addWidget(TaktEdit);
  }
  // Added after the bar field, so the arrow sits to its right.
  PlayFromBtn = button(O::PlayFrom, "PlayFromBtn", msg::PlayerPlayFromBar, QStyle::SP_ArrowForward);
  // Return in the bar field plays from that bar, as the arrow beside it does
  // (and is not passed on to the window's default button).
  if (TaktEdit && PlayFromBtn) TaktEdit->installEventFilter(this);
  PlaySoloBtn = button(O::Solo, "PlaySoloBtn", msg::PlayerPlaySolo, compact ? QStyle::SP_MediaVolume : QStyle::SP_DialogYesButton);
  PlayAllBtn = button(O::Solo, "PlayAllBtn", msg::PlayerPlayAll, compact ? QStyle::SP_MediaVolumeMuted : QStyle::SP_DialogApplyButton);
  PlayChBtn = button(O::PlayChannel, "PlayChBtn", msg::PlayerPlayChannel, QStyle::SP_MediaVolume);
  // PlayAllBtn is non-null here as well, because both buttons come from the Solo bit.
  if (PlaySoloBtn) {
    PlaySoloBtn->setText(compact ? QStringLiteral("S") : text(msg::Solo));
    PlayAllBtn->setText(compact ? QStringLiteral("A") : text(msg::AllShort));
    if (!compact)
      for (QToolButton* b : {PlaySoloBtn, PlayAllBtn}) b->setToolButtonStyle(Qt::ToolButtonTextOnly);
  }
  if (compact) row->addStretch(1);
  // The row starts in the stopped look: no pause buttons, no All, and Stop as ShowStop(false,
  // false) sets it.
  Show(PauseOnBtn, false);
  Show(PauseOfBtn, false);
  Show(PlayAllBtn, false);
  ShowStop(false, false);

  auto on = [this](QToolButton* b, auto signal, auto fn) {
    if (b) connect(b, signal, this, fn);
  };
  on(PlayMainBtn, &QToolButton::clicked, [this] { PlayMain(); });
  on(PlayFromBtn, &QToolButton::clicked, [this] { PlayFrom(); });
  on(PlaySoloBtn, &QToolButton::clicked, [this] { PlaySolo(); });
  on(PlayAllBtn, &QToolButton::clicked, [this] { PlayAll(); });
  on(PlayChBtn, &QToolButton::clicked, [this] { PlayChannel(); });
  on(StopBtn, &QToolButton::clicked, [this] { Post(PlayerCmd::Stop); });
  on(PauseOnBtn, &QToolButton::clicked, [this] { Post(PlayerCmd::Pause); });
  on(PauseOfBtn, &QToolButton::clicked, [this] { Post(PlayerCmd::Resume); });
  // Fast and slow last only while the button is held; release posts Normal.
  on(FfwdBtn, &QToolButton::pressed, [this] { Post(PlayerCmd::Fast); });
  on(FfwdBtn, &QToolButton::released, [this] { Post(PlayerCmd::Normal); });
  on(SlowBtn, &QToolButton::pressed, [this] { Post(PlayerCmd::Slow); });
  on(SlowBtn, &QToolButton::released, [this] { Post(PlayerCmd::Normal); });
  on(JumpBackBtn, &QToolButton::clicked, [this] { JumpBack(); });
}

int TPlayerButtons::Bar() const {
  if (!TaktEdit) return 1;
  bool ok = false;
  const int bar = TaktEdit->text().toInt(&ok);
  // A field holding "0" or nothing gives bar 1.
  return ok && bar >= 1 ? bar : 1;
}

bool TPlayerButtons::Shown(const QToolButton* button) const { return button && !button->isHidden(); }

void TPlayerButtons::Show(QToolButton* button, bool shown) {
  if (button) button->setVisible(shown);
}

void TPlayerButtons::ShowStop(bool playing, bool enabled) {
  if (!StopBtn) return;
  // In this mode only `playing` matters, and it sets visibility; otherwise only `enabled` matters.
  if (options_.StopHiddenWhileIdle) {
    StopBtn->setVisible(playing);
    StopBtn->setEnabled(true);
  } else {
    StopBtn->setEnabled(enabled);
  }
}

void TPlayerButtons::Post(PlayerCmd code, int param) {
  if (env_.Player) env_.Player->Command(code, param);
}

// The start bar goes in the high 16 bits and the channel choice in the low bits; here that is bar
// 1 with all channels.
void TPlayerButtons::PlayMain() { Post(PlayerCmd::Start, (1 << 16) | TPlayer::kAllChannels); }

void TPlayerButtons::PlayFrom() {
  // While playing, the field's bar moves the running song instead of restarting it. At rest, bar
  // 12 posts Start with 12 << 16 = 786432 plus the all-channels value.
  if (Playing())
    Post(PlayerCmd::Jump, Bar());
  else
    Post(PlayerCmd::Start, (Bar() << 16) | TPlayer::kAllChannels);
}

void TPlayerButtons::PlaySolo() {
  const int ch = CurrentChannel() & 0xF;
  if (Playing()) {
    // A channel with bit 16 set is kept heard, and one with a bare number is muted. For channel 3
    // this posts 65539 for channel 3 and the plain numbers 0..15 for the other fifteen.
    for (int c = 0; c < 16; ++c) Post(PlayerCmd::Mute, c == ch ? c + 65536 : c);
  } else {
    // At rest, solo starts from the field's bar with only this channel.
    Post(PlayerCmd::Start, (Bar() << 16) | ch);
  }
}

void TPlayerButtons::PlayAll() {
  // At rest nothing is muted, so there is nothing to undo.
  if (!Playing()) return;
  for (int c = 0; c < 16; ++c) Post(PlayerCmd::Mute, c + 65536);
}

void TPlayerButtons::PlayChannel() {
  const int ch = CurrentChannel() & 0xF;
  if (Playing())
    Post(PlayerCmd::Mute, ch + 65536);
  else
    Post(PlayerCmd::Start, 65536 + ch);
}

void TPlayerButtons::ToggleSolo() {
  if (!Playing()) return;
  // The visible button tells whether the channel already plays alone, as ChannelChanged sets it.
  if (Shown(PlaySoloBtn))
    PlaySolo();
  else
    PlayAll();
}

void TPlayerButtons::Sync() {
  if (!env_.Player) return;
  if (!env_.Player->IsPlaying()) {
    // A stopped player is shown through the same State path the player's own stop notification
    // takes.
    OnNote(static_cast<int>(PlayerNote::State), playstate::Stopped);
    return;
  }
  int mask = 0;
  // Builds the mask that Started carries from the player's channel state, with bit n for channel
  // n.
  for (int c = 0; c < 16; ++c)
    if (env_.Player->ChannelOn(c)) mask |= 1 << c;
  OnNote(static_cast<int>(PlayerNote::Started), mask);
  // Started shows the pause button, so a paused player then needs the Paused state to swap it.
  if (env_.Player->IsPaused()) OnNote(static_cast<int>(PlayerNote::State), playstate::Paused);
}

void TPlayerButtons::ChannelChanged() {
  if (!PlaySoloBtn) return;
  // Solo means the mask holds exactly this channel's bit. Channel 2 alone gives mask 4, and then
  // All shows in place of Solo.
  const bool soloNow = mask_ == (1 << (CurrentChannel() & 0xF));
  PlayAllBtn->setVisible(soloNow);
  PlaySoloBtn->setVisible(!soloNow);
}

bool TPlayerButtons::eventFilter(QObject* watched, QEvent* event) {
  if (watched == TaktEdit && PlayFromBtn && event->type() == QEvent::KeyPress) {
    const int key = static_cast<QKeyEvent*>(event)->key();
    if (key == Qt::Key_Return || key == Qt::Key_Enter) {
      if (PlayFromBtn->isEnabled()) PlayFromBtn->click();
      // Return and Enter are eaten even when the arrow is disabled, so they never reach the
      // window's default button.
      return true;
    }
  }
  return QWidget::eventFilter(watched, event);
}

void TPlayerButtons::AskCurrentBar(const std::function<void(int code, int param)>& also) {
  if (env_.AskMain)
    env_.AskMain(mainrelay::AskBar, [this, also](int code, int param) {
      OnNote(code, param);
      if (also) also(code, param);
    });
}

void TPlayerButtons::JumpBack() {
  if (env_.AskMain) env_.AskMain(mainrelay::JumpBack, [this](int code, int param) { OnNote(code, param); });
}

void TPlayerButtons::AddShortcuts(QWidget* window) {
  auto* jump = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_R), window);
  connect(jump, &QShortcut::activated, this, [this] { JumpBack(); });
  auto* solo = new QShortcut(QKeySequence(Qt::ALT | Qt::Key_S), window);
  connect(solo, &QShortcut::activated, this, [this] { ToggleSolo(); });
}

void TPlayerButtons::OnNote(int code, int param) {
  switch (code) {
    case static_cast<int>(PlayerNote::Started):
      // The parameter is the playing mask. Solo and All follow it before the play button gives way
      // to pause.
      mask_ = param;
      ChannelChanged();
      Show(PlayMainBtn, false);
      Show(PauseOnBtn, true);
      Show(PauseOfBtn, false);
      ShowStop(true, true);
      break;
    case static_cast<int>(PlayerNote::Unmuted):
      mask_ = param;
      ChannelChanged();
      break;
    case static_cast<int>(PlayerNote::State):
      if (param == playstate::Paused) {
        Show(PauseOnBtn, false);
        Show(PauseOfBtn, true);
        // While paused, Stop stays visible but is disabled, unless StopHiddenWhileIdle keeps it
        // enabled.
        ShowStop(true, false);
      } else if (param == playstate::Resumed) {
        Show(PauseOnBtn, true);
        Show(PauseOfBtn, false);
        ShowStop(true, true);
      } else {
        // Any other state, including Stopped, restores the idle row.
        Show(PlaySoloBtn, true);
        Show(PlayChBtn, true);
        Show(PlayMainBtn, true);
        Show(PlayAllBtn, false);
        Show(PauseOnBtn, false);
        Show(PauseOfBtn, false);
        ShowStop(false, false);
        // Held across the end, fast or slow would otherwise carry into the next play.
        if (FfwdBtn) FfwdBtn->setDown(false);
        if (SlowBtn) SlowBtn->setDown(false);
      }
      break;
    case mainrelay::Bar:
      // Capped at 9999, the most the four-digit field holds; a bar of 0 or below leaves the field
      // as it is.
      if (param >= 1 && TaktEdit) TaktEdit->setText(QString::number(std::min(param, 9999)));
      break;
    default: break;
  }
}
