/*
 * Builds the row of player controls for the editing windows and turns clicks into player commands.
 * Which buttons are shown follows only OnNote, which takes the player's notifications, the main
 * window's answers and the replays made by Sync. Start commands carry the first bar in the high 16
 * bits and a channel or TPlayerHiden::kAllChannels in the low bits. Until SetEnv supplies a
 * player, Post drops every command, and without AskMain the jump back and the bar request do
 * nothing.
 */
#include "WindowPlayerStrip.h"

#include <algorithm>

#include <QHBoxLayout>
#include <QLineEdit>
#include <QStyle>
#include <QToolButton>

#include "DialogConventions.h"

TWindowPlayerStrip::TWindowPlayerStrip(QWidget* parent) : QWidget(parent) {
  setObjectName("WindowPlayerStrip");
  auto* row = new QHBoxLayout(this);
  row->setContentsMargins(0, 0, 0, 0);
  row->setSpacing(2);
  // Each button gets an object name, a tooltip and a standard style icon, and is appended to the
  // row in creation order.
  auto button = [this, row](const char* name, const char* hint, QStyle::StandardPixmap icon) {
    auto* b = new QToolButton(this);
    b->setObjectName(name);
    b->setToolTip(hint);
    b->setIcon(style()->standardIcon(icon));
    b->setAutoRaise(true);
    row->addWidget(b);
    return b;
  };
  JumpBackBtn = button("JumpBackBtn", "Jump back", QStyle::SP_MediaSkipBackward);
  PlayMainBtn = button("PlayMainBtn", "Play section", QStyle::SP_MediaPlay);
  PauseOnBtn = button("PauseOnBtn", "Pause On", QStyle::SP_MediaPause);
  PauseOfBtn = button("PauseOfBtn", "Pause Off", QStyle::SP_MediaPlay);
  StopBtn = button("StopBtn", "Stop", QStyle::SP_MediaStop);
  SlowBtn = button("SlowBtn", "Slow", QStyle::SP_MediaSeekBackward);
  FfwdBtn = button("FfwdBtn", "Fast", QStyle::SP_MediaSeekForward);
  TaktEdit = new QLineEdit(QStringLiteral("1"), this);
  TaktEdit->setObjectName("TaktEdit");
  TaktEdit->setFixedWidth(44);
  // Four digits: the start command carries the bar in its high 16 bits, which
  // bar 32768 would overflow.
  MakeNumberField(TaktEdit, 4);
  row->addWidget(TaktEdit);
  PlayFromBtn = button("PlayFromBtn", "Play from tact", QStyle::SP_ArrowForward);
  PlaySoloBtn = button("PlaySoloBtn", "Play solo", QStyle::SP_DialogYesButton);
  PlayAllBtn = button("PlayAllBtn", "Play all", QStyle::SP_DialogApplyButton);
  PlayChBtn = button("PlayChBtn", "Play channel", QStyle::SP_MediaVolume);
  PlaySoloBtn->setText(QStringLiteral("Solo"));
  PlayAllBtn->setText(QStringLiteral("All"));
  for (QToolButton* b : {PlaySoloBtn, PlayAllBtn}) b->setToolButtonStyle(Qt::ToolButtonTextOnly);
  // The strip starts in the stopped look of OnNote's stopped branch: pause buttons and All hidden,
  // Stop disabled.
  PauseOnBtn->hide();
  PauseOfBtn->hide();
  PlayAllBtn->hide();
  StopBtn->setEnabled(false);

  connect(PlayMainBtn, &QToolButton::clicked, this, [this] { PlayMain(); });
  connect(PlayFromBtn, &QToolButton::clicked, this, [this] { PlayFrom(); });
  connect(PlaySoloBtn, &QToolButton::clicked, this, [this] { PlaySolo(); });
  connect(PlayAllBtn, &QToolButton::clicked, this, [this] { PlayAll(); });
  connect(PlayChBtn, &QToolButton::clicked, this, [this] { PlayChannel(); });
  connect(StopBtn, &QToolButton::clicked, this, [this] { Post(PlayerCmd::Stop); });
  connect(PauseOnBtn, &QToolButton::clicked, this, [this] { Post(PlayerCmd::Pause); });
  connect(PauseOfBtn, &QToolButton::clicked, this, [this] { Post(PlayerCmd::Resume); });
  // Fast and slow last only while the button is held: pressing sends the speed and releasing
  // returns to Normal.
  connect(FfwdBtn, &QToolButton::pressed, this, [this] { Post(PlayerCmd::Fast); });
  connect(FfwdBtn, &QToolButton::released, this, [this] { Post(PlayerCmd::Normal); });
  connect(SlowBtn, &QToolButton::pressed, this, [this] { Post(PlayerCmd::Slow); });
  connect(SlowBtn, &QToolButton::released, this, [this] { Post(PlayerCmd::Normal); });
  connect(JumpBackBtn, &QToolButton::clicked, this, [this] {
    // The main window's reply comes back through OnNote, so an answer such as the bar reaches the
    // buttons like a player notification.
    if (env_.AskMain) env_.AskMain(mainrelay::JumpBack, [this](int code, int param) { OnNote(code, param); });
  });
}

int TWindowPlayerStrip::Bar() const {
  bool ok = false;
  const int bar = TaktEdit->text().toInt(&ok);
  // Anything that is not a whole number of at least 1 gives bar 1; "12x" and "0" both start from
  // bar 1.
  return ok && bar >= 1 ? bar : 1;
}

bool TWindowPlayerStrip::Shown(const QToolButton* button) const { return button && !button->isHidden(); }

void TWindowPlayerStrip::Post(PlayerCmd code, int param) {
  if (env_.Player) env_.Player->Command(code, param);
}

// Always starts from bar 1, since 1 << 16 is 65536, with all channels in the low bits.
void TWindowPlayerStrip::PlayMain() { Post(PlayerCmd::Start, (1 << 16) | TPlayerHiden::kAllChannels); }

void TWindowPlayerStrip::PlayFrom() {
  // While playing, the strip only jumps to the bar; otherwise bar 12, for example, starts with 12
  // << 16 = 786432 plus the all-channels value.
  if (Playing())
    Post(PlayerCmd::Jump, Bar());
  else
    Post(PlayerCmd::Start, (Bar() << 16) | TPlayerHiden::kAllChannels);
}

void TWindowPlayerStrip::PlaySolo() {
  const int ch = CurrentChannel();
  if (Playing()) {
    // Each of the sixteen channels gets a mute command. Only the window's channel carries the
    // added 65536, which is the value PlayAll sends for every channel.
    for (int c = 0; c < 16; ++c) Post(PlayerCmd::Mute, c == ch ? c + 65536 : c);
  } else {
    Post(PlayerCmd::Start, (Bar() << 16) | ch);
  }
}

void TWindowPlayerStrip::PlayAll() {
  if (!Playing()) return;
  for (int c = 0; c < 16; ++c) Post(PlayerCmd::Mute, c + 65536);
}

void TWindowPlayerStrip::PlayChannel() {
  const int ch = CurrentChannel();
  if (Playing())
    Post(PlayerCmd::Mute, ch + 65536);
  else
    Post(PlayerCmd::Start, 65536 + ch);
}

void TWindowPlayerStrip::Sync() {
  if (!env_.Player) return;
  if (!env_.Player->IsPlaying()) {
    OnNote(static_cast<int>(PlayerNote::State), playstate::Stopped);
    return;
  }
  // Rebuilds the mask a Started notification would carry (channels 0 and 9 on give 1 + 512 = 513),
  // then replays Started and, if needed, Paused through OnNote.
  int mask = 0;
  for (int c = 0; c < 16; ++c)
    if (env_.Player->ChannelOn(c)) mask |= 1 << c;
  OnNote(static_cast<int>(PlayerNote::Started), mask);
  if (env_.Player->IsPaused()) OnNote(static_cast<int>(PlayerNote::State), playstate::Paused);
}

void TWindowPlayerStrip::ChannelChanged() {
  // A solo is under way when the mask holds only the window's channel; for channel 3 alone the
  // mask is 8. In that case All is offered to bring the rest back, otherwise Solo is.
  const bool soloNow = mask_ == (1 << CurrentChannel());
  PlayAllBtn->setVisible(soloNow);
  PlaySoloBtn->setVisible(!soloNow);
}

void TWindowPlayerStrip::AskCurrentBar() {
  if (env_.AskMain) env_.AskMain(mainrelay::AskBar, [this](int code, int param) { OnNote(code, param); });
}

void TWindowPlayerStrip::OnNote(int code, int param) {
  switch (code) {
    case static_cast<int>(PlayerNote::Started):
      mask_ = param;
      ChannelChanged();
      PlayMainBtn->hide();
      PauseOnBtn->show();
      PauseOfBtn->hide();
      StopBtn->setEnabled(true);
      break;
    case static_cast<int>(PlayerNote::Unmuted):
      mask_ = param;
      ChannelChanged();
      break;
    case static_cast<int>(PlayerNote::State):
      if (param == playstate::Paused) {
        PauseOnBtn->hide();
        PauseOfBtn->show();
        // Stop stays disabled while paused and is enabled again on resume.
        StopBtn->setEnabled(false);
      } else if (param == playstate::Resumed) {
        PauseOnBtn->show();
        PauseOfBtn->hide();
        StopBtn->setEnabled(true);
      } else {
        PlaySoloBtn->show();
        PlayChBtn->show();
        PlayMainBtn->show();
        PlayAllBtn->hide();
        PauseOnBtn->hide();
        PauseOfBtn->hide();
        StopBtn->setEnabled(false);
        // Held across the end, fast or slow would otherwise carry into the next play.
        FfwdBtn->setDown(false);
        SlowBtn->setDown(false);
      }
      break;
    case mainrelay::Bar:
      // The bar is capped at 9999 to fit TaktEdit's four digits; an answer below 1 leaves the
      // field as it is.
      if (param >= 1) TaktEdit->setText(QString::number(std::min(param, 9999)));
      break;
    default: break;
  }
}
