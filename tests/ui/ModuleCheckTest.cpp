// Tools > Check for module as a user meets it: the findings for the chosen
// model, Fix all as one undo step that leaves the song clean, Undo bringing
// the song back, Fix of one finding as its own step with the next finding
// selected after it; and the voices of a chosen .ins file named in the event list and
// the voice selection.
#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QSettings>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QtTest>
#include <memory>

#include "EventListPage.h"
#include "EventListModel.h"
#include "MainWindow.h"
#include "ModuleCheckDlg.h"
#include "gs/InstrumentDef.h"
#include "NoteDetailWindows.h"
#include "SongBuilder.h"
#include "WindowHarness.h"

namespace {
const std::vector<int32_t> kGsReset = {0x41, 0x10, 0x42, 0x12, 0x40, 0x00, 0x7F, 0x00, 0x41, 0xF7};

// With SOLFEX_SHOTS set, a picture of the window in that folder, to look at.
void Shot(QWidget& w, const char* name) {
  const QString dir = qEnvironmentVariable("SOLFEX_SHOTS");
  if (!dir.isEmpty()) w.grab().save(dir + '/' + QLatin1String(name) + QStringLiteral(".png"));
}

TMidiBytes Bytes(TSongEngine& song) {
  TMidiBytes file;
  song.EncodeSmfFile(file);
  return file;
}
}  // namespace

class ModuleCheckTest : public QObject {
  Q_OBJECT
 private:
  QTemporaryDir dir_;

  // A note right after a GS reset; bank 24 of program 3, which the SC-55 lacks.
  static SongBuilder Song() {
    SongBuilder b;
    b.tempo(0, 500000).timeSig(0, 4, 2).sysex(0, kGsReset).cc(0, 0, 24, 0).program(0, 2, 0).note(10, 60, 100, 400, 0);
    return b.end(1920 * 2);
  }

 private slots:
  void initTestCase() {
    QVERIFY(StartWindowTests(dir_));
    ResetSettings();
  }

  void findingsFixAndUndo() {
    auto w = NewWindow(QMessageBox::Yes);
    w->resize(1100, 760);
    w->show();
    QVERIFY(OpenSong(*w, dir_, Song().smf0(), "module.mid"));
    QVERIFY(w->CheckModuleMnu);
    QVERIFY(w->NarzedziaMnu->menu()->actions().contains(w->CheckModuleMnu));
    QCOMPARE(w->CheckModuleMnu->text(), QStringLiteral("Check for module"));
    w->CheckModuleMnu->trigger();
    TModuleCheckDlg& d = *w->ModuleCheckDlg;
    QVERIFY(d.isVisible());
    d.ModelCmb->setCurrentIndex(d.ModelCmb->findText(QStringLiteral("SC-55")));
    QCOMPARE(d.Report().Count(module::TKind::ResetGap), 1);
    QCOMPARE(d.Report().Count(module::TKind::MissingVoice), 1);
    QCOMPARE(d.FindingsGrid->rowCount(), 2);
    QCOMPARE(d.FindingsGrid->item(0, 0)->text(), QStringLiteral("001-01"));
    QCOMPARE(d.FindingsGrid->item(0, 1)->text(), QStringLiteral("error"));
    QCOMPARE(d.FindingsGrid->item(0, 2)->text(), QStringLiteral("reset-gap"));
    Shot(d, "module-check-sc55");
    QCOMPARE(d.FindingsGrid->item(1, 4)->text(),
             QStringLiteral("Bank 24/0 program 3 is not on the SC-55; it plays the capital tone Piano 3 (bank 0)"));

    const TMidiBytes before = Bytes(w->SongEngine);
    const size_t steps = w->Session.History().Steps();
    QTest::mouseClick(d.FixAllBtn, Qt::LeftButton);
    QCOMPARE(w->Session.History().Steps(), steps + 1);
    QVERIFY(d.LastFix().BarAdded);
    QCOMPARE(d.LastFix().Revoiced, 1);
    QCOMPARE(d.FindingsGrid->rowCount(), 0);
    QCOMPARE(d.StatusLbl->text(), QStringLiteral("fixed: 2 set-up messages spread, 1 voices replaced; "
                                                 "one empty bar added in front: the song starts a bar later"));
    Shot(d, "module-check-fixed");
    QCOMPARE(w->HistoryUndoMnu->text(), QStringLiteral("Undo Check for module"));
    w->HistoryUndoMnu->trigger();
    QCOMPARE(Bytes(w->SongEngine), before);
    QCOMPARE(d.FindingsGrid->rowCount(), 2);

    // Another model: the SC-88Pro's map is partial, so the bank is only a note.
    d.ModelCmb->setCurrentIndex(d.ModelCmb->findText(QStringLiteral("SC-88Pro")));
    QCOMPARE(d.Report().Count(module::TKind::MissingVoice), 1);
    QCOMPARE(d.FindingsGrid->item(1, 1)->text(), QStringLiteral("note"));
    d.FindingsGrid->setCurrentCell(1, 0);
    QVERIFY(!d.FixBtn->isEnabled());  // a partial map's missing voice is left
  }

  void fixOneFindingAtATime() {
    auto w = NewWindow(QMessageBox::Yes);
    w->resize(1100, 760);
    w->show();
    QVERIFY(OpenSong(*w, dir_, Song().smf0(), "module-one.mid"));
    w->CheckModuleMnu->trigger();
    TModuleCheckDlg& d = *w->ModuleCheckDlg;
    d.ModelCmb->setCurrentIndex(d.ModelCmb->findText(QStringLiteral("SC-55")));
    QCOMPARE(d.FindingsGrid->rowCount(), 2);
    QVERIFY(!d.FixBtn->isEnabled());  // nothing selected yet
    QVERIFY(d.FixAllBtn->isEnabled());

    const TMidiBytes before = Bytes(w->SongEngine);
    const size_t steps = w->Session.History().Steps();
    d.FindingsGrid->setCurrentCell(0, 0);
    QVERIFY(d.FixBtn->isEnabled());
    QTest::mouseClick(d.FixBtn, Qt::LeftButton);
    // The reset's gap alone: its own step; the missing voice stays, now selected.
    QCOMPARE(w->Session.History().Steps(), steps + 1);
    QCOMPARE(w->HistoryUndoMnu->text(), QStringLiteral("Undo Fix: module finding"));
    QCOMPARE(d.LastFix().Revoiced, 0);
    QCOMPARE(d.FindingsGrid->rowCount(), 1);
    QCOMPARE(d.FindingsGrid->SelectedRow(), 0);
    QCOMPARE(d.FindingsGrid->item(0, 2)->text(), QStringLiteral("missing-voice"));
    QVERIFY(d.FixBtn->isEnabled());
    Shot(d, "module-check-one-fixed");

    QTest::mouseClick(d.FixBtn, Qt::LeftButton);
    QCOMPARE(w->Session.History().Steps(), steps + 2);
    QCOMPARE(d.LastFix().Revoiced, 1);
    QCOMPARE(d.FindingsGrid->rowCount(), 0);
    QVERIFY(!d.FixBtn->isEnabled());
    QVERIFY(!d.FixAllBtn->isEnabled());

    // Each fix undone on its own.
    w->HistoryUndoMnu->trigger();
    QCOMPARE(d.FindingsGrid->rowCount(), 1);
    w->HistoryUndoMnu->trigger();
    QCOMPARE(d.FindingsGrid->rowCount(), 2);
    QCOMPARE(Bytes(w->SongEngine), before);
  }

  void namesFromAnInsFile() {
    // A Cakewalk file of the user's: CP1252, CRLF, a variation bank, a drum kit.
    const QByteArray ins =
        ".Patch Names\r\n[Cap]\r\n0=Grand Caf\xE9\r\n1=Bright\r\n[Var 8]\r\n0=Wide Grand\r\n[Kits]\r\n0=My Kit\r\n"
        ".Note Names\r\n[Kit Keys]\r\n36=Big Kick\r\n"
        ".Instrument Definitions\r\n[Mine]\r\nPatch[0]=Cap\r\nPatch[1024]=Var 8\r\n"
        "[My Drums]\r\nPatch[0]=Kits\r\nKey[0,0]=Kit Keys\r\nDrum[0,0]=1\r\n";
    const QString path = WriteFile(dir_, QStringLiteral("user.ins"), ins);
    {
      QSettings s(QStringLiteral("Brannik"), QStringLiteral("Solfex GS"));
      s.setValue("InstrumentDef", path + QStringLiteral("#Mine"));
      s.sync();
    }
    TMainWindow w;
    AnswerBoxes(w, QMessageBox::Ok);
    QVERIFY(w.InstrumentDef && w.InstrumentDef->IsValid());
    SongBuilder b;
    b.cc(0, 0, 8, 0).program(0, 0, 0).cc(480, 0, 0, 0).program(480, 1, 0).note(960, 60, 90, 100, 0);
    b.build(w.SongEngine);
    w.EventPage->RebuildList();
    TEventListModel& m = *w.EventPage->EventModel;
    QCOMPARE(m.index(m.RowOf(1), 4).data().toString(), QStringLiteral("Wide Grand [1]"));
    QCOMPARE(m.index(m.RowOf(3), 4).data().toString(), QStringLiteral("Bright [2]"));
    w.resize(1000, 500);
    w.show();
    Shot(w, "event-list-ins-names");

    w.EventPage->SelectEvent(1);
    emit w.EdycjaMnu->menu()->aboutToShow();
    QVERIFY(w.NoteDetails->ChoseVoiceMnu->isEnabled());
    QStringList programs, banks;
    WhenModal([&](QDialog* d) {
      auto* first = d->findChild<QComboBox*>("PGCmb");
      auto* second = d->findChild<QComboBox*>("MSBLSBCmb");
      for (int k = 0; k < first->count(); ++k) programs << first->itemText(k);
      for (int k = 0; k < second->count(); ++k) banks << second->itemText(k);
      Shot(*d, "voice-selection-ins-names");
    });
    w.NoteDetails->ChoseVoiceMnu->trigger();
    QVERIFY(programs.contains(QStringLiteral("[1] Grand Caf\u00E9")));
    QVERIFY(banks.contains(QStringLiteral("[8, 0] Wide Grand")));

    // The other instrument of the file: its kit names the drum keys.
    {
      QSettings s(QStringLiteral("Brannik"), QStringLiteral("Solfex GS"));
      s.setValue("InstrumentDef", path + QStringLiteral("#My Drums"));
      s.sync();
    }
    TMainWindow drums;
    AnswerBoxes(drums, QMessageBox::Ok);
    QCOMPARE(QString::fromStdString(drums.InstrumentDef->DrumSetName(0, 0)), QStringLiteral("My Kit"));
    QCOMPARE(QString::fromStdString(drums.DrumKeys->InstrumentName(drums.InstrumentDef->DrumKeyMap(0, 0), 36, "?")),
             QStringLiteral("Big Kick"));
    ResetSettings();
  }
};

QTEST_MAIN(ModuleCheckTest)
#include "ModuleCheckTest.moc"
