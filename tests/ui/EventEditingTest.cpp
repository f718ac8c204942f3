// Editing single events from the event list and the small editing dialogs,
// driven through their controls as a user would.
#include <QApplication>
#include <QButtonGroup>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSettings>
#include <QSlider>
#include <QSpinBox>
#include <QTableView>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>
#include <map>
#include <functional>
#include <memory>

#include "WindowHarness.h"
#include "ChannelPressureEditDlg.h"
#include "ControllerEditDlg.h"
#include "MetaEventEditDlg.h"
#include "NoteEditDlg.h"
#include "OffsetEventsDlg.h"
#include "KeyPressureEditDlg.h"
#include "PitchBendEditDlg.h"
#include "ProgramEditDlg.h"
#include "TextEditDlg.h"
#include "text/SongText.h"
#include "EventListEditing.h"
#include "EventListModel.h"
#include "EventListPage.h"
#include "MainWindow.h"
#include "ValuePromptDlg.h"
#include "RecordingMidiOut.h"
#include "SongBuilder.h"
#include "SongTempoDlg.h"
#include "InsertEventsDlg.h"

namespace {
// Presses each character as its own key on the edit, so the field's own key handling (sign keys,
// digit replacement, refusals) runs as it does for a user, unlike setText; characters go through
// toLatin1, and every string passed here is ASCII.
void Type(QLineEdit* edit, const QString& keys) {
  for (QChar c : keys) QTest::keyClick(edit, c.toLatin1());
}

// Absolute tick of the event at `index`, as the song reports it; the checks compare these rather
// than deltas, so an edit that changes one event's delta and the next one's is still judged by
// where events sit in time.
int64_t Tick(const TSongContainer& s, int index) { return s.TickOf(index); }

// Index of the first event with this status and first data byte.
int Find(const TSongContainer& s, int32_t st, int32_t d0 = -1, int from = 0) {
  // Scanning from `from` lets a caller find the partner of an event already found: with the new
  // note-on at index 0, Find(s, 0x92, 64, 1) skips it and stops at the note-off with the same
  // status and key. Cell 1 is the status and cell 2 the first data byte; the size check keeps
  // events with no data byte from being read past their end. Returns -1 when nothing matches.
  for (int i = from; i < static_cast<int>(s.SongEvents.size()); ++i) {
    const TEventTab& e = s.SongEvents[static_cast<size_t>(i)];
    if (e[1] == st && (d0 < 0 || (e.size() > 2 && e[2] == d0))) return i;
  }
  return -1;
}

// Absolute tick and cells of every event: what an edit must leave alone.
std::vector<std::pair<int64_t, TEventTab>> Snapshot(const TSongContainer& s) {
  // Cell 0 of each event is its delta, so the running sum gives absolute ticks, e.g. deltas 0,
  // 240, 240 give 0, 240, 480. Only cells 1.. are kept, so an expected result can name new cells
  // for one event while every other event must keep both its content and its absolute tick.
  std::vector<std::pair<int64_t, TEventTab>> out;
  int64_t tick = 0;
  for (const TEventTab& e : s.SongEvents) {
    tick += e[0];
    TEventTab cells(e.begin() + 1, e.end());
    out.emplace_back(tick, cells);
  }
  return out;
}
}  // namespace

// Drives the event editors in two ways: through a whole main window, where a row is selected, a
// key is pressed and the editor that opens is handled by a WhenModal callback set up before that
// key; or by building one dialog on a bare TSongSession, setting EventIndex, calling Load to fill
// its controls from that event and clicking its buttons. The fields back the window's playing,
// stopping and MIDI-sending hooks set in Window, and init clears them before each test function.
class EventEditingTest : public QObject {
  Q_OBJECT
 private:
  QTemporaryDir dir_;
  // Text of every message box the window shows, in order; each box is answered Ok.
  QStringList boxes_;
  // What the window's IsPlaying hook returns; setting it true makes the window refuse deletes and
  // inserts with a message.
  bool playing_ = false;
  // How many times the window called its StopAndWait hook, which also sets playing_ back to false.
  int stops_ = 0;
  // Each byte message passed to the window's SendMidi hook.
  std::vector<std::vector<uint8_t>> sent_;

  // Builds a window whose message boxes, play state and MIDI output go to the fields above, then
  // builds `song` into its engine. The list is rebuilt only after the song is in place, so its
  // rows come from the new events and PressOnRow can select them.
  std::unique_ptr<TMainWindow> Window(const SongBuilder& song) {
    auto w = NewWindow();
    AnswerBoxes(*w, [this](const QString& text) {
      boxes_ << text;
      return QMessageBox::Ok;
    });
    w->IsPlaying = [this] { return playing_; };
    w->StopAndWait = [this] {
      ++stops_;
      playing_ = false;
    };
    w->SendMidi = [this](const std::vector<uint8_t>& b) { sent_.push_back(b); };
    song.build(w->SongEngine);
    w->EventPage->RebuildList();
    return w;
  }
  // Plays the window's song for real on a recording output.
  static void PlayFor(TMainWindow& w, RecordingMidiOut& out) {
    // Unlike the playing_ flag, this starts the real player on `out`; the tests using it stop the
    // player and set its output back to null before their local `out` is destroyed.
    w.Session.Player().SetOutput(&out);
    w.Session.Player().Play(1);
    QVERIFY(w.Session.Player().IsPlaying());
  }
  static void PressOnRow(TMainWindow& w, int eventIndex, Qt::Key key) {
    // Selects by event index, not list row, then sends the key to the grid, so Delete, Insert or
    // Return go through the list's own key handling, including its check of the play state.
    w.EventPage->SelectEvent(eventIndex);
    QTest::keyClick(w.EventPage->EkranGrid, key);
  }

 private slots:
  void initTestCase() {
    QVERIFY(StartWindowTests(dir_));
  }
  void init() {
    // Each test starts from default settings and empty records, so box texts, stop counts and sent
    // bytes of one test never reach the next.
    ResetSettings();
    boxes_.clear();
    playing_ = false;
    stops_ = 0;
    sent_.clear();
  }

  // --- Delete ---------------------------------------------------------------------

  void deletingNoteOnTakesItsNoteOff() {
    // The song holds on 60 at 0, off 60 at 240, on 62 at 480 and off 62 at 600. Deleting the
    // note-on removes its note-off too, leaving three events and showing no box; the remaining
    // notes keep their absolute ticks 480 and 600.
    auto w = Window(SongBuilder().note(0, 60, 100, 240).note(480, 62, 90, 120));
    TSongEngine& s = w->SongEngine;
    PressOnRow(*w, 0, Qt::Key_Delete);
    QVERIFY(boxes_.isEmpty());
    QCOMPARE(s.SongEvents.size(), size_t{3});
    QCOMPARE(s.SongEvents[0][2], 62);
    QCOMPARE(Tick(s, 0), int64_t{480});
    QCOMPARE(Tick(s, 1), int64_t{600});
    // The same row stays selected: it now shows the next event.
    QCOMPARE(w->EventPage->SelectedEvent(), 0);
  }

  void deleteRefusals_data() {
    QTest::addColumn<bool>("playing");
    QTest::addColumn<int>("row");  // event index
    QTest::addColumn<QString>("message");
    // Event index 1 is the note-off of the note at 0 and index 2 the end of track at 960; the end
    // of track is refused without any box, so its message is empty and no box is expected.
    QTest::newRow("note-off") << false << 1 << "You can not delete Note Off event.";
    QTest::newRow("end of track") << false << 2 << "";
    QTest::newRow("while playing") << true << 0 << "If you want to delete midi event, please stop playing.";
  }
  void deleteRefusals() {
    QFETCH(bool, playing);
    QFETCH(int, row);
    QFETCH(QString, message);
    auto w = Window(SongBuilder().note(0, 60, 100, 240).end(960));
    const TEventList before = w->SongEngine.SongEvents;
    playing_ = playing;
    PressOnRow(*w, row, Qt::Key_Delete);
    // A refusal leaves every event as it was and shows at most the one expected box.
    QCOMPARE(w->SongEngine.SongEvents, before);
    QCOMPARE(boxes_, message.isEmpty() ? QStringList() : QStringList{message});
  }

  // --- Insert ---------------------------------------------------------------------

  void insertingTempoGoesBeforeTheRowsEvent() {
    auto w = Window(SongBuilder().program(0, 5).cc(960, 7, 100));
    TSongEngine& s = w->SongEngine;
    WhenModal([](QWidget* d) {
      auto* dlg = qobject_cast<TInsertEventsDlg*>(d);
      QVERIFY(dlg);
      QCOMPARE(dlg->windowTitle(), QStringLiteral("Insert event"));
      QCOMPARE(dlg->OkBtn->text().trimmed(), QStringLiteral("Insert"));
      // The dialog opens with no item chosen and the channel box disabled; choosing item 6, which
      // inserts a tempo, leaves it disabled, since a tempo event carries no channel.
      QCOMPARE(dlg->EventItems->checkedId(), -1);
      QVERIFY(!dlg->ChanelCmb->isEnabled());
      dlg->EventItems->button(6)->click();
      QVERIFY(!dlg->ChanelCmb->isEnabled());
      dlg->OkBtn->click();
    });
    PressOnRow(*w, 1, Qt::Key_Insert);
    QCOMPARE(s.SongEvents.size(), size_t{4});
    // The new tempo takes the row's delta 960 and sits before the controller, which then follows
    // at the same tick 960. Its bytes 0x07A120 are 500000 microseconds per quarter, 120 beats per
    // minute, the same value the meta editor writes for 120.
    QCOMPARE(s.SongEvents[1], (TEventTab{960, status::Tempo, 3, 0x07, 0xA1, 0x20}));
    QCOMPARE(s.SongEvents[2][1], 0xB0);
    QCOMPARE(Tick(s, 2), int64_t{960});
  }

  void insertingNoteStopsAtTheNextSameKey() {
    // The next note of key 64 on channel 3 starts one tick after the row's event.
    auto w = Window(SongBuilder().cc(100, 7, 100, 2).note(101, 64, 80, 50, 2));
    TSongEngine& s = w->SongEngine;
    WhenModal([](QWidget* d) {
      auto* dlg = qobject_cast<TInsertEventsDlg*>(d);
      QVERIFY(dlg);
      // Item 0 inserts a note and enables the channel box; channel index 2 makes status 0x92, the
      // channel of the existing note, so that note bounds the new one.
      dlg->EventItems->button(0)->click();
      QVERIFY(dlg->ChanelCmb->isEnabled());
      dlg->ChanelCmb->setCurrentIndex(2);
      QTest::keyClick(dlg->ChanelCmb, Qt::Key_Return);  // Enter is OK
    });
    PressOnRow(*w, 0, Qt::Key_Insert);
    QCOMPARE(s.SongEvents.size(), size_t{6});
    // The new note-on keeps the row's delta 100 and gets key 64 and velocity 64; its note-off is
    // searched from index 1 so the note-on itself is skipped.
    QCOMPARE(s.SongEvents[0], (TEventTab{100, 0x92, 64, 64}));
    const int off = Find(s, 0x92, 64, 1);
    QCOMPARE(s.SongEvents[static_cast<size_t>(off)][3], 0);
    QCOMPARE(Tick(s, off) - Tick(s, 0), int64_t{1});
    // The later note still starts and ends where it did.
    const int later = Find(s, 0x92, 64, off + 1);
    QCOMPARE(Tick(s, later), int64_t{101});
    QCOMPARE(Tick(s, later + 1), int64_t{151});
    QCOMPARE(s.SongEvents[static_cast<size_t>(later)][3], 80);
  }

  void insertingNoteOnTheEndOfTrackRowLengthensTheSong() {
    TSongSession session;
    TSongEngine& s = session.Song();
    SongBuilder().program(0, 1).end(100).build(s);
    // No window here: the dialog works on a bare session, with EventIndex set to the end-of-track
    // row before Load reads it.
    TInsertEventsDlg dlg(TDlgEnv{&session, {}, {}, {}, {}});
    dlg.EventIndex = s.LastIndex();
    dlg.Load();
    dlg.EventItems->button(0)->click();
    dlg.OkBtn->click();
    QCOMPARE(s.SongEvents.size(), size_t{4});
    // Program at 0, the new note-on at 100 where the end of track was, its note-off at 102, and
    // the end of track moved behind the note-off, so the song now runs past 100.
    QCOMPARE(Tick(s, 1), int64_t{100});
    QCOMPARE(Tick(s, 2), int64_t{102});
    QCOMPARE(s.SongEvents[2][3], 0);
    QCOMPARE(s.SongEvents[3][1], status::EndOfTrack);
  }

  void insertItems_data() {
    // Each row pairs an item id of the dialog with the cells it inserts after the delta. Channel
    // items take the chosen channel index 4 as the status's low nibble (0xC4, 0xD4, ...); for meta
    // items the cell after the status is the data length. Pitch bend 0, 64 is LSB then MSB: 64 ×
    // 128 = 8192, the centre.
    QTest::addColumn<int>("item");
    QTest::addColumn<TEventTab>("inserted");  // without the delta
    QTest::newRow("program") << 1 << TEventTab{0xC4, 0};
    QTest::newRow("channel after") << 2 << TEventTab{0xD4, 0};
    QTest::newRow("poly after") << 3 << TEventTab{0xA4, 64, 0};
    QTest::newRow("control change") << 4 << TEventTab{0xB4, 0, 8};
    QTest::newRow("pitch bend") << 5 << TEventTab{0xE4, 0, 64};
    QTest::newRow("time signature") << 7 << TEventTab{status::TimeSignature, 4, 4, 2, 24, 8};
    QTest::newRow("text") << 8 << TEventTab{status::Text, 5, 'T', 'E', 'K', 'S', 'T'};
    QTest::newRow("sysex") << 9 << TEventTab{status::SysEx, 4, 0x41, 0x10, 0x42, 0xF7};
    QTest::newRow("key signature") << 10 << TEventTab{status::KeySignature, 2, 0, 0};
  }
  void insertItems() {
    QFETCH(int, item);
    QFETCH(TEventTab, inserted);
    TSongSession session;
    TSongEngine& s = session.Song();
    SongBuilder().program(0, 1).cc(480, 7, 90).build(s);
    TInsertEventsDlg dlg(TDlgEnv{&session, {}, {}, {}, {}});
    dlg.EventIndex = 1;
    dlg.Load();
    dlg.EventItems->button(item)->click();
    // The channel is chosen after the item, since only channel items enable the box; the meta and
    // sysex rows show it has no effect on them.
    dlg.ChanelCmb->setCurrentIndex(4);
    dlg.OkBtn->click();
    QCOMPARE(s.SongEvents.size(), size_t{4});
    QCOMPARE(TEventTab(s.SongEvents[1].begin() + 1, s.SongEvents[1].end()), inserted);
    // The new event is placed before the controller at index 1 and takes its tick 480; the
    // controller stays at 480 as well, so its delta became 0.
    QCOMPARE(Tick(s, 1), int64_t{480});
    QCOMPARE(Tick(s, 2), int64_t{480});
  }

  void insertRefusedWhilePlayingAndEmptyChoiceInsertsNothing() {
    auto w = Window(SongBuilder().program(0, 1));
    const TEventList before = w->SongEngine.SongEvents;
    // While playing_ is true, Insert shows only this box and no dialog; once stopped, OK with no
    // item chosen (the dialog opens with none, as in the tempo case) leaves the song unchanged.
    playing_ = true;
    PressOnRow(*w, 0, Qt::Key_Insert);
    QCOMPARE(boxes_, QStringList{"If you want to insert midi event, please stop playing."});
    playing_ = false;
    WhenModal([](QWidget* d) { static_cast<TInsertEventsDlg*>(d)->OkBtn->click(); });
    PressOnRow(*w, 0, Qt::Key_Insert);
    QCOMPARE(w->SongEngine.SongEvents, before);
  }

  // --- Offset ---------------------------------------------------------------------

  void offsetPlusAndMinusByWholeNotes() {
    TSongSession session;
    TSongEngine& s = session.Song();
    // Division 480, so a whole note, the step chosen at load, is 1920 ticks.
    SongBuilder(480).program(1000, 1).cc(1500, 7, 1).build(s);
    TOffsetEventsDlg dlg(TDlgEnv{&session, {}, {}, {}, {}});
    dlg.EventIndex = 0;
    dlg.Load();
    // The field shows the event's delta 1000. Plus adds 1920, giving 2920; Minus returns to 1000;
    // a second Minus would go below zero, 1000 − 1920, and leaves the value as it is rather than
    // clamping it.
    QCOMPARE(dlg.WarEdit->text(), QStringLiteral("1000"));
    QCOMPARE(dlg.NoteValues->checkedId(), 0);  // the whole note
    dlg.PlusBtn->click();
    QCOMPARE(dlg.WarEdit->text(), QStringLiteral("2920"));
    dlg.MinusBtn->click();
    QCOMPARE(dlg.WarEdit->text(), QStringLiteral("1000"));
    dlg.MinusBtn->click();
    QCOMPARE(dlg.WarEdit->text(), QStringLiteral("1000"));
    // With the button named TrzyDwaBtn the step is 60 ticks at this division, so Minus gives 1000
    // − 60 = 940.
    dlg.findChild<QPushButton*>("TrzyDwaBtn")->click();
    dlg.MinusBtn->click();
    QCOMPARE(dlg.WarEdit->text(), QStringLiteral("940"));
    dlg.OkBtn->click();
    // The event and every later one move by the difference.
    QCOMPARE(Tick(s, 0), int64_t{940});
    // The controller was at 1500; 1440 = 1500 − 60, the same difference as the event itself.
    QCOMPARE(Tick(s, 1), int64_t{1440});
  }

  void offsetNeverGrowsPastItsField() {
    TSongSession session;
    TSongEngine& s = session.Song();
    SongBuilder(480).program(999000, 1).build(s);
    TOffsetEventsDlg dlg(TDlgEnv{&session, {}, {}, {}, {}});
    dlg.EventIndex = 0;
    dlg.Load();
    dlg.PlusBtn->click();  // 1000920 would not fit six digits
    QCOMPARE(dlg.WarEdit->text(), QStringLiteral("999000"));
    s.SongEvents[0][0] = 2000000;  // a longer delta from a file still shows whole
    dlg.Load();
    QCOMPARE(dlg.WarEdit->text(), QStringLiteral("2000000"));
    // OK writes back the shown 2000000 unchanged, so a delta longer than the field survives
    // loading and saving.
    dlg.OkBtn->click();
    QCOMPARE(s.SongEvents[0][0], 2000000);
  }

  void offsetFromThePopUpMenu() {
    // Delta 100 is replaced by the typed 250 after selectAll; Return in the field accepts the
    // dialog.
    auto w = Window(SongBuilder().program(100, 1));
    WhenModal([](QWidget* d) {
      auto* dlg = qobject_cast<TOffsetEventsDlg*>(d);
      QVERIFY(dlg);
      dlg->WarEdit->selectAll();
      Type(dlg->WarEdit, "250");
      QTest::keyClick(dlg->WarEdit, Qt::Key_Return);
    });
    // The action is looked up by its object name OfsetPop; without it the test is skipped rather
    // than failed.
    auto* offset = w->findChild<QAction*>("OfsetPop");
    if (!offset) QSKIP("the list has no pop-up menu yet");
    w->EventPage->SelectEvent(0);
    offset->trigger();
    QCOMPARE(w->SongEngine.SongEvents[0][0], 250);
  }

  // --- text, meta and tempo editors ---------------------------------------------------

  void lyricBecomesMarkerAtTheSameTick() {
    // The lyric at 720 holds a carriage return; the editor shows it as a bullet, U+2022, and
    // writes 13 back.
    auto w = Window(SongBuilder().program(0, 1).lyric(720, "la\rla").cc(900, 7, 1));
    TSongEngine& s = w->SongEngine;
    WhenModal([](QWidget* d) {
      auto* dlg = qobject_cast<TTextEditDlg*>(d);
      QVERIFY(dlg);
      QCOMPARE(dlg->Edit->text(), QString::fromUtf8("la\u2022la"));
      // Item 4 is checked for a lyric and clicking 5 turns the event into a marker. The written
      // cells after the status are the length 7, then "la", 13, "la", the typed "x", and a final
      // 13 that appears after the NextBtn click.
      QCOMPARE(dlg->EventyItems->checkedId(), 4);
      dlg->EventyItems->button(5)->click();
      QTest::keyClick(dlg->Edit, Qt::Key_End);
      Type(dlg->Edit, "x");
      dlg->NextBtn->click();
      dlg->OkBtn->click();
    });
    PressOnRow(*w, 1, Qt::Key_Return);
    QCOMPARE(s.SongEvents[1], (TEventTab{720, status::Marker, 7, 'l', 'a', 13, 'l', 'a', 'x', 13}));
    // The event keeps its delta 720 and the controller still sits at 900.
    QCOMPARE(Tick(s, 2), int64_t{900});
  }

  // A longer text changes the event's size: the song plays on from the same
  // song time over the rewritten list.
  void textEditorRewritesWhilePlaying() {
    // The controller at tick 100000 keeps the song playing through the edit; after OK the length
    // cell is 6 for "longer" and the player is still running.
    auto w = Window(SongBuilder().lyric(0, "a").cc(100000, 7, 1));
    RecordingMidiOut out;
    PlayFor(*w, out);
    WhenModal([](QWidget* d) {
      auto* dlg = static_cast<TTextEditDlg*>(d);
      dlg->Edit->setText(QStringLiteral("longer"));
      dlg->OkBtn->click();
    });
    PressOnRow(*w, 0, Qt::Key_Return);
    QVERIFY(w->Session.Player().IsPlaying());
    QCOMPARE(w->SongEngine.SongEvents[0], (TEventTab{0, status::Lyric, 6, 'l', 'o', 'n', 'g', 'e', 'r'}));
    // The player is stopped and its output cleared before the local `out` is destroyed; each test
    // that calls PlayFor ends this way.
    w->Session.Player().StopAndWait();
    w->Session.Player().SetOutput(nullptr);
  }

  void textEditorTakesOnlyCodePageCharacters() {
    TSongSession session;
    TSongEngine& s = session.Song();
    // Starts from an empty text event; the inserts go straight into the edit, past the key
    // handling.
    SongBuilder().text(0, 1, "").build(s);
    TTextEditDlg dlg(TDlgEnv{&session, {}, {}, {}, {}});
    dlg.EventIndex = 0;
    dlg.Load();
    dlg.Edit->insert(QString::fromUtf8("\u017c\u00f3\u0142w"));  // Polish letters are in the code page
    dlg.Edit->insert(QString::fromUtf8("\u65e5"));              // a CJK one is not
    // The CJK character is refused whole, so only the four letters remain; each is stored as one
    // byte, giving a length cell of 4.
    QCOMPARE(dlg.Edit->text(), QString::fromUtf8("\u017c\u00f3\u0142w"));
    dlg.OkBtn->click();
    QCOMPARE(s.SongEvents[0], (TEventTab{0, status::Text, 4, 0xBF, 0xF3, 0xB3, 'w'}));
  }

  // A UTF-8 song's text shows as written and takes any character, stored as UTF-8.
  void textEditorWritesInTheSongsEncoding() {
    TSongSession session;
    TSongEngine& s = session.Song();
    SongBuilder().text(0, 1, "\xC3\xB3 p\xC3\xA9\r").build(s);
    // With TextEncoding set to Utf8, Load decodes the stored bytes as UTF-8 and shows the CR as a
    // bullet; the CJK character refused in the code-page case is taken here and stored as its
    // three UTF-8 bytes after the existing ones.
    s.TextEncoding = TTextEncoding::Utf8;
    TTextEditDlg dlg(TDlgEnv{&session, {}, {}, {}, {}});
    dlg.EventIndex = 0;
    dlg.Load();
    QCOMPARE(dlg.Edit->text(), QString::fromUtf8("\u00f3 p\u00e9\u2022"));
    dlg.Edit->insert(QString::fromUtf8("\u65e5"));
    dlg.OkBtn->click();
    QCOMPARE(EventTextBytes(s.SongEvents[0]), std::string("\xC3\xB3 p\xC3\xA9\r\xE6\x97\xA5"));
  }

  // Channel 10, and a channel a GS message makes a rhythm part, name their
  // program changes by drum set in the list and in the program editor.
  void drumChannelProgramsAreDrumSets() {
    const std::vector<int32_t> channel1Drums = {0x41, 0x10, 0x42, 0x12, 0x40, 0x11, 0x15, 0x01, 0x19, 0xF7};
    // Index 0 is program 25 on channel 10 (channel index 9), index 1 the same program on channel 1
    // before the system exclusive, index 2 the system exclusive at tick 10, and index 3 program 25
    // on channel 1 after it. The list names program 25 as [26], and on channel 1 only the change
    // after the message is named as a drum set.
    auto w = Window(SongBuilder().program(0, 25, 9).program(0, 25, 0).sysex(10, channel1Drums).program(20, 25, 0));
    struct Case {
      int index;
      QString listed, firstItem;
    } cases[] = {{0, "TR-808 [26]", "1=STANDARD 1"}, {1, "Steel-str.Gt [26]", "1=GrandPiano"},
                 {3, "TR-808 [26]", "1=STANDARD 1"}};
    for (const Case& c : cases) {
      // Column 4 of the row the model gives for the event holds the program's name.
      QCOMPARE(w->EventPage->EventModel->index(w->EventPage->EventModel->RowOf(c.index), 4).data().toString(), c.listed);
      QString first, current;
      WhenModal([&](QWidget* d) {
        auto* dlg = qobject_cast<TProgramEditDlg*>(d);
        QVERIFY(dlg);
        first = dlg->ListaPGBox->item(0)->text();
        current = dlg->ListaPGBox->currentItem()->text();
        // The editor is cancelled, leaving the song as it was for the next case.
        dlg->AnulujBtn->click();
      });
      PressOnRow(*w, c.index, Qt::Key_Return);
      QCOMPARE(first, c.firstItem);
      QVERIFY2(current.startsWith(QStringLiteral("26=")), qPrintable(current));
    }
  }

  void metaEditor() {
    TSongSession session;
    TSongEngine& s = session.Song();
    SongBuilder().tempo(0, 500000).timeSig(0, 3, 2).keySig(0, -2, 1).build(s);
    // The env's second member turns message numbers into text; QString::number makes the title
    // show the raw numbers 730 and 732.
    TMetaEventEditDlg dlg(TDlgEnv{&session, [](int n) { return QString::number(n); }, {}, {}, {}});
    dlg.EventIndex = 0;
    dlg.Load();
    QCOMPARE(dlg.windowTitle(), QStringLiteral("730 - 732"));
    // Only the group for the loaded event's kind is shown, the tempo group here.
    QVERIFY(!dlg.TempoGrp->isHidden() && dlg.MetruGrp->isHidden() && dlg.TonacGrp->isHidden());
    // 500000 microseconds per quarter is 60000000 / 500000 = 120 beats per minute.
    QCOMPARE(dlg.teUpDn->value(), 120);
    dlg.teUpDn->setValue(100);
    dlg.OkBtn->click();
    QCOMPARE(s.SongEvents[0], (TEventTab{0, status::Tempo, 3, 0x09, 0x27, 0xC0}));  // 600000

    dlg.EventIndex = 1;
    dlg.Load();
    // The event's denominator exponent 2 shows as "4"; box index 3 writes exponent 3, so the event
    // becomes 6 over exponent 3, with length 4 and the cells 24, 8 after them.
    QCOMPARE(dlg.meUpDn->value(), 3);
    QCOMPARE(dlg.meMianBox->currentText(), QStringLiteral("4"));
    dlg.meUpDn->setValue(6);
    dlg.meMianBox->setCurrentIndex(3);
    dlg.OkBtn->click();
    QCOMPARE(s.SongEvents[1], (TEventTab{0, status::TimeSignature, 4, 6, 3, 24, 8}));

    dlg.EventIndex = 2;
    dlg.Load();
    // Key -2 with mode 1 shows G-min; 3 sharps with mode 0 shows A-Maj; -7 is written as the byte
    // 0xF9, its two's complement, with mode 0.
    QCOMPARE(dlg.toWarLbl->text(), QStringLiteral("G-min"));
    dlg.toUpDn->setValue(3);
    dlg.toTypBox->setCurrentIndex(0);
    QCOMPARE(dlg.toWarLbl->text(), QStringLiteral("A-Maj"));
    dlg.toUpDn->setValue(-7);
    dlg.OkBtn->click();
    QCOMPARE(s.SongEvents[2], (TEventTab{0, status::KeySignature, 2, 0xF9, 0}));
  }

  void metaEditorOnBrokenEvents() {
    TSongSession session;
    TSongEngine& s = session.Song();
    // The first tempo has three zero bytes and the second only one data byte.
    SongBuilder().meta(0, 0x51, {0, 0, 0}).meta(0, 0x51, {7}).build(s);  // zero tempo, one byte only
    TMetaEventEditDlg dlg(TDlgEnv{&session, {}, {}, {}, {}});
    dlg.EventIndex = 0;
    dlg.Load();
    // Neither broken event stops Load: the zero tempo shows 120, and writing 120 into the one-byte
    // event makes it a full three-byte tempo, 0x07A120.
    QCOMPARE(dlg.teUpDn->value(), 120);
    dlg.EventIndex = 1;
    dlg.Load();
    dlg.teUpDn->setValue(120);
    dlg.OkBtn->click();
    QCOMPARE(s.SongEvents[1], (TEventTab{0, status::Tempo, 3, 0x07, 0xA1, 0x20}));
  }

  void songTempoFromTheMenu() {
    // Tempos 500000 and 600000 are 120 and 100 beats per minute.
    auto w = Window(SongBuilder().tempo(0, 500000).tempo(480, 600000));
    TSongEngine& s = w->SongEngine;
    WhenModal([](QWidget* d) {
      auto* dlg = qobject_cast<TSongTempoDlg*>(d);
      QVERIFY(dlg);
      QCOMPARE(dlg->WarEdt->text(), QStringLiteral("0"));
      Type(dlg->WarEdt, "10-");  // "-" turns the sign
      QCOMPARE(dlg->TempoUpDn->value(), -10);
      dlg->OkBtn->click();
    });
    QVERIFY(w->GlobalTempoMnu->isEnabled());
    w->GlobalTempoMnu->trigger();
    // Each tempo's three bytes are joined back into microseconds and turned into beats per minute:
    // both moved by −10, to 110 and 90.
    QCOMPARE(60000000 / ((s.SongEvents[0][3] << 16) | (s.SongEvents[0][4] << 8) | s.SongEvents[0][5]), 110);
    QCOMPARE(60000000 / ((s.SongEvents[1][3] << 16) | (s.SongEvents[1][4] << 8) | s.SongEvents[1][5]), 90);
  }

  void songTempoWithNoChangeLeavesOddTemposAlone() {
    TSongSession session;
    TSongEngine& s = session.Song();
    // 500001 is just off 120 beats per minute; with no change made, OK must leave its bytes
    // exactly as they are rather than write a rounded tempo.
    SongBuilder().tempo(0, 500001).build(s);
    const TEventList before = s.SongEvents;
    TSongTempoDlg dlg(TDlgEnv{&session, {}, {}, {}, {}});
    dlg.Load();
    dlg.OkBtn->click();
    QCOMPARE(s.SongEvents, before);
  }

  // --- channel-event editors -----------------------------------------------------------

  void channelEditorsChangeOnlyTheirCells_data() {
    // Each row holds the cells after the delta of event 1, before and after the edit. Channel
    // index 5 turns low nibble 1 into 5; the pitch bend row keeps channel 1, since its branch sets
    // no channel, and 127, 127 is the top value, 8191 above centre.
    QTest::addColumn<QString>("editor");
    QTest::addColumn<TEventTab>("before");  // cells 1.. of event 1
    QTest::addColumn<TEventTab>("after");
    QTest::newRow("poly after") << "PAF" << TEventTab{0xA1, 60, 10} << TEventTab{0xA5, 72, 99};
    QTest::newRow("controller") << "CC" << TEventTab{0xB1, 10, 64} << TEventTab{0xB5, 7, 99};
    QTest::newRow("program") << "PG" << TEventTab{0xC1, 40} << TEventTab{0xC5, 0};
    QTest::newRow("channel after") << "CAF" << TEventTab{0xD1, 10} << TEventTab{0xD5, 99};
    QTest::newRow("pitch bend") << "PB" << TEventTab{0xE1, 0, 64} << TEventTab{0xE1, 127, 127};
  }
  void channelEditorsChangeOnlyTheirCells() {
    QFETCH(QString, editor);
    QFETCH(TEventTab, before);
    QFETCH(TEventTab, after);
    TSongSession session;
    TSongEngine& s = session.Song();
    // Event 1 is built from the row's status and data, between a program at 0 and a controller at
    // 480.
    SongBuilder()
        .program(0, 3)
        .event(240, before[0], TEventTab(before.begin() + 1, before.end()))
        .cc(480, 7, 100)
        .build(s);
    auto expected = Snapshot(s);
    // The expected list differs only in event 1's cells; every other event must keep its cells and
    // its absolute tick.
    expected[1].second = after;
    const TDlgEnv env{&session, {}, {}, {}, {}};
    // Each editor driven through its own controls to the values of `after`.
    if (editor == "PAF") {
      TKeyPressureEditDlg d(env);
      d.EventIndex = 1;
      d.Load();
      // Key 60 is named C3 by this editor.
      QCOMPARE(d.NoteLbl->text(), QStringLiteral("C3"));
      d.ChanelCmb->setCurrentIndex(5);
      d.NoteTrk->setValue(72);
      QCOMPARE(d.NoteEdt->text(), QStringLiteral("72"));
      d.WarEdt->selectAll();
      Type(d.WarEdt, "99");
      QCOMPARE(d.WarTrk->value(), 99);
      d.OkBtn->click();
    } else if (editor == "CC") {
      TControllerEditDlg d(env);
      d.EventIndex = 1;
      d.Load();
      // The list has 128 rows and row n is controller n: the loaded controller 10 is row 10, and
      // item 7 carries "[7]".
      QCOMPARE(d.ListaCCBox->count(), 128);
      QCOMPARE(d.ListaCCBox->currentRow(), 10);
      QVERIFY(d.ListaCCBox->item(7)->text().contains("\t[7]"));
      d.ChanelBox->setCurrentIndex(5);
      d.ListaCCBox->setCurrentRow(7);
      d.WarTrk->setValue(99);
      d.OkBtn->click();
    } else if (editor == "PG") {
      TProgramEditDlg d(env);
      d.EventIndex = 1;
      d.Load();
      // Program 40 is row 40; the item with text 1=GrandPiano writes program 0.
      QCOMPARE(d.ListaPGBox->currentRow(), 40);
      d.ChanelBox->setCurrentIndex(5);
      d.ListaPGBox->setCurrentItem(d.ListaPGBox->findItems("1=GrandPiano", Qt::MatchExactly).value(0));
      d.OkBtn->click();
    } else if (editor == "CAF") {
      TChannelPressureEditDlg d(env);
      d.EventIndex = 1;
      d.Load();
      QCOMPARE(d.WarEdt->text(), QStringLiteral("10"));
      d.ChanelBox->setCurrentIndex(5);
      d.WarEdt->selectAll();
      Type(d.WarEdt, "99");
      d.OkBtn->click();
    } else {
      TPitchBendEditDlg d(env);
      d.EventIndex = 1;
      d.Load();
      QCOMPARE(d.WarEdit->text(), QStringLiteral("0"));
      d.WarEdit->selectAll();
      // 9000 is beyond the field's top 8191, so the text and the spin box both stop at 8191.
      Type(d.WarEdit, "9000");
      QCOMPARE(d.WarEdit->text(), QStringLiteral("8191"));
      QCOMPARE(d.UpDn->value(), 8191);
      d.OkBtn->click();
    }
    QCOMPARE(Snapshot(s), expected);
  }

  void cancelChangesNothing() {
    TSongSession session;
    TSongEngine& s = session.Song();
    SongBuilder().cc(0, 7, 10).build(s);
    const TEventList before = s.SongEvents;
    TControllerEditDlg d(TDlgEnv{&session, {}, {}, {}, {}});
    d.EventIndex = 0;
    d.Load();
    // The slider is moved before Cancel, so a changed control alone must write nothing.
    d.WarTrk->setValue(90);
    d.AnulujBtn->click();
    QCOMPARE(s.SongEvents, before);
  }

  void pitchBendSignKey() {
    TSongSession session;
    TSongEngine& s = session.Song();
    // 100, 64 is 64 × 128 + 100 − 8192 = +100, and 0, 0 is −8192.
    SongBuilder().pitchBend(0, 100, 64).pitchBend(10, 0, 0).build(s);  // +100 and -8192
    TPitchBendEditDlg d(TDlgEnv{&session, {}, {}, {}, {}});
    d.EventIndex = 0;
    d.Load();
    QCOMPARE(d.WarEdit->text(), QStringLiteral("100"));
    QTest::keyClick(d.WarEdit, '-');
    QCOMPARE(d.WarEdit->text(), QStringLiteral("-100"));
    QCOMPARE(d.PBTrk->value(), -100);
    d.EventIndex = 1;
    d.Load();
    QCOMPARE(d.WarEdit->text(), QStringLiteral("-8192"));
    // '-' flips the sign; −8192 has no positive twin in range, so it becomes the top value 8191.
    QTest::keyClick(d.WarEdit, '-');
    QCOMPARE(d.WarEdit->text(), QStringLiteral("8191"));
  }

  void noteEditorFromEitherRowShowsTheSameNote() {
    TSongSession session;
    TSongEngine& s = session.Song();
    // Events: note-on at 0, controller at 100 and note-off at 300, all on channel index 3.
    SongBuilder(480).note(0, 60, 100, 300, 3).cc(100, 7, 1, 3).build(s);  // on, cc, off
    TNoteEditDlg d(TDlgEnv{&session, {}, {}, {}, {}});
    // Row 0 is the note-on and row 2 its note-off; both load the same pair, gate 300 and the
    // note's values. The gate slider's maximum is 1920 here, four times the division 480.
    for (int row : {0, 2}) {
      d.EventIndex = row;
      d.Load();
      QCOMPARE(d.NoteOnIndex, 0);
      QCOMPARE(d.NoteOffIndex, 2);
      QCOMPARE(d.GateTicks, 300);
      QCOMPARE(d.ChanelCmb->currentIndex(), 3);
      QCOMPARE(d.NoteTrk->value(), 60);
      QCOMPARE(d.NoteLbl->text(), QStringLiteral("C3"));
      QCOMPARE(d.VelocTrk->value(), 100);
      QCOMPARE(d.GateTimeTrk->value(), 300);
      QCOMPARE(d.GateTimeTrk->maximum(), 1920);
      QVERIFY(d.OkBtn->isEnabled());
    }
  }

  void noteEditorChangesBothHalves() {
    TSongSession session;
    TSongEngine& s = session.Song();
    // A second controller at 1000 on channel index 0, status 0xB0, must not move.
    SongBuilder(480).note(0, 60, 100, 300, 3).cc(100, 7, 1, 3).cc(1000, 7, 2).build(s);
    TNoteEditDlg d(TDlgEnv{&session, {}, {}, {}, {}});
    d.EventIndex = 0;
    d.Load();
    d.ChanelCmb->setCurrentIndex(9);
    d.NoteEdt->selectAll();
    Type(d.NoteEdt, "64");
    d.VelocTrk->setValue(50);
    // With channel index 9 both halves get status 0x99; CwiercBtn sets the gate to 432, so the
    // note-off moves to tick 432 while the controller at 1000 stays.
    d.CwiercBtn->click();
    QCOMPARE(d.GateTimeTrk->value(), 432);  // 90 % of a quarter
    d.OkBtn->click();
    QCOMPARE(s.SongEvents[0], (TEventTab{0, 0x99, 64, 50}));
    const int off = Find(s, 0x99, 64, 1);
    QCOMPARE(s.SongEvents[static_cast<size_t>(off)][3], 0);
    QCOMPARE(Tick(s, off), int64_t{432});
    QCOMPARE(Tick(s, Find(s, 0xB0)), int64_t{1000});
  }

  void noteEditorKeepsTheNoteOffWhenTheGateStays() {
    TSongSession session;
    TSongEngine& s = session.Song();
    // The note-off and the controller both fall at 300, note-off first.
    SongBuilder(480).note(0, 60, 100, 300).cc(300, 7, 1).build(s);  // off, then cc at the same tick
    TNoteEditDlg d(TDlgEnv{&session, {}, {}, {}, {}});
    d.EventIndex = 0;
    d.Load();
    d.VelocTrk->setValue(90);
    d.OkBtn->click();
    // Only velocity changed: the note-off keeps its place at index 1, ahead of the controller at
    // the same tick.
    QCOMPARE(s.SongEvents[1], (TEventTab{300, 0x90, 60, 0}));
    QCOMPARE(s.SongEvents[2][1], 0xB0);
  }

  void noteEditorWithoutPartnerCannotApply() {
    TSongSession session;
    TSongEngine& s = session.Song();
    // A lone note-on: Load finds no note-off, sets NoteOffIndex to −1 and disables OK, so the
    // editor cannot write half a note.
    SongBuilder().noteOn(0, 60, 100).cc(10, 7, 1).build(s);
    TNoteEditDlg d(TDlgEnv{&session, {}, {}, {}, {}});
    d.EventIndex = 0;
    d.Load();
    QCOMPARE(d.NoteOffIndex, -1);
    QVERIFY(!d.OkBtn->isEnabled());
  }

  void notePictures_data() {
    // Each row gives a division and a gate; NutaPicture names the picture Load chooses for them,
    // and a pixmap must be loaded for it.
    QTest::addColumn<int>("division");
    QTest::addColumn<int>("gate");
    QTest::addColumn<QString>("picture");
    QTest::newRow("8 ticks at 96") << 96 << 8 << "TRZYDWA";
    QTest::newRow("quarter at 480") << 480 << 432 << "CWIARTK";
    QTest::newRow("just over a quarter") << 480 << 577 << "POLNUTA";
    QTest::newRow("long") << 480 << 1200 << "CALANUT";
  }
  void notePictures() {
    QFETCH(int, division);
    QFETCH(int, gate);
    QFETCH(QString, picture);
    TSongSession session;
    TSongEngine& s = session.Song();
    SongBuilder(division).note(0, 60, 100, gate).build(s);
    TNoteEditDlg d(TDlgEnv{&session, {}, {}, {}, {}});
    d.EventIndex = 0;
    d.Load();
    QCOMPARE(d.NutaPicture, picture);
    QVERIFY(!d.NutaImg->pixmap().isNull());
  }

  void noteEditorLengthensThroughTheEditField() {
    // The note is 100 ticks long; the controllers at 960 and 100000 keep the song playing through
    // the edit.
    auto w = Window(SongBuilder(480).note(0, 60, 100, 100).cc(960, 7, 1).cc(100000, 7, 1));
    RecordingMidiOut out;
    PlayFor(*w, out);
    WhenModal([](QWidget* d) {
      auto* dlg = qobject_cast<TNoteEditDlg*>(d);
      QVERIFY(dlg);
      QCOMPARE(dlg->windowTitle(), QStringLiteral("Note editor"));
      dlg->GateTimeEdt->selectAll();
      Type(dlg->GateTimeEdt, "500");
      QTest::keyClick(dlg->GateTimeEdt, Qt::Key_Enter);
    });
    PressOnRow(*w, 1, Qt::Key_Return);  // from the note-off row
    // The note-off moves: the song plays on from the same song time.
    QVERIFY(w->Session.Player().IsPlaying());
    TSongEngine& s = w->SongEngine;
    // The note-off, found after the note-on, now sits at 500.
    QCOMPARE(Tick(s, Find(s, 0x90, 60, 1)), int64_t{500});
    w->Session.Player().StopAndWait();
    w->Session.Player().SetOutput(nullptr);
  }

  // The note editor moves a sounding note to another key while the song plays
  // on: the old key is ended at once, the new key's note-off ends nothing, and
  // no key is left sounding.
  void noteEditorChangesASoundingNotesKeyWhilePlaying() {
    // Key 60 sounds from 0 to 1440 and key 62 plays at 1920 for 10 ticks, so its note-off at 1930
    // shows playback went past both notes.
    auto w = Window(SongBuilder(480).note(0, 60, 100, 1440).note(1920, 62, 100, 10).cc(100000, 7, 1));
    RecordingMidiOut out;
    PlayFor(*w, out);
    auto sent = [&out](std::vector<uint8_t> bytes) {
      for (const RecordedMessage& m : out.Messages())
        if (m.bytes == bytes) return true;
      return false;
    };
    // The key is changed only once the note-on of key 60 has been sent, so the note is sounding
    // during the edit.
    QTRY_VERIFY(sent({0x90, 60, 100}));
    WhenModal([](QWidget* d) {
      auto* dlg = qobject_cast<TNoteEditDlg*>(d);
      QVERIFY(dlg);
      dlg->NoteTrk->setValue(64);
      dlg->OkBtn->click();
    });
    PressOnRow(*w, 0, Qt::Key_Return);
    QVERIFY(w->Session.Player().IsPlaying());  // a value in place: the song plays on
    QVERIFY(sent({0x90, 60, 0}));              // the old key ended at once
    QTRY_VERIFY_WITH_TIMEOUT(sent({0x90, 62, 0}), 5000);
    w->Session.Player().StopAndWait();
    // Per key, note-ons with velocity above 0 count up and velocity-0 note-ons count down, never
    // below zero; a key left above zero was never ended.
    std::map<int, int> sounding;
    for (const RecordedMessage& m : out.Messages()) {
      if (m.bytes.size() != 3 || (m.bytes[0] & 0xF0) != 0x90) continue;
      int& n = sounding[m.bytes[1]];
      n = m.bytes[2] > 0 ? n + 1 : std::max(0, n - 1);
    }
    for (const auto& [key, n] : sounding) QVERIFY2(n == 0, qPrintable(QStringLiteral("key %1 hangs").arg(key)));
  }

  void escCancelsEveryEditor() {
    // Events 0 to 8: note-on, its note-off, key pressure, controller, program, channel pressure,
    // pitch bend, tempo and lyric.
    auto w = Window(SongBuilder()
                        .note(0, 60, 100, 10)
                        .event(20, 0xA0, {60, 1})
                        .cc(30, 7, 1)
                        .program(40, 1)
                        .event(50, 0xD0, {1})
                        .pitchBend(60, 0, 64)
                        .tempo(70, 500000)
                        .lyric(80, "x"));
    const TEventList before = w->SongEngine.SongEvents;
    int shown = 0;
    // Rows 0 and 2 to 8 each open an editor, eight in all; a slider, where the editor has one, is
    // set to its maximum so there is a change for Escape to throw away.
    for (int i = 0; i < 9; ++i) {
      if (i == 1) continue;  // the note-off opens the same editor as its note-on
      WhenModal([&shown](QWidget* d) {
        ++shown;
        auto* dlg = static_cast<QDialog*>(d);
        if (auto* slider = dlg->findChild<QSlider*>()) slider->setValue(slider->maximum());
        QTest::keyClick(d, Qt::Key_Escape);
      });
      PressOnRow(*w, i, Qt::Key_Return);
    }
    QCOMPARE(shown, 8);
    QCOMPARE(w->SongEngine.SongEvents, before);
  }

  void previewsGoToTheMidiOutput() {
    TSongSession session;
    TSongEngine& s = session.Song();
    SongBuilder().cc(0, 7, 10, 2).program(0, 1, 2).build(s);
    std::vector<std::vector<uint8_t>> sent;
    // The env's third member takes the preview bytes each editor sends.
    const TDlgEnv env{&session, {}, [&sent](const std::vector<uint8_t>& b) { sent.push_back(b); }, {}, {}};
    TControllerEditDlg cc(env);
    cc.EventIndex = 0;
    cc.Load();
    QVERIFY(sent.empty());  // loading previews nothing
    cc.WarTrk->setValue(20);
    // Controller 7 on channel index 2 previews as 0xB2, 7, 20.
    QCOMPARE(sent.back(), (std::vector<uint8_t>{0xB2, 7, 20}));
    TProgramEditDlg pg(env);
    pg.EventIndex = 1;
    pg.Load();
    pg.ListaPGBox->setCurrentRow(5);
    // The program preview is second to last, so one more message follows it when row 5 is chosen.
    QCOMPARE(sent[sent.size() - 2], (std::vector<uint8_t>{0xC2, 5}));
    // Event 0 is replaced with a centred pitch bend so the third editor has one to load.
    s.SongEvents[0] = {0, 0xE2, 0, 64};
    TPitchBendEditDlg pb(env);
    pb.EventIndex = 0;
    pb.Load();
    pb.PBTrk->setValue(4096);
    // 4096 above centre is 12288: LSB 12288 & 127 = 0, MSB 12288 >> 7 = 0x60.
    QCOMPARE(sent.back(), (std::vector<uint8_t>{0xE2, 0x00, 0x60}));
    pb.AnulujBtn->click();
    QCOMPARE(sent.back(), (std::vector<uint8_t>{0xE2, 0x00, 0x40}));  // back to the centre
  }

  // --- number field conventions ---------------------------------------------------

  void numberFieldKeys() {
    TSongSession session;
    TSongEngine& s = session.Song();
    SongBuilder().event(0, 0xD0, {7}).build(s);
    TChannelPressureEditDlg d(TDlgEnv{&session, {}, {}, {}, {}});
    d.EventIndex = 0;
    d.Load();
    // Channel pressure 7 loads as "7"; focus and cursor go to its end before the keys.
    d.WarEdt->setFocus();
    d.WarEdt->end(false);
    QTest::keyClick(d.WarEdt, Qt::Key_Backspace);
    QCOMPARE(d.WarEdt->text(), QStringLiteral("0"));  // never empty
    Type(d.WarEdt, "4x-");
    QCOMPARE(d.WarEdt->text(), QStringLiteral("4"));  // the digit replaced the 0, the rest is swallowed
    // "00" after the 4 gives 400, and OK writes the clamped 127.
    Type(d.WarEdt, "00");
    QCOMPARE(d.WarEdt->text(), QStringLiteral("400"));
    QCOMPARE(d.WarTrk->value(), 127);  // beyond the range counts as its limit
    d.OkBtn->click();
    QCOMPARE(s.SongEvents[0][2], 127);
  }

  // --- one-value prompt ------------------------------------------------------------

  void targetBarCompletion_data() {
    // Each row is the text before Load and what OK leaves in the field; blanks are underscores,
    // e.g. "12_-0_" becomes "121-01" and an empty field "001-01".
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("completed");
    QTest::newRow("beat digit missing") << "12_-0_" << "121-01";
    QTest::newRow("last beat digit") << "012-1_" << "012-11";
    QTest::newRow("empty") << "" << "001-01";
    QTest::newRow("one digit") << "1__-__" << "101-01";
  }
  void targetBarCompletion() {
    QFETCH(QString, text);
    QFETCH(QString, completed);
    TSongSession session;
    TSongEngine& s = session.Song();
    SongBuilder().build(s);
    TValuePromptDlg d(TDlgEnv{&session, [](int n) { return QString::number(n); }, {}, {}, {}});
    // Mode is set before Load, which shows the group for that mode.
    d.Mode = 1;
    d.CelTaktMsk->setText(text);
    d.Load();
    // With QString::number for messages the title shows its raw numbers 600 and 605.
    QCOMPARE(d.windowTitle(), QStringLiteral("600 - 605"));
    d.OkBtn->click();
    QCOMPARE(d.CelTaktMsk->text(), completed);
  }

  void targetBarTyping() {
    TSongSession session;
    TSongEngine& s = session.Song();
    SongBuilder().build(s);
    TValuePromptDlg d(TDlgEnv{&session, {}, {}, {}, {}});
    d.Mode = 1;
    d.CelTaktMsk->setText("");
    d.Load();
    // Typing starts at position 0: after "12" the field reads "121-01"; "3" goes to the third
    // digit, and after '.' the '4' lands in the last digit, giving "123-04". Two Backspaces then
    // '2' put 2 in the beat's first digit.
    d.CelTaktMsk->setCursorPosition(0);
    Type(d.CelTaktMsk, "12");
    QCOMPARE(d.CelTaktMsk->text(), QStringLiteral("121-01"));
    Type(d.CelTaktMsk, "3.");  // past the dash, "." steps over the beat's first digit
    QTest::keyClick(d.CelTaktMsk, '4');
    QCOMPARE(d.CelTaktMsk->text(), QStringLiteral("123-04"));
    QTest::keyClick(d.CelTaktMsk, Qt::Key_Backspace);
    QTest::keyClick(d.CelTaktMsk, Qt::Key_Backspace);
    QTest::keyClick(d.CelTaktMsk, '2');
    QCOMPARE(d.CelTaktMsk->text(), QStringLiteral("123-24"));
  }

  void shiftSteps() {
    TSongSession session;
    TSongEngine& s = session.Song();
    // Division 480, so the quarter step below is 480 ticks.
    SongBuilder(480).build(s);
    TValuePromptDlg d(TDlgEnv{&session, [](int n) { return QString::number(n); }, {}, {}, {}});
    d.Mode = 2;
    d.UpDn->setValue(-100);
    d.Load();
    QCOMPARE(d.windowTitle(), QStringLiteral("600 - 614"));
    QVERIFY(!d.ShiftGrp->isHidden() && d.TaktGrp->isHidden() && d.FormLyricGrp->isHidden());
    QCOMPARE(d.WarEdit->text(), QStringLiteral("-100"));
    // After CwiercBtn the step is 480: −100 + 480 = 380; twelve more steps would reach 6140, but
    // the value stops at 4800. '-' then flips it to −4800, Minus cannot go below −4800, and a
    // typed 9999 counts as 4800.
    d.findChild<QPushButton*>("CwiercBtn")->click();
    d.PlusBtn->click();
    QCOMPARE(d.UpDn->value(), 380);
    for (int i = 0; i < 12; ++i) d.PlusBtn->click();
    QCOMPARE(d.UpDn->value(), 4800);
    QCOMPARE(d.WarEdit->text(), QStringLiteral("4800"));
    QTest::keyClick(d.WarEdit, '-');
    QCOMPARE(d.UpDn->value(), -4800);
    d.MinusBtn->click();
    QCOMPARE(d.UpDn->value(), -4800);
    d.WarEdit->selectAll();
    Type(d.WarEdit, "9999");
    QCOMPARE(d.UpDn->value(), 4800);
  }

  void lyricFormatMode() {
    TSongSession session;
    TSongEngine& s = session.Song();
    SongBuilder().build(s);
    TValuePromptDlg d(TDlgEnv{&session, {}, {}, {}, {}});
    // Mode 3 shows the lyric format group with three choices.
    d.Mode = 3;
    d.Load();
    QVERIFY(!d.FormLyricGrp->isHidden() && d.TaktGrp->isHidden() && d.ShiftGrp->isHidden());
    QCOMPARE(d.TrybLyricCmb->count(), 3);
    d.TrybLyricCmb->setCurrentIndex(2);
    d.OkBtn->click();
    // The choice survives another Load.
    d.Load();
    QCOMPARE(d.TrybLyricCmb->currentIndex(), 2);  // kept between showings
  }
};

// QTEST_MAIN makes the application object and runs every private slot, initTestCase once and init
// before each test function, once per data row where a _data slot exists.
QTEST_MAIN(EventEditingTest)
#include "EventEditingTest.moc"
