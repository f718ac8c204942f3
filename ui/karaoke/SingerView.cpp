/*
 * The singer's window: it shows a TSingerPainter's view of the song, runs its own song clock from
 * the player's notes, and offers a menu of display and playback settings kept in QSettings.
 * OnPlayerNote and Open set an anchor (a song time and the clock time it held at); while the song
 * runs, a timer asks for repaints and paintEvent reads SongMs, which moves the anchor on by the
 * time passed and the player's speed. The painter is built lazily: SongChanged and SetSettings
 * only mark it stale, and the next Painter call builds a new one. Full screen and the framed
 * window's geometry are kept across hiding and reopening.
 */
#include "SingerView.h"

#include <QAction>
#include <QActionGroup>
#include <QColorDialog>
#include <QContextMenuEvent>
#include <QFontDialog>
#include <QKeyEvent>
#include <QMenu>
#include <QPainter>
#include <QScreen>
#include <QSettings>
#include <QTimer>
#include <algorithm>
#include <chrono>

#include "KaraokePage.h"
#include "MainWindowLink.h"
#include "MessageIds.h"
#include "PlayerStrip.h"

namespace {
// The repaint interval while the song runs: 16 ms gives about 60 frames a second.
constexpr int kFrameMs = 16;  // about the screen's refresh
// The test lead in seconds that LoadTestLead returns while none is stored.
constexpr double kDefaultTestLead = 3.0;

// Every load and save opens the same store, so the view's settings, the test lead and the geometry
// all live under one organisation and application name.
QSettings Store() { return QSettings(QStringLiteral("Brannik"), QStringLiteral("Solfex GS")); }
}  // namespace

TSingerView::TSingerView(TMainWindowLink& window, QWidget* parent)
    : QWidget(parent, Qt::Window), window_(window), settings_(LoadSettings()) {
  setObjectName("SingerView");
  // Paint fills the whole area with the background, so Qt need not erase the widget first.
  setAttribute(Qt::WA_OpaquePaintEvent);
  setMinimumSize(200, 100);
  resize(960, 540);
  // Milliseconds of a steady clock, which never jumps with the wall time; every anchor and SongMs
  // read this one source.
  Clock = [] {
    using namespace std::chrono;
    return duration<double, std::milli>(steady_clock::now().time_since_epoch()).count();
  };
  // The text comes from the messages and is never stored, so SetSettings sets it again.
  settings_.NoLyricsText = window_.Msg(msg::NoLyrics);
  setWindowTitle(window_.Msg(msg::SingerView));
  frame_ = new QTimer(this);
  frame_->setInterval(kFrameMs);
  frame_->setTimerType(Qt::PreciseTimer);
  // A timeout only schedules a repaint; paintEvent reads the time itself, so a late timeout still
  // shows the right moment.
  connect(frame_, &QTimer::timeout, this, qOverload<>(&QWidget::update));
  window_.OnSongChanged(this, [this] { SongChanged(); });
  BuildMenu();
}

TSingerView::~TSingerView() = default;

// ---- settings ----------------------------------------------------------------------

TSingerSettings TSingerView::LoadSettings() {
  TSingerSettings s;
  QSettings store = Store();
  store.beginGroup(QStringLiteral("SingerView"));
  // Clamped so that a stored value out of range cannot give the painter a page size it does not
  // take.
  s.Lines = std::clamp(store.value(QStringLiteral("Lines"), s.Lines).toInt(), singer::kMinLines, singer::kMaxLines);
  // Colours are stored as their names; a stored string that QColor cannot read leaves the default.
  auto colour = [&store](const char* key, QColor& c) {
    const QColor v(store.value(QLatin1String(key), c.name()).toString());
    if (v.isValid()) c = v;
  };
  colour("Background", s.Background);
  colour("Sung", s.Sung);
  colour("ToSing", s.ToSing);
  s.FontFamily = store.value(QStringLiteral("Font"), s.FontFamily).toString();
  s.Bold = store.value(QStringLiteral("Bold"), s.Bold).toBool();
  // Clamped to the three places of the enum, 0 to 2.
  s.PitchBars = std::clamp(store.value(QStringLiteral("PitchBars"), s.PitchBars).toInt(),
                           static_cast<int>(TSingerSettings::NoPitchBars), static_cast<int>(TSingerSettings::PitchBarsBelow));
  return s;
}

void TSingerView::SaveSettings(const TSingerSettings& s) {
  QSettings store = Store();
  store.beginGroup(QStringLiteral("SingerView"));
  store.setValue(QStringLiteral("Lines"), s.Lines);
  store.setValue(QStringLiteral("Background"), s.Background.name());
  store.setValue(QStringLiteral("Sung"), s.Sung.name());
  store.setValue(QStringLiteral("ToSing"), s.ToSing.name());
  store.setValue(QStringLiteral("Font"), s.FontFamily);
  store.setValue(QStringLiteral("Bold"), s.Bold);
  store.setValue(QStringLiteral("PitchBars"), s.PitchBars);
}

double TSingerView::LoadTestLead() {
  const double v = Store().value(QStringLiteral("SingerView/TestLead"), kDefaultTestLead).toDouble();
  // A stored lead outside 0 to 60 seconds is clamped, not rejected.
  return std::clamp(v, 0.0, 60.0);
}

void TSingerView::SaveTestLead(double seconds) { Store().setValue(QStringLiteral("SingerView/TestLead"), seconds); }

// Clamps and names the settings, stores them, brings the menu's checks in line (the settings may
// come from outside the menu), then SongChanged marks the painter stale so the next paint builds
// it with these settings.
void TSingerView::SetSettings(const TSingerSettings& settings) {
  settings_ = settings;
  settings_.Lines = std::clamp(settings_.Lines, singer::kMinLines, singer::kMaxLines);
  settings_.NoLyricsText = window_.Msg(msg::NoLyrics);
  SaveSettings(settings_);
  // LinesMnu[i] stands for kMinLines + i lines.
  for (int i = 0; i <= singer::kMaxLines - singer::kMinLines; ++i)
    LinesMnu[i]->setChecked(singer::kMinLines + i == settings_.Lines);
  for (int i = 0; i < 3; ++i) PitchBarsMnu[i]->setChecked(i == settings_.PitchBars);
  SongChanged();
}

// Key and tempo are deltas, clamped to the playback's ranges: Key at kMaxKey with key +1 stays at
// kMaxKey; melody -1 leaves the melody as it is.
void TSingerView::ChangePlayback(int key, int tempo, int melody) {
  if (!window_.PlayerStrip) return;
  TSettings::TSongPlayback p = window_.PlayerStrip->Playback();
  p.Key = std::clamp(p.Key + key, TPlaybackSettings::kMinKey, TPlaybackSettings::kMaxKey);
  p.TempoPercent = std::clamp(p.TempoPercent + tempo, TPlaybackSettings::kMinTempo, TPlaybackSettings::kMaxTempo);
  if (melody >= 0) p.Melody = melody;
  window_.PlayerStrip->SetPlayback(p);
  update();
}

void TSingerView::BuildMenu() {
  // Items with a key sequence are also added to the widget itself, so their shortcut works without
  // the menu open; the melody items have none and act only from the menu.
  auto playbackItem = [this](const char* name, const QString& text, QKeySequence key, int k, int t, int m) {
    QAction* a = new QAction(text, this);
    a->setObjectName(name);
    if (!key.isEmpty()) {
      a->setShortcut(key);
      addAction(a);
    }
    connect(a, &QAction::triggered, this, [this, k, t, m] { ChangePlayback(k, t, m); });
    return a;
  };
  KeyUpMnu = playbackItem("KeyUpMnu", window_.Msg(msg::PlayKeyLabel) + QStringLiteral(" +1"), QKeySequence(Qt::Key_Plus), 1, 0, -1);
  KeyDownMnu = playbackItem("KeyDownMnu", window_.Msg(msg::PlayKeyLabel) + QStringLiteral(" -1"), QKeySequence(Qt::Key_Minus), -1, 0, -1);
  TempoUpMnu = playbackItem("TempoUpMnu", window_.Msg(msg::PlayTempoLabel) + QStringLiteral(" +5 %"), QKeySequence(Qt::Key_BracketRight), 0, 5, -1);
  TempoDownMnu = playbackItem("TempoDownMnu", window_.Msg(msg::PlayTempoLabel) + QStringLiteral(" -5 %"), QKeySequence(Qt::Key_BracketLeft), 0, -5, -1);
  auto* melodies = new QActionGroup(this);
  for (int m = 0; m < 4; ++m) {
    MelodyMnu[m] = playbackItem(("Melody" + std::to_string(m) + "Mnu").c_str(),
                                window_.Msg(msg::MelodyLabel) + QStringLiteral(" ") + window_.Msg(msg::MelodyOff + m), {}, 0, 0, m);
    MelodyMnu[m]->setCheckable(true);
    melodies->addAction(MelodyMnu[m]);
  }
  auto* lines = new QActionGroup(this);
  for (int n = singer::kMinLines; n <= singer::kMaxLines; ++n) {
    QAction* a = new QAction(QStringLiteral("%1: %2").arg(window_.Msg(msg::SingerLines)).arg(n), this);
    a->setObjectName(QStringLiteral("Lines%1Mnu").arg(n));
    a->setCheckable(true);
    a->setChecked(n == settings_.Lines);
    lines->addAction(a);
    connect(a, &QAction::triggered, this, [this, n] {
      TSingerSettings s = settings_;
      s.Lines = n;
      SetSettings(s);
    });
    LinesMnu[n - singer::kMinLines] = a;
  }
  auto* bars = new QActionGroup(this);
  for (int i = 0; i < 3; ++i) {
    // Item 0 reuses the "off" text; items 1 and 2 take PitchBarsAbove and the message after it,
    // matching the enum's values.
    const QString place = i == 0 ? window_.Msg(msg::MelodyOff) : window_.Msg(msg::PitchBarsAbove + i - 1);
    QAction* a = new QAction(QStringLiteral("%1: %2").arg(window_.Msg(msg::PitchBars), place), this);
    a->setObjectName(QStringLiteral("PitchBars%1Mnu").arg(i));
    a->setCheckable(true);
    a->setChecked(i == settings_.PitchBars);
    bars->addAction(a);
    connect(a, &QAction::triggered, this, [this, i] {
      TSingerSettings s = settings_;
      s.PitchBars = i;
      SetSettings(s);
    });
    PitchBarsMnu[i] = a;
  }
  // A pointer to member lets one item builder serve all three colours.
  auto colourItem = [this](const char* name, int text, QColor TSingerSettings::*field) {
    QAction* a = new QAction(window_.Msg(text), this);
    a->setObjectName(name);
    connect(a, &QAction::triggered, this, [this, field] {
      // A cancelled dialog gives an invalid colour and leaves the settings as they are.
      const QColor c = QColorDialog::getColor(settings_.*field, this);
      if (!c.isValid()) return;
      TSingerSettings s = settings_;
      s.*field = c;
      SetSettings(s);
    });
    return a;
  };
  SungColourMnu = colourItem("SungColourMnu", msg::SungColour, &TSingerSettings::Sung);
  ToSingColourMnu = colourItem("ToSingColourMnu", msg::ToSingColour, &TSingerSettings::ToSing);
  BackgroundMnu = colourItem("BackgroundMnu", msg::SingerBackground, &TSingerSettings::Background);
  FontMnu = new QAction(window_.Msg(msg::SingerFont), this);
  FontMnu->setObjectName("FontMnu");
  connect(FontMnu, &QAction::triggered, this, [this] {
    QFont f;
    if (!settings_.FontFamily.isEmpty()) f.setFamily(settings_.FontFamily);
    f.setBold(settings_.Bold);
    bool ok = false;
    // Only the family and boldness are kept; the size is left to the painter, which fits it to the
    // view.
    f = QFontDialog::getFont(&ok, f, this);
    if (!ok) return;
    TSingerSettings s = settings_;
    s.FontFamily = f.family();
    s.Bold = f.bold();
    SetSettings(s);
  });
  FullScreenMnu = new QAction(window_.Msg(msg::FullScreen), this);
  FullScreenMnu->setObjectName("FullScreenMnu");
  FullScreenMnu->setShortcut(QKeySequence(Qt::Key_F11));
  connect(FullScreenMnu, &QAction::triggered, this, &TSingerView::ToggleFullScreen);
  CloseMnu = new QAction(window_.Msg(msg::CloseView), this);
  CloseMnu->setObjectName("CloseMnu");
  CloseMnu->setShortcut(QKeySequence(Qt::Key_Escape));
  connect(CloseMnu, &QAction::triggered, this, &QWidget::close);
}

void TSingerView::contextMenuEvent(QContextMenuEvent* event) {
  QMenu menu(this);
  // The menu is rebuilt on each right click from the same actions; the melody checks are refreshed
  // first because the playback can change in the player strip.
  for (QAction* a : LinesMnu) menu.addAction(a);
  menu.addSeparator();
  for (QAction* a : PitchBarsMnu) menu.addAction(a);
  menu.addSeparator();
  menu.addActions({KeyUpMnu, KeyDownMnu, TempoUpMnu, TempoDownMnu});
  const int melody = window_.PlayerStrip ? window_.PlayerStrip->Playback().Melody : 2;
  for (int m = 0; m < 4; ++m) {
    MelodyMnu[m]->setChecked(m == melody);
    menu.addAction(MelodyMnu[m]);
  }
  menu.addSeparator();
  menu.addActions({SungColourMnu, ToSingColourMnu, BackgroundMnu, FontMnu});
  menu.addSeparator();
  menu.addActions({FullScreenMnu, CloseMnu});
  menu.exec(event->globalPos());
}

// ---- the song and the player ------------------------------------------------------

void TSingerView::SongChanged() {
  // A hidden view reads the song when it shows again.
  stale_ = true;
  // Another song (opened, new or reverted: no history yet) starts where the
  // player stands after it, at its beginning.
  const TSongSession& session = window_.Session;
  // Another song: a new file name, or a session with nothing to undo or redo (opened, new or
  // reverted); an edit of the same song keeps the position.
  const bool another = window_.SongEngine.FileName != songFile_ ||
                       (!session.History().CanUndo() && !session.History().CanRedo());
  songFile_ = window_.SongEngine.FileName;
  // While the player plays, its notes keep the clock, so the position is left to them.
  if (another && !window_.Session.Player().IsPlaying()) {
    position_ = TPlayPosition{};
    anchorMs_ = shownMs_ = 0;
    running_ = false;
  }
  // Visible: the painter is rebuilt now; hidden, the first Painter call after showing rebuilds it.
  if (isVisible()) Painter();
  update();
}

TSingerPainter& TSingerView::Painter() {
  if (stale_ || !painter_) painter_ = std::make_unique<TSingerPainter>(window_.SongEngine, settings_);
  stale_ = false;
  return *painter_;
}

// Goes through Painter, so a stale painter is rebuilt before the tempo map is read.
double TSingerView::TickMs(int64_t tick) { return Painter().View().Tempo.TickToMs(tick); }

// Negative times clamp to 0; shownMs_ is reset, so a jump back is shown despite the forward-only
// guard in SongMs.
void TSingerView::Anchor(double songMs, bool running) {
  anchorMs_ = std::max(0.0, songMs);
  anchorClock_ = Clock();
  running_ = running;
  shownMs_ = anchorMs_;
  UpdateTimer();
  update();
}

double TSingerView::SongMs() const {
  if (!running_) return anchorMs_;
  // From the anchor at the player's speed: anchor 10000 ms, 500 ms of clock later at speed 2,
  // gives 11000 ms.
  const double ms = anchorMs_ + (Clock() - anchorClock_) * window_.Session.Player().Speed();
  // A beat told a little late must not pull the text back.
  shownMs_ = std::max(shownMs_, ms);
  return shownMs_;
}

void TSingerView::ShowAt(double songMs) { Anchor(songMs, false); }

void TSingerView::OnPlayerNote(int code, int param) {
  const auto note = static_cast<PlayerNote>(code);
  position_.Apply(note, param);
  TSongEngine& song = window_.SongEngine;
  switch (note) {
    case PlayerNote::StartBarBeat:
      // Started or moved: jump there at once.
      Anchor(TickMs(window_.Session.Player().StartedAtTick()), true);
      break;
    // Re-anchors without resetting shownMs_, so a beat whose tick lies behind the shown time is
    // held off by the max in SongMs; no update here, the running timer repaints.
    case PlayerNote::BeatNumerator: {
      // A beat began: the song clock is at its tick now.
      anchorMs_ = TickMs(song.BarBeatToTick(position_.Bar, position_.Beat));
      anchorClock_ = Clock();
      running_ = true;
      UpdateTimer();
      break;
    }
    case PlayerNote::State:
      if (param == playstate::Resumed) {
        // Resumed: the time held since the pause, with the clock counted from now.
        Anchor(anchorMs_, true);
      } else if (param == playstate::Stopped) {
        // Stopped: where the player stands now (the song's start).
        Anchor(TickMs(song.BarBeatToTick(position_.Bar, position_.Beat)), false);
      } else {
        Anchor(SongMs(), false);  // paused: the text holds still
      }
      break;
    default: break;
  }
}

void TSingerView::FollowPlayer() {
  if (TPlayerStrip* strip = window_.PlayerStrip) {
    // UniqueConnection lets each Open call this again without doubling the connections.
    connect(strip, &TPlayerStrip::Noted, this, &TSingerView::OnPlayerNote, Qt::UniqueConnection);
    // The caption and the pitch bars follow the key and tempo set in the strip.
    connect(strip, &TPlayerStrip::PlaybackChanged, this, qOverload<>(&QWidget::update), Qt::UniqueConnection);
  }
}

void TSingerView::Open() {
  FollowPlayer();
  TPlayer& player = window_.Session.Player();
  // Playing: the strip's position, running unless paused; otherwise the text stands still at the
  // karaoke page's first visible tick.
  if (player.IsPlaying()) {
    if (window_.PlayerStrip) position_ = window_.PlayerStrip->Position();
    Anchor(TickMs(window_.SongEngine.BarBeatToTick(position_.Bar, position_.Beat)), !player.IsPaused());
  } else if (window_.KaraokePage) {
    ShowAt(TickMs(window_.KaraokePage->FirstVisibleTick()));
  }
  // Placed only when hidden, so raising an open view keeps where the user put it.
  if (!isVisible()) {
    if (isFullScreen()) LeaveFullScreen();
    Place();
  }
  show();
  raise();
  activateWindow();
}

void TSingerView::UpdateTimer() {
  // Frames run only while the clock runs and the window shows; showEvent and hideEvent call this
  // too.
  if (running_ && isVisible()) frame_->start();
  else frame_->stop();
}

void TSingerView::ToggleFullScreen() {
  if (isFullScreen()) {
    LeaveFullScreen();
  } else {
    // Kept for LeaveFullScreen and hideEvent, which go back to it.
    normalGeometry_ = geometry();
    showFullScreen();
  }
}

void TSingerView::LeaveFullScreen() {
  // Back to the size and place it had before, not the screen's size.
  setWindowState(windowState() & ~Qt::WindowFullScreen);
  if (isVisible()) showNormal();
  if (normalGeometry_.isValid()) setGeometry(normalGeometry_);
}

void TSingerView::Place() {
  // Where it was last; the first time beside the main window (right of it,
  // else left of it), never over it when the screen has room.
  const QByteArray kept = Store().value(QStringLiteral("SingerView/Geometry")).toByteArray();
  // restoreGeometry fails on unreadable data; the view is then placed beside the main window.
  if (!kept.isEmpty() && restoreGeometry(kept)) return;
  const QRect main = window_.Window().frameGeometry();
  const QScreen* screen = window_.Window().screen();
  if (!screen) return;
  const QRect room = screen->availableGeometry();
  QSize size = this->size().boundedTo(room.size());
  // With a screen of width 1920, a main window from x 0 to 1199 and a width of 960: right of it
  // gives 1208, past the screen; left gives -968, past it too; so x becomes 1919 - 960 = 959.
  int x = main.right() + 8;
  if (x + size.width() > room.right()) x = main.left() - 8 - size.width();
  if (x < room.left()) x = room.right() - size.width();
  // The main window's top, moved up so the view's bottom stays on the screen; the max keeps the
  // range valid if the view is taller than the room.
  const int y = std::clamp(main.top(), room.top(), std::max(room.top(), room.bottom() - size.height()));
  setGeometry(QRect(QPoint(x, y), size));
}

// ---- drawing and keys ----------------------------------------------------------------

void TSingerView::paintEvent(QPaintEvent*) {
  QPainter p(this);
  TSingerPainter& painter = Painter();
  // The key shift is set on each paint, so a key changed in the strip shows without a new painter.
  painter.SetKeyShift(window_.PlayerStrip ? window_.PlayerStrip->Playback().Key : 0);
  painter.Paint(p, rect(), SongMs());
  // "Key -2, tempo 90 %" in a corner while the playback differs from the song.
  if (const QString shown = window_.PlayerStrip ? window_.PlayerStrip->PlaybackText() : QString(); !shown.isEmpty()) {
    QFont f = font();
    f.setPixelSize(std::max(12, height() / 40));
    p.setFont(f);
    p.setPen(Settings().ToSing);
    p.drawText(rect().adjusted(0, 0, -f.pixelSize(), -f.pixelSize() / 2), Qt::AlignRight | Qt::AlignBottom, shown);
  }
}

void TSingerView::keyPressEvent(QKeyEvent* event) {
  if (event->key() == Qt::Key_F11) {
    ToggleFullScreen();
  } else if (event->key() == Qt::Key_Space && !event->isAutoRepeat()) {
    // The main window's Space (play / pause) and Shift+Space (stop), in full
    // screen as well.
    if (event->modifiers() & Qt::ShiftModifier) window_.StopPlaying();
    else window_.PlayPause();
  } else if (event->key() == Qt::Key_Escape) {
    close();
  } else {
    QWidget::keyPressEvent(event);
  }
}

void TSingerView::mouseDoubleClickEvent(QMouseEvent*) { ToggleFullScreen(); }

void TSingerView::showEvent(QShowEvent*) { UpdateTimer(); }
// The timer stops with the window; leaving full screen before saveGeometry makes the stored
// geometry the framed window's.
void TSingerView::hideEvent(QHideEvent*) {
  frame_->stop();
  // The place to open at next time: the framed window's, not the full screen's.
  const QRect normal = isFullScreen() && normalGeometry_.isValid() ? normalGeometry_ : geometry();
  if (isFullScreen()) {
    setWindowState(windowState() & ~Qt::WindowFullScreen);
    setGeometry(normal);
  }
  Store().setValue(QStringLiteral("SingerView/Geometry"), saveGeometry());
}
