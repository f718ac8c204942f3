// The channels manager and the drum and note splitter driven through their
// controls: drags onto slots, the pocket, the bin and icons; transposition;
// the splitter's key list, templates and split.
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDrag>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QMimeData>
#include <QPushButton>
#include <QSettings>
#include <QTemporaryDir>
#include <QToolButton>
#include <QtTest>
#include <memory>

#include "files/IniFile.h"
#include "channels/KeyStats.h"
#include "MainWindow.h"
#include "ChannelsManagerDlg.h"
#include "NoteView.h"
#include "NoteSplitterDlg.h"
#include "SongBuilder.h"
#include "WindowHarness.h"

namespace {
using Bytes = std::vector<int32_t>;

// A GS part parameter (volume) for a channel, bytes after 0xF0.
Bytes GsVolume(int channel, int value = 100) {
  // Maps a 0-based channel to the part block of the address: channel 9 gives 0x10, channels 0-8
  // give 0x11-0x19, and channels 10-15 give 0x1A-0x1F. So channel 1 gives 0x12, and channel 10
  // gives 0x1A, the block checked in hiHatsGoToTheirOwnDrumChannel.
  const int block = 0x10 + (channel == 9 ? 0 : channel < 9 ? channel + 1 : channel);
  // The checksum brings address, data and checksum to a multiple of 128. For channel 1 at 90:
  // 64+18+25+90 = 197, 197 % 128 = 69, so the checksum is 59. The outer % 128 gives 0 rather than
  // 128 when the sum is already a multiple.
  const int sum = 0x40 + block + 0x19 + value;
  return {0x41, 0x10, 0x42, 0x12, 0x40, block, 0x19, value, (128 - sum % 128) % 128, 0xF7};
}
// Keeps the cells from index 3 on, past tick, status and length, in song order, so they compare
// directly with GsVolume results.
std::vector<Bytes> SysExOf(const TMidiSong& m) {
  std::vector<Bytes> out;
  for (const TEventTab& e : m.SongEvents)
    if (e[1] == status::SysEx) out.emplace_back(e.begin() + 3, e.end());
  return out;
}
// Channels (0-15) holding notes, as a bit mask, and the notes per channel.
std::array<int, 16> NotesPerChannel(const TMidiSong& m) {
  // Counts note-ons per 0-based channel: TwoChannels gives 2 at index 1, 1 at index 4 and 0
  // elsewhere, so a zero marks a channel without notes.
  std::array<int, 16> n{};
  for (const TEventTab& e : m.SongEvents)
    if (cell::IsNoteOn(e)) ++n[static_cast<size_t>(cell::Channel(e))];
  return n;
}
int KeySignature(const TMidiSong& m) {
  // Returns the first data cell of the first key signature, the sharps byte as keySig writes it
  // (sharps & 0xFF), so -7 reads as 249; -1 when the song has none.
  for (const TEventTab& e : m.SongEvents)
    if (e[1] == status::KeySignature) return e[3];
  return -1;
}

// Builds the event by hand so that a move can carry a held button and modifiers, which a drag from
// an icon needs; sendEvent delivers it at once.
void Send(QWidget* w, QEvent::Type type, const QPoint& at, Qt::MouseButton button, Qt::MouseButtons buttons,
          Qt::KeyboardModifiers mods) {
  QMouseEvent e(type, QPointF(at), QPointF(w->mapToGlobal(at)), button, buttons, mods);
  QApplication::sendEvent(w, &e);
}
}  // namespace

class ChannelsManagerTest : public QObject {
  Q_OBJECT
 private:
  QTemporaryDir dir_;
  QStringList asked_;
  // Read when each box comes, so a test may change it after the window opens; init puts back Yes.
  QMessageBox::StandardButton answer_ = QMessageBox::Yes;

  std::unique_ptr<TMainWindow> WindowWith(const SongBuilder& song) {
    auto w = NewWindow();
    AnswerBoxes(*w, [this](const QString& text) {
      asked_ << text;
      return answer_;
    });
    OpenSong(*w, dir_, song.smf0());
    return w;
  }
  // The manager shown without its own event loop.
  static TChannelsManagerDlg& Shown(TMainWindow& w) {
    // show rather than exec returns at once, so the test sends its own clicks and drags while the
    // dialog is up.
    TChannelsManagerDlg& d = *w.ChannelsManagerDlg;
    d.show();
    d.Refresh();
    return d;
  }
  // Drags the column of `source` by its icon and drops it on `target`, as
  // the user does (Ctrl held when `copy`).
  static bool Drag(TChannelsManagerDlg& d, int source, QWidget* target, bool copy = false) {
    // RunDrag takes the place of the drag's own loop: it gets the QDrag the icon built and
    // delivers enter and drop to target by hand, so accepted tells whether the target took the
    // drop.
    bool accepted = false;
    d.RunDrag = [&](QDrag* drag) {
      const QPoint at(5, 5);
      QDragEnterEvent enter(at, Qt::MoveAction | Qt::CopyAction, drag->mimeData(), Qt::LeftButton, Qt::NoModifier);
      QApplication::sendEvent(target, &enter);
      // A refused enter sends no drop and leaves accepted false, as dropping a column on its own
      // icon does.
      if (!enter.isAccepted()) return;
      QDropEvent drop(QPointF(at), Qt::MoveAction | Qt::CopyAction, drag->mimeData(), Qt::LeftButton, Qt::NoModifier);
      QApplication::sendEvent(target, &drop);
      accepted = drop.isAccepted();
    };
    QLabel* icon = d.ChI[static_cast<size_t>(source)];
    const Qt::KeyboardModifiers mods = copy ? Qt::ControlModifier : Qt::NoModifier;
    // The move of 26 pixels each way is meant to pass the start-drag distance; Ctrl is held on all
    // three events when copying.
    Send(icon, QEvent::MouseButtonPress, {4, 4}, Qt::LeftButton, Qt::LeftButton, mods);
    Send(icon, QEvent::MouseMove, {30, 30}, Qt::NoButton, Qt::LeftButton, mods);
    Send(icon, QEvent::MouseButtonRelease, {30, 30}, Qt::LeftButton, Qt::NoButton, mods);
    QCoreApplication::processEvents();  // the drop runs once the drag has ended
    return accepted;
  }
  // Channel 2 with notes and its GS volume, channel 5 with other notes.
  static SongBuilder TwoChannels() {
    // Index 1 (Channel 2) has GS volume 90, a volume controller and two notes; index 4 (Channel 5)
    // has volume 70 and one note, so a move, copy or exchange shows in both note counts and SysEx
    // values.
    SongBuilder b;
    b.sysex(0, GsVolume(1, 90)).sysex(0, GsVolume(4, 70));
    b.cc(0, 7, 100, 1).note(0, 60, 100, 100, 1).note(200, 62, 100, 100, 1);
    b.note(0, 48, 100, 100, 4);
    return b;
  }

 private slots:
  void initTestCase() {
    // Settings go to the scratch folder before any window is made.
    QVERIFY(StartWindowTests(dir_));
    ResetSettings();
  }
  void init() {
    // English again for each slot, since rowsAreLabelled switches the language; the box log and
    // answer start fresh too.
    QSettings(QStringLiteral("Brannik"), QStringLiteral("Solfex GS")).setValue("JezykID", 2000);
    asked_.clear();
    answer_ = QMessageBox::Yes;
  }

  void menuOnlyWithASong() {
    TMainWindow empty;
    QVERIFY(!empty.MgrSciezekMnu->isEnabled());
    auto w = WindowWith(TwoChannels());
    QVERIFY(w->MgrSciezekMnu->isEnabled());
  }

  void columnsShowTheChannels() {
    SongBuilder b;
    // The SysEx at tick 500 addresses block 0x13, channel index 2 by GsVolume's mapping, after
    // that channel's note; its checksum follows the same rule: 64+19+21+1 = 105, 128-105 = 23 =
    // 0x17.
    b.note(0, 36, 100, 10, 9).note(0, 61, 100, 10, 2).sysex(500, {0x41, 0x10, 0x42, 0x12, 0x40, 0x13, 0x15, 0x01, 0x17, 0xF7});
    b.note(0, 64, 100, 10, 4).note(20, 70, 100, 10, 4).program(100, 40, 4);
    auto w = WindowWith(b);
    TChannelsManagerDlg& d = Shown(*w);
    QVERIFY(d.Ch[9]->isVisible());
    QVERIFY(d.Ch[9]->findChild<QLabel*>("ChI10")->toolTip().startsWith("Drums: "));
    QVERIFY(!d.Chck[9]->isChecked());
    QVERIFY(d.ChI[2]->toolTip().startsWith("Drums: "));  // made drums by a message after its notes
    QCOMPARE(d.ChI[4]->toolTip(), QStringLiteral("Melody: 0-0-1"));
    QVERIFY(d.Mimg[4]->isVisible());
    QVERIFY(d.Chck[4]->isChecked());
    // Channel 4 has keys 64 and 70; the highest and lowest fill the tooltips, and only 70 (70 % 12
    // = 10) is a black key, so the count is 1.
    QCOMPARE(d.LmaxCh[4]->toolTip(), QStringLiteral("70"));
    QCOMPARE(d.LminCh[4]->toolTip(), QStringLiteral("64"));
    QCOMPARE(d.Blbl[4]->text(), QStringLiteral("1"));  // A#
    // Channel 0 has no notes, so its column is hidden and its empty slot shown.
    QVERIFY(!d.Ch[0]->isVisible());
    QVERIFY(d.DokImg[0]->isVisible());
    QCOMPARE(d.PocketImg->toolTip(), QStringLiteral("Empty"));
    d.hide();
  }

  void dragMovesCopiesAndExchangesWithThePartSysEx() {
    // Each case drags index 1 of TwoChannels. notes gives (channel, note-on count) afterwards, and
    // sysex gives the SysEx data in song order. A move rewrites the message for channel 7 in
    // place, a copy puts the new message ahead of the original, and an exchange through the pocket
    // swaps the volumes of 1 and 4.
    struct Case {
      const char* name;
      bool copy, pocket;
      int target;
      std::vector<std::pair<int, int>> notes;  // (channel, notes) afterwards
      std::vector<Bytes> sysex;
    } cases[] = {
        {"drag moves", false, false, 7, {{1, 0}, {4, 1}, {7, 2}}, {GsVolume(7, 90), GsVolume(4, 70)}},
        {"Ctrl-drag copies", true, false, 7, {{1, 2}, {4, 1}, {7, 2}},
         {GsVolume(7, 90), GsVolume(1, 90), GsVolume(4, 70)}},
        {"the pocket exchanges", false, true, 4, {{1, 1}, {4, 2}, {7, 0}}, {GsVolume(4, 90), GsVolume(1, 70)}},
    };
    for (const Case& c : cases) {
      auto w = WindowWith(TwoChannels());
      TChannelsManagerDlg& d = Shown(*w);
      if (c.pocket) {
        // Parking channel 4 hides its column and shows its empty slot, so that slot can take
        // channel 1 while 4 waits.
        QVERIFY2(Drag(d, 4, d.PocketImg), c.name);
        QCOMPARE(d.PocketChannel(), 4);
        QVERIFY(!d.Ch[4]->isVisible());
        QVERIFY(d.DokImg[4]->isVisible());
        QCOMPARE(d.PocketImg->toolTip(), QStringLiteral("Channel 5"));
      }
      QVERIFY2(Drag(d, 1, d.DokImg[static_cast<size_t>(c.target)], c.copy), c.name);
      QCOMPARE(d.CopyMode(), c.copy);
      const auto n = NotesPerChannel(w->SongEngine);
      for (const auto& [channel, count] : c.notes) QCOMPARE(n[static_cast<size_t>(channel)], count);
      QCOMPARE(SysExOf(w->SongEngine), c.sysex);
      QCOMPARE(d.PocketChannel(), -1);  // the refresh empties the pocket
      QVERIFY(d.Ch[static_cast<size_t>(c.target)]->isVisible());
      // Channel 1's column stays only while notes are left there, as after a copy.
      QCOMPARE(d.Ch[1]->isVisible(), n[1] > 0);
      d.hide();
    }
  }

  void doubleClickOnThePocketEmptiesIt() {
    auto w = WindowWith(TwoChannels());
    TChannelsManagerDlg& d = Shown(*w);
    const TEventList before = w->SongEngine.SongEvents;
    QVERIFY(Drag(d, 4, d.PocketImg));
    QCOMPARE(d.PocketChannel(), 4);
    QVERIFY(!d.Ch[4]->isVisible());
    // A double click on the pocket puts the parked channel back in its column and hides its slot
    // again.
    QTest::mouseDClick(d.PocketImg, Qt::LeftButton);
    QCOMPARE(d.PocketChannel(), -1);
    QCOMPARE(d.PocketImg->toolTip(), QStringLiteral("Empty"));
    QVERIFY(d.Ch[4]->isVisible());
    QVERIFY(!d.DokImg[4]->isVisible());
    QVERIFY(d.Ch[1]->isVisible());
    QVERIFY(w->SongEngine.SongEvents == before);  // parking changes no song
    // A drop on slot 5 now moves instead of exchanging.
    QVERIFY(Drag(d, 1, d.DokImg[6]));
    // Channel 4 keeps its one note and index 6 gets channel 1's two, so nothing was exchanged with
    // the emptied pocket.
    QCOMPARE(NotesPerChannel(w->SongEngine)[4], 1);
    QCOMPARE(NotesPerChannel(w->SongEngine)[6], 2);
    d.hide();
  }

  // Every row of the columns has its label beside it, at its height, whole
  // in every language; so is the Undo word on the bin.
  void rowsAreLabelled() {
    // Language ids as stored under JezykID, each with its black-keys label text; the setting is
    // written before the window is made.
    const struct {
      int language;
      const char* black;
    } languages[] = {{2000, "< black keys"}, {4000, "< schw. Tasten"}, {5000, "< zw. toetsen"}, {1000, "< czarne kl."}};
    for (const auto& l : languages) {
      QSettings(QStringLiteral("Brannik"), QStringLiteral("Solfex GS")).setValue("JezykID", l.language);
      auto w = WindowWith(TwoChannels());
      TChannelsManagerDlg& d = Shown(*w);
      QCOMPARE(d.BlackKeysLbl->text(), QString::fromUtf8(l.black));
      const struct {
        QLabel* label;
        QLabel* row;
      } rows[] = {{d.HiNoteLbl, d.LmaxCh[1]}, {d.LoNoteLbl, d.LminCh[1]}, {d.BlackKeysLbl, d.Blbl[1]}};
      for (const auto& r : rows) {
        QVERIFY(r.label && r.label->isVisible());
        QCOMPARE(r.label->mapTo(&d, QPoint(0, 0)).y(), r.row->mapTo(&d, QPoint(0, 0)).y());
        // The label's text in its own font must fit its contents width, so no language's text is
        // cut.
        QVERIFY2(r.label->fontMetrics().horizontalAdvance(r.label->text()) <= r.label->contentsRect().width(),
                 qPrintable(r.label->text()));
      }
      for (const QString& line : d.CofnijBtn->text().split('\n'))
        QVERIFY2(d.CofnijBtn->fontMetrics().horizontalAdvance(line) < d.CofnijBtn->width() - 6, qPrintable(line));
      d.hide();
    }
  }

  void everyChangeCanBeUndone() {
    auto w = WindowWith(TwoChannels());
    TChannelsManagerDlg& d = Shown(*w);
    const TEventList before = w->SongEngine.SongEvents;
    QVERIFY(Drag(d, 1, d.DokImg[7]));
    QCOMPARE(NotesPerChannel(w->SongEngine)[7], 2);
    QVERIFY(d.CofnijBtn->isEnabled());
    // One click on undo takes back the move: the event count, channel 1's two notes and its volume
    // message at 90 all return.
    QTest::mouseClick(d.CofnijBtn, Qt::LeftButton);
    QCOMPARE(w->SongEngine.SongEvents.size(), before.size());
    QCOMPARE(NotesPerChannel(w->SongEngine)[1], 2);
    QCOMPARE(SysExOf(w->SongEngine)[0], GsVolume(1, 90));
    d.hide();
  }

  void binDeletesAndIconMerges() {
    auto w = WindowWith(TwoChannels());
    TChannelsManagerDlg& d = Shown(*w);
    QVERIFY(!Drag(d, 1, d.ChI[1]));  // onto its own icon: refused
    // Dropping on another channel's icon merges: channel 4 gets channel 1's two notes beside its
    // own, 3 in all.
    QVERIFY(Drag(d, 1, d.ChI[4]));
    auto n = NotesPerChannel(w->SongEngine);
    QCOMPARE(n[1], 0);
    QCOMPARE(n[4], 3);
    // The bin deletes the dragged channel's notes and hides its column.
    QVERIFY(Drag(d, 4, d.KoszImg));
    QCOMPARE(NotesPerChannel(w->SongEngine)[4], 0);
    QVERIFY(!d.Ch[4]->isVisible());
    d.hide();
  }

  void onlyChannelColumnsAreDropped() {
    auto w = WindowWith(TwoChannels());
    TChannelsManagerDlg& d = Shown(*w);
    // Plain text that only looks like a channel number is turned away: the slot refuses the enter,
    // and a drop on the bin leaves channel 1's two notes.
    QMimeData text;
    text.setText(QStringLiteral("2"));
    QDragEnterEvent enter(QPoint(5, 5), Qt::MoveAction, &text, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(d.DokImg[7], &enter);
    QVERIFY(!enter.isAccepted());
    QDropEvent drop(QPointF(5, 5), Qt::MoveAction, &text, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(d.KoszImg, &drop);
    QCoreApplication::processEvents();
    QCOMPARE(NotesPerChannel(w->SongEngine)[1], 2);
    d.hide();
  }

  void transpositionAndKeySignature() {
    // Key signature 0 is C major: two steps up give D major with 2 sharps, and one down gives Cb
    // major, -7 stored as 256-7 = 249. Thirteen presses stop at 12, an octave, which leaves C
    // again.
    struct Case {
      const char* name;
      int steps;  // TransUp (positive) or TransDn presses
      int keySignature;
    } cases[] = {{"+2: D major", 2, 2}, {"-1: Cb major", -1, 249}, {"+13 presses stop at 12", 13, 0}};
    for (const Case& c : cases) {
      SongBuilder b;
      b.keySig(0, 0).note(0, 60, 100, 10, 0).note(0, 64, 100, 10, 1).note(0, 36, 100, 10, 9);
      auto w = WindowWith(b);
      TChannelsManagerDlg& d = Shown(*w);
      QVERIFY(!d.WykonajBtn->isEnabled());
      for (int i = 0; i < std::abs(c.steps); ++i) QTest::mouseClick(c.steps > 0 ? d.TransUp : d.TransDn, Qt::LeftButton);
      // Only the upper limit is tried here: min(13, 12) = 12, while 2 and -1 pass through
      // unchanged.
      const int step = std::min(c.steps, 12);
      QCOMPARE(d.Step(), step);
      QCOMPARE(d.Chck[0]->text(), QString::number(step));
      QCOMPARE(d.Chck[9]->text(), QStringLiteral("0"));  // drums unchecked
      QVERIFY(d.WykonajBtn->isEnabled());
      QTest::mouseClick(d.WykonajBtn, Qt::LeftButton);
      QCOMPARE(KeySignature(w->SongEngine), c.keySignature);
      const auto n = NotesOf(w->SongEngine);
      // Channel 0's key 60 must move by the step and the drum key 36 must not.
      for (const NoteSpan& s : n)
        if (s.Channel == 0) QCOMPARE(s.Key, 60 + step);
        else if (s.Channel == 9) QCOMPARE(s.Key, 36);
      // Undo gives back the song before the transposition.
      QTest::mouseClick(d.CofnijBtn, Qt::LeftButton);
      QCOMPARE(KeySignature(w->SongEngine), 0);
      d.hide();
    }
  }

  // The step stops at an octave; a channel checked after that still gets
  // it with the next press, whichever way.
  void aChannelCheckedAtTheOctaveGetsTheStep() {
    // Channel 1 is unchecked, then 14 presses run 2 past the octave. Checking it and pressing once
    // more keeps the step at ±12 but gives it to channel 1 too. So 60 and 64 become 72 and 76
    // going up, or 48 and 52 going down.
    struct Case {
      const char* name;
      // A pointer to the button member, so one body presses TransUp or TransDn.
      QToolButton* TChannelsManagerDlg::*button;
      int step;
    } cases[] = {{"up", &TChannelsManagerDlg::TransUp, 12}, {"down", &TChannelsManagerDlg::TransDn, -12}};
    for (const Case& c : cases) {
      SongBuilder b;
      b.note(0, 60, 100, 10, 0).note(0, 64, 100, 10, 1);
      auto w = WindowWith(b);
      TChannelsManagerDlg& d = Shown(*w);
      QTest::mouseClick(d.Chck[1], Qt::LeftButton);  // unchecked
      QVERIFY2(!d.Chck[1]->isChecked(), c.name);
      for (int i = 0; i < 14; ++i) QTest::mouseClick(d.*c.button, Qt::LeftButton);
      QCOMPARE(d.Step(), c.step);
      QCOMPARE(d.Chck[1]->text(), QStringLiteral("0"));
      QTest::mouseClick(d.Chck[1], Qt::LeftButton);
      QTest::mouseClick(d.*c.button, Qt::LeftButton);
      QCOMPARE(d.Step(), c.step);
      QCOMPARE(d.Chck[0]->text(), QString::number(c.step));
      QCOMPARE(d.Chck[1]->text(), QString::number(c.step));
      QTest::mouseClick(d.WykonajBtn, Qt::LeftButton);
      const auto n = NotesOf(w->SongEngine);
      for (const NoteSpan& s : n) QCOMPARE(s.Key, (s.Channel == 0 ? 60 : 64) + c.step);
      d.hide();
    }
  }

  void edgeNotesAskFirst() {
    SongBuilder b;
    // Key 126 plus two steps would pass 127, so the change asks once. No leaves both keys, and Yes
    // moves 100 to 102 while 126 stays. NotesOf sorts by start, so 100 comes first, and the step
    // is back at 0 either way.
    b.note(0, 100, 100, 10).note(10, 126, 100, 10);
    for (QMessageBox::StandardButton answer : {QMessageBox::No, QMessageBox::Yes}) {
      auto w = WindowWith(b);
      TChannelsManagerDlg& d = Shown(*w);
      answer_ = answer;
      asked_.clear();
      QTest::mouseClick(d.TransUp, Qt::LeftButton);
      QTest::mouseClick(d.TransUp, Qt::LeftButton);
      QTest::mouseClick(d.WykonajBtn, Qt::LeftButton);
      QCOMPARE(asked_.size(), 1);
      QCOMPARE(asked_[0], QStringLiteral("there are notes on the edge of scale, that will be not transposed, to continue?"));
      std::vector<int> keys;
      for (const NoteSpan& s : NotesOf(w->SongEngine)) keys.push_back(s.Key);
      QCOMPARE(keys, answer == QMessageBox::No ? (std::vector<int>{100, 126}) : (std::vector<int>{102, 126}));
      QCOMPARE(d.Step(), 0);
      d.hide();
    }
  }

  void keysCloseAndAskForTheConsole() {
    auto w = WindowWith(TwoChannels());
    struct Case {
      int key;
      // Next is what the manager reports after the key closed it: F7 gives 7 and brings up the
      // mixing console; F6 and Escape give 0 and open nothing.
      int next;
    } cases[] = {{Qt::Key_F7, 7}, {Qt::Key_F6, 0}, {Qt::Key_Escape, 0}};
    for (const Case& c : cases) {
      QString after;  // the window that came up once the manager closed
      // Queued before OpenChannelWindows, so it runs while that call's modal manager is up; c and
      // after are captured by reference. A second timer records the object name of any modal
      // window that follows, then rejects it.
      QTimer::singleShot(0, [&] {
        auto* m = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        if (!m) return;
        QTest::keyClick(m, static_cast<Qt::Key>(c.key));
        // A key that failed to close it must not hang the test.
        if (m->isVisible()) QTimer::singleShot(0, m, [m] { m->reject(); });
        QTimer::singleShot(0, [&after] {
          auto* next = qobject_cast<QDialog*>(QApplication::activeModalWidget());
          if (!next) return;
          after = next->objectName();
          next->reject();  // the console closed with Esc asks for nothing more
        });
      });
      w->OpenChannelWindows(5);
      QCOMPARE(w->ChannelsManagerDlg->Next(), c.next);
      QVERIFY(!w->ChannelsManagerDlg->isVisible());
      QCOMPARE(after == QStringLiteral("TMixingConsoleDlg"), c.next == 7);
    }
  }

  void clickOnAnIconOpensTheSplitter() {
    auto w = WindowWith(TwoChannels());
    TChannelsManagerDlg& d = Shown(*w);
    int opened = -1;
    // The hook records the channel instead of opening the splitter; a press and release without a
    // move count as a click, not a drag.
    d.OpenSplitter = [&](int channel, const TChannelSummary&) { opened = channel; };
    Send(d.ChI[4], QEvent::MouseButtonPress, {4, 4}, Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    Send(d.ChI[4], QEvent::MouseButtonRelease, {4, 4}, Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
    QCOMPARE(opened, 4);
    d.hide();
  }

  // ---- the splitter ------------------------------------------------------------------------

  static SongBuilder Drums() {
    // Channel 9 gets four beats of 480 ticks: keys 36 and 42 on each beat and 46 half a beat
    // later, 4 of each. A note on channel 0 keeps that channel taken too.
    SongBuilder b;
    b.program(0, 0, 9).cc(0, 7, 100, 9);
    for (int beat = 0; beat < 4; ++beat)
      b.note(beat * 480, 36, 100, 60, 9).note(beat * 480, 42, 80, 60, 9).note(beat * 480 + 240, 46, 70, 60, 9);
    b.note(0, 60, 100, 100, 0);
    return b;
  }
  static TNoteSplitterDlg& Splitter(TMainWindow& w, int source, int mode) {
    // Data files, Source (a 0-based channel) and RhythmMode are set before Load. Mode 1 gives the
    // drum splitter and 0 the note splitter, as the titles show.
    TNoteSplitterDlg& s = *w.SeparatorDlg;
    s.SetDataFiles(w.InstrumentDef.get(), w.DrumKeys.get(), w.SysExDef.get());
    s.Source = source;
    s.RhythmMode = mode;
    s.Load();
    return s;
  }

  void splitterListsKeysTemplatesAndFreeChannels() {
    auto w = WindowWith(Drums());
    TNoteSplitterDlg& s = Splitter(*w, 9, 1);
    QCOMPARE(s.windowTitle(), QStringLiteral("Drum splitter"));
    QCOMPARE(s.NutyGrp->title(), QStringLiteral("Drum Kit, channel no. 10"));
    // The three keys in use are listed highest first: 46 at the top, 36 last.
    QCOMPARE(s.NoteList->count(), 3);
    QCOMPARE(s.NoteList->item(0)->text(), QStringLiteral("[46] Open Hi-hat"));
    QCOMPARE(s.NoteList->item(2)->text(), QStringLiteral("[36] Kick Drum 1"));
    // Channels 0 and 9 are in use, which leaves 14 to choose from, starting at Channel 2.
    QCOMPARE(s.ChanelCmb->count(), 14);
    QCOMPARE(s.ChanelCmb->itemText(0), QStringLiteral("Channel 2"));
    QVERIFY(s.SzablonyCmb->count() > 2);
    QCOMPARE(s.SelectedKeys(), std::vector<int>{});  // the first template selects nothing
    s.SzablonyCmb->setCurrentIndex(s.SzablonyCmb->findText(QStringLiteral("Hi-Hats")));
    QCOMPARE(s.SelectedKeys(), (std::vector<int>{46, 42}));
    // pressing a line shows its count
    const QRect r = s.NoteList->visualItemRect(s.NoteList->item(2));
    QTest::mousePress(s.NoteList->viewport(), Qt::LeftButton, {}, r.center());
    // Key 36 sounds on all four beats, hence 4.
    QCOMPARE(s.IleLbl->text(), QStringLiteral("4"));
    QTest::mouseRelease(s.NoteList->viewport(), Qt::LeftButton, {}, r.center());
  }

  void hiHatsGoToTheirOwnDrumChannel() {
    auto w = WindowWith(Drums());
    TNoteSplitterDlg& s = Splitter(*w, 9, 1);
    s.SzablonyCmb->setCurrentIndex(s.SzablonyCmb->findText(QStringLiteral("Hi-Hats")));
    s.ChanelCmb->setCurrentIndex(s.ChanelCmb->findText(QStringLiteral("Channel 11")));
    // Every note-on of channel 9 either stays or moves to 10, so for each of the 128 keys the two
    // counts after add up to the count before.
    const auto before = ChannelKeyStats(w->SongEngine.SongEvents, 9);
    QTest::mouseClick(s.OkBtn, Qt::LeftButton);
    const auto after10 = ChannelKeyStats(w->SongEngine.SongEvents, 9), after11 = ChannelKeyStats(w->SongEngine.SongEvents, 10);
    for (size_t k = 0; k < 128; ++k) QCOMPARE(after10[k].NoteOns + after11[k].NoteOns, before[k].NoteOns);
    QCOMPARE(after11[42].NoteOns, 4);
    QCOMPARE(after11[36].NoteOns, 0);
    const auto sx = SysExOf(w->SongEngine);
    QCOMPARE(sx.size(), size_t{1});
    // The same kind of message that made channel 2 drums in columnsShowTheChannels, here for block
    // 0x1A. Its checksum is 64+26+21+1 = 112, 128-112 = 16 = 0x10. Drums had no SysEx, so this is
    // the only one.
    QCOMPARE(sx[0], (Bytes{0x41, 0x10, 0x42, 0x12, 0x40, 0x1A, 0x15, 0x01, 0x10, 0xF7}));
    // The controllers followed: the target has its own volume.
    bool volume = false;
    for (const TEventTab& e : w->SongEngine.SongEvents) volume |= cell::IsOnChannel(e, 10) && cell::Is(e, cell::Kind::Controller);
    QVERIFY(volume);
  }

  void melodicSplitAddsNoMessage() {
    // Keys 60, 100 and 120 on channel 0; template 1 picks 120 and 100, which move to index 3
    // (Channel 4).
    auto w = WindowWith(SongBuilder().note(0, 60, 100, 10).note(10, 100, 100, 10).note(20, 120, 100, 10));
    TNoteSplitterDlg& s = Splitter(*w, 0, 0);
    QCOMPARE(s.windowTitle(), QStringLiteral("Note splitter"));
    QCOMPARE(s.SzablonyCmb->count(), 2);
    QCOMPARE(s.NoteList->item(0)->text().left(6), QStringLiteral("[120] "));
    s.SzablonyCmb->setCurrentIndex(1);  // MegaVoice FX
    QCOMPARE(s.SelectedKeys(), (std::vector<int>{120, 100}));
    s.ChanelCmb->setCurrentIndex(s.ChanelCmb->findText(QStringLiteral("Channel 4")));
    QTest::mouseClick(s.OkBtn, Qt::LeftButton);
    QCOMPARE(NotesPerChannel(w->SongEngine)[3], 2);
    QVERIFY(SysExOf(w->SongEngine).empty());
  }

  void withoutDrumTemplatesTheKeyListStillOpens() {
    auto w = WindowWith(Drums());
    TIniFile noDrums;  // a definition file without a [DRUM] section
    TNoteSplitterDlg& s = *w->SeparatorDlg;
    s.SetDataFiles(w->InstrumentDef.get(), w->DrumKeys.get(), &noDrums);
    s.Source = 9;
    s.RhythmMode = 1;
    s.Load();
    QCOMPARE(s.NoteList->count(), 3);
    // With no drum templates the combo is empty, yet a key picked by hand still splits: item 1 is
    // key 42, whose 4 notes go to the first channel offered.
    QCOMPARE(s.SzablonyCmb->count(), 0);
    QVERIFY(s.SelectedKeys().empty());
    s.NoteList->item(1)->setSelected(true);
    s.ChanelCmb->setCurrentIndex(0);
    QTest::mouseClick(s.OkBtn, Qt::LeftButton);
    QCOMPARE(NotesPerChannel(w->SongEngine)[1], 4);  // channel 2 was the first free one
  }

  void nothingSelectedChangesNothing() {
    auto w = WindowWith(Drums());
    TNoteSplitterDlg& s = Splitter(*w, 9, 1);
    const size_t before = w->SongEngine.SongEvents.size();
    // With nothing selected, OK leaves the event count as it was and still closes the dialog.
    QTest::mouseClick(s.OkBtn, Qt::LeftButton);
    QCOMPARE(w->SongEngine.SongEvents.size(), before);
    QVERIFY(!s.isVisible());
  }
};

// QTEST_MAIN creates the application and runs the private slots in declaration order, init before
// each; the moc include below builds the meta-object the slots need.
QTEST_MAIN(ChannelsManagerTest)
#include "ChannelsManagerTest.moc"
