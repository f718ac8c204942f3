/*
 * Builds the main window's player tool bar and ties it to the session's player. The bar holds the
 * shared TPlayerButtons row with main-bar options, a position label, and key, tempo and melody
 * controls. Key, tempo and melody go to the player on every change and are stored per song file,
 * and they are reloaded when the song's file name changes. The constructor hooks the strip into
 * the window link (PlayerStrip, SendMidi, OnActivated) and the destructor unhooks it; the MIDI
 * output is opened on window activation. Player notifications arrive on the player's thread and
 * are re-posted to the UI thread, which updates the label, the karaoke page and the buttons.
 */
#include "PlayerStrip.h"

#include "KaraokePage.h"
#include "RecordingPanel.h"

#include <QAction>
#include <QComboBox>
#include <QSignalBlocker>
#include <QSpinBox>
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
#include "karaoke/KaraokeCheck.h"

TPlayerStrip::TPlayerStrip(TMainWindowLink& window)
    : QObject(&window.Window()), window_(window), player_(&window.Session.Player()) {
  PlayerBar = window.Window().addToolBar(QStringLiteral("Player"));
  PlayerBar->setObjectName("PlayerBar");
  Buttons = new TPlayerButtons(PlayerBar, TPlayerButtonsOptions::MainBar());
  // The buttons keep together in a wide (maximized) window: the bar field's
  // wish to grow must not spread them over the tool bar's spare room.
  Buttons->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
  // Through this relay the row asks the strip for the bar and for a jump back, as it would ask the
  // main window.
  Buttons->SetEnv({player_, [this](int code, const TRelayReply& reply) { Relay(code, reply); }});
  PlayerBar->addWidget(Buttons);
  // Aliases of the row's buttons under the main window's names. FastBtn is used unchecked below,
  // which is possible because MainBar always offers Fast.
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

  PlayerBar->addSeparator();
  keyLbl_ = new QLabel(PlayerBar);
  PlayerBar->addWidget(keyLbl_);
  KeySpin = new QSpinBox(PlayerBar);
  KeySpin->setObjectName("PlayKeySpin");
  KeySpin->setRange(TPlaybackSettings::kMinKey, TPlaybackSettings::kMaxKey);
  KeySpin->setButtonSymbols(QAbstractSpinBox::PlusMinus);
  PlayerBar->addWidget(KeySpin);
  tempoLbl_ = new QLabel(PlayerBar);
  PlayerBar->addWidget(tempoLbl_);
  TempoSpin = new QSpinBox(PlayerBar);
  TempoSpin->setObjectName("PlayTempoSpin");
  TempoSpin->setRange(TPlaybackSettings::kMinTempo, TPlaybackSettings::kMaxTempo);
  TempoSpin->setSingleStep(5);
  TempoSpin->setValue(100);
  TempoSpin->setSuffix(QStringLiteral(" %"));
  PlayerBar->addWidget(TempoSpin);
  melodyLbl_ = new QLabel(PlayerBar);
  PlayerBar->addWidget(melodyLbl_);
  MelodyBox = new QComboBox(PlayerBar);
  MelodyBox->setObjectName("PlayMelodyBox");
  // Four empty items, one for each melody level, filled in by SetCaptions; the index is later cast
  // to MelodyLevel.
  for (int i = 0; i < 4; ++i) MelodyBox->addItem(QString());
  MelodyBox->setCurrentIndex(static_cast<int>(MelodyLevel::Normal));
  PlayerBar->addWidget(MelodyBox);
  SetCaptions();
  // Each user change applies and stores the values. Loads from code block these signals and call
  // ApplyPlayback themselves.
  connect(KeySpin, &QSpinBox::valueChanged, this, [this] { ApplyPlayback(true); });
  connect(TempoSpin, &QSpinBox::valueChanged, this, [this] { ApplyPlayback(true); });
  connect(MelodyBox, &QComboBox::currentIndexChanged, this, [this] { ApplyPlayback(true); });
  window.OnSongChanged(this, [this] { FollowSong(); });

  // The karaoke recording keeps time with fast play.
  connect(FastBtn, &QToolButton::pressed, this, [this] {
    // Speed 2 while Fast is held, and 1 again on release.
    if (window_.KaraokePage) window_.KaraokePage->Recording->SpeedRequested(2);
  });
  connect(FastBtn, &QToolButton::released, this, [this] {
    if (window_.KaraokePage) window_.KaraokePage->Recording->SpeedRequested(1);
  });
  auto* jump = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_R), &window.Window());
  connect(jump, &QShortcut::activated, this, [this] { JumpBack(); });

  // Notifications come from the player's thread: hand them to the UI thread.
  player_->SetNotify([this](PlayerNote code, int param) {
    // Queued, so OnPlayerNote and every widget it touches run on the UI thread; code and param are
    // captured by value.
    QMetaObject::invokeMethod(this, [this, code, param] { OnPlayerNote(code, param); }, Qt::QueuedConnection);
  });
  // Copied from the settings now and again at every activation below.
  player_->MutePause = window.Settings.MutePause;

  window.PlayerStrip = this;
  // A first byte of 0xF0 marks a system-exclusive message, which is sent whole. Anything else goes
  // as a short message of up to three bytes, with missing data bytes sent as 0.
  window.SendMidi = [this](const std::vector<uint8_t>& bytes) {
    MidiOut* out = player_->Output();
    if (!out || bytes.empty()) return;
    if (bytes[0] == 0xF0) {
      out->Long(bytes);
    } else {
      out->Short(bytes[0], bytes.size() > 1 ? bytes[1] : 0, bytes.size() > 2 ? bytes[2] : 0);
    }
  };
  // Chains to the handler set before, which still runs first.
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
  // Enabled here, where the dialog it opens now exists.
  if (QAction* setup = window.PlaybackSetupItem()) {
    setup->setEnabled(true);
    connect(setup, &QAction::triggered, this, [this] { PlaybackSetupDlg->exec(); });
  }
}

TPlayerStrip::~TPlayerStrip() {
  player_->CloseOutput();
  // Clearing the callback stops the player from queuing calls to a destroyed strip. The link's
  // hooks below are cleared so nothing reaches the strip through the window.
  player_->SetNotify(nullptr);
  // Cleared only while the link still points at this strip.
  if (window_.PlayerStrip == this) window_.PlayerStrip = nullptr;
  window_.SendMidi = nullptr;
  window_.OnActivated = nullptr;
}

void TPlayerStrip::SetCaptions() {
  // The leading blank keeps each label apart from the widget before it.
  keyLbl_->setText(QStringLiteral(" ") + window_.Msg(msg::PlayKeyLabel));
  tempoLbl_->setText(QStringLiteral(" ") + window_.Msg(msg::PlayTempoLabel));
  melodyLbl_->setText(QStringLiteral(" ") + window_.Msg(msg::MelodyLabel));
  // The four melody messages have consecutive numbers starting at MelodyOff.
  for (int i = 0; i < 4; ++i) MelodyBox->setItemText(i, window_.Msg(msg::MelodyOff + i));
}

TSettings::TSongPlayback TPlayerStrip::Playback() const {
  return {KeySpin->value(), TempoSpin->value(), MelodyBox->currentIndex()};
}

void TPlayerStrip::SetPlayback(const TSettings::TSongPlayback& p) {
  {
    // Blocked so the three setters do not each apply and store. The scope ends before the single
    // ApplyPlayback call.
    const QSignalBlocker a(KeySpin), b(TempoSpin), c(MelodyBox);
    KeySpin->setValue(p.Key);
    TempoSpin->setValue(p.TempoPercent);
    // An out-of-range stored melody takes the nearest of the four levels.
    MelodyBox->setCurrentIndex(std::clamp(p.Melody, 0, 3));
  }
  ApplyPlayback(true);
}

QString TPlayerStrip::PlaybackText() const {
  const TSettings::TSongPlayback p = Playback();
  // Empty whenever key is 0 and tempo is 100, whatever the melody. Key 2 with tempo 90 fills the
  // message with "+2" and 90; key -3 gives "-3".
  if (p.Key == 0 && p.TempoPercent == 100) return {};
  const QString key = p.Key > 0 ? QStringLiteral("+%1").arg(p.Key) : QString::number(p.Key);
  return window_.Msg(msg::KeyTempoShown).arg(key).arg(p.TempoPercent);
}

void TPlayerStrip::ApplyPlayback(bool store) {
  const TSettings::TSongPlayback p = Playback();
  TPlaybackSettings s;
  s.Key = p.Key;
  s.TempoPercent = p.TempoPercent;
  s.Melody = static_cast<MelodyLevel>(p.Melody);
  // The checker's melody: the channel whose notes carry the syllables.
  if (s.Melody != MelodyLevel::Normal && window_.SongEngine.IsValid)
    s.MelodyChannel = karaoke::CheckKaraoke(window_.SongEngine).MelodyChannel;
  player_->SetPlaybackSettings(s);
  // Stored under the song's file name, so each file keeps its own key, tempo and melody.
  if (store) TSettings::SaveSongPlayback(QString::fromStdString(window_.SongEngine.FileName), p);
  emit PlaybackChanged();
}

void TPlayerStrip::FollowSong() {
  const QString file = QString::fromStdString(window_.SongEngine.FileName);
  // Only a new file name reloads the controls; other edits keep what the user set.
  if (file != playbackFile_) {
    playbackFile_ = file;
    const TSettings::TSongPlayback p = TSettings::LoadSongPlayback(file);
    const QSignalBlocker a(KeySpin), b(TempoSpin), c(MelodyBox);
    KeySpin->setValue(p.Key);
    TempoSpin->setValue(p.TempoPercent);
    MelodyBox->setCurrentIndex(p.Melody);
  }
  // The melody channel may have changed with the song.
  ApplyPlayback(false);
}

void TPlayerStrip::UseOutput(MidiOut* out) {
  // After this, OpenOutput never opens a device itself.
  openTried_ = true;
  player_->SetOutput(out);
}

QString TPlayerStrip::OutputFaultText(const std::string& error) const {
  // The output layer names its faults in English; the user reads them in
  // the program's language, with the file, driver or port they name.
  std::string e = error;
  const std::string instrument = "No MIDI instrument: ";
  // The prefix is removed first, so "No MIDI instrument: Cannot open MIDI port" followed by a port
  // name still matches its entry.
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
  // The first matching prefix wins. Named entries put the rest of the text into %1, such as the
  // port name after "Cannot open MIDI port ". Unknown texts are shown as they came, with the
  // prefix included.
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
  // Jumps back from the last reported bar: at bar 10 with JumpBackBars 2 the player goes to bar 8.
  // Nothing happens at rest.
  player_->Command(PlayerCmd::Jump, position_.Bar - window_.Settings.JumpBackBars);
}

void TPlayerStrip::Relay(int code, const TRelayReply& reply) {
  switch (code) {
    case mainrelay::JumpBack: JumpBack(); break;
    case mainrelay::AskBar:
      // Answered with the Bar code, which the row's OnNote writes into its bar field.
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
  // The label is redrawn only when Apply reports a change of position.
  if (position_.Apply(code, param)) MetronomLbl->setText(QString::fromStdString(position_.Text()));
  // The karaoke page times its recording from the start notification.
  if (window_.KaraokePage) window_.KaraokePage->OnPlayerNote(static_cast<int>(code), param);
  // The row follows after the label and the karaoke page, and the Noted signal goes last to any
  // other listener.
  Buttons->OnNote(static_cast<int>(code), param);
  emit Noted(static_cast<int>(code), param);
}
