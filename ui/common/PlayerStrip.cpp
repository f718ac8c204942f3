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
#include "PlaybackSetupDlg.h"

TPlayerStrip::TPlayerStrip(TMainWindowLink& window)
    : QObject(&window.Window()), window_(window), player_(&window.Session.Player()) {
  PlayerBar = window.Window().addToolBar(QStringLiteral("Player"));
  PlayerBar->setObjectName("PlayerBar");
  Buttons = new TPlayerButtons(PlayerBar, TPlayerButtonsOptions::MainBar());
  Buttons->SetEnv({player_, [this](int code, const TRelayReply& reply) { Relay(code, reply); }});
  PlayerBar->addWidget(Buttons);
  JumpBtn = Buttons->JumpBackBtn;
  PlayBtn = Buttons->PlayMainBtn;
  PauseOnBtn = Buttons->PauseOnBtn;
  PauseOfBtn = Buttons->PauseOfBtn;
  StopBtn = Buttons->StopBtn;
  FastBtn = Buttons->FfwdBtn;
  PlayFromBtn = Buttons->PlayFromBtn;
  OdTaktEdit = Buttons->TaktEdit;
  MetronomLbl = new QLabel(QStringLiteral("001-01"), PlayerBar);
  MetronomLbl->setObjectName("MetronomLbl");
  MetronomLbl->setMinimumWidth(60);
  MetronomLbl->setAlignment(Qt::AlignCenter);
  PlayerBar->addWidget(MetronomLbl);

  // The karaoke recording keeps time with fast play.
  connect(FastBtn, &QToolButton::pressed, this, [this] {
    if (window_.KaraokePage) window_.KaraokePage->Recording->SpeedRequested(2);
  });
  connect(FastBtn, &QToolButton::released, this, [this] {
    if (window_.KaraokePage) window_.KaraokePage->Recording->SpeedRequested(1);
  });
  auto* jump = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_R), &window.Window());
  connect(jump, &QShortcut::activated, this, [this] { JumpBack(); });

  // Notifications come from the player's thread: hand them to the UI thread.
  player_->SetNotify([this](PlayerNote code, int param) {
    QMetaObject::invokeMethod(this, [this, code, param] { OnPlayerNote(code, param); }, Qt::QueuedConnection);
  });
  player_->MutePause = window.Settings.MutePause;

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
    player_->MutePause = window_.Settings.MutePause;
    OpenOutput();
  };

  PlaybackSetupDlg = new TPlaybackSetupDlg(window.Settings, window.SongEngine.ProgramDir,
                               [&window](int n) { return window.Msg(n); }, &window.Window());
  PlaybackSetupDlg->SetMutePause = [this](bool on) { player_->MutePause = on; };
  PlaybackSetupDlg->DeviceInUse = [this] {
    const MidiOut* out = player_->Output();
    return out ? QString::fromStdString(out->Name()) : QString();
  };
  if (QAction* setup = window.PlaybackSetupItem()) {
    setup->setEnabled(true);
    connect(setup, &QAction::triggered, this, [this] { PlaybackSetupDlg->exec(); });
  }
}

TPlayerStrip::~TPlayerStrip() {
  player_->CloseOutput();
  player_->SetNotify(nullptr);
  if (window_.PlayerStrip == this) window_.PlayerStrip = nullptr;
  window_.SendMidi = nullptr;
  window_.OnActivated = nullptr;
}

void TPlayerStrip::UseOutput(MidiOut* out) {
  openTried_ = true;
  player_->SetOutput(out);
}

QString TPlayerStrip::OutputFaultText(const std::string& error) const {
  // The output layer names its faults in English; the user reads them in
  // the program's language, with the file, driver or port they name.
  std::string e = error;
  const std::string instrument = "No MIDI instrument: ";
  if (e.rfind(instrument, 0) == 0) e.erase(0, instrument.size());
  const struct {
    const char* start;
    int id;
    bool named;  // the rest of the text is a name for "%1"
  } known[] = {{"No soundfont found", msg::NoSoundFont, false},
               {"Cannot load soundfont: ", msg::SoundFontUnreadable, true},
               {"No sound output: the audio driver", msg::NoAudioDriver, false},
               {"FluidSynth could not start", msg::SynthNotStarted, false},
               {"Unknown audio driver: ", msg::UnknownAudioDriver, true},
               {"Cannot open MIDI port ", msg::MidiPortNotOpened, true},
               {"No ALSA sequencer", msg::NoMidiSystem, false},
               {"No MIDI system", msg::NoMidiSystem, false}};
  for (const auto& k : known) {
    const std::string start = k.start;
    if (e.rfind(start, 0) != 0) continue;
    QString text = window_.Msg(k.id);
    if (k.named) text = text.arg(QString::fromStdString(e.substr(start.size())));
    return text;
  }
  return QString::fromStdString(error);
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
    window_.Box(window_.Msg(msg::NoSound) + QStringLiteral("\n\n") + OutputFaultText(error),
                window_.Msg(msg::Info));
}

void TPlayerStrip::JumpBack() {
  if (!player_->IsPlaying()) return;
  player_->Command(PlayerCmd::Jump, position_.Bar - window_.Settings.JumpBackBars);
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
  Buttons->OnNote(static_cast<int>(code), param);
  emit Noted(static_cast<int>(code), param);
}
