// The karaoke page as a user meets it: inserting the memo's syllables, the
// range tools and their undo, dragging on the timeline, real-time takes, the
// text files and the lyric tools of the menus.
#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QDoubleSpinBox>
#include <QLabel>
#include <QFile>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QSettings>
#include <QStandardPaths>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QToolButton>
#include <QtTest>
#include <memory>

#include "KaraokeWindow.h"
#include "WindowHarness.h"
#include "text/Cp1250.h"
#include "KaraokePage.h"
#include "KaraokeViews.h"
#include "RecordingPanel.h"
#include "MainWindow.h"
#include "MessageIds.h"
#include "PlayerStrip.h"
#include "RecordingMidiOut.h"
#include "SongBuilder.h"
#include "text/SongText.h"
#include "karaoke/TimedLyrics.h"

namespace {
// (text, tick) of every lyric, the text as UTF-8 with CR shown as "|".
QStringList LyricsOf(const TSongContainer& song) {
  QStringList out;
  int64_t t = 0;
  for (const TEventTab& e : song.SongEvents) {
    t += e[0];
    if (e[1] != status::Lyric) continue;
    std::string s;
    for (size_t i = 3; i < e.size(); ++i) s.push_back(static_cast<char>(e[i]));
    QString text = QString::fromStdString(Cp1250ToUtf8(s));
    text.replace('\r', '|');
    out << QStringLiteral("%1@%2").arg(text).arg(t);
  }
  return out;
}
}  // namespace

class KaraokePageTest : public QObject {
  Q_OBJECT
 private:
  QTemporaryDir dir_;
  QStringList boxes_;
  QMessageBox::StandardButton answer_ = QMessageBox::Yes;

  QString Write(const QString& name, const QByteArray& bytes) { return WriteFile(dir_, name, bytes); }
  // A window on the karaoke page with the song open.
  std::unique_ptr<TMainWindow> Open(const SongBuilder& song) { return OpenOnKaraokePage(dir_, song, boxes_, answer_); }
  static SongBuilder Song() {
    SongBuilder b;
    b.tempo(0, 480000);
    for (int bar = 0; bar < 6; ++bar) b.note(bar * 1920, 60, 100, 240);
    return b.end(11520);
  }

 private slots:
  void initTestCase() {
    QVERIFY(StartWindowTests(dir_));
    ResetSettings();
  }
  void init() {
    boxes_.clear();
    answer_ = QMessageBox::Yes;
  }

  // A click on a word of the lyric view makes its syllable the current one
  // and brings the timeline to it; a click beside the words changes nothing.
  void aClickOnAWordSelectsItsSyllable() {
    SongBuilder song = Song();
    const char* words[] = {"la ", "li ", "lo\r", "lu ", "le\r"};
    for (int n = 0; n < 5; ++n) song.lyric(1920 + n * 480, words[n]);
    auto w = Open(song);
    TKaraokePage& k = *w->KaraokePage;
    QCOMPARE(k.LyricLines.size(), size_t{5});
    QFont font;
    const std::vector<TLyricBox::TPlacedPiece> pieces = k.LyricBox->Layout(font);
    struct Case {
      int record;
    } cases[] = {{3}, {1}, {4}, {0}};
    for (const Case& c : cases) {
      QRect area;
      for (const auto& p : pieces)
        if (p.Record == c.record) area = p.Area;
      QVERIFY(area.isValid());
      QTest::mouseClick(k.LyricBox, Qt::LeftButton, {}, area.center());
      QCOMPARE(k.CurrentLyric, c.record);
      QCOMPARE(k.SongPos->value(), static_cast<int>(k.LyricLines[static_cast<size_t>(c.record)].Tick));
    }
    QTest::mouseClick(k.LyricBox, Qt::LeftButton, {}, QPoint(k.LyricBox->width() - 3, k.LyricBox->height() - 3));
    QCOMPARE(k.CurrentLyric, 0);
    QCOMPARE(k.ChanelCmb->itemText(0), QStringLiteral("Channel 01"));
  }

  // The timeline's first zoom follows the division and the tempo: a second
  // of music stays about as wide on screen (a quarter note about 80 px at
  // 120 beats a minute) in a song of 120 ticks a quarter as in one of 480,
  // in a slow song as in a fast one.  The tempo of the sung part counts.
  void theFirstZoomFollowsTheDivisionAndTempo() {
    struct Case {
      int division, zoom;
      int usPerQuarter;  // 0: none (120 beats a minute)
      int introUs;       // a tempo before the first syllable, 0: none
    } cases[] = {
        {96, 2, 0, 0},         {120, 2, 0, 0},           {480, 6, 0, 0},         {960, 12, 0, 0},
        {480, 3, 1000000, 0},  // 60 a minute: a quarter 160 px
        {480, 9, 333333, 0},   // 180 a minute
        {960, 16, 250000, 0},  // 240 a minute at 960: as far out as the zoom goes
        {120, 2, 1500000, 0},  // 40 a minute at 120: as far in as it goes
        {480, 3, 1000000, 250000},  // a fast intro does not count
    };
    for (const Case& c : cases) {
      SongBuilder song(c.division);
      const int64_t sung = c.introUs ? c.division * 8 : 0;
      if (c.introUs) song.tempo(0, c.introUs);
      if (c.usPerQuarter) song.tempo(sung, c.usPerQuarter);
      song.note(sung, 60, 100, c.division).lyric(sung, "la ").lyric(sung + c.division * 4, "la").end(sung + c.division * 8);
      auto w = NewWindow(QMessageBox::No);
      w->Pages->setCurrentWidget(w->KarTab);
      w->show();
      QVERIFY(OpenSong(*w, dir_, SongBuilder::File({SongBuilder::Track(song.events())}, 0, c.division), "division.mid"));
      QCOMPARE(w->SongEngine.Division, c.division);
      QCOMPARE(w->KaraokePage->Zoom, c.zoom);
    }
  }

  // The timeline's syllables are easy to aim at: a syllable takes the mouse
  // a little before its start and past a short text, the nearer box wins
  // where syllables crowd, the one under the mouse is lit, and a drag from
  // anywhere in its reach moves it.
  void timelineSyllablesTakeTheMouseAroundTheirBoxes() {
    SongBuilder song = Song();
    song.lyric(960, "a ").lyric(1920, "supercalifragilistic ").lyric(1940, "x");
    auto w = Open(song);
    TKaraokePage& k = *w->KaraokePage;
    k.SetZoom(2, 16);
    k.SongPos->setValue(0);
    TLyricTimeline& t = *k.LyricTimeline;
    std::vector<int> lyric;  // the syllables' events, in song order
    for (int i = 0; i < static_cast<int>(w->SongEngine.SongEvents.size()); ++i)
      if (w->SongEngine.SongEvents[static_cast<size_t>(i)][1] == status::Lyric) lyric.push_back(i);
    QCOMPARE(lyric.size(), size_t{3});
    const int a = lyric[0], b = lyric[1], x = lyric[2];
    QCOMPARE(t.SyllableMarks().size(), size_t{3});
    const int row = 2 * t.RowHeight() + t.RowHeight() / 2;
    struct Case {
      const char* name;
      QPoint at;
      int syllable;
    } cases[] = {
        {"inside a short syllable", {483, row}, a},
        {"just before its start", {475, row}, a},
        {"past its text, within its reach", {510, row}, a},
        {"beyond its reach", {520, row}, -1},
        {"the end of a crowded box", {966, row}, b},
        {"the start of the one crowding it", {971, row}, x},
        {"above the lyric row", {483, 2 * t.RowHeight() - 2}, -1},
        {"below it", {483, 3 * t.RowHeight() + 1}, -1},
    };
    for (const Case& c : cases) {
      QCOMPARE(t.SyllableAt(c.at), c.syllable);
      QTest::mouseMove(&t, c.at);
      QTRY_COMPARE(t.HoveredSyllable(), c.syllable);
    }
    // Lit: the blank end of "a " under the mouse takes the lit colour.
    QTest::mouseMove(&t, {483, row});
    QTRY_COMPARE(t.HoveredSyllable(), a);
    const QRect box = t.SyllableMarks().front().Box;
    QCOMPARE(t.grab().toImage().pixelColor(box.right() - 1, box.top() + 2), QColor(0xFF, 0xD8, 0x50));
    QTest::mouseMove(&t, {520, row});
    QTRY_COMPARE(t.HoveredSyllable(), -1);
    QVERIFY(t.grab().toImage().pixelColor(box.right() - 1, box.top() + 2) != QColor(0xFF, 0xD8, 0x50));
    // Dragged from before its start, 100 px to the right: 200 ticks later.
    QTest::mousePress(&t, Qt::LeftButton, Qt::NoModifier, {475, row});
    QTest::mouseMove(&t, {575, row});
    QTest::mouseRelease(&t, Qt::LeftButton, Qt::NoModifier, {575, row});
    QCOMPARE(LyricsOf(w->SongEngine).first(), QStringLiteral("a @1160"));
  }

  void insertTextSpreadsOverTheRange() {
    auto w = Open(Song());
    TKaraokePage& k = *w->KaraokePage;
    QCOMPARE(k.OdTaktMsk->text(), QStringLiteral("002-01"));
    QCOMPARE(k.DoTaktMsk->text(), QStringLiteral("003-01"));
    k.InsertMemo->setPlainText(QStringLiteral("la li lo"));
    k.WstawTxtBtn->click();
    QCOMPARE(LyricsOf(w->SongEngine), (QStringList{"la @1920", "li @2880", "lo|@3840"}));
    QCOMPARE(k.LyricLines.size(), size_t(3));
    QVERIFY(boxes_.isEmpty());
  }

  void insertTextRefusals_data() {
    QTest::addColumn<QString>("memo");
    QTest::addColumn<QString>("to");
    QTest::addColumn<int>("message");
    QTest::newRow("no room") << "a b c d" << "002-01" << 586;
    // Offered the conversion to UTF-8 and declined.
    QTest::newRow("not in the code page") << QString::fromUtf8("la \xE2\x98\xBA lo") << "003-01" << 4517;
  }
  void insertTextRefusals() {
    QFETCH(QString, memo);
    QFETCH(QString, to);
    QFETCH(int, message);
    answer_ = QMessageBox::No;
    auto w = Open(Song());
    TKaraokePage& k = *w->KaraokePage;
    const TEventList before = w->SongEngine.SongEvents;
    k.DoTaktMsk->setText(to);
    k.InsertMemo->setPlainText(memo);
    QVERIFY(!k.InsertText());
    QCOMPARE(boxes_.size(), 1);
    QVERIFY(boxes_[0].startsWith(w->Msg(message).section('%', 0, 0)));
    QVERIFY(w->SongEngine.SongEvents == before);
  }

  void divideCallsTheSplitter() {
    auto w = Open(Song());
    TKaraokePage& k = *w->KaraokePage;
    k.LangCmb->setCurrentIndex(0);
    const QString tooLong = QString("ma").repeated(200);  // "ma-ma-...": more than 511 characters
    k.InsertMemo->setPlainText(QString::fromUtf8("  mama \n\n\tszkoła w domu\n") + tooLong);
    k.PodzielBtn->click();
    QCOMPARE(k.InsertMemo->toPlainText(), QString::fromUtf8("ma-ma\nszko-ła w_do-mu\n") + tooLong);
    QCOMPARE(boxes_.size(), 1);  // the line left whole is named
    QVERIFY(boxes_[0].contains(tooLong.left(20)));
    k.InsertMemo->clear();
    k.PodzielBtn->click();
    QCOMPARE(k.InsertMemo->toPlainText(), QString());
  }

  void copyShiftDeleteAndUndo() {
    SongBuilder song = Song();
    song.lyric(1920, "a").lyric(2400, "b");
    auto w = Open(song);
    TKaraokePage& k = *w->KaraokePage;
    k.AskTargetBar = [](QString& bar) {
      bar = QStringLiteral("004-01");
      return true;
    };
    int shiftBy = 240;
    k.AskShift = [&shiftBy](int& ticks) {
      ticks = shiftBy;
      return true;
    };
    QVERIFY(!k.CofnijBtn->isEnabled());
    k.CopyBtn->click();
    QCOMPARE(LyricsOf(w->SongEngine), (QStringList{"a@1920", "b@2400", "a@5760", "b@6240"}));
    QCOMPARE(boxes_, QStringList{QStringLiteral("Target bar is 004-01, to continue?")});
    QVERIFY(k.CofnijBtn->isEnabled());
    k.CofnijBtn->click();
    QCOMPARE(LyricsOf(w->SongEngine), (QStringList{"a@1920", "b@2400"}));
    QVERIFY(!k.CofnijBtn->isEnabled());

    k.ShiftBtn->click();
    QCOMPARE(LyricsOf(w->SongEngine), (QStringList{"a@2160", "b@2640"}));
    QCOMPARE(boxes_.last(), QStringLiteral("Shift by 240 units, to continue?"));
    shiftBy = 0;  // confirmed, but nothing to do: no snapshot either
    k.CofnijBtn->click();
    k.ShiftBtn->click();
    QVERIFY(!w->SongEngine.CanUndo());

    k.UsunBtn->click();
    QCOMPARE(LyricsOf(w->SongEngine), QStringList{});
    k.CofnijBtn->click();
    QCOMPARE(LyricsOf(w->SongEngine), (QStringList{"a@1920", "b@2400"}));

    boxes_.clear();
    k.OdTaktMsk->setText(QStringLiteral("005-01"));
    k.DoTaktMsk->setText(QStringLiteral("006-01"));
    k.CopyBtn->click();
    k.ShiftBtn->click();
    QCOMPARE(boxes_, (QStringList{w->Msg(587), w->Msg(588)}));
  }

  void draggingAKeySignatureSnaps() {
    SongBuilder song = Song();
    song.keySig(2000, 0);
    auto w = Open(song);
    TKaraokePage& k = *w->KaraokePage;
    k.SetZoom(2, 16);
    k.SongPos->setValue(1980);  // the key signature 10 pixels in
    QWidget* rolka = k.LyricTimeline;
    QTest::mousePress(rolka, Qt::LeftButton, Qt::NoModifier, QPoint(12, 5));
    QTest::mouseMove(rolka, QPoint(77, 5));
    QTest::mouseRelease(rolka, Qt::LeftButton, Qt::NoModifier, QPoint(77, 5));  // 65 px = 130 ticks
    int64_t d = 0;
    const int idx = w->SongEngine.FindKeySignatureNear(2120, d);
    QVERIFY(idx >= 0);
    QCOMPARE(d, int64_t(0));

    // Row 3: the left button sets the start, the right one the end of the
    // range, each confirmed by its click (metronome bell, metronome click).
    std::vector<std::vector<uint8_t>> sent;
    const auto output = w->SendMidi;
    w->SendMidi = [&sent](const std::vector<uint8_t>& m) { sent.push_back(m); };
    k.SongPos->setValue(0);
    QTest::mouseClick(rolka, Qt::LeftButton, Qt::NoModifier, QPoint(960, 70));
    QTest::mouseClick(rolka, Qt::RightButton, Qt::NoModifier, QPoint(960 + 480, 70));
    QCOMPARE(k.OdTaktMsk->text(), QStringLiteral("002-01"));
    QCOMPARE(k.DoTaktMsk->text(), QStringLiteral("002-03"));
    const std::vector<std::vector<uint8_t>> clicks = {{0x99, 34, 100}, {0x99, 34, 0}, {0x99, 33, 100}, {0x99, 33, 0}};
    QCOMPARE(sent, clicks);
    w->SendMidi = output;
    // Row 2: the right button on an empty place inserts a line end.
    QTest::mouseClick(rolka, Qt::RightButton, Qt::NoModifier, QPoint(100, 2 * rolka->height() / 4 + 5));
    QCOMPARE(LyricsOf(w->SongEngine), QStringList{"|@200"});
  }

  // The tapping aids through the recording panel's controls: a slower
  // tapping speed (the taps counted in the song's real time), Backspace
  // taking back a tap, "re-tap from here" after a pre-roll replacing the
  // syllables from the selected one on, and snapping to the melody.
  void retapFromHereAtAnySpeedWithBackspaceAndSnap() {
    struct Case {
      const char* name;
      int speed;  // item of the tapping speed: 100 %, 75 %, 50 %
      bool snap;
      std::vector<double> taps;  // song ms of each tap; -1 Backspace
      std::vector<int64_t> ticks;
    } cases[] = {
        {"100 %", 0, false, {1500, 1700, -1, 1990, 2600}, {960, 1499, 1989, 2599}},
        {"50 %: the same ticks", 2, false, {1500, 1700, -1, 1990, 2600}, {960, 1499, 1989, 2599}},
        // b within 120 ms of its note at 1440, c of 1920; d is 200 ms off any.
        {"75 %, snapped to the melody", 1, true, {1500, 1850, 2600}, {960, 1440, 1920, 2599}},
    };
    for (const Case& c : cases) {
      SongBuilder song;
      song.tempo(0, 480000);  // 1 ms a tick
      for (int64_t t : {960, 1440, 1920, 2400}) song.note(t, 60, 100, 200);
      song.note(0, 40, 60, 9600, 1);  // the song sounds on after its last syllable
      song.lyric(960, "a ").lyric(1440, "b ").lyric(1920, "c\r").lyric(2400, "d").end(11520);
      auto w = Open(song);
      double now = 1000;
      RecordingMidiOut out([&now] { return now; });
      TPlayerStrip strip(*w);
      strip.UseOutput(&out);
      TPlayer& player = w->Session.Player();
      player.SetManualTimer(true);
      player.SetClock([&now] { return now; });
      TKaraokePage& k = *w->KaraokePage;
      k.Clock = [&now] { return now; };
      auto runTo = [&](double ms) {
        for (;;) {
          const double due = player.Tick();
          QCoreApplication::processEvents();
          if (!(due <= ms)) break;
          now = std::max(now, due);
        }
        now = ms;
        player.Tick();
        QCoreApplication::processEvents();
      };
      TRecordingPanel& r = *k.Recording;
      r.TapSpeedCmb->setCurrentIndex(c.speed);
      const double scale = c.speed == 0 ? 1 : c.speed == 1 ? 0.75 : 0.5;
      QCOMPARE(player.TempoScale(), scale);
      r.SnapChck->setChecked(c.snap);
      r.PreRollEdit->setValue(0.5);
      k.SongPos->setValue(1440);  // b selected
      QCOMPARE(k.LyricLines[static_cast<size_t>(k.CurrentLyric)].Tick, int64_t{1440});
      w->activateWindow();
      QVERIFY(QTest::qWaitForWindowActive(w.get()));
      QTest::mouseClick(r.RetapBtn, Qt::LeftButton);
      QVERIFY(r.Retapping());
      const double start = now;
      runTo(start);
      QVERIFY2(r.SpaceTakes(), c.name);
      QVERIFY(!r.TapSpeedCmb->isEnabled());
      k.InsertMemo->setFocus();
      for (double ms : c.taps) {
        if (ms < 0) {
          QTest::keyClick(k.InsertMemo, Qt::Key_Backspace);
          continue;
        }
        // The song plays from 940 (b less the pre-roll) at the tapping speed.
        runTo(start + (ms - 940) / scale);
        QTest::keyClick(k.InsertMemo, Qt::Key_Space);
      }
      QVERIFY2(!r.Retapping(), c.name);
      std::vector<int64_t> got;
      for (int i : timedlyrics::SyllableEvents(w->SongEngine)) got.push_back(w->SongEngine.TickOf(i));
      QCOMPARE(got.size(), c.ticks.size());
      for (size_t n = 0; n < got.size(); ++n)
        QVERIFY2(std::llabs(got[n] - c.ticks[n]) <= 1, qPrintable(QStringLiteral("%1: syllable %2 at %3").arg(c.name).arg(n).arg(got[n])));
      QCOMPARE(k.InsertMemo->toPlainText(), QString());  // the memo is not used
      // Pictures of the panel for a person to look at.
      const QString shots = qEnvironmentVariable("SOLFEX_SHOTS");
      if (!shots.isEmpty() && c.snap) {
        QDir().mkpath(shots);
        QVERIFY(r.grab().save(shots + "/recording_panel.png"));
        QVERIFY(w->grab().save(shots + "/karaoke_page_retap.png"));
      }
      w->StopAndWait();
      QCoreApplication::processEvents();
      QVERIFY(r.TapSpeedCmb->isEnabled());
      // One step of Edit > Undo brings the old times back.
      w->HistoryUndoMnu->trigger();
      got.clear();
      for (int i : timedlyrics::SyllableEvents(w->SongEngine)) got.push_back(w->SongEngine.TickOf(i));
      QCOMPARE(got, (std::vector<int64_t>{960, 1440, 1920, 2400}));
      r.TapSpeedCmb->setCurrentIndex(0);
      player.SetManualTimer(false);
    }
  }

  // Backspace takes back the last take of a memo recording: the memo's
  // cursor steps back and the next take goes to that syllable.
  void backspaceTakesBackTheLastTake() {
    auto w = Open(Song());
    TKaraokePage& k = *w->KaraokePage;
    double now = 0;
    k.Clock = [&now] { return now; };
    k.InsertMemo->setPlainText(QStringLiteral("ka ra"));
    now = 1000;
    k.OnPlayerNote(31, (1 << 16) | 1);
    w->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(w.get()));
    k.InsertMemo->setFocus();
    now = 1300;
    QTest::keyClick(k.InsertMemo, Qt::Key_Space);
    QCOMPARE(k.InsertMemo->textCursor().position(), 3);
    QTest::keyClick(k.InsertMemo, Qt::Key_Backspace);
    QCOMPARE(k.InsertMemo->textCursor().position(), 0);
    QCOMPARE(k.InsertMemo->toPlainText(), QStringLiteral("ka ra"));  // nothing deleted
    now = 1600;
    QTest::keyClick(k.InsertMemo, Qt::Key_Space);
    now = 2300;
    QTest::keyClick(k.InsertMemo, Qt::Key_Space);
    QCOMPARE(LyricsOf(w->SongEngine), (QStringList{"ka @480", "ra|@1200"}));
  }

  void realTimeTakesBecomeLyrics() {
    auto w = Open(Song());
    TKaraokePage& k = *w->KaraokePage;
    double now = 0;
    k.Clock = [&now] { return now; };
    k.InsertMemo->setPlainText(QStringLiteral("ka ra"));
    QVERIFY(!k.Recording->RealTimeRecBtn->isEnabled());
    now = 1000;
    k.OnPlayerNote(31, (1 << 16) | 1);  // play started at bar 1
    QVERIFY(k.Recording->SpaceTakes());
    now = 1600;  // 1 ms a tick: tick 599, a sixteenth down 480
    // Space takes, even with the memo focused, and types nothing.
    w->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(w.get()));
    k.InsertMemo->setFocus();
    QTest::keyClick(k.InsertMemo, Qt::Key_Space);
    QCOMPARE(k.InsertMemo->toPlainText(), QStringLiteral("ka ra"));
    QCOMPARE(k.InsertMemo->textCursor().position(), 3);
    now = 2300;
    k.Recording->Take();
    QCOMPARE(LyricsOf(w->SongEngine), (QStringList{"ka @480", "ra|@1200"}));
    QVERIFY(!k.Recording->RealTimeRecBtn->isEnabled());
  }

  // Fast held: no takes; a take that goes on after Fast is released is
  // converted at the speeds it was sung at.
  void fastDisablesTakesAndTakesKeepTheirSpeed() {
    auto w = Open(Song());
    RecordingMidiOut out;
    TPlayerStrip strip(*w);
    strip.UseOutput(&out);
    TKaraokePage& k = *w->KaraokePage;
    double now = 1000;
    k.Clock = [&now] { return now; };
    k.InsertMemo->setPlainText(QStringLiteral("ka ra"));
    strip.OnPlayerNote(PlayerNote::Started, 0xFFFF);
    strip.OnPlayerNote(PlayerNote::StartBarBeat, (1 << 16) | 1);
    QVERIFY(k.Recording->RealTimeRecBtn->isEnabled());
    now = 1600;
    k.Recording->Take();  // 600 ms at normal speed: tick 599, a sixteenth down 480
    now = 1700;
    QTest::mousePress(strip.FastBtn, Qt::LeftButton);
    QVERIFY(!k.Recording->RealTimeRecBtn->isEnabled());
    QVERIFY(!k.Recording->SpaceTakes());
    now = 1900;
    strip.OnPlayerNote(PlayerNote::BeatNumerator, 4);  // fast from this beat
    now = 2000;
    QTest::mouseRelease(strip.FastBtn, Qt::LeftButton);
    QVERIFY(k.Recording->RealTimeRecBtn->isEnabled());
    now = 2100;
    strip.OnPlayerNote(PlayerNote::BeatNumerator, 4);  // normal again
    now = 2400;
    k.Recording->Take();  // 900 + 2 x 200 + 300 = 1600 ms of song: tick 1599, down to 1560
    QCOMPARE(LyricsOf(w->SongEngine), (QStringList{"ka @480", "ra|@1560"}));
  }

  // Quick insert and Insert follow the player: "From bar" and "To bar" only
  // while playing and never while paused; Insert only while stopped.
  void quickInsertAndInsertButtonsFollowThePlayer() {
    auto w = Open(Song());
    RecordingMidiOut out;
    TPlayerStrip strip(*w);
    strip.UseOutput(&out);
    TKaraokePage& k = *w->KaraokePage;
    struct Step {
      const char* name;
      std::function<void()> act;
      bool od, odShown, doEnabled, doShown, insert, take;
    } steps[] = {
        {"stopped", [] {}, false, true, false, false, true, false},
        {"started", [&] { strip.OnPlayerNote(PlayerNote::Started, 0xFFFF); }, true, true, true, false, false, false},
        {"bar 1", [&] { strip.OnPlayerNote(PlayerNote::StartBarBeat, (1 << 16) | 1); }, true, true, true, false, false,
         true},
        {"From bar", [&] { k.Recording->OdBtn->click(); }, true, false, true, true, false, true},
        {"paused", [&] { strip.OnPlayerNote(PlayerNote::State, playstate::Paused); }, false, true, false, false, false,
         false},
        {"resumed", [&] { strip.OnPlayerNote(PlayerNote::State, playstate::Resumed); }, true, true, true, false, false,
         false},
        {"stopped again", [&] { strip.OnPlayerNote(PlayerNote::State, playstate::Stopped); }, false, true, false, false,
         true, false},
    };
    for (const Step& s : steps) {
      s.act();
      const QByteArray name = s.name;
      QVERIFY2(k.Recording->OdBtn->isEnabled() == s.od, name);
      QVERIFY2(!k.Recording->OdBtn->isHidden() == s.odShown, name);
      QVERIFY2(k.Recording->DoBtn->isEnabled() == s.doEnabled, name);
      QVERIFY2(!k.Recording->DoBtn->isHidden() == s.doShown, name);
      QVERIFY2(k.WstawTxtBtn->isEnabled() == s.insert, name);
      QVERIFY2(k.Recording->RealTimeRecBtn->isEnabled() == s.take, name);
    }
  }

  // The memo's syllables one per note onset of the timeline's channel within
  // the range; leftovers told; one step of Edit > Undo takes them all back.
  void syllablesOnTheMelodysNotes() {
    SongBuilder song = Song();
    song.note(1920, 64, 90, 240).note(2400, 62, 90, 100).note(2880, 40, 90, 100, 3);  // a chord, a note, another channel
    struct Case {
      QString memo;
      QStringList lyrics;
      QStringList told;
    } cases[] = {
        {"la li", {"la @1920", "li|@2400"}, {}},
        {"la li lo", {"la @1920", "li @2400"},
         {"1 syllables have no note left in the range, from \"lo\" on; they were not inserted."}},
        {"la", {"la|@1920"}, {"1 notes in the range have no syllable left."}},
    };
    for (const Case& c : cases) {
      boxes_.clear();
      auto w = Open(song);
      TKaraokePage& k = *w->KaraokePage;
      const TEventList before = w->SongEngine.SongEvents;
      k.DoTaktMsk->setText(QStringLiteral("002-03"));  // bars 2 to 2-3: the onsets 1920 and 2400
      k.InsertMemo->setPlainText(c.memo);
      k.NaNutyBtn->click();
      QCOMPARE(LyricsOf(w->SongEngine), c.lyrics);
      QCOMPARE(boxes_.join('\n'), c.told.join('\n'));
      QCOMPARE(w->HistoryUndoMnu->text(), QStringLiteral("Undo On notes"));
      w->HistoryUndoMnu->trigger();
      QVERIFY(w->SongEngine.SongEvents == before);
    }
    auto w = Open(song);
    w->KaraokePage->ChanelCmb->setCurrentIndex(9);
    w->KaraokePage->InsertMemo->setPlainText(QStringLiteral("la"));
    boxes_.clear();
    QVERIFY(!w->KaraokePage->PlaceOnNotes());
    QCOMPARE(boxes_, QStringList{w->Msg(msg::NoNotesInRange)});
  }

  // The working range is [from, thru): a note on the "thru" beat gets no
  // syllable, as the multi-editor and solfex range leave it out too.
  void onNotesLeavesTheThruBeatOut() {
    auto w = Open(Song());  // notes at every bar; the range 002-01 thru 003-01
    TKaraokePage& k = *w->KaraokePage;
    k.InsertMemo->setPlainText(QStringLiteral("la li"));
    k.NaNutyBtn->click();
    QCOMPARE(LyricsOf(w->SongEngine), QStringList{"la @1920"});
    QCOMPARE(boxes_, QStringList{"1 syllables have no note left in the range, from \"li\" on; they were not inserted."});
  }

  // On notes over lyrics already in the range asks first: Yes replaces
  // them, No adds the new ones, Cancel changes nothing.
  void onNotesOverLyricsAsks() {
    SongBuilder song = Song();
    song.note(2400, 62, 90, 100).note(2880, 64, 90, 100).lyric(2400, "old ").lyric(4000, "next");
    struct Case {
      QMessageBox::StandardButton answer;
      QStringList lyrics;
    } cases[] = {
        {QMessageBox::Yes, {"la @1920", "li @2400", "lo|@2880", "next@4000"}},
        {QMessageBox::No, {"la @1920", "li @2400", "old @2400", "lo|@2880", "next@4000"}},
        {QMessageBox::Cancel, {"old @2400", "next@4000"}},
    };
    for (const Case& c : cases) {
      auto w = Open(song);
      TKaraokePage& k = *w->KaraokePage;
      const TEventList before = w->SongEngine.SongEvents;
      const QString undoBefore = w->HistoryUndoMnu->text();
      k.InsertMemo->setPlainText(QStringLiteral("la li lo"));
      boxes_.clear();
      answer_ = c.answer;
      k.NaNutyBtn->click();
      QCOMPARE(boxes_, QStringList{QStringLiteral("The range already has 1 syllables. Replace them with the new ones (Yes), "
                                                  "add the new ones to them (No), or cancel?")});
      QCOMPARE(LyricsOf(w->SongEngine), c.lyrics);
      if (c.answer == QMessageBox::Cancel) {
        QCOMPARE(w->HistoryUndoMnu->text(), undoBefore);
        continue;
      }
      // One step takes it all back, the replaced lyrics included.
      QCOMPARE(w->HistoryUndoMnu->text(), QStringLiteral("Undo On notes"));
      w->HistoryUndoMnu->trigger();
      QVERIFY(w->SongEngine.SongEvents == before);
    }
  }

  void lyricsAsLrcOutAndIn() {
    SongBuilder song = Song();
    song.lyric(1920, "Twin").lyric(2400, "kle\r").lyric(2880, "star");
    auto w = Open(song);
    const QString out = dir_.filePath("out.lrc");
    w->AskLrcTarget = [&out] { return out; };
    QVERIFY(w->ExportLyricsLrc());
    QFile f(out);
    QVERIFY(f.open(QIODevice::ReadOnly));
    // 480000 us a quarter: tick 1920 is 1.92 s.
    QCOMPARE(f.readAll(), QByteArray("[00:01.92]<00:01.92>Twin<00:02.40>kle\n[00:02.88]<00:02.88>star\n"));
    TKaraokePage& k = *w->KaraokePage;
    k.AskOpenText = [&out] { return out; };
    k.OpenBtn->click();
    QCOMPARE(k.InsertMemo->toPlainText(), QStringLiteral("Twinkle\nstar"));
    QCOMPARE(k.InsertMemo->toolTip(), QStringLiteral("[00:01.92] Twinkle\n[00:02.88] star"));

    auto none = Open(Song());
    boxes_.clear();
    QVERIFY(!none->ExportLyricsLrc());
    QCOMPARE(boxes_, QStringList{none->Msg(msg::SongHasNoLyrics)});
  }

  void textFilesInAndOut() {
    SongBuilder song = Song();
    song.lyric(0, "Za\xBF\xF3\xB3\xE6 ").lyric(10, "ja\r").lyric(20, "lo");
    auto w = Open(song);
    TKaraokePage& k = *w->KaraokePage;
    const QString out = dir_.filePath("out.txt");
    k.AskSaveText = [&out] { return out; };
    w->SaveTxtMnu->trigger();
    QFile f(out);
    QVERIFY(f.open(QIODevice::ReadOnly));
    QCOMPARE(f.readAll(), QByteArray("Za\xC5\xBC\xC3\xB3\xC5\x82\xC4\x87 ja\r\nlo\r\n"));
    // Code page 1250 bytes are read as such, UTF-8 as UTF-8.
    struct Case {
      QByteArray bytes;
      QString memo;
    } cases[] = {{QByteArray("\xBF\xF3\xB3w\r\nb"), QString::fromUtf8("żółw\nb")},
                 {QByteArray("\xC5\xBC\xC3\xB3\xC5\x82w"), QString::fromUtf8("żółw")}};
    for (const Case& c : cases) {
      const QString in = Write("in.txt", c.bytes);
      k.AskOpenText = [&in] { return in; };
      k.OpenBtn->click();
      QCOMPARE(k.InsertMemo->toPlainText(), c.memo);
    }
  }

  void menuCommandsAndKeys() {
    SongBuilder song = Song();
    song.lyric(0, "\xBF\xF3\xB3w").lyric(10, "/ja");
    auto w = Open(song);
    TKaraokePage& k = *w->KaraokePage;
    k.AskFormatMode = [](int& mode) {
      mode = 2;
      return true;
    };
    w->FormatLyricMnu->trigger();
    QCOMPARE(LyricsOf(w->SongEngine), (QStringList{QString::fromUtf8("ŻÓŁW|@0"), "JA@10"}));
    w->UsunZnakiMnu->trigger();
    QCOMPARE(LyricsOf(w->SongEngine), (QStringList{"ZOLW|@0", "JA@10"}));
    QCOMPARE(w->StatusPanels[3]->text(), QString::fromStdString(w->SongEngine.Msg(183)));

    w->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(w.get()));
    QTest::keyClick(w.get(), Qt::Key_A, Qt::ControlModifier);
    QCOMPARE(k.DoTaktMsk->text(), QStringLiteral("999-01"));
    for (int i = 0; i < 40; ++i) QTest::keyClick(w.get(), Qt::Key_Minus, Qt::ControlModifier);
    QCOMPARE(k.Zoom, 32);
    for (int i = 0; i < 40; ++i) QTest::keyClick(w.get(), Qt::Key_Equal, Qt::ControlModifier);
    QCOMPARE(k.Zoom, 2);
  }

  // Insert takes the undo snapshot as Copy, Shift and Delete do; so does the
  // end of a quick insert, before it clears the range.
  void insertThenUndo() {
    SongBuilder song = Song();
    song.lyric(1920, "old");
    auto w = Open(song);
    TKaraokePage& k = *w->KaraokePage;
    QVERIFY(!k.CofnijBtn->isEnabled());
    k.InsertMemo->setPlainText(QStringLiteral("la li"));
    k.WstawTxtBtn->click();
    QCOMPARE(LyricsOf(w->SongEngine), (QStringList{"la @1920", "old@1920", "li|@3840"}));
    QVERIFY(k.CofnijBtn->isEnabled());
    k.CofnijBtn->click();
    QCOMPARE(LyricsOf(w->SongEngine), QStringList{"old@1920"});
    QVERIFY(!k.CofnijBtn->isEnabled());

    // Quick insert with "auto delete": Undo brings the old words back too.
    k.Recording->UsunChck->setChecked(true);
    k.Recording->SylabyChck->setChecked(false);
    k.PlayerBarBeat = [] { return QStringLiteral("003-01"); };
    k.Recording->DoClick();
    QCOMPARE(LyricsOf(w->SongEngine), (QStringList{"la @1920", "li|@3840"}));
    k.CofnijBtn->click();
    QCOMPARE(LyricsOf(w->SongEngine), QStringList{"old@1920"});
  }

  // Opening another song starts the page over at the song's start.
  void openingASecondSongResetsThePage() {
    SongBuilder first = Song();
    for (int i = 0; i < 8; ++i) first.lyric(1920 + i * 960, "la\r");
    auto w = Open(first);
    TKaraokePage& k = *w->KaraokePage;
    k.SongPos->setValue(7000);
    QVERIFY(k.CurrentLyric > 0);
    k.OnPlayerNote(33, 5);  // the player had sung six syllables
    QCOMPARE(k.CurrentLyric, 5);

    SongBuilder second = Song();
    second.lyric(960, "one\r").lyric(5000, "two");
    answer_ = QMessageBox::No;  // not saved first
    QVERIFY(OpenSong(*w, dir_, second.smf0(), "second.mid"));
    QCOMPARE(k.SongPos->value(), 0);
    QCOMPARE(k.CurrentLyric, -1);
    QCOMPARE(k.LyricLines.size(), size_t(2));
    QCOMPARE(k.FirstVisibleTick(), 0);
  }

  // A Soft Karaoke file: "@" tags stay texts, the words become lyrics, and
  // the view's first line is the first sung line.
  void softKaraokeFileOpens() {
    SongBuilder music, words;
    music.tempo(0, 500000).note(0, 60, 100, 480);
    words.text(0, 0x01, "@KMIDI KARAOKE FILE").text(0, 0x01, "@TTwinkle").text(0, 0x01, "@LENGL");
    const char* const syllables[] = {"\\Twin", "kle, ", "twin", "kle", "/Lit", "tle ", "star"};
    int64_t tick = 480;
    for (const char* syl : syllables) words.text(tick += 120, 0x01, syl);
    auto w = std::make_unique<TMainWindow>();
    w->Pages->setCurrentWidget(w->KarTab);
    QVERIFY(OpenSong(*w, dir_,
                     SongBuilder::File({SongBuilder::Track(music.events()), SongBuilder::Track(words.events())}, 1),
                     "twinkle.kar"));
    TKaraokePage& k = *w->KaraokePage;
    QCOMPARE(k.LyricLines.size(), size_t(7));
    QCOMPARE(QString::fromStdString(k.LyricLines.front().Text), QStringLiteral("Twin"));
    int texts = 0;
    for (const TEventTab& e : w->SongEngine.SongEvents) texts += e[1] == status::Text;
    QCOMPARE(texts, 3);
    const std::vector<std::string> page = lyrics::PageLines(k.LyricLines, 1);
    QCOMPARE(QString::fromStdString(page[0]), QStringLiteral("Twinkle, twinkle"));
    QCOMPARE(QString::fromStdString(page[1]), QStringLiteral("Little star"));
  }

  // In a UTF-8 song the memo's words are stored as UTF-8, whatever code page
  // 1250 holds; the view shows them as typed.
  void insertIntoAUtf8Song() {
    SongBuilder song = Song();
    song.lyric(0, "\xC3\xB3 p\xC3\xA9\r");
    auto w = Open(song);
    QCOMPARE(w->SongEngine.TextEncoding, TTextEncoding::Utf8);
    TKaraokePage& k = *w->KaraokePage;
    k.InsertMemo->setPlainText(QString::fromUtf8("Grüß 日本"));
    QVERIFY(k.InsertText());
    QStringList texts;
    for (const TEventTab& e : w->SongEngine.SongEvents)
      if (e[1] == status::Lyric) texts << QString::fromStdString(SongTextToUtf8(w->SongEngine, EventTextBytes(e)));
    QCOMPARE(texts, (QStringList{QString::fromUtf8("ó pé\r"), QString::fromUtf8("Grüß "), QString::fromUtf8("日本\r")}));
    QCOMPARE(k.ToScreen(k.LyricLines.front().Text), QString::fromUtf8("ó pé\r"));
  }

  void formatOneSongsTextBecomesLyrics() {
    SongBuilder a, b;
    a.tempo(0, 500000);
    b.text(0, 0x01, "Hel").text(100, 0x01, "lo/");
    auto w = std::make_unique<TMainWindow>();
    w->Pages->setCurrentWidget(w->KarTab);
    QVERIFY(OpenSong(*w, dir_, SongBuilder::File({SongBuilder::Track(a.events()), SongBuilder::Track(b.events())}, 1),
                     "f1.kar"));
    QCOMPARE(LyricsOf(w->SongEngine), (QStringList{"Hel@0", "lo|@100"}));
    QCOMPARE(w->KaraokePage->LyricLines.size(), size_t(2));
  }
};

QTEST_MAIN(KaraokePageTest)
#include "KaraokePageTest.moc"
