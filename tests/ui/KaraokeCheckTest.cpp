// The karaoke checker's window as a user meets it: F9 and the karaoke page's
// button open it, a click on a finding shows its syllable without a sound,
// Fix and Fix all of this kind go through the song session as one undo step.
#include <QAction>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QSettings>
#include <QSpinBox>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QToolButton>
#include <QtTest>
#include <memory>

#include "EventListPage.h"
#include "gs/Names.h"
#include "KaraokeCheckDlg.h"
#include "KaraokePage.h"
#include "MainWindow.h"
#include "WindowHarness.h"

namespace {
// (text, tick) of every lyric.
QStringList LyricsOf(const TSongContainer& song) {
  QStringList out;
  // cell::WithTicks yields each event with its absolute tick; only lyric events are kept, and a CR
  // line end shows as "|", so "chi\r" at 1920 + 7 × 480 comes out as "chi|@5280".
  for (const auto& [i, tick, e] : cell::WithTicks(song.SongEvents))
    if (e[1] == status::Lyric)
      out << QStringLiteral("%1@%2").arg(QString::fromStdString(cell::TextBytes(e)).replace('\r', '|')).arg(tick);
  return out;
}

// Encodes the whole song as a MIDI file, so the tests can check that Undo restores the song byte
// for byte.
TMidiBytes Bytes(TSongEngine& song) {
  TMidiBytes file;
  song.EncodeSmfFile(file);
  return file;
}
}  // namespace

// Each test opens its own window through Open(). The tests share only the temporary folder for the
// song files and the count of MIDI messages the window sends.
class KaraokeCheckTest : public QObject {
  Q_OBJECT
 private:
  // Holds the settings and song files for the whole run; it is handed to StartWindowTests and
  // OpenSong.
  QTemporaryDir dir_;
  // Counts the messages sent through the window's SendMidi; init() zeroes it before each test.
  int sent_ = 0;

  // Eight quarter notes on channel 1; "ko" sits 30 ticks late, "ra" 40 ticks
  // late, and a syllable of one space follows "ke".
  static SongBuilder Song() {
    SongBuilder b;
    // At 500000 µs a quarter and 480 ticks a quarter, a tick is about 1 ms. The "@T" text is a
    // type 1 text event, not a lyric.
    b.tempo(0, 500000).text(0, 0x01, "@TSong");
    const char* syllables[] = {"ka ", "ra", "o ", "ke\r", "ko ", "no ", "mi ", "chi\r"};
    const int late[] = {0, 40, 0, 0, 30, 0, 0, 0};
    for (int n = 0; n < 8; ++n) {
      // The notes start at bar 2 and fall one a quarter apart. For n = 4, t = 3840 and "ko" lands
      // at 3870, 30 ticks late. The pitch cycles through 60..64.
      const int64_t t = 1920 + n * 480;
      b.note(t, 60 + n % 5, 100, 400);
      b.lyric(t + late[n], syllables[n]);
    }
    // This lands at 3360 + 120 = 3480, after "ke\r". It is the only EmptySyllable finding.
    b.lyric(1920 + 3 * 480 + 120, " ");
    // The song ends at 9600, the start of bar 6.
    return b.end(1920 * 5);
  }

  std::unique_ptr<TMainWindow> Open() {
    auto w = NewWindow(QMessageBox::Yes);
    // SendMidi is replaced by a counter, so a test can assert that nothing was sounded.
    w->SendMidi = [this](const std::vector<uint8_t>&) { ++sent_; };
    w->resize(1100, 760);
    w->show();
    // QVERIFY returns void, so it is wrapped in a lambda to be usable in a function that returns a
    // pointer. On failure the test is marked failed, but the window is still returned.
    [&] { QVERIFY(OpenSong(*w, dir_, Song().smf0(), "check.mid")); }();
    return w;
  }

  // Searches Report().Findings in order and returns the index of the first finding with this kind
  // and tick, or -1 if none matches. The index doubles as the grid row, because the grid has one
  // row per finding.
  static int RowOf(TKaraokeCheckDlg& d, karaoke::TKind kind, int64_t tick) {
    const auto& f = d.Report().Findings;
    for (size_t k = 0; k < f.size(); ++k)
      if (f[k].Kind == kind && f[k].Tick == tick) return static_cast<int>(k);
    return -1;
  }

  static void ClickRow(TKaraokeCheckDlg& d, int row) {
    QTableWidget* grid = d.FindingsGrid;
    // Scrolls first so the cell's rectangle lies inside the viewport. The click lands on column 2,
    // the finding's text.
    grid->scrollToItem(grid->item(row, 2));
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, grid->visualItemRect(grid->item(row, 2)).center());
  }

 private slots:
  void initTestCase() {
    QVERIFY(StartWindowTests(dir_));
    ResetSettings();
  }
  void init() { sent_ = 0; }

  // Test: F9 and the karaoke page's button both open the checker, and the list shows the right
  // findings.
  void f9AndThePageButtonOpenTheList() {
    auto w = Open();
    QVERIFY(w->CheckKaraokeMnu);
    QCOMPARE(w->CheckKaraokeMnu->shortcut(), QKeySequence(Qt::Key_F9));
    QVERIFY(w->CheckKaraokeMnu->isEnabled());
    w->CheckKaraokeMnu->trigger();
    TKaraokeCheckDlg& d = *w->KaraokeCheckDlg;
    QVERIFY(d.isVisible());
    QCOMPARE(d.windowTitle(), QStringLiteral("Check karaoke"));
    // Off-note "ra" and "ko", and the syllable of a space.
    QCOMPARE(d.FindingsGrid->rowCount(), static_cast<int>(d.Report().Findings.size()));
    QCOMPARE(d.Report().Counts[static_cast<size_t>(karaoke::TKind::OffNote)], 2);
    QCOMPARE(d.Report().Counts[static_cast<size_t>(karaoke::TKind::EmptySyllable)], 1);
    // 1920 + 4 × 480 + 30 = 3870 is inside beat 1 of bar 3, which starts at 3840. So the position
    // reads 003-01, and the fix moves the syllable to that beat.
    const int ko = RowOf(d, karaoke::TKind::OffNote, 1920 + 4 * 480 + 30);
    QVERIFY(ko >= 0);
    QCOMPARE(d.FindingsGrid->item(ko, 0)->text(), QStringLiteral("003-01"));
    QCOMPARE(d.FindingsGrid->item(ko, 1)->text(), QStringLiteral("warning"));
    QCOMPARE(d.FindingsGrid->item(ko, 2)->text(), QStringLiteral("Syllable 30 ticks off the melody's nearest note"));
    QCOMPARE(d.FindingsGrid->item(ko, 3)->text(), QStringLiteral("ko "));
    QCOMPARE(d.FindingsGrid->item(ko, 4)->text(), QStringLiteral("move to 003-01"));
    QVERIFY(d.MelodyLbl->text().contains(QStringLiteral("channel 1")));
    d.close();

    // The dialog is reused: the page button shows the same object that close() hid.
    w->Pages->setCurrentWidget(w->KarTab);
    QVERIFY(w->KaraokePage->CheckKaraokeBtn->isVisible());
    QTest::mouseClick(w->KaraokePage->CheckKaraokeBtn, Qt::LeftButton);
    QVERIFY(d.isVisible());
  }

  void aClickShowsTheSyllableAndSoundsNothing() {
    auto w = Open();
    w->Pages->setCurrentWidget(w->KarTab);
    w->CheckKaraokeMnu->trigger();
    TKaraokeCheckDlg& d = *w->KaraokeCheckDlg;
    const int64_t tick = 1920 + 4 * 480 + 30;
    const int row = RowOf(d, karaoke::TKind::OffNote, tick);
    QVERIFY(row >= 0);
    const int event = d.Report().Findings[static_cast<size_t>(row)].Event;
    QVERIFY(!d.FixBtn->isEnabled());
    ClickRow(d, row);
    QVERIFY(d.FixBtn->isEnabled());
    QCOMPARE(w->EventPage->SelectedEvent(), event);
    TKaraokePage& k = *w->KaraokePage;
    QVERIFY(k.CurrentLyric >= 0);
    QCOMPARE(k.LyricLines[static_cast<size_t>(k.CurrentLyric)].Event, event);
    // The timeline shows ticks from SongPos over Zoom ticks per pixel times its width. The
    // syllable's tick must fall in that span.
    const int shownFrom = k.SongPos->value();
    QVERIFY(shownFrom <= tick);
    QVERIFY(tick < shownFrom + k.Zoom * k.LyricTimeline->width());
    // Selecting the syllable must not start the player or send any MIDI.
    QCOMPARE(sent_, 0);
    QVERIFY(!w->IsPlaying());
  }

  void fixMovesTheSyllableAndUndoBringsItBack() {
    auto w = Open();
    w->CheckKaraokeMnu->trigger();
    TKaraokeCheckDlg& d = *w->KaraokeCheckDlg;
    const TMidiBytes before = Bytes(w->SongEngine);
    ClickRow(d, RowOf(d, karaoke::TKind::OffNote, 1920 + 4 * 480 + 30));
    QTest::mouseClick(d.FixBtn, Qt::LeftButton);
    // Only the selected finding is fixed: "ko" moves to 3840, while "ra" stays 40 ticks late at
    // 2440.
    QVERIFY(LyricsOf(w->SongEngine).contains(QStringLiteral("ko @%1").arg(1920 + 4 * 480)));
    QVERIFY(LyricsOf(w->SongEngine).contains(QStringLiteral("ra@%1").arg(1920 + 480 + 40)));
    // The list followed the change.
    QCOMPARE(d.Report().Counts[static_cast<size_t>(karaoke::TKind::OffNote)], 1);
    QCOMPARE(d.FindingsGrid->rowCount(), static_cast<int>(d.Report().Findings.size()));
    // The step is named after the fix it made.
    QCOMPARE(w->HistoryUndoMnu->text(), QStringLiteral("Undo Fix: move syllable"));
    w->HistoryUndoMnu->trigger();
    // The undo step restores the encoded file exactly, not just the lyrics.
    QCOMPARE(Bytes(w->SongEngine), before);
    QCOMPARE(d.Report().Counts[static_cast<size_t>(karaoke::TKind::OffNote)], 2);
  }

  void fixAllIsOneUndoStep() {
    auto w = Open();
    w->CheckKaraokeMnu->trigger();
    TKaraokeCheckDlg& d = *w->KaraokeCheckDlg;
    const TMidiBytes before = Bytes(w->SongEngine);
    const QStringList lyricsBefore = LyricsOf(w->SongEngine);
    // The history's step count before the fix; Fix all must add exactly one step.
    const size_t steps = w->Session.History().Steps();
    ClickRow(d, RowOf(d, karaoke::TKind::OffNote, 1920 + 480 + 40));
    QTest::mouseClick(d.FixAllBtn, Qt::LeftButton);
    const QStringList after = LyricsOf(w->SongEngine);
    QVERIFY(after.contains(QStringLiteral("ra@%1").arg(1920 + 480)));
    QVERIFY(after.contains(QStringLiteral("ko @%1").arg(1920 + 4 * 480)));
    // The space syllable at 3480 is an EmptySyllable finding, so fixing all OffNote findings
    // leaves it in place.
    QVERIFY(after.contains(QStringLiteral(" @%1").arg(1920 + 3 * 480 + 120)));  // another kind: left alone
    QCOMPARE(d.Report().Counts[static_cast<size_t>(karaoke::TKind::OffNote)], 0);
    QCOMPARE(w->Session.History().Steps(), steps + 1);
    QCOMPARE(w->HistoryUndoMnu->text(), QStringLiteral("Undo Fix all: move syllables"));
    w->HistoryUndoMnu->trigger();
    QCOMPARE(LyricsOf(w->SongEngine), lyricsBefore);
    QCOMPARE(Bytes(w->SongEngine), before);
  }

  void aThresholdChecksAgainAndIsKept() {
    auto w = Open();
    w->CheckKaraokeMnu->trigger();
    TKaraokeCheckDlg& d = *w->KaraokeCheckDlg;
    QSpinBox* tolerance = d.findChild<QSpinBox*>(QStringLiteral("OnsetToleranceEdt"));
    QVERIFY(tolerance);
    QCOMPARE(tolerance->value(), 64);
    tolerance->setValue(32);  // 60 ticks: both late syllables sit on their notes
    QCOMPARE(d.Report().Counts[static_cast<size_t>(karaoke::TKind::OffNote)], 0);
    // The threshold is written to these settings as soon as the spin box changes.
    QSettings s(QStringLiteral("Brannik"), QStringLiteral("Solfex GS"));
    QCOMPARE(s.value(QStringLiteral("KaraokeCheck/OnsetTolerance")).toInt(), 32);
    // Setting the threshold back rechecks again, and the default 64 brings back both OffNote
    // findings.
    tolerance->setValue(64);
    QCOMPARE(d.Report().Counts[static_cast<size_t>(karaoke::TKind::OffNote)], 2);
  }

  void theChosenChannelIsTheMelody() {
    auto w = Open();
    w->CheckKaraokeMnu->trigger();
    TKaraokeCheckDlg& d = *w->KaraokeCheckDlg;
    // Item 0 is "automatic", so item 3 is channel 3. The report stores the channel zero-based, as
    // 2.
    d.MelodyCmb->setCurrentIndex(3);  // channel 3: no notes at all
    QCOMPARE(d.Report().MelodyChannel, 2);
    QCOMPARE(d.Report().Counts[static_cast<size_t>(karaoke::TKind::NoMelody)], 1);
    QVERIFY(d.MelodyLbl->text().contains(QStringLiteral("channel 3")));
  }

  // After a fix its finding leaves the list; the one that took its row is
  // selected, ready for the next Fix.
  void fixSelectsTheNextFinding() {
    auto w = Open();
    w->CheckKaraokeMnu->trigger();
    TKaraokeCheckDlg& d = *w->KaraokeCheckDlg;
    const int row = RowOf(d, karaoke::TKind::OffNote, 1920 + 480 + 40);
    // A following row is needed so that a finding can move up into the fixed one's row.
    QVERIFY(row >= 0 && row + 1 < d.FindingsGrid->rowCount());
    ClickRow(d, row);
    QTest::mouseClick(d.FixBtn, Qt::LeftButton);
    QCOMPARE(d.FindingsGrid->currentRow(), row);
    QVERIFY(!d.FindingsGrid->selectedItems().isEmpty());
    const karaoke::TFinding& now = d.Report().Findings[static_cast<size_t>(row)];
    QVERIFY(!(now.Kind == karaoke::TKind::OffNote && now.Tick == 1920 + 480 + 40));
    QCOMPARE(d.FixBtn->isEnabled(), now.Fix != karaoke::TFix::None);
    // The last finding fixed: the one before it takes the selection.
    ClickRow(d, RowOf(d, karaoke::TKind::OffNote, 1920 + 4 * 480 + 30));
    QTest::mouseClick(d.FixBtn, Qt::LeftButton);
    QVERIFY(d.FindingsGrid->currentRow() >= 0);
  }

  // In German the findings and fixes are longest: no column cuts its text,
  // and each cell's hint holds the whole text.
  void germanColumnsShowTheirWholeText() {
    // Sets the language setting read when the window is made; the German window title checked
    // below confirms it.
    QSettings(QStringLiteral("Brannik"), QStringLiteral("Solfex GS")).setValue("JezykID", 4000);
    auto w = NewWindow(QMessageBox::Yes);
    w->resize(1100, 760);
    w->show();
    QVERIFY(OpenSong(*w, dir_, Song().smf0(), "deutsch.mid"));
    w->CheckKaraokeMnu->trigger();
    TKaraokeCheckDlg& d = *w->KaraokeCheckDlg;
    QCOMPARE(d.windowTitle(), QStringLiteral("Karaoke prüfen"));
    QTableWidget* grid = d.FindingsGrid;
    QVERIFY(grid->rowCount() >= 3);
    const QFontMetrics fm(grid->font());
    for (int row = 0; row < grid->rowCount(); ++row)
      for (int col = 0; col < grid->columnCount(); ++col) {
        const QString text = grid->item(row, col)->text();
        // Each column must be at least as wide as its text in the grid's font. The failure message
        // names the text that was cut.
        QVERIFY2(grid->columnWidth(col) >= fm.horizontalAdvance(text), qPrintable(text));
        QCOMPARE(grid->item(row, col)->toolTip(), text);
      }
    // The window opens as wide as the columns need, within the screen.
    QVERIFY(d.width() <= d.screen()->availableGeometry().width());
    // The window must be destroyed before the language is reset, because closing writes its own
    // language and would overwrite the reset.
    w.reset();  // it stores its language on closing
    QSettings(QStringLiteral("Brannik"), QStringLiteral("Solfex GS")).setValue("JezykID", 2000);
  }

  // The melody channel list names what each channel plays.
  void theMelodyListNamesTheInstruments() {
    SongBuilder b = Song();
    // Channel index 1 (channel 2) gets program 73 and one note.
    b.program(0, 73, 1).note(1920, 72, 90, 400, 1);  // channel 2: flute
    // Channel index 9, channel 10, is labelled "Drums" rather than by program name.
    b.note(1920, 36, 90, 100, 9);                    // channel 10: drums
    auto w = NewWindow(QMessageBox::Yes);
    w->show();
    QVERIFY(OpenSong(*w, dir_, b.smf0(), "instruments.mid"));
    w->CheckKaraokeMnu->trigger();
    TKaraokeCheckDlg& d = *w->KaraokeCheckDlg;
    struct Case {
      int item;
      QString text;
    } cases[] = {{0, QStringLiteral("automatic")},
                 {1, QStringLiteral("1  ") + QString::fromLatin1(GmProgramNames[0])},
                 {2, QStringLiteral("2  ") + QString::fromLatin1(GmProgramNames[73])},
                 {3, QStringLiteral("3")},
                 {10, QStringLiteral("10  Drums")}};
    // The item index equals the channel number, since item 0 is "automatic". Channel 3 plays
    // nothing, so its item is just the number.
    for (const Case& c : cases) QCOMPARE(d.MelodyCmb->itemText(c.item), c.text);
  }

  // Pictures of the list over real karaoke songs for a person to look at:
  // SOLFEX_SHOTS=folder (the songs from SOLFEX_CORPUS).
  void screenshots() {
    const QString shots = qEnvironmentVariable("SOLFEX_SHOTS");
    // Without the folder variables this test is skipped, so ordinary runs save no pictures.
    if (shots.isEmpty()) QSKIP("set SOLFEX_SHOTS to a folder to save pictures of the list");
    QDir().mkpath(shots);
    const QString corpus = qEnvironmentVariable("SOLFEX_CORPUS");
    if (corpus.isEmpty()) QSKIP("set SOLFEX_CORPUS to the folder of real songs");
    const char* songs[] = {"dmidiplayer-examples/examples/Negra_Sombra.kar",
                           "dmidiplayer-examples/examples/twinkle.kar",
                           "dmidiplayer-examples/examples/mozart_konigdernacht.mid"};
    for (const char* song : songs) {
      const QString path = corpus + "/" + song;
      // Songs missing from the folder are passed over without failing.
      if (!QFile::exists(path)) continue;
      auto w = NewWindow(QMessageBox::Yes);
      w->resize(1100, 760);
      w->show();
      QVERIFY(w->OpenFile(path));
      w->Pages->setCurrentWidget(w->KarTab);
      w->CheckKaraokeMnu->trigger();
      TKaraokeCheckDlg& d = *w->KaraokeCheckDlg;
      d.resize(1000, 520);
      // Row 2 is selected only when the list has more than two rows.
      if (d.FindingsGrid->rowCount() > 2) ClickRow(d, 2);
      // Gives the window time to paint before it is grabbed.
      QTest::qWait(200);
      const QString name = QFileInfo(path).completeBaseName();
      QVERIFY(d.grab().save(shots + "/" + name + "_list.png"));
      QVERIFY(w->grab().save(shots + "/" + name + "_page.png"));
    }
  }
};

// Builds the QApplication and runs each private slot as a test, with initTestCase first and init
// before each test.
QTEST_MAIN(KaraokeCheckTest)
#include "KaraokeCheckTest.moc"
