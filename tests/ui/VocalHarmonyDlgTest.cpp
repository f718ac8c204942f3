// The vocal harmony creator driven through its controls.
#include <QAction>
#include <QComboBox>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSettings>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QToolButton>
#include <QtTest>
#include <memory>

#include "MainWindow.h"
#include "NoteView.h"
#include "SongBuilder.h"
#include "WindowHarness.h"
#include "VocalHarmonyDlg.h"

class VocalHarmonyDlgTest : public QObject {
  Q_OBJECT
 private:
  QTemporaryDir dir_;
  // Texts the harmony window passes to its Tell hook, emptied before each test.
  QStringList told_;

  // Opens the song and routes the window's messages into told_ instead of showing them.
  std::unique_ptr<TMainWindow> WindowWith(const SongBuilder& song) {
    auto w = NewWindow();
    OpenSong(*w, dir_, song.smf0());
    w->VocalHarmonyDlg->Tell = [this](const QString& text) { told_ << text; };
    return w;
  }
  // Melody on channel 1 (two notes that continue each other, a modulation
  // wheel move); C then F major on channel 3 for four beats each.
  static SongBuilder Song() {
    SongBuilder b;
    // Two 480-tick notes on key 72 in channel index 0, the second starting where the first ends,
    // and a modulation controller at tick 100.
    b.note(0, 72, 100, 480).note(480, 72, 100, 480).cc(100, 1, 50);
    for (int beat = 0; beat < 8; ++beat)
      for (int key : beat < 4 ? std::vector<int>{60, 64, 67} : std::vector<int>{65, 69, 72})
        b.note(beat * 480, key, 90, 470, 2);
    return b;
  }
  // Counts the song's notes on a channel by its zero-based index.
  static int NotesOn(const TMainWindow& w, int channel) {
    int n = 0;
    for (const NoteSpan& s : NotesOf(w.SongEngine)) n += s.Channel == channel;
    return n;
  }

 private slots:
  void initTestCase() {
    QVERIFY(StartWindowTests(dir_));
    ResetSettings();
  }
  void init() { told_.clear(); }

  void menuOnlyWithASong() {
    // A window with no song keeps the harmony menu disabled.
    TMainWindow empty;
    QVERIFY(!empty.VocalMgrMnu->isEnabled());
    auto w = WindowWith(Song());
    QVERIFY(w->VocalMgrMnu->isEnabled());
  }

  void thresholdFollowsNoteValueAndMultiplier() {
    auto w = WindowWith(Song());
    TVocalHarmonyDlg& d = *w->VocalHarmonyDlg;
    d.Prepare(0);
    QCOMPARE(d.PauzaImg->toolTip(), QStringLiteral("Tick: 960"));
    // Typing in the edit sets the spin box, and multiplier 5 with note value 1 moves the threshold
    // from 960 to 600 ticks.
    d.MnoznikEdit->setText(QStringLiteral("5"));
    QCOMPARE(d.MnozUpDn->value(), 5);
    d.PauzaUpDn->setValue(1);
    QCOMPARE(d.PauzaImg->toolTip(), QStringLiteral("Tick: 600"));
  }

  void melodyCleanUpAndUndo() {
    auto w = WindowWith(Song());
    TVocalHarmonyDlg& d = *w->VocalHarmonyDlg;
    d.Prepare(0);
    QCOMPARE(d.IleNutLbl->text(), QStringLiteral("2"));
    QCOMPARE(d.CCmodLbl->text(), w->Msg(508));
    QVERIFY(d.WykCCusunBtn->isEnabled());
    const TEventList opened = w->SongEngine.SongEvents;
    // Joining the two continuing melody notes leaves a single note, and the count label follows
    // it.
    d.WykLaczenBtn->click();
    QCOMPARE(NotesOn(*w, 0), 1);
    QCOMPARE(d.IleNutLbl->text(), QStringLiteral("1"));
    QVERIFY(d.CofnijBtn->isEnabled());
    // Removing the modulation changes the label from message 508 to 509 and disables the button.
    d.WykCCusunBtn->click();
    QCOMPARE(d.CCmodLbl->text(), w->Msg(509));
    QVERIFY(!d.WykCCusunBtn->isEnabled());
    d.CofnijBtn->click();  // one level: back to before the last command
    // Undo restores the modulation but keeps the joined note, so the events still differ from the
    // song as it was opened.
    QCOMPARE(NotesOn(*w, 0), 1);
    QCOMPARE(d.CCmodLbl->text(), w->Msg(508));
    QVERIFY(w->SongEngine.SongEvents != opened);
  }

  void chordsFromTheAccompanimentIntoAFreeChannel() {
    auto w = WindowWith(Song());
    TVocalHarmonyDlg& d = *w->VocalHarmonyDlg;
    d.Prepare(0);
    d.ChordalBtn->click();
    QVERIFY(d.ChordalGrp->isVisibleTo(&d));
    QCOMPARE(d.ZrodloAkdCmb->currentText(), QStringLiteral("Auto"));
    // In Auto the accompaniment gives two chords, C then F.
    QCOMPARE(d.IleAkdLbl->text(), QStringLiteral("2"));
    QVERIFY(d.ChBtn[2]->isEnabled());
    QVERIFY(!d.ChBtn[0]->isEnabled());  // the melody alone holds no chord
    // Channel 3 holds the accompaniment, so it is not offered as a free channel.
    QCOMPARE(d.WolneChanCmb->findText(QStringLiteral("Channel 3")), -1);
    QVERIFY(!d.WykAkordyBtn->isEnabled());
    d.WykAkordyBtn->click();  // nothing chosen: nothing happens
    QCOMPARE(NotesOn(*w, 4), 0);
    d.WolneChanCmb->setCurrentIndex(d.WolneChanCmb->findText(QStringLiteral("Channel 5")));
    // setCurrentIndex does not emit activated, so the signal is emitted by hand to enable the
    // write button.
    emit d.WolneChanCmb->activated(d.WolneChanCmb->currentIndex());
    QVERIFY(d.WykAkordyBtn->isEnabled());
    d.WykAkordyBtn->click();
    // Two chords of three notes each give six notes on channel index 4.
    QCOMPARE(NotesOn(*w, 4), 6);
    QCOMPARE(told_, QStringList{w->Msg(513)});
    // After the write the source moves to index 4, which still gives two chords.
    QCOMPARE(d.ZrodloAkdCmb->currentIndex(), 4);
    QCOMPARE(d.IleAkdLbl->text(), QStringLiteral("2"));
  }

  void chordNamesWithoutAnyWriteNothing() {
    auto w = WindowWith(Song());
    TVocalHarmonyDlg& d = *w->VocalHarmonyDlg;
    d.Prepare(0);
    d.ChordalBtn->click();
    // Index 17 is a source in which this song has no chord, so the count becomes 0.
    d.ZrodloAkdCmb->setCurrentIndex(17);
    QCOMPARE(d.IleAkdLbl->text(), QStringLiteral("0"));
    d.WolneChanCmb->setCurrentIndex(0);
    emit d.WolneChanCmb->activated(0);
    const TEventList before = w->SongEngine.SongEvents;
    d.WykAkordyBtn->click();
    // Even with a channel chosen, writing zero chords leaves the events unchanged and reports
    // nothing.
    QVERIFY(w->SongEngine.SongEvents == before);
    QVERIFY(told_.isEmpty());
  }
};

QTEST_MAIN(VocalHarmonyDlgTest)
#include "VocalHarmonyDlgTest.moc"
