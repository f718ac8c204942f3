// The singer's view window and "test from here" on the karaoke page, with
// the player on a manual timer and a clock the test moves.
#include <QAction>
#include <QDir>
#include <QDoubleSpinBox>
#include <QFile>
#include <QFileInfo>
#include <QPlainTextEdit>
#include <QScreen>
#include <QScrollBar>
#include <QSettings>
#include <QTabBar>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QToolButton>
#include <QtTest>
#include <cmath>
#include <functional>
#include <memory>

#include "KaraokeCheckDlg.h"
#include "KaraokePage.h"
#include "MainWindow.h"
#include "PlayerStrip.h"
#include "RecordingMidiOut.h"
#include "SingerView.h"
#include "SongBuilder.h"
#include "WindowHarness.h"

namespace {
// A note on every beat (key 40 + beat), 120 BPM: beat n starts at n x 500 ms.
SongBuilder Song() {
  SongBuilder b;
  for (int i = 0; i < 24; ++i) b.note(i * 480, 40 + i, 100, 240);
  b.lyric(960, "la ").lyric(7200, "li ").lyric(8160, "lo\r");
  return b;
}
}  // namespace

class SingerViewTest : public QObject {
  Q_OBJECT
 private:
  QTemporaryDir dir_;

  // The main window with the song open on the karaoke page, its player on
  // the test's clock and a recording output.
  struct Shell {
    double now = 1000;
    RecordingMidiOut out{[this] { return now; }};  // outlives the window's player
    TMainWindow w;
    std::unique_ptr<TPlayerStrip> strip;
    explicit Shell(const QString& path) {
      AnswerBoxes(w, QMessageBox::Ok);
      strip = std::make_unique<TPlayerStrip>(w);
      strip->UseOutput(&out);
      Player().SetManualTimer(true);
      Player().SetClock([this] { return now; });
      w.SingerView->Clock = [this] { return now; };
      w.resize(1100, 760);
      w.Pages->setCurrentWidget(w.KarTab);
      w.show();
      w.OpenFile(path);
    }
    ~Shell() {
      w.StopAndWait();
      QCoreApplication::processEvents();
      strip.reset();
    }
    TPlayer& Player() { return w.Session.Player(); }
    // Moves the clock to ms, the player sending everything on its time and
    // the window taking each notification as it comes.
    void RunTo(double ms) {
      for (;;) {
        const double due = Player().Tick();
        QCoreApplication::processEvents();
        if (!(due <= ms)) break;
        now = std::max(now, due);
      }
      now = ms;
      Player().Tick();
      QCoreApplication::processEvents();
    }
    // Sounding notes: (key, ms after `from`).
    QList<QPair<int, double>> NotesSince(double from) const {
      QList<QPair<int, double>> r;
      for (const RecordedMessage& m : out.Messages())
        if (m.bytes.size() == 3 && (m.bytes[0] & 0xF0) == 0x90 && m.bytes[2] > 0) r << qMakePair(int(m.bytes[1]), m.ms - from);
      return r;
    }
  };

  QString SongFile() {
    return WriteFile(dir_, QStringLiteral("song.mid"), Song().smf0());
  }

 private slots:
  void initTestCase() {
    QVERIFY(StartWindowTests(dir_));
    ResetSettings();
  }

  void testFromHereStartsBeforeTheSyllable_data() {
    QTest::addColumn<int>("syllableTick");
    QTest::addColumn<double>("lead");
    QTest::addColumn<bool>("byKey");
    QTest::addColumn<int>("firstKey");       // the first note heard
    QTest::addColumn<double>("syllableMs");  // when the syllable's note sounds
    QTest::newRow("3 s before li (7.5 s)") << 7200 << 3.0 << false << 40 + 9 << 3000.0;
    QTest::newRow("1.5 s, by Ctrl+T") << 7200 << 1.5 << true << 40 + 12 << 1500.0;
    QTest::newRow("la at 1 s: from the song's start") << 960 << 3.0 << false << 40 << 1000.0;
    QTest::newRow("a lead between two beats") << 7200 << 2.75 << false << 40 + 10 << 2750.0;
  }
  void testFromHereStartsBeforeTheSyllable() {
    QFETCH(int, syllableTick);
    QFETCH(double, lead);
    QFETCH(bool, byKey);
    QFETCH(int, firstKey);
    QFETCH(double, syllableMs);
    Shell s(SongFile());
    TKaraokePage& k = *s.w.KaraokePage;
    // The syllable is selected by scrolling the timeline to it.
    k.SongPos->setValue(syllableTick);
    QCOMPARE(k.LyricLines[static_cast<size_t>(k.CurrentLyric)].Tick, syllableTick);
    QCOMPARE(k.TestLeadEdit->value(), 3.0);  // the default
    k.TestLeadEdit->setValue(lead);
    const double start = s.now;
    if (byKey) {
      s.w.activateWindow();
      QVERIFY(QTest::qWaitForWindowActive(&s.w));
      k.InsertMemo->setFocus();
      QTest::keyClick(k.InsertMemo, Qt::Key_T, Qt::ControlModifier);
    } else {
      k.TestFromBtn->click();
    }
    QVERIFY(s.w.IsPlaying());
    QVERIFY(s.w.SingerView->isVisible());
    s.RunTo(start);
    // The view jumped to where the player starts.
    const double startMs = std::max(0.0, syllableTick * 500.0 / 480 - lead * 1000);
    QVERIFY2(std::abs(s.w.SingerView->SongMs() - startMs) < 1.1, qPrintable(QString::number(s.w.SingerView->SongMs())));
    s.RunTo(start + syllableMs + 1);
    const auto notes = s.NotesSince(start);
    QVERIFY(!notes.isEmpty());
    QCOMPARE(notes.front().first, firstKey);
    const int syllableKey = 40 + syllableTick / 480;
    bool heard = false;
    for (const auto& n : notes)
      if (n.first == syllableKey) {
        QVERIFY2(std::abs(n.second - syllableMs) < 1.1, qPrintable(QString::number(n.second)));
        heard = true;
      }
    QVERIFY(heard);
    // The lead time is kept for the next start.
    k.TestLeadEdit->setValue(3.0);
  }

  void viewFollowsThePlayerBetweenItsNotifications() {
    Shell s(SongFile());
    TSingerView& v = *s.w.SingerView;
    v.Open();
    s.Player().PlayFromTick(1920);  // 2 s
    s.RunTo(s.now);
    QCOMPARE(v.SongMs(), 2000.0);
    struct Step {
      const char* what;
      std::function<void()> act;
      double advance;  // ms of the clock
      double songMs;
    };
    const Step steps[] = {
        {"moves on between two beats", [] {}, 200, 2200},
        {"a beat comes: on time", [] {}, 300, 2500},
        {"a jump: at once", [&] { s.Player().Command(PlayerCmd::Jump, 1); }, 0, 0},
        {"plays on", [] {}, 120, 120},
        {"paused: holds still", [&] { s.Player().Command(PlayerCmd::Pause); }, 400, 120},
        {"resumed", [&] { s.Player().Command(PlayerCmd::Resume); }, 100, 220},
        // Fast takes effect at the next beat (at 500 ms): then twice the time.
        {"fast, before the beat", [&] { s.Player().Command(PlayerCmd::Fast); }, 280, 500},
        {"fast", [] {}, 100, 700},
    };
    for (const Step& st : steps) {
      st.act();
      s.RunTo(s.now);
      s.RunTo(s.now + st.advance);
      QVERIFY2(std::abs(v.SongMs() - st.songMs) < 1.1, qPrintable(QString("%1: %2").arg(st.what).arg(v.SongMs())));
    }
  }

  // After Stop the view shows where the player stands (the song's start),
  // and another song opens at its own start, never at the old song's time.
  void viewFollowsStopAndAnotherSong() {
    Shell s(SongFile());
    TSingerView& v = *s.w.SingerView;
    v.Open();
    s.Player().PlayFromTick(7200);  // 7.5 s
    s.RunTo(s.now);
    s.RunTo(s.now + 300);
    QVERIFY2(std::abs(v.SongMs() - 7800) < 1.1, qPrintable(QString::number(v.SongMs())));
    s.Player().Command(PlayerCmd::Stop);
    s.RunTo(s.now);
    s.RunTo(s.now + 500);
    QCOMPARE(v.SongMs(), 0.0);
    QVERIFY(singer::FrameAt(v.Painter().View(), v.SongMs()).TitleCard);
    // Stopped and shown in the middle of a line, then another song.
    v.ShowAt(7800);
    QVERIFY(!singer::FrameAt(v.Painter().View(), v.SongMs()).TitleCard);
    QVERIFY(s.w.OpenFile(WriteFile(dir_, QStringLiteral("other.mid"), Song().smf0())));
    QCoreApplication::processEvents();
    QCOMPARE(v.SongMs(), 0.0);
    QVERIFY(singer::FrameAt(v.Painter().View(), v.SongMs()).TitleCard);
  }

  // Ctrl+T works wherever the focus is in the window while the karaoke page
  // shows (after the checker, on the page's tab), never from another page.
  void testFromHereKeyWherever() {
    Shell s(SongFile());
    TKaraokePage& k = *s.w.KaraokePage;
    k.SongPos->setValue(7200);
    s.w.CheckKaraokeMnu->trigger();
    s.w.KaraokeCheckDlg->close();
    s.w.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&s.w));
    QWidget* tab = s.w.Pages->tabBar();
    s.w.Pages->setCurrentWidget(s.w.EvtTab);
    tab->setFocus();
    QTest::keyClick(tab, Qt::Key_T, Qt::ControlModifier);
    QVERIFY(!s.w.IsPlaying());
    s.w.Pages->setCurrentWidget(s.w.KarTab);
    tab->setFocus();
    QTest::keyClick(tab, Qt::Key_T, Qt::ControlModifier);
    QVERIFY(s.w.IsPlaying());
    QVERIFY(s.w.SingerView->isVisible());
  }

  void keysAndFullScreen() {
    Shell s(SongFile());
    TSingerView& v = *s.w.SingerView;
    QCOMPARE(s.w.SingerViewMnu->shortcut(), QKeySequence(Qt::Key_F11));
    s.w.SingerViewMnu->trigger();
    QVERIFY(v.isVisible());
    QTest::keyClick(&v, Qt::Key_F11);
    QVERIFY(v.windowState() & Qt::WindowFullScreen);
    QTest::keyClick(&v, Qt::Key_F11);
    QVERIFY(!(v.windowState() & Qt::WindowFullScreen));
    QTest::mouseDClick(&v, Qt::LeftButton);
    QVERIFY(v.windowState() & Qt::WindowFullScreen);
    QTest::keyClick(&v, Qt::Key_Escape);
    QVERIFY(!v.isVisible());
  }

  // The first time the view opens beside the main window, not over it;
  // leaving full screen (even after Esc closed it in full screen and F11
  // opened it again) gives back the framed window's size and place.
  void opensBesideTheMainWindowAndKeepsItsSize() {
    QSettings(QStringLiteral("Brannik"), QStringLiteral("Solfex GS")).remove(QStringLiteral("SingerView/Geometry"));
    Shell s(SongFile());
    s.w.resize(300, 200);
    s.w.move(0, 0);
    TSingerView& v = *s.w.SingerView;
    v.resize(320, 180);
    s.w.SingerViewMnu->trigger();
    QVERIFY(v.isVisible());
    const QRect room = v.screen()->availableGeometry();
    const QRect main = s.w.frameGeometry();
    if (main.right() + 8 + v.width() <= room.right()) QVERIFY(v.geometry().left() > main.right());
    else if (main.left() - 8 - v.width() >= room.left()) QVERIFY(v.geometry().right() < main.left());
    QVERIFY(room.contains(v.geometry().topLeft()));
    const QRect framed = v.geometry();
    QTest::keyClick(&v, Qt::Key_F11);
    QVERIFY(v.windowState() & Qt::WindowFullScreen);
    QTest::keyClick(&v, Qt::Key_Escape);
    QVERIFY(!v.isVisible());
    s.w.SingerViewMnu->trigger();
    QVERIFY(!(v.windowState() & Qt::WindowFullScreen));
    QCOMPARE(v.size(), framed.size());
    QTest::keyClick(&v, Qt::Key_F11);
    QTest::keyClick(&v, Qt::Key_F11);
    QVERIFY(!(v.windowState() & Qt::WindowFullScreen));
    QCOMPARE(v.size(), framed.size());
    // Space plays and pauses from the view, in full screen too.
    QTest::keyClick(&v, Qt::Key_F11);
    QTest::keyClick(&v, Qt::Key_Space);
    QTRY_VERIFY(s.w.IsPlaying());
    s.RunTo(s.now + 200);
    QTest::keyClick(&v, Qt::Key_Space, Qt::ShiftModifier);
    s.RunTo(s.now + 200);
    QTRY_VERIFY(!s.w.IsPlaying());
  }

  void settingsAreKept() {
    {
      Shell s(SongFile());
      TSingerView& v = *s.w.SingerView;
      QCOMPARE(v.Settings().Lines, 2);
      v.LinesMnu[1]->trigger();
      QCOMPARE(v.Painter().View().LinesPerPage, 3);
      QCOMPARE(v.Settings().PitchBars, int(TSingerSettings::PitchBarsBelow));  // on unless turned off
      v.PitchBarsMnu[TSingerSettings::PitchBarsAbove]->trigger();
      TSingerSettings c = v.Settings();
      c.Sung = QColor(1, 2, 3);
      v.SetSettings(c);
    }
    Shell s(SongFile());
    QCOMPARE(s.w.SingerView->Settings().Lines, 3);
    QCOMPARE(s.w.SingerView->Settings().Sung, QColor(1, 2, 3));
    QVERIFY(s.w.SingerView->LinesMnu[1]->isChecked());
    QCOMPARE(s.w.SingerView->Settings().PitchBars, int(TSingerSettings::PitchBarsAbove));
    QVERIFY(s.w.SingerView->PitchBarsMnu[TSingerSettings::PitchBarsAbove]->isChecked());
  }

  // Real Soft Karaoke songs turn the page where their "\\" marks were: the
  // karaoke page's lyric view and the singer's view just before and just
  // after each of the first page ends (SOLFEX_SHOTS=folder, the songs from
  // SOLFEX_CORPUS).
  void pageEndsOfRealSongs() {
    const QString shots = qEnvironmentVariable("SOLFEX_SHOTS");
    if (shots.isEmpty()) QSKIP("set SOLFEX_SHOTS to a folder to save pictures of the page turns");
    QDir().mkpath(shots);
    const QString corpus = qEnvironmentVariable("SOLFEX_CORPUS");
    for (const QString& path : {corpus + "/dmidiplayer-examples/examples/twinkle.kar",
                                corpus + "/dmidiplayer-examples/examples/Negra_Sombra.kar"}) {
      if (!QFile::exists(path)) continue;
      Shell s(path);
      const QString name = QFileInfo(path).completeBaseName();
      TKaraokePage& k = *s.w.KaraokePage;
      // Each record after a LF opens a page on the karaoke page.
      int pageEnds = 0, turns = 0;
      for (size_t r = 0; r < k.LyricLines.size(); ++r) {
        const TEventTab& e = s.w.SongEngine.SongEvents[static_cast<size_t>(k.LyricLines[r].Event)];
        const std::string text = cell::TextBytes(e);
        if (r > 0 && text.find('\n') != std::string::npos && text.find('\n') == 0) ++pageEnds;
        if (r > 0 && k.LyricLines[r].Page != k.LyricLines[r - 1].Page && k.LyricLines[r].Line == 0) ++turns;
      }
      QVERIFY(pageEnds > 0);
      QVERIFY(turns >= pageEnds);
      TSingerView& v = *s.w.SingerView;
      v.Open();
      v.resize(960, 540);
      const singer::TSingerSong& view = v.Painter().View();
      int shot = 0;
      for (size_t r = 1; r < view.Records.size() && shot < 2; ++r) {
        const std::string text = cell::TextBytes(s.w.SongEngine.SongEvents[static_cast<size_t>(view.Records[r].Event)]);
        if (text.empty() || text[0] != '\n' || view.Pieces[r].empty()) continue;
        ++shot;
        for (const auto& [when, ms] : {std::pair<const char*, double>{"before", view.StartMs[r] - 300},
                                       std::pair<const char*, double>{"after", view.StartMs[r] + 50}}) {
          v.ShowAt(ms);
          QTest::qWait(100);
          QVERIFY(v.grab().save(QStringLiteral("%1/%2_pageend%3_%4_singer.png").arg(shots, name).arg(shot).arg(when)));
          k.SongPos->setValue(static_cast<int>(view.Tempo.MsToTick(ms)));
          QTest::qWait(100);
          QVERIFY(s.w.grab().save(QStringLiteral("%1/%2_pageend%3_%4_page.png").arg(shots, name).arg(shot).arg(when)));
        }
      }
      QVERIFY(shot > 0);
    }
  }

  // Pictures of the view over real songs for a person to look at:
  // SOLFEX_SHOTS=folder (the songs from SOLFEX_CORPUS and the demo song):
  // the title card, the middle of a line, the next page previewed and a
  // count-in, in full screen and in a small window.
  void screenshots() {
    const QString shots = qEnvironmentVariable("SOLFEX_SHOTS");
    if (shots.isEmpty()) QSKIP("set SOLFEX_SHOTS to a folder to save pictures of the view");
    QDir().mkpath(shots);
    const QString corpus = qEnvironmentVariable("SOLFEX_CORPUS");
    const QStringList songs = {corpus + "/dmidiplayer-examples/examples/twinkle.kar",
                               corpus + "/dmidiplayer-examples/examples/Negra_Sombra.kar",
                               QCoreApplication::applicationDirPath() + "/demo.mid"};
    for (const QString& path : songs) {
      if (!QFile::exists(path)) continue;
      Shell s(path);
      TSingerView& v = *s.w.SingerView;
      const singer::TSingerSong& view = v.Painter().View();
      // The moments: (name, song ms).
      QList<QPair<QString, double>> moments;
      moments << qMakePair(QStringLiteral("title"), view.TitleEndMs / 2);
      const int preview = lyrics::PreviewFromLine(view.LinesPerPage);
      bool midLine = false, previewed = false, counted = false;
      for (size_t r = 0; r < view.Records.size(); ++r) {
        if (view.Pieces[r].empty()) continue;
        const double mid = (view.StartMs[r] + view.EndMs[r]) / 2;
        if (!midLine && view.Records[r].Page == 2 && view.Records[r].Line == 0 && r + 2 < view.Records.size() &&
            view.Records[r + 2].Line == 0) {
          moments << qMakePair(QStringLiteral("midline"), (view.StartMs[r + 1] + view.EndMs[r + 1]) / 2);
          midLine = true;
        }
        if (!previewed && view.Records[r].Page == 2 && view.Records[r].Line >= preview) {
          moments << qMakePair(QStringLiteral("preview"), mid);
          previewed = true;
        }
        if (!counted && view.CountInBeatMs[r] > 0 && view.StartMs[r] > view.TitleEndMs + 2 * view.CountInBeatMs[r]) {
          moments << qMakePair(QStringLiteral("countin"), view.StartMs[r] - 1.5 * view.CountInBeatMs[r]);
          counted = true;
        }
      }
      const QString name = QFileInfo(path).completeBaseName();
      v.Open();
      for (const auto& [moment, ms] : moments) {
        v.ShowAt(ms);
        v.showFullScreen();
        v.resize(v.screen()->size());  // without a window manager full screen keeps the old size
        QTest::qWait(150);
        QVERIFY(v.grab().save(QStringLiteral("%1/%2_%3_full.png").arg(shots, name, moment)));
        v.showNormal();
        v.resize(480, 270);
        QTest::qWait(150);
        QVERIFY(v.grab().save(QStringLiteral("%1/%2_%3_small.png").arg(shots, name, moment)));
        // The same moment as the video export renders it.
        QVERIFY(v.Painter().RenderImage(QSize(1920, 1080), ms).save(QStringLiteral("%1/%2_%3_1080p.png").arg(shots, name, moment)));
      }
    }
  }
};

QTEST_MAIN(SingerViewTest)
#include "SingerViewTest.moc"
