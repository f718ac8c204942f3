// Random input on every window: each window of the table below is opened on a
// real song and on the demo song and gets a seeded stream of key presses
// (with and without Ctrl, Shift, Alt), clicks, double clicks and drags at
// random places of random enabled controls, wheel turns and text typed into
// fields, while the song sometimes plays into a recording output.  Modal
// dialogs and menus that open are driven the same way and closed.
//
//   MONKEY_SECONDS  time shared by all windows (60 by default)
//   MONKEY_SEED     the seed to replay (a new one each run otherwise)
//   MONKEY_WINDOW   only the windows whose name contains this text
//
// A crash, a sanitizer report, an assertion, a window that does not answer
// for 5 s or a song that does not reopen after Save prints the seed and the
// last 50 steps.  Each window and song has a stream of its own drawn from the
// seed, so MONKEY_SEED with MONKEY_WINDOW replays one window's stream.
#include <QAbstractButton>
#include <QAbstractSpinBox>
#include <QAction>
#include <QApplication>
#include <QColorDialog>
#include <QComboBox>
#include <QDialog>
#include <QEventLoop>
#include <QFileDialog>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPointer>
#include <QSettings>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTextEdit>
#include <QTimer>
#include <QWheelEvent>
#include <QtTest>

#include <atomic>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <deque>
#include <mutex>
#include <random>
#include <set>
#include <string>
#include <thread>
#include <unistd.h>

// Present only when a sanitizer runtime is linked in: declared weak, so a
// plain build links and finds it missing (null) at run time.
extern "C" void __sanitizer_set_death_callback(void (*callback)(void)) __attribute__((weak));

#include "channels/ChannelManager.h"
#include "EventListEditing.h"
#include "MainWindow.h"
#include "WindowHarness.h"
#include "VideoExportDlg.h"
#include "ChannelsManagerDlg.h"
#include "NoteDetailWindows.h"
#include "RecordingMidiOut.h"
#include "smf/SongOpen.h"
#include "UiTestSettings.h"

namespace {

// ---- what failure reports ----------------------------------------------------------

// The last steps, the seed and where the run is, printed by whatever ends it.
struct MonkeyLog {
  std::mutex mutex;
  std::deque<std::string> steps;
  std::string where;
  unsigned long long seed = 0;
  int seconds = 60;
  std::atomic<bool> printed{false};

  void Step(std::string text) {
    std::lock_guard<std::mutex> lock(mutex);
    steps.push_back(std::move(text));
    if (steps.size() > 50) steps.pop_front();
  }
  // Called from a signal handler too: it prints what it can.
  void Print(const char* reason) {
    if (printed.exchange(true)) return;
    std::string text = std::string("\nRandomInput failed: ") + reason + "\n";
    text += "replay: MONKEY_SEED=" + std::to_string(seed) + " MONKEY_SECONDS=" + std::to_string(seconds) + "\n";
    text += "at: " + where + "\nlast steps:\n";
    for (const std::string& s : steps) text += "  " + s + "\n";
    const ssize_t written = ::write(2, text.data(), text.size());
    (void)written;
  }
};
MonkeyLog g_log;

void OnFatalSignal(int sig) {
  g_log.Print(sig == SIGABRT ? "abort (assertion or sanitizer)" : "fatal signal");
  std::signal(sig, SIG_DFL);
  std::raise(sig);
}

void OnSanitizerDeath() { g_log.Print("sanitizer report"); }

QtMessageHandler g_previousHandler = nullptr;
void OnQtMessage(QtMsgType type, const QMessageLogContext& context, const QString& text) {
  if (type == QtFatalMsg) g_log.Print(("Qt fatal: " + text.toStdString()).c_str());
  // The offscreen platform's notes on raising windows and grabbing the keyboard.
  if (type == QtWarningMsg && text.startsWith(QStringLiteral("This plugin does not support"))) return;
  if (g_previousHandler) g_previousHandler(type, context, text);
}

// A window that does not answer for this long fails the run.
constexpr int kAnswerMs = 5000;

class Watchdog {
 public:
  Watchdog() : thread_([this] { Run(); }) {}
  ~Watchdog() {
    stop_ = true;
    thread_.join();
  }
  void Beat() { beat_ = Now(); }
  // Watches only while input runs: opening a song is not a window's answer.
  void Arm(bool on) {
    Beat();
    armed_ = on;
  }

 private:
  static long long Now() {
    return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now().time_since_epoch())
        .count();
  }
  void Run() {
    Beat();
    while (!stop_) {
      std::this_thread::sleep_for(std::chrono::milliseconds(200));
      if (armed_ && Now() - beat_ > kAnswerMs) {
        g_log.Print("a window did not answer for 5 s");
        // Aborting shows where the window hangs under a debugger or in a core.
        if (std::getenv("MONKEY_ABORT_ON_HANG")) std::abort();
        std::_Exit(3);
      }
    }
  }
  std::atomic<long long> beat_{0};
  std::atomic<bool> stop_{false};
  std::atomic<bool> armed_{false};
  std::thread thread_;
};

// ---- the windows ---------------------------------------------------------------------

int FirstEvent(const TSongEngine& song, const std::function<bool(const TEventTab&)>& wanted) {
  for (int i = 0; i < static_cast<int>(song.SongEvents.size()); ++i)
    if (wanted(song.SongEvents[static_cast<size_t>(i)])) return i;
  return -1;
}

// The first event of a kind; one is inserted at the start when the song has none.
int EventOf(TMainWindow& w, const std::function<bool(const TEventTab&)>& wanted, int32_t statusCell,
            const std::vector<int32_t>& data) {
  int i = FirstEvent(w.SongEngine, wanted);
  if (i >= 0) return i;
  w.Session.ChangeStructure([&](TSongEngine& s) { return s.InsertEventBefore(0, statusCell, data); });
  return FirstEvent(w.SongEngine, wanted);
}

bool IsKind(const TEventTab& e, cell::Kind kind) { return cell::Is(e, kind); }

// Every window the program opens, and how the user opens it.  A new window
// is one more line.
struct WindowCase {
  const char* name;
  std::function<void(TMainWindow&)> open;
};

const std::vector<WindowCase>& Windows() {
  static const std::vector<WindowCase> windows = {
      {"event list page", [](TMainWindow& w) { w.Pages->setCurrentWidget(w.EvtTab); }},
      {"karaoke page", [](TMainWindow& w) { w.Pages->setCurrentWidget(w.KarTab); }},
      {"note editor",
       [](TMainWindow& w) {
         w.EventEditing->Edit(EventOf(w, [](const TEventTab& e) { return cell::IsNoteOn(e); }, 0x90, {60, 100}));
       }},
      {"key pressure editor",
       [](TMainWindow& w) {
         w.EventEditing->Edit(EventOf(w, [](const TEventTab& e) { return IsKind(e, cell::Kind::PolyAftertouch); }, 0xA0,
                                      {60, 10}));
       }},
      {"controller editor",
       [](TMainWindow& w) {
         w.EventEditing->Edit(
             EventOf(w, [](const TEventTab& e) { return IsKind(e, cell::Kind::Controller); }, 0xB0, {7, 100}));
       }},
      {"program editor",
       [](TMainWindow& w) {
         w.EventEditing->Edit(EventOf(w, [](const TEventTab& e) { return IsKind(e, cell::Kind::Program); }, 0xC0, {5}));
       }},
      {"channel pressure editor",
       [](TMainWindow& w) {
         w.EventEditing->Edit(
             EventOf(w, [](const TEventTab& e) { return IsKind(e, cell::Kind::ChannelAftertouch); }, 0xD0, {20}));
       }},
      {"pitch bend editor",
       [](TMainWindow& w) {
         w.EventEditing->Edit(
             EventOf(w, [](const TEventTab& e) { return IsKind(e, cell::Kind::PitchBend); }, 0xE0, {0, 64}));
       }},
      {"meta event editor",
       [](TMainWindow& w) {
         w.EventEditing->Edit(EventOf(w, [](const TEventTab& e) { return e[1] == status::Tempo; }, status::Tempo,
                                      {3, 0x07, 0xA1, 0x20}));
       }},
      {"text editor",
       [](TMainWindow& w) {
         w.EventEditing->Edit(EventOf(w, [](const TEventTab& e) { return e[1] == status::Text; }, status::Text,
                                      {4, 'T', 'e', 'x', 't'}));
       }},
      {"SysEx editor",
       [](TMainWindow& w) {
         w.EventEditing->Edit(EventOf(w, [](const TEventTab& e) { return e[1] == status::SysEx; }, status::SysEx,
                                      {4, 0x41, 0x10, 0x42, 0xF7}));
       }},
      {"insert events", [](TMainWindow& w) { w.EventEditing->Insert(w.SongEngine.LastIndex() / 2); }},
      {"offset events", [](TMainWindow& w) { w.EventEditing->Offset(w.SongEngine.LastIndex() / 3); }},
      {"song tempo", [](TMainWindow& w) { w.EventEditing->SongTempo(); }},
      {"multi-editor", [](TMainWindow& w) { w.MultiEditMnu->trigger(); }},
      {"mixing console", [](TMainWindow& w) { w.MikserMnu->trigger(); }},
      {"channels manager", [](TMainWindow& w) { w.MgrSciezekMnu->trigger(); }},
      {"splitter",
       [](TMainWindow& w) {
         if (w.ChannelsManagerDlg->OpenSplitter) w.ChannelsManagerDlg->OpenSplitter(0, TChannelSummary{});
       }},
      {"velocity and key editor", [](TMainWindow& w) { w.NoteDetails->EditVelocities(0); }},
      {"octave change", [](TMainWindow& w) { w.NoteDetails->ChangeOctave(0); }},
      {"voice selection",
       [](TMainWindow& w) {
         w.NoteDetails->ChooseVoice(
             EventOf(w, [](const TEventTab& e) { return IsKind(e, cell::Kind::Program); }, 0xC0, {5}));
       }},
      {"vocal harmony", [](TMainWindow& w) { w.VocalMgrMnu->trigger(); }},
      {"karaoke checker", [](TMainWindow& w) { w.CheckKaraokeMnu->trigger(); }},
      {"validation settings", [](TMainWindow& w) { w.SetWalidatorMnu->trigger(); }},
      {"playback setup", [](TMainWindow& w) { w.SetPlayInsMnu->trigger(); }},
      {"Super Revoice setup", [](TMainWindow& w) { w.SetSuperRevMnu->trigger(); }},
      {"lyric format", [](TMainWindow& w) { w.FormatLyricMnu->trigger(); }},
      {"singer's view", [](TMainWindow& w) { w.SingerViewMnu->trigger(); }},
      {"import lyrics", [](TMainWindow& w) { w.ImportLyricsMnu->trigger(); }},
      {"shift timing", [](TMainWindow& w) { w.ShiftTiming(); }},
      {"export video",
       [](TMainWindow& w) {
         w.EksportVideoMnu->trigger();
         // Into the test's working folder, never beside the song.
         w.VideoExportWnd->TargetEdt->setText(QStringLiteral("random.mp4"));
       }},
  };
  return windows;
}

// ---- the random stream -------------------------------------------------------------------

const int kKeys[] = {Qt::Key_A,      Qt::Key_C,      Qt::Key_V,        Qt::Key_X,         Qt::Key_Z,      Qt::Key_Y,
                     Qt::Key_0,      Qt::Key_5,      Qt::Key_9,        Qt::Key_Minus,     Qt::Key_Plus,   Qt::Key_Space,
                     Qt::Key_Return, Qt::Key_Enter,  Qt::Key_Escape,   Qt::Key_Tab,       Qt::Key_Backtab, Qt::Key_Backspace,
                     Qt::Key_Delete, Qt::Key_Insert, Qt::Key_Home,     Qt::Key_End,       Qt::Key_PageUp, Qt::Key_PageDown,
                     Qt::Key_Left,   Qt::Key_Right,  Qt::Key_Up,       Qt::Key_Down,      Qt::Key_F1,     Qt::Key_F2,
                     Qt::Key_F3,     Qt::Key_F4,     Qt::Key_F5,       Qt::Key_F6,        Qt::Key_F7,     Qt::Key_F8,
                     Qt::Key_F9,     Qt::Key_F10,    Qt::Key_F11,      Qt::Key_F12,       Qt::Key_S,      Qt::Key_O,
                     Qt::Key_P,      Qt::Key_M,      Qt::Key_Comma,    Qt::Key_Period,    Qt::Key_Slash,  Qt::Key_Asterisk};
const char* const kTexts[] = {"0", "1", "127", "128", "-1", "-64", "999999", "2147483648", "abc", "la la", "ąęł",
                              "1:1:0", "4/4", " ", "", "F0 41 10", "x\ty", "00000000000000000000"};

QString Describe(const QWidget* w) {
  if (!w) return QStringLiteral("(none)");
  QString name = w->objectName();
  QString text = QString::fromLatin1(w->metaObject()->className());
  if (!name.isEmpty()) text += " '" + name + "'";
  const QWidget* top = w->window();
  if (top && top != w) text += " in " + QString::fromLatin1(top->metaObject()->className());
  return text;
}

class Monkey {
 public:
  Monkey(TMainWindow& w, const QString& scratch, Watchdog& dog) : w_(w), scratch_(scratch), dog_(dog) {}

  // Drives one window for `ms` milliseconds with the stream of `seed`.
  bool Run(const WindowCase& c, unsigned long long seed, int ms) {
    rng_.seed(seed);
    failed_ = false;
    std::set<QWidget*> before;
    for (QWidget* t : QApplication::topLevelWidgets())
      if (t->isVisible()) before.insert(t);
    opened_.clear();
    openerDone_ = false;
    closing_ = false;
    const auto start = std::chrono::steady_clock::now();
    const auto deadline = start + std::chrono::milliseconds(ms);
    dog_.Arm(true);
    QEventLoop loop;
    QTimer timer;
    timer.setInterval(1);
    int closingTicks = 0;
    // A step that opens a dialog or a menu waits in its event loop; the
    // timer goes on driving what opened there, up to a depth.
    QObject::connect(&timer, &QTimer::timeout, &loop, [&] {
      dog_.Beat();
      for (QWidget* t : QApplication::topLevelWidgets())
        if (t->isVisible() && !before.count(t) && t != &w_) opened_.insert(t);
      if (!closing_ && std::chrono::steady_clock::now() >= deadline) closing_ = true;
      if (closing_ || depth_ >= kMaxDepth) {
        if (CloseOne()) {
          if (closing_ && ++closingTicks > 5000) {
            g_log.Print("a window would not close");
            std::_Exit(4);
          }
          return;
        }
        if (closing_ && openerDone_ && depth_ == 0) loop.quit();
        return;
      }
      // A window closed by the stream opens again for the rest of its share.
      if (openerDone_ && depth_ == 0 && !opened_.empty() && !QApplication::activeModalWidget() && !AnyOpen()) {
        openerDone_ = false;
        Log("open again");
        QTimer::singleShot(0, &w_, [&] {
          if (!closing_) c.open(w_);
          openerDone_ = true;
        });
        return;
      }
      // Posted, not run here: Qt never fires a timer again while its own
      // slot runs, and a step may wait in a dialog's loop.
      if (stepQueued_) return;
      stepQueued_ = true;
      QTimer::singleShot(0, &w_, [this] {
        stepQueued_ = false;
        if (closing_) return;
        ++depth_;
        OneStep();
        --depth_;
      });
    });
    timer.start();
    // The opener's dialogs are driven by the timer inside their loops.
    QTimer::singleShot(0, &w_, [&] {
      c.open(w_);
      openerDone_ = true;
    });
    loop.exec();
    timer.stop();
    dog_.Arm(false);
    QCoreApplication::processEvents();  // a step still queued finds the case closed
    w_.StopAndWait();
    return !failed_;
  }

  unsigned long long stepCount = 0;

 private:
  std::mt19937_64 rng_;
  TMainWindow& w_;
  QString scratch_;
  Watchdog& dog_;
  std::set<QWidget*> opened_;
  bool openerDone_ = false;
  bool closing_ = false;
  bool failed_ = false;
  int depth_ = 0;
  bool stepQueued_ = false;
  static constexpr int kMaxDepth = 6;

  int Pick(int n) { return n <= 1 ? 0 : static_cast<int>(rng_() % static_cast<unsigned>(n)); }
  bool Chance(int percent) { return Pick(100) < percent; }

  // Closes the window on top: a menu, a modal dialog, then what the case opened.
  bool CloseOne() {
    if (QWidget* popup = QApplication::activePopupWidget()) {
      popup->close();
      return true;
    }
    if (QWidget* modal = QApplication::activeModalWidget()) {
      if (auto* d = qobject_cast<QDialog*>(modal))
        d->reject();
      else
        modal->close();
      return true;
    }
    for (QWidget* t : QApplication::topLevelWidgets()) {
      if (t->isVisible() && opened_.count(t)) {
        t->close();
        if (auto* d = qobject_cast<QDialog*>(t)) d->reject();
        return true;
      }
    }
    return false;
  }

  bool AnyOpen() const {
    for (QWidget* t : QApplication::topLevelWidgets())
      if (t->isVisible() && opened_.count(t)) return true;
    return false;
  }

  // The window the input goes to now.
  QWidget* Target() {
    if (QWidget* popup = QApplication::activePopupWidget()) return popup;
    if (QWidget* modal = QApplication::activeModalWidget()) return modal;
    std::vector<QWidget*> tops;
    for (QWidget* t : QApplication::topLevelWidgets())
      if (t->isVisible() && opened_.count(t)) tops.push_back(t);
    if (!tops.empty()) return tops[static_cast<size_t>(Pick(static_cast<int>(tops.size())))];
    return &w_;
  }

  QWidget* Control(QWidget* top) {
    std::vector<QWidget*> controls{top};
    for (QWidget* c : top->findChildren<QWidget*>())
      if (c->isVisible() && c->isEnabled() && c->width() > 0 && c->height() > 0) controls.push_back(c);
    return controls[static_cast<size_t>(Pick(static_cast<int>(controls.size())))];
  }

  QPoint Somewhere(QWidget* c) { return QPoint(Pick(std::max(1, c->width())), Pick(std::max(1, c->height()))); }

  Qt::KeyboardModifiers Modifiers() {
    Qt::KeyboardModifiers m;
    if (Chance(20)) m |= Qt::ControlModifier;
    if (Chance(20)) m |= Qt::ShiftModifier;
    if (Chance(8)) m |= Qt::AltModifier;
    return m;
  }

  static QString Mods(Qt::KeyboardModifiers m) {
    QString s;
    if (m & Qt::ControlModifier) s += "Ctrl+";
    if (m & Qt::ShiftModifier) s += "Shift+";
    if (m & Qt::AltModifier) s += "Alt+";
    return s;
  }

  void Log(const QString& what) {
    ++stepCount;
    g_log.Step("#" + std::to_string(stepCount) + " " + what.toStdString());
  }

  void OneStep() {
    // Never leave the temporary folder: a file dialog is closed unanswered.
    if (auto* fd = qobject_cast<QFileDialog*>(QApplication::activeModalWidget())) {
      Log("file dialog closed");
      fd->reject();
      return;
    }
    if (!w_.isVisible()) w_.show();
    const int kind = Pick(100);
    QWidget* top = Target();
    QPointer<QWidget> c = Control(top);
    if (!c) return;
    if (kind < 30) {
      const int key = kKeys[Pick(static_cast<int>(std::size(kKeys)))];
      const Qt::KeyboardModifiers m = Modifiers();
      Log(QString("key %1%2 on %3").arg(Mods(m), QKeySequence(key).toString(), Describe(c)));
      QTest::keyClick(c, static_cast<Qt::Key>(key), m);
    } else if (kind < 55) {
      const Qt::MouseButton b = Chance(80) ? Qt::LeftButton : (Chance(80) ? Qt::RightButton : Qt::MiddleButton);
      const Qt::KeyboardModifiers m = Chance(25) ? Modifiers() : Qt::KeyboardModifiers();
      const QPoint p = Somewhere(c);
      Log(QString("click %1 %2 at %3,%4 on %5").arg(Mods(m)).arg(int(b)).arg(p.x()).arg(p.y()).arg(Describe(c)));
      QTest::mouseClick(c, b, m, p);
    } else if (kind < 62) {
      const QPoint p = Somewhere(c);
      Log(QString("double click at %1,%2 on %3").arg(p.x()).arg(p.y()).arg(Describe(c)));
      QTest::mouseDClick(c, Qt::LeftButton, {}, p);
    } else if (kind < 72) {
      const QPoint a = Somewhere(c), b = Somewhere(c);
      const Qt::KeyboardModifiers m = Chance(25) ? Modifiers() : Qt::KeyboardModifiers();
      Log(QString("drag %1from %2,%3 to %4,%5 on %6").arg(Mods(m)).arg(a.x()).arg(a.y()).arg(b.x()).arg(b.y()).arg(
          Describe(c)));
      QTest::mousePress(c, Qt::LeftButton, m, a);
      for (int k = 1; k <= 4 && c; ++k) QTest::mouseMove(c, a + (b - a) * k / 4);
      if (c) QTest::mouseRelease(c, Qt::LeftButton, m, b);
    } else if (kind < 80) {
      const QPoint p = Somewhere(c);
      const int delta = (Chance(50) ? 120 : -120) * (1 + Pick(3));
      const Qt::KeyboardModifiers m = Chance(25) ? Modifiers() : Qt::KeyboardModifiers();
      Log(QString("wheel %1%2 at %3,%4 on %5").arg(Mods(m)).arg(delta).arg(p.x()).arg(p.y()).arg(Describe(c)));
      QWheelEvent wheel(QPointF(p), QPointF(c->mapToGlobal(p)), QPoint(), QPoint(0, delta), Qt::NoButton, m,
                        Qt::NoScrollPhase, false);
      QApplication::sendEvent(c.data(), &wheel);
    } else if (kind < 92) {
      std::vector<QWidget*> fields;
      for (QWidget* f : top->findChildren<QWidget*>()) {
        if (!f->isVisible() || !f->isEnabled()) continue;
        if (qobject_cast<QLineEdit*>(f) || qobject_cast<QTextEdit*>(f) || qobject_cast<QPlainTextEdit*>(f) ||
            qobject_cast<QAbstractSpinBox*>(f))
          fields.push_back(f);
      }
      if (fields.empty()) return;
      QPointer<QWidget> f = fields[static_cast<size_t>(Pick(static_cast<int>(fields.size())))];
      const QString text = QString::fromUtf8(kTexts[Pick(static_cast<int>(std::size(kTexts)))]);
      Log(QString("type \"%1\" into %2").arg(text, Describe(f)));
      if (auto* line = qobject_cast<QLineEdit*>(f.data()); line && Chance(50)) line->selectAll();
      // Characters go as key events with their text: QTest's own typing knows ASCII only.
      for (const QChar ch : text) {
        if (!f) break;
        QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(ch));
        QKeyEvent release(QEvent::KeyRelease, Qt::Key_unknown, Qt::NoModifier, QString(ch));
        QApplication::sendEvent(f.data(), &press);
        if (f) QApplication::sendEvent(f.data(), &release);
      }
      if (f && Chance(40)) {
        Log(QString("Enter in %1").arg(Describe(f)));
        QTest::keyClick(f, Qt::Key_Return);
      }
    } else if (kind < 96) {
      if (w_.IsPlaying()) {
        Log("stop playing");
        w_.StopAndWait();
      } else if (w_.SongEngine.IsValid) {
        const int bar = 1 + Pick(4);
        Log(QString("play from bar %1").arg(bar));
        w_.Session.Player().Play(bar);
      }
    } else {
      SaveAndReopen();
    }
  }

  // The song as saved now must open again.
  void SaveAndReopen() {
    if (!w_.SongEngine.IsValid) return;
    const std::string path = (scratch_ + "/saved.mid").toStdString();
    Log("save and reopen");
    if (!w_.Session.Save(path)) return;  // refused with a message: nothing written
    TSongEngine again;
    if (!OpenSongFile(again, path) || !again.IsValid) {
      g_log.Print("the saved song does not reopen");
      failed_ = true;
      closing_ = true;
    }
  }
};

unsigned long long EnvNumber(const char* name, unsigned long long fallback) {
  const char* v = std::getenv(name);
  if (!v || !*v) return fallback;
  return std::strtoull(v, nullptr, 10);
}

}  // namespace

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  app.setQuitOnLastWindowClosed(false);
  QTemporaryDir dir;
  if (!dir.isValid()) return 2;
  UseTemporarySettings(dir);
  {
    QSettings s(QStringLiteral("Brannik"), QStringLiteral("Solfex GS"));
    s.clear();
    s.setValue("JezykID", 2000);
  }
  // Relative paths a control might write to land in the scratch folder.
  QDir::setCurrent(dir.path());

  const unsigned long long seed =
      EnvNumber("MONKEY_SEED", static_cast<unsigned long long>(std::chrono::steady_clock::now().time_since_epoch().count()) %
                                   1000000000ULL);
  const int seconds = static_cast<int>(EnvNumber("MONKEY_SECONDS", 60));
  const QString only = QString::fromLocal8Bit(qgetenv("MONKEY_WINDOW"));
  g_log.seed = seed;
  g_log.seconds = seconds;
  std::signal(SIGABRT, OnFatalSignal);
  std::signal(SIGSEGV, OnFatalSignal);
  std::signal(SIGFPE, OnFatalSignal);
  std::signal(SIGBUS, OnFatalSignal);
  std::signal(SIGILL, OnFatalSignal);
  if (__sanitizer_set_death_callback) __sanitizer_set_death_callback(OnSanitizerDeath);
  g_previousHandler = qInstallMessageHandler(OnQtMessage);

  std::vector<const WindowCase*> cases;
  for (const WindowCase& c : Windows())
    if (only.isEmpty() || QString::fromUtf8(c.name).contains(only, Qt::CaseInsensitive)) cases.push_back(&c);
  const std::vector<std::pair<std::string, QString>> songs = {
      {"corpus song", QStringLiteral(SOLFEX_CORPUS "/dmidiplayer-examples/examples/mozart_konigdernacht.mid")},
      {"demo song", QStringLiteral(SOLFEX_DEMO_SONG)},
  };
  std::printf("RandomInput: MONKEY_SEED=%llu MONKEY_SECONDS=%d, %zu windows on %zu songs\n", seed, seconds,
              cases.size(), songs.size());
  std::fflush(stdout);
  if (cases.empty()) return 0;
  const int share = std::max(200, seconds * 1000 / static_cast<int>(cases.size() * songs.size()));

  Watchdog dog;
  RecordingMidiOut out;
  bool ok = true;
  for (size_t s = 0; s < songs.size() && ok; ++s) {
    if (!QFileInfo::exists(songs[s].second)) {
      std::printf("RandomInput: %s not found, skipped\n", songs[s].first.c_str());
      continue;
    }
    TMainWindow w;
    std::mt19937_64 answers(seed ^ (0x9E3779B97F4A7C15ULL * (s + 1)));
    bool answering = false;  // the monkey answers boxes at random; setting up answers No
    w.MessageBoxHook = [&](const QString& text, const QString&, QMessageBox::StandardButtons buttons) {
      if (!answering) return QMessageBox::No;
      std::vector<QMessageBox::StandardButton> offered;
      for (QMessageBox::StandardButton b : {QMessageBox::Ok, QMessageBox::Yes, QMessageBox::No, QMessageBox::Cancel})
        if (buttons & b) offered.push_back(b);
      const QMessageBox::StandardButton b = offered.empty() ? QMessageBox::Ok : offered[answers() % offered.size()];
      g_log.Step("box \"" + text.left(60).toStdString() + "\" answered " + std::to_string(int(b)));
      return b;
    };
    w.OpenWithDesktop = [](const QString&) { return false; };
    w.ReportDir = dir.path();
    w.AskSaveTarget = [&] { return dir.filePath("saved-as.mid"); };
    w.AskLrcTarget = [&] { return dir.filePath("lyrics.lrc"); };
    w.Session.Player().SetOutput(&out);
    w.resize(1000, 700);
    w.show();
    Monkey monkey(w, dir.path(), dog);
    for (size_t k = 0; k < cases.size() && ok; ++k) {
      const WindowCase& c = *cases[k];
      answering = false;
      dog.Beat();
      if (!w.OpenFile(songs[s].second)) {
        std::printf("RandomInput: %s does not open\n", songs[s].first.c_str());
        ok = false;
        break;
      }
      w.Session.Player().SetOutput(&out);
      out.Clear();
      // Each window and song draws from a stream of its own.
      const unsigned long long caseSeed = seed * 1000003ULL + std::hash<std::string>{}(c.name) + s;
      g_log.where = std::string(c.name) + " on the " + songs[s].first;
      g_log.Step("open " + g_log.where);
      answering = true;
      const unsigned long long before = monkey.stepCount;
      ok = monkey.Run(c, caseSeed, share);
      answering = false;
      std::printf("RandomInput: %-24s %-12s %6llu steps\n", c.name, songs[s].first.c_str(), monkey.stepCount - before);
      std::fflush(stdout);
    }
    w.StopAndWait();
    w.Session.Player().SetOutput(static_cast<MidiOut*>(nullptr));
    AnswerBoxes(w, QMessageBox::No);
    w.close();
  }
  std::printf("RandomInput: %s\n", ok ? "every window survived" : "FAILED");
  return ok ? 0 : 1;
}
