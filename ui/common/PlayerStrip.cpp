#include "PlayerStrip.h"

#include "KaraokePage.h"
#include "RecordingPanel.h"

#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QShortcut>
#include <QStyle>
#include <QToolBar>
#include <QToolButton>

#include "DialogConventions.h"
#include "MidiDevices.h"
#include "MainWindowLink.h"
#include "MessageIds.h"
#include "TSetPlayDlg.h"

TPlayerStrip::TPlayerStrip(TMainWindowLink& window)
    : QObject(&window.Window()), window_(window), player_(&window.Session.Player()) {
  PlayerBar = window.Window().addToolBar(QStringLiteral("Player"));
  PlayerBar->setObjectName("PlayerBar");
  auto button = [this](const char* name, const char* hint, QStyle::StandardPixmap icon) {
    auto* b = new QToolButton(PlayerBar);
    b->setObjectName(name);
    b->setToolTip(hint);
    b->setIcon(PlayerBar->style()->standardIcon(icon));
    actions_.insert(b, PlayerBar->addWidget(b));
    return b;
  };
  JumpBtn = button("JumpBtn", "Jump back", QStyle::SP_MediaSkipBackward);
  PlayBtn = button("PlayBtn", "Play", QStyle::SP_MediaPlay);
  PauseOnBtn = button("PauseOnBtn", "Pause On", QStyle::SP_MediaPause);
  PauseOfBtn = button("PauseOfBtn", "Pause Off", QStyle::SP_MediaPlay);
  StopBtn = button("StopBtn", "Stop", QStyle::SP_MediaStop);
  FastBtn = button("FastBtn", "Fast", QStyle::SP_MediaSeekForward);
  OdTaktEdit = new QLineEdit(QStringLiteral("1"), PlayerBar);
  OdTaktEdit->setObjectName("OdTaktEdit");
  OdTaktEdit->setMaximumWidth(44);
  MakeNumberField(OdTaktEdit, 4);
  PlayerBar->addWidget(OdTaktEdit);
  PlayFromBtn = button("PlayFromBtn", "Play from tact", QStyle::SP_ArrowForward);
  MetronomLbl = new QLabel(QStringLiteral("001-01"), PlayerBar);
  MetronomLbl->setObjectName("MetronomLbl");
  MetronomLbl->setMinimumWidth(60);
  MetronomLbl->setAlignment(Qt::AlignCenter);
  PlayerBar->addWidget(MetronomLbl);
  SetShown(PauseOnBtn, false);
  SetShown(PauseOfBtn, false);
  StopBtn->setEnabled(false);

  connect(PlayBtn, &QToolButton::clicked, this, [this] { player_->Play(1); });
  connect(PlayFromBtn, &QToolButton::clicked, this, [this] { PlayFrom(); });
  connect(StopBtn, &QToolButton::clicked, this, [this] { player_->Command(PlayerCmd::Stop); });
  connect(PauseOnBtn, &QToolButton::clicked, this, [this] { player_->Command(PlayerCmd::Pause); });
  connect(PauseOfBtn, &QToolButton::clicked, this, [this] { player_->Command(PlayerCmd::Resume); });
  connect(FastBtn, &QToolButton::pressed, this, [this] {
    player_->Command(PlayerCmd::Fast);
    if (window_.KaraokePage) window_.KaraokePage->Recording->SpeedRequested(2);
  });
  connect(FastBtn, &QToolButton::released, this, [this] {
    player_->Command(PlayerCmd::Normal);
    if (window_.KaraokePage) window_.KaraokePage->Recording->SpeedRequested(1);
  });
  connect(JumpBtn, &QToolButton::clicked, this, [this] { JumpBack(); });
  auto* jump = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_R), &window.Window());
  connect(jump, &QShortcut::activated, this, [this] { JumpBack(); });

  // Notifications come from the player's thread: hand them to the UI thread.
  player_->SetNotify([this](PlayerNote code, int param) {
    QMetaObject::invokeMethod(this, [this, code, param] { OnPlayerNote(code, param); }, Qt::QueuedConnection);
  });
  player_->MutePause = window.Settings.bCichaPauza;

  window.PlayerStrip = this;
  window.SendMidi = [this](const std::vector<uint8_t>& bytes) {
    MidiOut* out = player_->Output();
    if (!out || bytes.empty()) return;
    if (bytes[0] == 0xF0) {
      out->Long(bytes);
    } else {
      out->Short(bytes[0], bytes.size() > 1 ? bytes[1] : 0, bytes.size() > 2 ? bytes[2] : 0);
    }
  };
  auto previous = window.OnActivated;
  window.OnActivated = [this, previous] {
    if (previous) previous();
    player_->MutePause = window_.Settings.bCichaPauza;
    OpenOutput();
  };

  SetPlayDlg = new TSetPlayDlg(window.Settings, window.SongEngine.ProgramDir,
                               [&window](int n) { return window.Msg(n); }, &window.Window());
  SetPlayDlg->SetMutePause = [this](bool on) { player_->MutePause = on; };
  SetPlayDlg->DeviceInUse = [this] {
    const MidiOut* out = player_->Output();
    return out ? QString::fromStdString(out->Name()) : QString();
  };
  if (QAction* setup = window.PlaybackSetupItem()) {
    setup->setEnabled(true);
    connect(setup, &QAction::triggered, this, [this] { SetPlayDlg->exec(); });
  }
}

TPlayerStrip::~TPlayerStrip() {
  player_->CloseOutput();
  player_->SetNotify(nullptr);
  if (window_.PlayerStrip == this) window_.PlayerStrip = nullptr;
  window_.SendMidi = nullptr;
  window_.OnActivated = nullptr;
}

bool TPlayerStrip::Shown(QToolButton* button) const {
  QAction* a = actions_.value(button);
  return a && a->isVisible();
}

void TPlayerStrip::SetShown(QToolButton* button, bool shown) {
  if (QAction* a = actions_.value(button)) a->setVisible(shown);
}

void TPlayerStrip::UseOutput(MidiOut* out) {
  openTried_ = true;
  player_->SetOutput(out);
}

void TPlayerStrip::OpenOutput() {
  // The device is opened once per run; a failure is told once, not at every
  // activation of the window (the message box itself would activate it again).
  if (openTried_ || player_->Output()) return;
  openTried_ = true;
  OpenMidiOptions options;
  options.synth.soundFont = window_.Settings.SoundFont.toStdString();
  std::string error;
  if (auto out = OpenMidiOutput(window_.Settings.midiNameOut.toStdString(), options, error))
    player_->SetOutput(std::move(out));
  else
    window_.Box(window_.Msg(msg::NoSound) + QStringLiteral("\n\n") + QString::fromStdString(error),
                window_.Msg(msg::Info));
}

void TPlayerStrip::PlayFrom() {
  const int bar = std::max(1, FieldNumber(OdTaktEdit));
  if (player_->IsPlaying()) {
    player_->Command(PlayerCmd::Jump, bar);
  } else {
    player_->Command(PlayerCmd::Start, (bar << 16) | TPlayerHiden::kAllChannels);
  }
}

void TPlayerStrip::JumpBack() {
  if (!player_->IsPlaying()) return;
  player_->Command(PlayerCmd::Jump, position_.Bar - window_.Settings.SkokWstecz);
}

void TPlayerStrip::Relay(int code, const TRelayReply& reply) {
  switch (code) {
    case mainrelay::JumpBack: JumpBack(); break;
    case mainrelay::AskBar:
      if (reply) reply(mainrelay::Bar, position_.Bar);
      break;
    case mainrelay::AskBarBeat:
    case mainrelay::AskBarBeat2:
      // 15 bits of bar keep the answer a positive int.
      if (reply) reply(code, (std::min(position_.Bar, 32767) << 16) + (position_.Beat & 0xFFFF));
      break;
    default: break;
  }
}

void TPlayerStrip::OnPlayerNote(PlayerNote code, int param) {
  if (position_.Apply(code, param)) MetronomLbl->setText(QString::fromStdString(position_.Text()));
  // The karaoke page times its recording from the start notification.
  if (window_.KaraokePage) window_.KaraokePage->OnPlayerNote(static_cast<int>(code), param);
  switch (code) {
    case PlayerNote::Started:
      SetShown(PlayBtn, false);
      SetShown(PauseOnBtn, true);
      SetShown(PauseOfBtn, false);
      StopBtn->setEnabled(true);
      break;
    case PlayerNote::State:
      if (param == playstate::Paused) {
        SetShown(PauseOnBtn, false);
        SetShown(PauseOfBtn, true);
        StopBtn->setEnabled(false);
      } else if (param == playstate::Resumed) {
        SetShown(PauseOnBtn, true);
        SetShown(PauseOfBtn, false);
        StopBtn->setEnabled(true);
      } else {
        SetShown(PlayBtn, true);
        SetShown(PauseOnBtn, false);
        SetShown(PauseOfBtn, false);
        StopBtn->setEnabled(false);
        // Fast held across the end would otherwise start the next play fast.
        FastBtn->setDown(false);
      }
      break;
    default: break;
  }
  emit Noted(static_cast<int>(code), param);
}
