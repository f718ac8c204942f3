// The main window as a user meets it: opening, dropping, the status bar, the
// channel filter, the search, languages and the stored window bounds.
#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QCloseEvent>
#include <QDropEvent>
#include <QFileInfo>
#include <QFile>
#include <QLabel>
#include <QMenu>
#include <QMessageBox>
#include <QMimeData>
#include <QSettings>
#include <QStandardPaths>
#include <QTabWidget>
#include <QTableView>
#include <QTemporaryDir>
#include <QToolButton>
#include <QUrl>
#include <QtTest>
#include <memory>

#include "WindowHarness.h"
#include "EventCells.h"
#include "EventListEditing.h"
#include "EventListModel.h"
#include "EventListPage.h"
#include "MainWindow.h"
#include "MessageIds.h"
#include "SongBuilder.h"

namespace {
// The title as the window manager shows it: "[*]" is "*" while there are
// unsaved changes, else nothing.
QString ShownTitle(const QWidget& w) {
  // Qt replaces the "[*]" placeholder only when it draws the title, so windowTitle() still
  // contains it; this rebuilds the text the user sees. For example, "Solfex GS : [*]title.mid"
  // becomes "Solfex GS : *title.mid" when the window is modified.
  QString t = w.windowTitle();
  return t.replace(QStringLiteral("[*]"), w.isWindowModified() ? QStringLiteral("*") : QString());
}

// Records every message box the window raises. Each box appends its text to texts and returns
// answer, so a test can read what was asked and decide the reply beforehand.
struct Boxes {
  QStringList texts;
  QMessageBox::StandardButton answer = QMessageBox::No;
};

// A song with channel 1 and channel 10 notes, SysEx, lyrics and meta events.
SongBuilder MixedSong() {
  SongBuilder b;
  b.text(0, 0x03, "Mixed")
      .sysex(0, {0x41, 0x10, 0x42, 0x12, 0x40, 0x00, 0x7F, 0x00, 0x41, 0xF7})
      .tempo(0, 500000)
      .program(0, 5, 0)
      .program(0, 0, 9)
      .note(0, 60, 100, 240, 0)
      .note(0, 36, 100, 120, 9)
      .lyric(240, "la")
      .note(480, 38, 90, 120, 9)
      .note(480, 62, 90, 240, 0);
  return b;
}
}  // namespace

class MainWindowTest : public QObject {
  Q_OBJECT
 private:
  QTemporaryDir dir_;
  QString Write(const QString& name, const std::vector<uint8_t>& bytes) { return WriteFile(dir_, name, bytes); }
  // The lambda captures boxes by reference, so the Boxes object must outlive the returned window.
  // Every test declares its Boxes before the window, which means it is destroyed after the window.
  std::unique_ptr<TMainWindow> NewWindow(Boxes& boxes) {
    auto w = ::NewWindow();
    AnswerBoxes(*w, [&boxes](const QString& text) {
      boxes.texts << text;
      return boxes.answer;
    });
    return w;
  }
  // Event statuses of the listed rows.
  static std::vector<int32_t> ListedStatuses(TMainWindow& w) {
    std::vector<int32_t> out;
    // RowEvents maps each listed row to an index in SongEvents, and element [1] of an event is its
    // status. The result is therefore the statuses in the order the grid shows them, with rows
    // hidden by a filter left out.
    for (int ev : w.EventPage->EventModel->RowEvents) out.push_back(w.SongEngine.SongEvents[static_cast<size_t>(ev)][1]);
    return out;
  }

 private slots:
  void initTestCase() {
    // StartWindowTests must succeed once, before any window is built; dir_ also holds every file
    // the tests write.
    QVERIFY(StartWindowTests(dir_));
  }
  // QtTest calls init before each test function, so every test starts right after ResetSettings.
  void init() { ResetSettings(); }

  void openingSetsTitleStatusAndList() {
    Boxes boxes;
    auto w = NewWindow(boxes);
    // Before any file is opened, the title has no song name and the file type panel has nothing
    // after its label.
    QCOMPARE(ShownTitle(*w), QStringLiteral("Solfex GS"));
    QCOMPARE(w->StatusPanels[0]->text(), QStringLiteral("File type:"));
    const QString path = Write("mixed.mid", MixedSong().smf0());
    QVERIFY(w->OpenFile(path));
    QCOMPARE(ShownTitle(*w), QStringLiteral("Solfex GS : mixed.mid"));
    QCOMPARE(w->EventPage->EventModel->ListedCount(), static_cast<int>(w->SongEngine.SongEvents.size()));
    // Panel 3 shows the last line of the engine's report, not the whole report.
    QCOMPARE(w->StatusPanels[3]->text(), QString::fromStdString(w->SongEngine.Report.back()));
    // The grid shows the texts of the event list columns.
    const QModelIndex name = w->EventPage->EventModel->index(w->EventPage->EventModel->RowOf(1), 3);
    QCOMPARE(name.data().toString(), QStringLiteral("GS Reset"));
    QVERIFY(boxes.texts.isEmpty());
  }

  // Each row gives the kind of file to build, the texts expected in panels 0 and 1, and whether
  // the karaoke tab is visible.
  void statusBarPanels_data() {
    QTest::addColumn<bool>("style");
    QTest::addColumn<QString>("type");
    QTest::addColumn<QString>("tracks");
    QTest::addColumn<bool>("karaokeTab");
    QTest::newRow("format 1 song") << false << "File type: SMF1" << "Tracks count: 2" << true;
    QTest::newRow("style") << true << "File type: SFF" << "Tracks count: 1" << false;
  }
  void statusBarPanels() {
    QFETCH(bool, style);
    QFETCH(QString, type);
    QFETCH(QString, tracks);
    QFETCH(bool, karaokeTab);
    std::vector<uint8_t> file;
    // The style case is one format-0 track with a marker, plus an added "CASM" chunk; it is
    // written with a .sty name. The other case is a format-1 file with two tracks: tempo in the
    // first, one note in the second.
    if (style) {
      SongBuilder song;
      song.marker(0, "Main A").note(0, 60, 100, 480);
      file = SongBuilder::File({SongBuilder::Track(song.events())}, 0);
      SongBuilder::Chunk(file, "CASM", {'C', 'S', 'E', 'G', 0, 0, 0, 0});
    } else {
      SongBuilder a, b;
      a.tempo(0, 500000);
      b.note(0, 60, 100, 480);
      file = SongBuilder::File({SongBuilder::Track(a.events()), SongBuilder::Track(b.events())}, 1);
    }
    Boxes boxes;
    auto w = NewWindow(boxes);
    w->OpenFile(Write(style ? "s.sty" : "f1.mid", file));
    QCOMPARE(w->StatusPanels[0]->text(), type);
    QCOMPARE(w->StatusPanels[1]->text(), tracks);
    QCOMPARE(w->StatusPanels[2]->text(), QStringLiteral("PPQN: 480"));
    QCOMPARE(w->Pages->isTabVisible(w->Pages->indexOf(w->KarTab)), karaokeTab);
    // Saved, the song is the file written: one track of format 0.
    const QString target = dir_.filePath(style ? "saved.sty" : "saved.mid");
    w->AskSaveTarget = [&] { return target; };
    // Saving writes a single format-0 track. The two panels then show SMF0 and one track for the
    // format-1 song, while the style file still reads as SFF.
    QVERIFY(w->Save());
    QCOMPARE(w->StatusPanels[0]->text(), style ? QStringLiteral("File type: SFF") : QStringLiteral("File type: SMF0"));
    QCOMPARE(w->StatusPanels[1]->text(), QStringLiteral("Tracks count: 1"));
  }

  void droppingTwoFilesOpensNothing() {
    Boxes boxes;
    auto w = NewWindow(boxes);
    const QString first = Write("first.mid", MixedSong().smf0());
    QVERIFY(w->OpenFile(first));
    QMimeData mime;
    mime.setUrls({QUrl::fromLocalFile(Write("a.mid", SongBuilder().note(0, 60, 1, 1).smf0())),
                  QUrl::fromLocalFile(Write("b.mid", SongBuilder().note(0, 61, 1, 1).smf0()))});
    // The drop goes straight to event(), with no drag-enter first. The cast to QObject* is needed
    // because QObject::event is public while QWidget's override is protected; the call still
    // reaches the window's own handler.
    QDropEvent drop(QPointF(10, 10), Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
    static_cast<QObject*>(w.get())->event(&drop);
    // Two URLs produce exactly one box with message 955, and the file opened before the drop stays
    // loaded.
    QCOMPARE(boxes.texts, QStringList{w->Msg(955)});
    QCOMPARE(w->Msg(955), QStringLiteral("You can open only one file!"));
    QCOMPARE(w->SongEngine.FileName, std::string("first.mid"));
  }

  void droppingOneFileOpensIt() {
    Boxes boxes;
    auto w = NewWindow(boxes);
    QMimeData mime;
    mime.setUrls({QUrl::fromLocalFile(Write("one.mid", MixedSong().smf0()))});
    QDropEvent drop(QPointF(10, 10), Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
    static_cast<QObject*>(w.get())->event(&drop);
    QCOMPARE(w->SongEngine.FileName, std::string("one.mid"));
    QVERIFY(boxes.texts.isEmpty());
  }

  void channelFilterKeepsSysExAndMeta() {
    Boxes boxes;
    auto w = NewWindow(boxes);
    w->OpenFile(Write("filter.mid", MixedSong().smf0()));
    // Ch[9] is the box for channel 10; ChannelOf gives 9 for that channel, as the assertion
    // message below says.
    w->EventPage->Ch[9]->setChecked(false);
    const std::vector<int32_t> listed = ListedStatuses(*w);
    int ch1 = 0, sysex = 0, meta = 0;
    for (int32_t s : listed) {
      QVERIFY2(!cell::IsChannelStatus(s) || cell::ChannelOf(s) != 9, "channel 10 message still listed");
      ch1 += cell::IsChannelStatus(s) && cell::ChannelOf(s) == 0;
      sysex += s == status::SysEx;
      meta += s >= status::Meta;
    }
    // The five channel-1 rows come from one program change and two notes on channel 0. The second
    // program change and both drum notes are on channel index 9, so they are hidden.
    QCOMPARE(ch1, 5);
    QCOMPARE(sysex, 1);
    QCOMPARE(meta, 4);  // name, tempo, lyric, End of Track
    QCOMPARE(listed.back(), status::EndOfTrack);
    // AllBtn brings the list back to every event in the song.
    w->EventPage->AllBtn->click();
    QCOMPARE(w->EventPage->EventModel->ListedCount(), static_cast<int>(w->SongEngine.SongEvents.size()));
  }

  void reverseButtonLeavesOnlySysExAndMeta() {
    Boxes boxes;
    auto w = NewWindow(boxes);
    w->OpenFile(Write("rev.mid", MixedSong().smf0()));
    // RevBtn inverts each channel box. Since all boxes start checked, all become unchecked, and
    // only the events that carry no channel remain, in song order. A second click checks them all
    // again.
    w->EventPage->RevBtn->click();
    for (QCheckBox* box : w->EventPage->Ch) QVERIFY(!box->isChecked());
    QCOMPARE(ListedStatuses(*w), (std::vector<int32_t>{0xFF03, 0xF0, 0xFF51, 0xFF05, 0xFF2F}));
    w->EventPage->RevBtn->click();
    QCOMPARE(w->EventPage->EventModel->ListedCount(), static_cast<int>(w->SongEngine.SongEvents.size()));
  }

  void searchFromLastRowFindsNothing() {
    Boxes boxes;
    auto w = NewWindow(boxes);
    w->OpenFile(Write("find.mid", MixedSong().smf0()));
    // The search type is picked by its combo text. With nothing selected, Find lands on the lyric.
    w->EventPage->TypCmb->setCurrentIndex(w->EventPage->TypCmb->findText("Lyric"));
    w->EventPage->FindBtn->click();
    const int found = w->EventPage->SelectedEvent();
    QVERIFY(found >= 0);
    QCOMPARE(w->SongEngine.SongEvents[static_cast<size_t>(found)][1], status::Lyric);
    QVERIFY(boxes.texts.isEmpty());
    // With the last event selected there is nothing later to find. Find shows one box, and the
    // selection stays on the last event.
    w->EventPage->SelectEvent(w->SongEngine.LastIndex());
    w->EventPage->FindBtn->click();
    QCOMPARE(boxes.texts, QStringList{QStringLiteral("Event not found.")});
    QCOMPARE(w->EventPage->SelectedEvent(), w->SongEngine.LastIndex());
  }

  // Unsaved changes show in the title ("*" before the song's name), not
  // after opening, and leave with the save; Save as (Ctrl+Shift+S) writes the
  // song under a new name that the title follows.
  void theTitleMarksUnsavedChangesAndSaveAsRenames() {
    Boxes boxes;
    auto w = NewWindow(boxes);
    QVERIFY(w->OpenFile(Write("title.mid", MixedSong().smf0())));
    QVERIFY(!w->isWindowModified());
    QCOMPARE(w->windowTitle(), QStringLiteral("Solfex GS : [*]title.mid"));
    // The edit inserts a channel-0 controller event with data {7, 90} at index 0. The lambda
    // reports success when InsertEventAt returns an index of zero or more, and EditUndo::Snapshot
    // is the undo mode passed with it.
    QVERIFY(w->Session.ChangeStructure(
        [](TSongEngine& s) { return s.InsertEventAt(0, true, cell::StatusOf(cell::Kind::Controller, 0), {7, 90}) >= 0; },
        EditUndo::Snapshot));
    QVERIFY(w->isWindowModified());
    QCOMPARE(ShownTitle(*w), QStringLiteral("Solfex GS : *title.mid"));
    QCOMPARE(w->SaveAsMnu->shortcut(), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S));
    QCOMPARE(w->SaveAsMnu->text(), QStringLiteral("Save as..."));
    const QString target = dir_.filePath("renamed.mid");
    w->AskSaveTarget = [&] { return target; };
    // AskSaveTarget is replaced so that Save as writes to target without a dialog; the title then
    // drops the "*" and shows the new name.
    w->SaveAsMnu->trigger();
    QVERIFY(QFile::exists(target));
    QVERIFY(!w->isWindowModified());
    QCOMPARE(ShownTitle(*w), QStringLiteral("Solfex GS : renamed.mid"));
    QVERIFY(boxes.texts.isEmpty());
  }

  // File shows one entry for exporting lyrics (it writes LRC too); the
  // language is chosen under Settings.
  void theMenusHoldEachCommandOnce() {
    Boxes boxes;
    auto w = NewWindow(boxes);
    int exports = 0;
    // Only visible actions whose text starts with "Export lyrics" are counted, so hidden
    // duplicates do not fail the check.
    for (QAction* a : w->PlikMnu->menu()->actions())
      if (a->isVisible() && a->text().startsWith(QStringLiteral("Export lyrics"))) ++exports;
    QCOMPARE(exports, 1);
    // LanguageMnu must sit under UstawieniaMnu and not under PomocMnu.
    QVERIFY(w->UstawieniaMnu->menu()->actions().contains(w->LanguageMnu));
    QVERIFY(!w->PomocMnu->menu()->actions().contains(w->LanguageMnu));
    QVERIFY(w->LanguageMnu->menu()->actions().contains(w->DeutschMnu));
    QCOMPARE(w->LanguageMnu->text(), QStringLiteral("Language"));
    QCOMPARE(w->PlayPauseMnu->shortcut(), QKeySequence(Qt::Key_Space));
  }

  void languageChangeWaitsForNextStart() {
    Boxes boxes;
    {
      auto w = NewWindow(boxes);
      QCOMPARE(w->PlikMnu->text(), QStringLiteral("File"));
      // Choosing German checks its item, unchecks English and shows one box that contains "neu
      // starten". The menus of the running window keep their English texts.
      w->DeutschMnu->trigger();
      QVERIFY(w->DeutschMnu->isChecked());
      QVERIFY(!w->EnglishMnu->isChecked());
      QCOMPARE(boxes.texts.size(), 1);
      QVERIFY(boxes.texts[0].contains(QStringLiteral("neu starten")));
      QCOMPARE(w->PlikMnu->text(), QStringLiteral("File"));
    }
    // The block above destroys the first window before this one is built. The new window reads the
    // stored choice: LanguageBase is 4000 and the menus are in German.
    auto again = NewWindow(boxes);
    QCOMPARE(again->LanguageBase, 4000);
    QCOMPARE(again->PlikMnu->text(), QStringLiteral("Datei"));
    QVERIFY(again->DeutschMnu->isChecked());
  }

  // In every language the status panels hold their whole text, and Qt's
  // own buttons speak the language of the window.
  void languagesFitTheStatusBarAndQtSpeaksThem() {
    struct Case {
      int language;
      const char* tracks;
      const char* cancel;  // Qt's own Cancel button
    } cases[] = {{4000, "Anzahl der Spuren: 1", "Abbrechen"},
                 {5000, "Aantal sporen: 1", "Annuleren"},
                 {1000, "Liczba ścieżek: 1", "Anuluj"},
                 {2000, "Tracks count: 1", "Cancel"}};
    const QString path = Write("fit.mid", SongBuilder().note(0, 60, 100, 480).smf0());
    for (const Case& c : cases) {
      {
        // The language id is written directly under JezykID. The QSettings object goes out of
        // scope before the window is built, and its destructor writes the value out so the window
        // reads it.
        QSettings s(QStringLiteral("Brannik"), QStringLiteral("Solfex GS"));
        s.setValue("JezykID", c.language);
      }
      Boxes boxes;
      auto w = NewWindow(boxes);
      QVERIFY(w->OpenFile(path));
      QCOMPARE(w->StatusPanels[1]->text(), QString::fromUtf8(c.tracks));
      // Only panels 0 to 2 must fit their text; panel 3 is left out.
      for (int i = 0; i < 3; ++i) {
        QLabel* l = w->StatusPanels[static_cast<size_t>(i)];
        QVERIFY2(l->fontMetrics().horizontalAdvance(l->text()) <= l->contentsRect().width(),
                 qPrintable(l->text()));
      }
      QMessageBox box(QMessageBox::Question, QString(), QString(), QMessageBox::Yes | QMessageBox::Cancel);
      // The window must have installed Qt's translations for the chosen language. The '&' mnemonic
      // is removed before comparing, so "&Abbrechen" matches "Abbrechen".
      QCOMPARE(box.button(QMessageBox::Cancel)->text().remove('&'), QString::fromUtf8(c.cancel));
    }
  }

  void boundsNotWrittenWhileMaximized() {
    Boxes boxes;
    {
      auto w = NewWindow(boxes);
      // ShowAsSaved is called, then the window is resized. When the window is destroyed at the end
      // of the block, the stored Width and Height are 900 and 700.
      w->ShowAsSaved();
      w->resize(900, 700);
      QVERIFY(QTest::qWaitForWindowExposed(w.get()));
    }
    QSettings s(QStringLiteral("Brannik"), QStringLiteral("Solfex GS"));
    QCOMPARE(s.value("Width").toInt(), 900);
    QCOMPARE(s.value("Height").toInt(), 700);
    {
      auto w = NewWindow(boxes);
      w->ShowAsSaved();
      // A maximized window that closes keeps the earlier 900x700 bounds and records only Stan = 2.
      w->showMaximized();
      QVERIFY(w->isMaximized());
    }
    // s was created before the second window wrote its values; sync() reloads them from storage so
    // the checks below see them.
    s.sync();
    QCOMPARE(s.value("Width").toInt(), 900);
    QCOMPARE(s.value("Height").toInt(), 700);
    QCOMPARE(s.value("Stan").toInt(), 2);
    auto restored = NewWindow(boxes);
    // The third window starts from the stored values: width 900 and start state Maximized.
    QCOMPARE(restored->Settings.Width, 900);
    QCOMPARE(restored->Settings.StartState, TSettings::WindowState::Maximized);
  }

  // The validation switches live once in the settings: what is stored comes
  // back at the next start and reaches the engine; a controller table of
  // another length is not ours and leaves the default one.
  void validationSwitchesComeBackAndReachTheEngine() {
    Boxes boxes;
    {
      QSettings s(QStringLiteral("Brannik"), QStringLiteral("Solfex GS"));
      s.setValue("mCopyr", true);
      // A controller table of 127 bytes, all 1 except entry 7, has the length the window accepts.
      QByteArray cc(127, 1);
      cc[7] = 0;
      s.setValue("bCC", cc);
    }
    {
      auto w = NewWindow(boxes);
      QVERIFY(w->Settings.Validation.mCopyr);
      // The stored switches reach the engine unchanged: Options equals Validation, so entry 7 is
      // off and entry 1 is on.
      QCOMPARE(w->SongEngine.Options, w->Settings.Validation);
      QVERIFY(!w->SongEngine.Options.bCC[7]);
      QVERIFY(w->SongEngine.Options.bCC[1]);
      // The switch is changed only in the window's Settings. The value read back below shows that
      // it was stored when the window was destroyed.
      w->Settings.Validation.bKorektaGT = false;
    }
    QSettings s(QStringLiteral("Brannik"), QStringLiteral("Solfex GS"));
    QCOMPARE(s.value("bKorektaGT").toBool(), false);
    QCOMPARE(s.value("mCopyr").toBool(), true);
    // A 12-byte table does not have the accepted length, so the next window falls back to
    // DefaultCC instead of reading it.
    s.setValue("bCC", QByteArray(12, 0));
    s.sync();
    auto again = NewWindow(boxes);
    QVERIFY(!again->Settings.Validation.bKorektaGT);
    QCOMPARE(again->Settings.Validation.bCC, TValidationOptions::DefaultCC());
  }

  void saveQuestionCancelKeepsSong() {
    Boxes boxes;
    auto w = NewWindow(boxes);
    w->OpenFile(Write("keep.mid", MixedSong().smf0()));
    // Writing directly into SongEvents is enough to count as an unsaved change. Element [2] of
    // event 3, the first program change added, becomes 7.
    w->SongEngine.SongEvents[3][2] = 7;  // an edit: another program
    boxes.answer = QMessageBox::Cancel;
    // Answering Cancel to message 956 aborts the open: OpenFile returns false, and both the file
    // name and the edit survive.
    QVERIFY(!w->OpenFile(Write("other.mid", SongBuilder().note(0, 60, 1, 1).smf0())));
    QCOMPARE(boxes.texts, QStringList{w->Msg(956)});
    QCOMPARE(w->SongEngine.FileName, std::string("keep.mid"));
    QCOMPARE(w->SongEngine.SongEvents[3][2], 7);
  }

  void closingWithYesSavesAndStaysOpen() {
    Boxes boxes;
    auto w = NewWindow(boxes);
    w->OpenFile(Write("close.mid", MixedSong().smf0()));
    w->SongEngine.SongEvents[3][2] = 9;
    boxes.answer = QMessageBox::Yes;
    const QString target = dir_.filePath("saved-on-close.mid");
    // Answering Yes saves to this target without a dialog. The close event is left unaccepted, so
    // the window stays open after saving.
    w->AskSaveTarget = [&] { return target; };
    QCloseEvent close;
    static_cast<QObject*>(w.get())->event(&close);
    QVERIFY(!close.isAccepted());
    QCOMPARE(boxes.texts, QStringList{w->Msg(956)});
    QVERIFY(QFileInfo::exists(target));
    QVERIFY(!w->SongEngine.IsModified());
    // Nothing changed since: the next close goes without a question.
    QCloseEvent again;
    static_cast<QObject*>(w.get())->event(&again);
    QVERIFY(again.isAccepted());
    QCOMPARE(boxes.texts.size(), 1);
  }

  void reportFileHoldsTheReport() {
    Boxes boxes;
    auto w = NewWindow(boxes);
    w->OpenFile(Write("report.mid", MixedSong().smf0()));
    // ReportDir is moved into the temporary folder. OpenWithDesktop only records the path and
    // reports success, so nothing is opened for real.
    w->ReportDir = dir_.filePath("docs");
    QString opened;
    w->OpenWithDesktop = [&](const QString& path) {
      opened = path;
      return true;
    };
    // A click on panel 3 writes raportSX.txt into ReportDir and hands its path to OpenWithDesktop.
    QTest::mouseClick(w->StatusPanels[3], Qt::LeftButton);
    QCOMPARE(opened, QDir(dir_.filePath("docs")).filePath("raportSX.txt"));
    QFile f(opened);
    QVERIFY(f.open(QIODevice::ReadOnly | QIODevice::Text));
    // Empty parts are skipped, so a trailing newline does not add a line. The file must then hold
    // one line per entry of Report, ending with the same last line.
    const QStringList lines = QString::fromUtf8(f.readAll()).split('\n', Qt::SkipEmptyParts);
    QCOMPARE(lines.size(), static_cast<int>(w->SongEngine.Report.size()));
    QCOMPARE(lines.last(), QString::fromStdString(w->SongEngine.Report.back()));
  }

  void moveButtonsMoveTheSelectedEvent() {
    Boxes boxes;
    auto w = NewWindow(boxes);
    w->OpenFile(Write("move.mid", MixedSong().smf0()));
    // Finds the index of the first lyric event, or -1 when there is none. MixedSong puts it at
    // tick 240.
    const int lyric = [&] {
      for (int i = 0; i <= w->SongEngine.LastIndex(); ++i)
        if (w->SongEngine.SongEvents[static_cast<size_t>(i)][1] == status::Lyric) return i;
      return -1;
    }();
    QVERIFY(lyric > 0);
    w->EventPage->SelectEvent(lyric);
    // MoveBtns[5] is the button named Dn3Btn.
    QCOMPARE(w->EventPage->MoveBtns[5]->objectName(), QStringLiteral("Dn3Btn"));
    // Each click moves the event 100 ticks later: 240 + 3 × 100 = 540. That is after the two notes
    // at 480, so the event's index grows, and the selection follows it.
    for (int i = 0; i < 3; ++i) w->EventPage->MoveBtns[5]->click();  // 300 ticks later: past the notes at 480
    const int now = w->EventPage->SelectedEvent();
    QVERIFY(now > lyric);
    QCOMPARE(w->SongEngine.SongEvents[static_cast<size_t>(now)][1], status::Lyric);
    QCOMPARE(w->SongEngine.TickOf(now), int64_t{540});
    // MoveBtns[0] moves the event one tick earlier, from 540 to 539, and the selection stays on
    // it.
    w->EventPage->MoveBtns[0]->click();  // Up1Btn: one tick earlier
    QCOMPARE(w->SongEngine.TickOf(w->EventPage->SelectedEvent()), int64_t{539});
  }

  void firstStartTakesTheSystemLanguage() {
    struct Case {
      const char* locale;
      int base;
    } cases[] = {{"de_DE", 4000}, {"de_AT", 4000}, {"nl_NL", 5000}, {"pl_PL", 1000}, {"en_GB", 2000}, {"fr_FR", 2000}};
    for (const Case& c : cases) QCOMPARE(TSettings::LanguageFromLocaleName(QString::fromLatin1(c.locale)), c.base);
    QSettings s(QStringLiteral("Brannik"), QStringLiteral("Solfex GS"));
    // With storage cleared there is no JezykID, so the window takes LanguageFromSystem and starts
    // on the event tab.
    s.clear();
    s.sync();
    Boxes boxes;
    auto w = NewWindow(boxes);
    QCOMPARE(w->LanguageBase, TSettings::LanguageFromSystem());
    QCOMPARE(w->Pages->currentWidget(), w->EvtTab);
    // The checked language item must be the one matching that base, with English for any other
    // value.
    const QAction* item = w->LanguageBase == 4000 ? w->DeutschMnu : w->LanguageBase == 5000 ? w->NederlaMnu
                          : w->LanguageBase == 1000 ? w->PolskiMnu : w->EnglishMnu;
    QVERIFY(item->isChecked());
  }

  // A file cut short keeps its events; saving over it asks, as the file
  // holds more than could be read, while another name needs no question.
  void savingOverAPartlyReadFileAsks() {
    std::vector<uint8_t> bytes = MixedSong().smf0();
    // Dropping the last byte cuts the file short. OpenFile still succeeds, and all of MixedSong's
    // events are listed.
    bytes.pop_back();
    const QString path = Write("cut.mid", bytes);
    Boxes boxes;
    auto w = NewWindow(boxes);
    QVERIFY(w->OpenFile(path));
    QCOMPARE(w->EventPage->EventModel->ListedCount(), static_cast<int>(MixedSong().events().size()));
    QString target = path;
    w->AskSaveTarget = [&] { return target; };
    boxes.answer = QMessageBox::No;
    // Saving over the same path asks SaveOverPartlyRead. Answering No refuses the save and leaves
    // the file at its shortened length.
    QVERIFY(!w->Save());
    QCOMPARE(boxes.texts, QStringList{w->Msg(msg::SaveOverPartlyRead)});
    QFile f(path);
    QVERIFY(f.open(QIODevice::ReadOnly));
    QCOMPARE(f.readAll().size(), static_cast<qint64>(bytes.size()));
    f.close();

    // A different target is saved with no question: the box count stays at 1.
    target = dir_.filePath("cut-copy.mid");
    QVERIFY(w->Save());
    QCOMPARE(boxes.texts.size(), 1);

    target = path;
    // Answering Yes overwrites the original. The rewritten file loads with no TrackErrors and with
    // every event of MixedSong.
    boxes.answer = QMessageBox::Yes;
    QVERIFY(w->Save());
    QCOMPARE(boxes.texts.size(), 2);
    TSongContainer saved;
    saved.LoadSmf(path.toStdString());
    QVERIFY(!saved.TrackErrors);
    QCOMPARE(saved.SongEvents.size(), MixedSong().events().size());
  }

  // Save under a new name: the title and the change check follow the saved
  // file; a save that fails changes neither.
  void titleFollowsTheSavedFile() {
    Boxes boxes;
    auto w = NewWindow(boxes);
    QVERIFY(w->OpenFile(Write("demo.mid", MixedSong().smf0())));
    w->SongEngine.SongEvents[3][2] = 7;
    QVERIFY(w->SongEngine.IsModified());
    struct Case {
      QString target;
      bool saved;
      QString title;
    } cases[] = {
        {dir_.filePath("no-such-folder/x.mid"), false, QStringLiteral("Solfex GS : demo.mid")},
        {dir_.filePath("demo_edit.mid"), true, QStringLiteral("Solfex GS : demo_edit.mid")},
    };
    for (const Case& c : cases) {
      w->AskSaveTarget = [&] { return c.target; };
      QCOMPARE(w->Save(), c.saved);
      QCOMPARE(ShownTitle(*w), c.title);
      QCOMPARE(w->SongEngine.IsModified(), !c.saved);
    }
    QVERIFY(boxes.texts.isEmpty());
  }

  // A file that is no song is refused in a message box; the title keeps
  // naming what is loaded, which stays loaded.
  void fileThatIsNoSongKeepsWhatIsLoaded() {
    // Ten bytes of plain text, which the window must refuse as not being a song.
    const QString notSong = Write("not-a-song.mid", std::vector<uint8_t>{'n', 'o', 't', ' ', 'a', ' ', 's', 'o', 'n', 'g'});
    struct Case {
      const char* loaded;  // nullptr: nothing loaded
      QString title;
    } cases[] = {{nullptr, QStringLiteral("Solfex GS")}, {"loaded.mid", QStringLiteral("Solfex GS : loaded.mid")}};
    for (const Case& c : cases) {
      Boxes boxes;
      auto w = NewWindow(boxes);
      if (c.loaded) QVERIFY(w->OpenFile(Write(c.loaded, MixedSong().smf0())));
      // The events loaded before the refused open, which must be unchanged afterwards. With
      // nothing loaded, IsValid must stay false.
      const TEventList before = w->SongEngine.SongEvents;
      QVERIFY(!w->OpenFile(notSong));
      QCOMPARE(boxes.texts.size(), 1);
      // The box names both the refused file and the reason, and panel 3 shows the same reason.
      QVERIFY2(boxes.texts[0].contains(QStringLiteral("not-a-song.mid")), qPrintable(boxes.texts[0]));
      QVERIFY2(boxes.texts[0].contains(QStringLiteral("incompatible file")), qPrintable(boxes.texts[0]));
      QCOMPARE(ShownTitle(*w), c.title);
      QCOMPARE(w->SongEngine.IsValid, c.loaded != nullptr);
      QVERIFY(w->SongEngine.SongEvents == before);
      QCOMPARE(w->StatusPanels[3]->text(), QStringLiteral("incompatible file"));
    }
  }

  // A UTF-8 song lists its umlauts and accents as written.
  void utf8SongListsItsTexts() {
    Boxes boxes;
    auto w = NewWindow(boxes);
    SongBuilder song;
    song.text(0, 0x03, "K\xC3\xB6nigin").lyric(0, "\xC3\xB3 p\xC3\xA9").note(0, 60, 100, 480);
    QVERIFY(w->OpenFile(Write("utf8.mid", song.smf0())));
    QStringList texts;
    // Only rows whose status lies between Text and Lyric, inclusive, are collected; column 4 holds
    // their text.
    for (int row = 0; row < w->EventPage->EventModel->ListedCount(); ++row)
      if (w->SongEngine.SongEvents[static_cast<size_t>(w->EventPage->EventModel->EventAt(row))][1] >= status::Text &&
          w->SongEngine.SongEvents[static_cast<size_t>(w->EventPage->EventModel->EventAt(row))][1] <= status::Lyric)
        texts << w->EventPage->EventModel->index(row, 4).data().toString();
    QCOMPARE(texts, (QStringList{QString::fromUtf8("Königin"), QString::fromUtf8("ó pé")}));
  }

  // F1 opens the manual; when nothing can open it, the user learns where it is.
  void manualThatCannotBeOpenedIsNamed() {
    struct Case {
      bool opens;
      int boxes;
    } cases[] = {{true, 0}, {false, 1}};
    for (const Case& c : cases) {
      Boxes boxes;
      auto w = NewWindow(boxes);
      QString opened;
      // OpenWithDesktop records the path and returns whether it "opened" it. That choice decides
      // whether a box follows.
      w->OpenWithDesktop = [&](const QString& path) {
        opened = path;
        return c.opens;
      };
      w->InstrukcjaMnu->trigger();
      QVERIFY(opened.endsWith(QStringLiteral("manual_en.html")));
      QCOMPARE(boxes.texts.size(), c.boxes);
      // When opening fails, the box must contain the manual's path with native separators, so the
      // user can find the file.
      if (c.boxes) QVERIFY2(boxes.texts[0].contains(QDir::toNativeSeparators(opened)), qPrintable(boxes.texts[0]));
    }
  }

  // Edit > Undo and Redo: named after the command, many steps deep, cleared
  // by opening a song.
  void undoAndRedoOfEveryChange() {
    Boxes boxes;
    auto w = NewWindow(boxes);
    const QString path = Write("history.mid", MixedSong().smf0());
    QVERIFY(w->OpenFile(path));
    const TEventList opened = w->SongEngine.SongEvents;
    QVERIFY(!w->HistoryUndoMnu->isEnabled());
    QCOMPARE(w->HistoryUndoMnu->text(), QStringLiteral("Undo"));

    const int lyric = [&] {
      for (int i = 0; i < static_cast<int>(opened.size()); ++i)
        if (opened[static_cast<size_t>(i)][1] == status::Lyric) return i;
      return -1;
    }();
    QVERIFY(lyric >= 0);
    // A delete made through EventEditing names its undo entry after the command: "Undo Delete".
    QVERIFY(w->EventEditing->Delete(lyric));
    QCOMPARE(w->HistoryUndoMnu->text(), QStringLiteral("Undo Delete"));
    // A command of the menus names its change; one made elsewhere is named by what it did.
    QVERIFY(w->Session.WriteValues({{3, 2, 9}}));
    QCOMPARE(w->HistoryUndoMnu->text(), QStringLiteral("Undo Change values"));
    const TEventList last = w->SongEngine.SongEvents;

    w->HistoryUndoMnu->trigger();
    QCOMPARE(w->HistoryRedoMnu->text(), QStringLiteral("Redo Change values"));
    QCOMPARE(w->HistoryUndoMnu->text(), QStringLiteral("Undo Delete"));
    // Two undos return to the song as opened, and Undo is then disabled. Two redos return to the
    // state after both changes, and Redo is then disabled.
    w->HistoryUndoMnu->trigger();
    QVERIFY(w->SongEngine.SongEvents == opened);
    QVERIFY(!w->HistoryUndoMnu->isEnabled());
    w->HistoryRedoMnu->trigger();
    w->HistoryRedoMnu->trigger();
    QVERIFY(w->SongEngine.SongEvents == last);
    QVERIFY(!w->HistoryRedoMnu->isEnabled());

    // Reopening the file clears both histories.
    QVERIFY(w->OpenFile(path));
    QVERIFY(!w->HistoryUndoMnu->isEnabled());
    QVERIFY(!w->HistoryRedoMnu->isEnabled());
  }

  void openingWhilePlayingRefuses() {
    Boxes boxes;
    auto w = NewWindow(boxes);
    // IsPlaying is stubbed to true, so the open is refused with message 958 and no song is loaded.
    w->IsPlaying = [] { return true; };
    QVERIFY(!w->OpenFile(Write("playing.mid", MixedSong().smf0())));
    QCOMPARE(boxes.texts, QStringList{w->Msg(958)});
    QVERIFY(!w->SongEngine.IsValid);
  }
};

QTEST_MAIN(MainWindowTest)
#include "MainWindowTest.moc"
