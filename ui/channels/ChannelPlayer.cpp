/*
 * Builds a row of transport buttons for one channel and sends player commands through player_,
 * with the bar field feeding the play-from and solo starts. Sync sets which of Play/Stop and
 * Solo/All are visible from the player's current state. OnPlayerNote then keeps them current and
 * also feeds position_, so that TakeBar can copy the bar being played. Start commands pack the bar
 * into bits 16 and up and a channel, or kAllChannels, into the low bits.
 */
#include "ChannelPlayer.h"

#include <QHBoxLayout>
#include <QLineEdit>
#include <QStyle>
#include <QToolButton>

#include "DialogConventions.h"

TChannelPlayer::TChannelPlayer(TPlayerHiden& player, QWidget* parent) : QWidget(parent), player_(player) {
  setObjectName("ChannelPlayer");
  auto* lay = new QHBoxLayout(this);
  lay->setContentsMargins(0, 0, 0, 0);
  lay->setSpacing(2);
  // Each button is created in order and appended to the layout, so the call order below is the
  // left-to-right order on screen.
  auto button = [this, lay](const char* name, const char* hint, QStyle::StandardPixmap icon) {
    auto* b = new QToolButton(this);
    b->setObjectName(name);
    b->setToolTip(hint);
    b->setIcon(style()->standardIcon(icon));
    b->setAutoRaise(false);
    b->setFixedSize(34, 26);
    lay->addWidget(b);
    return b;
  };
  JumpBackBtn = button("JumpBackBtn", "Jump back", QStyle::SP_MediaSkipBackward);
  PlayMainBtn = button("PlayMainBtn", "Play from begin", QStyle::SP_MediaPlay);
  StopBtn = button("StopBtn", "Stop", QStyle::SP_MediaStop);
  TaktEdit = new QLineEdit(QStringLiteral("1"), this);
  TaktEdit->setObjectName("TaktEdit");
  TaktEdit->setToolTip("Tact from");
  TaktEdit->setFixedWidth(40);
  MakeNumberField(TaktEdit, 4);
  lay->addWidget(TaktEdit);
  PlayFromBtn = button("PlayFromBtn", "Play from tact", QStyle::SP_ArrowForward);
  PlaySoloBtn = button("PlaySoloBtn", "Play solo", QStyle::SP_MediaVolume);
  PlayAllBtn = button("PlayAllBtn", "Play all", QStyle::SP_MediaVolumeMuted);
  PlaySoloBtn->setText(QStringLiteral("S"));
  PlayAllBtn->setText(QStringLiteral("A"));
  lay->addStretch(1);

  connect(JumpBackBtn, &QToolButton::clicked, this, [this] {
    if (JumpBack) JumpBack();
  });
  connect(PlayMainBtn, &QToolButton::clicked, this, [this] { player_.Play(1); });
  connect(StopBtn, &QToolButton::clicked, this, [this] { player_.Command(PlayerCmd::Stop); });
  // While playing, only the bar is sent, to jump there. When idle, bar 5 starts as (5 << 16) |
  // kAllChannels.
  connect(PlayFromBtn, &QToolButton::clicked, this, [this] {
    if (player_.IsPlaying())
      player_.Command(PlayerCmd::Jump, Bar());
    else
      player_.Command(PlayerCmd::Start, (Bar() << 16) | TPlayerHiden::kAllChannels);
  });
  connect(PlaySoloBtn, &QToolButton::clicked, this, [this] {
    if (player_.IsPlaying())
      Solo(true);
    else
      player_.Command(PlayerCmd::Start, (Bar() << 16) | (Channel & 0xF));
  });
  connect(PlayAllBtn, &QToolButton::clicked, this, [this] { Solo(false); });
  Sync();
}

// Bar numbers start at 1, so any field value below 1 plays from bar 1.
int TChannelPlayer::Bar() const { return std::max(1, FieldNumber(TaktEdit)); }

void TChannelPlayer::Sync() {
  const bool playing = player_.IsPlaying();
  PlayMainBtn->setVisible(!playing);
  StopBtn->setVisible(playing);
  int audible = 0;
  for (int c = 0; c < 16; ++c)
    if (player_.ChannelOn(c)) audible |= 1 << c;
  // Solo is offered while another channel can be heard.
  const int others = audible & ~(1 << (Channel & 0xF));
  PlayAllBtn->setVisible(playing && others == 0);
  PlaySoloBtn->setVisible(!(playing && others == 0));
}

void TChannelPlayer::ShowSoloOrAll(int audibleMask) {
  // Here alone needs the mask to be exactly this channel's bit. A mask of 0 therefore counts as
  // not alone and shows Solo.
  const bool alone = audibleMask == (1 << (Channel & 0xF));
  PlayAllBtn->setVisible(alone);
  PlaySoloBtn->setVisible(!alone);
}

void TChannelPlayer::Solo(bool alone) {
  // In each Mute command, bit 16 marks the channel as one to hear and the low bits name it. alone
  // sets the bit only for Channel; otherwise every channel gets it.
  for (int c = 0; c < 16; ++c)
    player_.Command(PlayerCmd::Mute, c | ((!alone || c == (Channel & 0xF)) ? 1 << 16 : 0));
}

void TChannelPlayer::ToggleSolo() {
  if (!player_.IsPlaying()) return;
  // The visible button serves as the state: Solo showing means go alone, and All showing means
  // restore every channel.
  Solo(PlaySoloBtn->isVisible());
}

void TChannelPlayer::TakeBar() {
  if (player_.IsPlaying()) TaktEdit->setText(QString::number(position_.Bar));
}

void TChannelPlayer::OnPlayerNote(int code, int param) {
  // The position is updated before the buttons, so that TakeBar sees the bar of the latest note.
  position_.Apply(static_cast<PlayerNote>(code), param);
  switch (static_cast<PlayerNote>(code)) {
    case PlayerNote::Started:
      ShowSoloOrAll(param);
      PlayMainBtn->setVisible(false);
      StopBtn->setVisible(true);
      break;
    case PlayerNote::Unmuted: ShowSoloOrAll(param); break;
    case PlayerNote::State:
      // A stop brings back the idle layout: Play and Solo shown, Stop and All hidden.
      if (param == playstate::Stopped) {
        PlaySoloBtn->setVisible(true);
        PlayAllBtn->setVisible(false);
        PlayMainBtn->setVisible(true);
        StopBtn->setVisible(false);
      }
      break;
    default: break;
  }
}
