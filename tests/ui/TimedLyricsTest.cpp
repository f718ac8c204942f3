// Timed lyrics as a user meets them: File > Import lyrics (with snapping),
// a bad file refused with its line number, Export lyrics by the file's
// ending, Tools > Karaoke convention and the karaoke page's Shift timing,
// each one step of Edit > Undo.
#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QSettings>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QToolButton>
#include <QPushButton>
#include <QtTest>
#include <memory>

#include "KaraokeCheckDlg.h"
#include "KaraokePage.h"
#include "SingerView.h"
#include "MainWindow.h"
#include "SongBuilder.h"
#include "TimedLyricsDlg.h"
#include "WindowHarness.h"
#include "karaoke/TimedLyrics.h"

namespace {
// (text, tick) of every syllable, line ends as "|".
QStringList SyllablesOf(const TSongContainer& song) {
  QStringList out;
  // Each entry is the syllable's bytes with any "\r" shown as "|", then "@" and its tick, so the
  // lyric "re\r" at tick 1440 reads "re|@1440"; the order is that of timedlyrics::SyllableEvents.
  for (int i : timedlyrics::SyllableEvents(song))
    out << QStringLiteral("%1@%2")
               .arg(QString::fromStdString(cell::TextBytes(song.SongEvents[static_cast<size_t>(i)])).replace('\r', '|'))
               .arg(song.TickOf(i));
  return out;
}
}  // namespace

// Each test opens a fresh window through Open, so no song or undo history carries over between
// tests; boxes_ is shared and init empties it before every test.
class TimedLyricsTest : public QObject {
  Q_OBJECT
 private:
  // Holds the song and the lyric files the tests write; initTestCase prepares it through
  // StartWindowTests.
  QTemporaryDir dir_;
  // The text of every message box in the order shown; the answer to each is always Yes.
  QStringList boxes_;

  // The qualified ::WriteFile reaches the free function with dir_ added; an unqualified call here
  // would find this member again.
  QString WriteFile(const QString& name, const QByteArray& bytes) { return ::WriteFile(dir_, name, bytes); }

  // 120 bpm; four quarter notes on channel 1 from 1 s on; lyrics when asked.
  std::unique_ptr<TMainWindow> Open(bool withLyrics) {
    SongBuilder b;
    // 500000 µs a quarter note is 120 bpm.
    b.tempo(0, 500000).text(0, 0x01, "@TTimed");
    // Notes start at ticks 960, 1440, 1920 and 2400 and last 400 ticks. With 480 ticks between
    // quarter notes, a second is 960 ticks, which the times in the tests rely on.
    for (int n = 0; n < 4; ++n) b.note(960 + n * 480, 60 + n, 100, 400);
    // Each lyric sits on a note's start; the "\r" after "re" and "fa" makes two lines of two
    // syllables.
    if (withLyrics) b.lyric(960, "do ").lyric(1440, "re\r").lyric(1920, "mi ").lyric(2400, "fa\r");
    b.end(9600);
    const QString path = ::WriteFile(dir_, QStringLiteral("song.mid"), b.smf0());
    auto w = std::make_unique<TMainWindow>();
    // The replace question is answered Yes, so an import goes ahead.
    AnswerBoxes(*w, [this](const QString& text) {
      boxes_ << text;
      return QMessageBox::Yes;
    });
    // MIDI output is swallowed, so the tests need no instrument.
    w->SendMidi = [](const std::vector<uint8_t>&) {};
    w->resize(1100, 760);
    w->show();
    // QVERIFY returns from its function on failure, which Open, returning a pointer, cannot do;
    // the void lambda takes that return.
    [&] { QVERIFY(w->OpenFile(path)); }();
    return w;
  }

  static void AnswerImport(TMainWindow& w, const QString& file, bool snap) {
    // Returning true accepts the dialog with the given file and snapping, in place of the user's
    // answer.
    w.RunImportLyricsDlg = [file, snap](TImportLyricsDlg& d) {
      d.PlikEdit->setText(file);
      d.SnapChk->setChecked(snap);
      return true;
    };
  }

 private slots:
  void initTestCase() {
    QVERIFY(StartWindowTests(dir_));
    ResetSettings();
  }
  void init() { boxes_.clear(); }

  void importReplacesLyricsAsOneUndoStep() {
    auto w = Open(true);
    const QStringList before = SyllablesOf(w->SongEngine);
    QCOMPARE(w->ImportLyricsMnu->text(), QStringLiteral("Import lyrics..."));
    // 1.04 s lies 38 ticks after the note at 1 s: snapping puts it on the note.
    AnswerImport(*w, WriteFile(QStringLiteral("in.lrc"), "[00:01.04]<00:01.04>la <00:01.50>li\n[00:02.00]<00:02.00>lo\n"), true);
    w->ImportLyricsMnu->trigger();
    // The message texts are printed when the count is wrong, to show what was asked.
    QVERIFY2(boxes_.size() == 2, qPrintable(boxes_.join(QChar(10))));
    // 1.04 s is tick 998 and snaps to 960; 1.50 s and 2.00 s fall exactly on 1440 and 1920. The
    // newlines after "li" and "lo" become line ends.
    QCOMPARE(SyllablesOf(w->SongEngine), (QStringList{"la @960", "li|@1440", "lo|@1920"}));
    QCOMPARE(boxes_.size(), 2);  // asked to replace, then told
    QCOMPARE(boxes_[0], QStringLiteral("The song has lyrics already. Replace them?"));
    // The command line's counts: imported, snapped and replaced.
    QCOMPARE(boxes_[1], QStringLiteral("3 syllables imported (1 snapped to notes); %1 syllables the song had were replaced")
                            .arg(before.size()));
    QCOMPARE(w->HistoryUndoMnu->text(), QStringLiteral("Undo Import lyrics"));
    w->HistoryUndoMnu->trigger();
    QCOMPARE(SyllablesOf(w->SongEngine), before);
  }

  // The dialogs say what their fields are: the import's file field has its
  // label, the shift's starting syllable is named, and the page's button
  // says what it does.
  void theFieldsAndTheButtonAreLabelled() {
    auto w = Open(true);
    bool seen = false;
    // Returning false cancels the dialog, so the check changes nothing in the song.
    w->RunImportLyricsDlg = [&seen](TImportLyricsDlg& d) {
      auto* label = d.findChild<QLabel*>(QStringLiteral("PlikLbl"));
      seen = label && label->buddy() == d.PlikEdit && label->text() == QStringLiteral("Lyrics file:") &&
             d.PrzegladajBtn->text() == QStringLiteral("Browse...");
      return false;
    };
    w->ImportLyricsMnu->trigger();
    QVERIFY(seen);
    QToolButton* shift = w->KaraokePage->ShiftTimingBtn;
    QCOMPARE(shift->text(), QStringLiteral("Shift timing"));
    QCOMPARE(shift->toolButtonStyle(), Qt::ToolButtonTextBesideIcon);
    QVERIFY(!shift->toolTip().isEmpty());
    QVERIFY(!w->KaraokePage->ShiftBtn->toolTip().isEmpty());
    seen = false;
    w->RunShiftTimingDlg = [&seen](TShiftTimingDlg& d) {
      auto* caption = d.findChild<QLabel*>(QStringLiteral("FromCaptionLbl"));
      seen = caption && caption->text() == QStringLiteral("From the syllable:") && !d.FromLbl->text().isEmpty();
      return false;
    };
    // A mouse click goes through the button itself, not just the action behind it.
    QTest::mouseClick(shift, Qt::LeftButton);
    QVERIFY(seen);
  }

  void aBadFileIsNamedWithItsLineAndChangesNothing() {
    auto w = Open(true);
    const QStringList before = SyllablesOf(w->SongEngine);
    // The third line has "two" where a number belongs; snapping is off.
    AnswerImport(*w, WriteFile(QStringLiteral("bad.txt"), "#BPM:120\n: 0 2 0 la\n: 4 two 0 li\n"), false);
    QVERIFY(!w->ImportLyrics());
    QCOMPARE(boxes_, QStringList{QStringLiteral("Line 3: \": 4 two 0 li\" is no note, line break or header")});
    QCOMPARE(SyllablesOf(w->SongEngine), before);
    // A disabled Undo shows the refused import added no history step.
    QCOMPARE(w->HistoryUndoMnu->isEnabled(), false);
  }

  void exportWritesTheFormatOfTheFilesEnding() {
    auto w = Open(true);
    struct Case {
      const char* name;
      const char* expected;
    } cases[] = {
        {"out.txt", ": 0 7 0 do \n"},
        {"out.ass", "Dialogue: 0,0:00:00.00,0:00:01.92,Default,,0,0,0,karaoke,{\\k100}{\\k50}do {\\k42}re\n"},
        {"out.lrc", "[00:01.00]<00:01.00>do <00:01.50>re\n"},
    };
    for (const Case& c : cases) {
      const QString path = dir_.filePath(c.name);
      // The save dialog is bypassed; the ending of the returned path picks the format.
      w->AskLyricsTarget = [path] { return path; };
      w->ExportLyricsMnu->trigger();
      QFile f(path);
      QVERIFY2(f.open(QIODevice::ReadOnly), c.name);
      const QByteArray written = f.readAll();
      // Only a fragment is compared, so headers the writer adds do not matter.
      QVERIFY2(written.contains(c.expected), qPrintable(c.name + QStringLiteral(":\n") + written));
    }
  }

  void conventionRewritesTheWordsAndUndoTakesItBack() {
    auto w = Open(true);
    const QStringList before = SyllablesOf(w->SongEngine);
    QVERIFY(w->KaraokeConventionMnu->menu());
    // The menu sets its checks when about to show; the signal is emitted by hand since the menu
    // never opens.
    emit w->KaraokeConventionMnu->menu()->aboutToShow();
    QVERIFY(w->Rp017Mnu->isChecked());
    w->SoftKaraokeMnu->trigger();
    QCOMPARE(timedlyrics::SongConvention(w->SongEngine), timedlyrics::TConvention::Soft);
    // In Soft Karaoke a line is opened by "/" on its first syllable rather than closed by "\r" on
    // its last: "re\r" becomes "re" and "mi " becomes "/mi "; "fa" loses its line end.
    QCOMPARE(SyllablesOf(w->SongEngine), (QStringList{"do @960", "re@1440", "/mi @1920", "fa@2400"}));
    w->HistoryUndoMnu->trigger();
    QCOMPARE(SyllablesOf(w->SongEngine), before);
  }

  // After Tools > Karaoke convention > Soft Karaoke the karaoke page, the
  // singer's view and the checker see every word, on the same lines.
  void everyViewReadsTheWordsInEitherConvention() {
    auto w = Open(true);
    w->Pages->setCurrentWidget(w->KarTab);
    // Collects what the karaoke page, the singer's view and the checker each make of the words, so
    // one comparison covers all three.
    auto seen = [&] {
      QStringList out;
      for (const lyrics::TLyricLine& l : w->KaraokePage->LyricLines)
        // (A line end closes a syllable in one convention, opens the next one in the other.)
        out << QStringLiteral("page %1.%2 %3").arg(l.Page).arg(l.Line).arg(QString::fromStdString(l.Text).remove('\r'));
      const singer::TSingerSong& view = w->SingerView->Painter().View();
      out << QStringLiteral("singer lyrics %1").arg(view.HasLyrics);
      for (const auto& pieces : view.Pieces)
        for (const singer::TSingerSyllable& p : pieces) out << QStringLiteral("singer %1 %2").arg(p.Line).arg(QString::fromStdString(p.Text));
      // The checker is run and closed again each time, so its report matches the song as it is at
      // that moment.
      w->CheckKaraokeMnu->trigger();
      const karaoke::TCheckReport& r = w->KaraokeCheckDlg->Report();
      out << QStringLiteral("checker %1 syllables, melody %2").arg(r.Syllables).arg(r.MelodyChannel);
      w->KaraokeCheckDlg->close();
      return out;
    };
    const QStringList before = seen();
    QVERIFY2(before.contains(QStringLiteral("checker 4 syllables, melody 0")), qPrintable(before.join('\n')));
    QVERIFY(before.contains(QStringLiteral("singer lyrics 1")));
    emit w->KaraokeConventionMnu->menu()->aboutToShow();
    w->SoftKaraokeMnu->trigger();
    QCOMPARE(timedlyrics::SongConvention(w->SongEngine), timedlyrics::TConvention::Soft);
    // The same lists before and after mean no view lost a word or moved one to another line.
    QCOMPARE(seen(), before);
  }

  void shiftTimingMovesFromTheSelectedSyllable() {
    auto w = Open(true);
    w->Pages->setCurrentWidget(w->KarTab);
    TKaraokePage& page = *w->KaraokePage;
    QVERIFY(page.ShiftTimingBtn->isVisible());
    // Index 2 is the third syllable, "mi ".
    page.CurrentLyric = 2;  // "mi"
    QString shownFrom;
    w->RunShiftTimingDlg = [&shownFrom](TShiftTimingDlg& d) {
      shownFrom = d.FromLbl->text();
      d.ShiftAmountSpn->setValue(250);
      // The shift comes out as 240 ticks, which is 250 ms at 960 ticks a second.
      d.ShiftUnitCmb->setCurrentIndex(0);
      return true;
    };
    QTest::mouseClick(page.ShiftTimingBtn, Qt::LeftButton);
    QVERIFY2(shownFrom.contains(QStringLiteral("\"mi \"")), qPrintable(shownFrom));
    // Only "mi" and the syllable after it move by 240 ticks; "do" and "re" stay put.
    QCOMPARE(SyllablesOf(w->SongEngine), (QStringList{"do @960", "re|@1440", "mi @2160", "fa|@2640"}));
    w->HistoryUndoMnu->trigger();
    QCOMPARE(SyllablesOf(w->SongEngine), (QStringList{"do @960", "re|@1440", "mi @1920", "fa|@2400"}));
  }

  // SOLFEX_SHOTS=folder: pictures of the menus and dialogs over a karaoke
  // song of SOLFEX_CORPUS.
  void pictures() {
    const QString shots = qEnvironmentVariable("SOLFEX_SHOTS");
    // Without a folder the test is skipped, so an ordinary run saves no pictures.
    if (shots.isEmpty()) QSKIP("set SOLFEX_SHOTS to a folder to save pictures of the menus and dialogs");
    const QString song = qEnvironmentVariable("SOLFEX_CORPUS") + "/dmidiplayer-examples/examples/twinkle.kar";
    auto w = std::make_unique<TMainWindow>();
    AnswerBoxes(*w, QMessageBox::Yes);
    w->SendMidi = [](const std::vector<uint8_t>&) {};
    w->resize(1100, 760);
    w->show();
    QVERIFY(w->OpenFile(song));
    auto menuShot = [&](QMenu* menu, const QString& name) {
      menu->popup(w->mapToGlobal(QPoint(10, 30)));
      // The wait gives the menu time to paint before it is grabbed.
      QTest::qWait(150);
      QVERIFY(menu->grab().save(shots + "/" + name));
      menu->hide();
    };
    menuShot(w->PlikMnu->menu(), QStringLiteral("file_menu.png"));
    QMenu* conv = w->KaraokeConventionMnu->menu();
    // The convention menu's checks are set before the Tools menu that holds it is shot.
    emit conv->aboutToShow();
    menuShot(w->NarzedziaMnu->menu(), QStringLiteral("tools_menu.png"));
    menuShot(conv, QStringLiteral("convention_menu.png"));
    // The import dialog is made directly, with the window's message lookup, so it can be shown
    // filled in without importing anything.
    TImportLyricsDlg import([&](int n) { return w->Msg(n); }, dir_.path(), w.get());
    import.PlikEdit->setText(dir_.filePath("twinkle.lrc"));
    import.SnapChk->setChecked(true);
    import.show();
    QTest::qWait(100);
    QVERIFY(import.grab().save(shots + "/import_dialog.png"));
    w->Pages->setCurrentWidget(w->KarTab);
    w->KaraokePage->CurrentLyric = 7;
    w->RunShiftTimingDlg = [&](TShiftTimingDlg& d) {
      d.ShiftAmountSpn->setValue(-120);
      d.show();
      QTest::qWait(100);
      // Wrapped for the same reason as in Open: the hook returns bool, and QVERIFY needs a
      // function returning void.
      [&] { QVERIFY(d.grab().save(shots + "/shift_dialog.png")); }();
      // Returning false cancels the shift, so the song stays as it was for the last picture.
      return false;
    };
    QTest::mouseClick(w->KaraokePage->ShiftTimingBtn, Qt::LeftButton);
    QTest::qWait(100);
    QVERIFY(w->grab().save(shots + "/karaoke_page.png"));
  }
};

QTEST_MAIN(TimedLyricsTest)
#include "TimedLyricsTest.moc"
