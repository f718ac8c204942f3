// The System Exclusive editor, opened from the event list and driven through
// its controls as a user would.
#include <QAction>
#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSettings>
#include <QSlider>
#include <QTabWidget>
#include <QTableView>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>
#include <functional>
#include <memory>

#include "SysExEditDlg.h"
#include "EventListEditing.h"
#include "EventListPage.h"
#include "MainWindow.h"
#include "gs/Names.h"
#include "RecordingMidiOut.h"
#include "SongBuilder.h"
#include "WindowHarness.h"
#include "InsertEventsDlg.h"

namespace {
// Sends each character as its own key click rather than setting the text at once, so the editor
// reacts key by key as it does for a user.
void Type(QLineEdit* edit, const QString& keys) {
  for (QChar c : keys) QTest::keyClick(edit, c.toLatin1());
}

// A GS data set with its checksum.
std::vector<int32_t> Gs(int a1, int a2, int a3, std::vector<int32_t> value) {
  // The three header bytes after 0x41 are fixed, so every message this builds differs only in its
  // address bytes, data and checksum.
  std::vector<int32_t> b{0x41, 0x10, 0x42, 0x12, a1, a2, a3};
  b.insert(b.end(), value.begin(), value.end());
  int sum = 0;
  // The checksum covers only the address and data. It starts at index 4, which skips the four
  // header bytes 41 10 42 12.
  for (size_t i = 4; i < b.size(); ++i) sum += b[i];
  // For the GS reset 40 00 7F 00 the sum is 191, and 191 % 128 is 63, so 128 - 63 gives 0x41. The
  // outer % 128 turns a sum that is a multiple of 128 into 0 instead of 128.
  b.push_back((128 - sum % 128) % 128);
  b.push_back(0xF7);
  return b;
}

TEventTab SysEx(int32_t delta, const std::vector<int32_t>& bytes) {
  // The event is laid out as delta, status and byte count, then the bytes themselves. The count
  // includes the closing F7, so index 3 of the result is the first message byte.
  TEventTab e{delta, status::SysEx, static_cast<int32_t>(bytes.size())};
  e.insert(e.end(), bytes.begin(), bytes.end());
  return e;
}

// Lists the object names of the tabs the dialog left visible, in tab order, so a test can check
// which pages the message opened.
QStringList VisibleTabs(const TSysExEditDlg* d) {
  QStringList out;
  for (int i = 0; i < d->Pages->count(); ++i)
    if (d->Pages->isTabVisible(i)) out << d->Pages->widget(i)->objectName();
  return out;
}
}  // namespace

// Each slot builds its own window and song, then drives the SysEx dialog through key clicks,
// clicks and slider values, and checks the event the song holds afterwards.
class SysExEditTest : public QObject {
  Q_OBJECT
 private:
  // A scratch folder handed to the window harness, kept for the life of the test object.
  QTemporaryDir dir_;

  // The event list is rebuilt after the song is filled so its rows match the song's events before
  // any row is selected.
  std::unique_ptr<TMainWindow> Window(const SongBuilder& song) {
    auto w = NewWindow();
    song.build(w->SongEngine);
    w->EventPage->RebuildList();
    return w;
  }
  // Opens the editor on an event with Enter on its row and runs `act` in it.
  static void EditRow(TMainWindow& w, int eventIndex, std::function<void(TSysExEditDlg*)> act) {
    // The handler is registered before Enter is pressed so it is already in place when the dialog
    // appears.
    WhenDialog<TSysExEditDlg>(std::move(act));
    w.EventPage->SelectEvent(eventIndex);
    QTest::keyClick(w.EventPage->EkranGrid, Qt::Key_Return);
  }

 private slots:
  void initTestCase() {
    // If the harness cannot start, the whole test case stops here.
    QVERIFY(StartWindowTests(dir_));
  }
  void init() {
    // Settings are reset before every test function so choices stored by one test cannot reach the
    // next.
    ResetSettings();
  }

  // Enter, the pop-up menu's Edit and a double click all open the editor.
  void opensFromEveryEditCommand() {
    // The program change is event 0, so the SysEx message is row 1.
    auto w = Window(SongBuilder().program(0, 1).sysex(0, {0x7E, 0x7F, 0x09, 0x01, 0xF7}));
    int shown = 0;
    auto count = [&shown](TSysExEditDlg* d) {
      ++shown;
      QCOMPARE(d->windowTitle(), QStringLiteral("System Exclusive editor"));
      QCOMPARE(d->WarEdit->text(), QStringLiteral("7E 7F 09 01 F7"));
      d->AnulujBtn->click();
    };
    // A handler is registered before each of the three routes; the count must reach 3, one dialog
    // per route.
    EditRow(*w, 1, count);
    WhenDialog<TSysExEditDlg>(count);
    w->EventPage->SelectEvent(1);
    w->EventPage->EdytujPop->trigger();
    WhenDialog<TSysExEditDlg>(count);
    w->EventPage->SelectEvent(1);
    emit w->EventPage->EkranGrid->doubleClicked(w->EventPage->EkranGrid->currentIndex());
    QCOMPARE(shown, 3);
  }

  // Inserting "System Exclusive" opens the editor on the new 41 10 42 F7; the
  // typed bytes get their F7 and, on OK, the Roland checksum.
  void typedBytesAfterInserting_data() {
    QTest::addColumn<QString>("typed");
    QTest::addColumn<TEventTab>("working");  // the working copy after typing
    QTest::addColumn<TEventTab>("saved");    // the event after OK
    QTest::addColumn<bool>("asked");         // OK asked first (a Roland message the definitions cannot read)
    // The checksum 0x41 is the one Gs would compute. The copy named zero replaces it (index 8)
    // with 00.
    const std::vector<int32_t> reset{0x41, 0x10, 0x42, 0x12, 0x40, 0x00, 0x7F, 0x00, 0x41, 0xF7};
    std::vector<int32_t> zero = reset;
    zero[8] = 0;
    QTest::newRow("GS reset") << "41 10 42 12 40 00 7F 00 41" << SysEx(0, reset) << SysEx(0, reset) << false;
    // The working copy keeps the wrong 00 as typed; only OK replaces it with the computed
    // checksum.
    QTest::newRow("checksum typed wrong") << "41 10 42 12 40 00 7F 00 00" << SysEx(0, zero) << SysEx(0, reset)
                                          << false;
    // Single digits become whole bytes (9 becomes 09), and the closing F7 is added because it was
    // not typed.
    QTest::newRow("lone digits") << "7e 7f 9 1" << SysEx(0, {0x7E, 0x7F, 0x09, 0x01, 0xF7})
                                 << SysEx(0, {0x7E, 0x7F, 0x09, 0x01, 0xF7}) << false;
    // The g and the x are dropped, so "1g0" reads as 10. The result is a Roland message too short
    // to read, hence the one question on OK.
    QTest::newRow("letters past F are not taken") << "41 1g0 x" << SysEx(0, {0x41, 0x10, 0xF7})
                                                  << SysEx(0, {0x41, 0x10, 0xF7}) << true;
  }
  void typedBytesAfterInserting() {
    QFETCH(QString, typed);
    QFETCH(TEventTab, working);
    QFETCH(TEventTab, saved);
    QFETCH(bool, asked);
    // The only event is a program change at tick 480. The inserted message lands before it and
    // takes its tick.
    auto w = Window(SongBuilder().program(480, 1));
    int questions = 0;
    WhenDialog<TInsertEventsDlg>([](TInsertEventsDlg* d) {
      d->EventItems->button(TInsertEventsDlg::kSysExItem)->click();
      d->OkBtn->click();
    });
    TEventTab seen;
    WhenDialog<TSysExEditDlg>([&](TSysExEditDlg* d) {
      // The new event starts as the four bytes shown, before the test clears the field.
      QCOMPARE(d->WarEdit->text(), QStringLiteral("41 10 42 F7"));
      d->WarEdit->selectAll();
      QTest::keyClick(d->WarEdit, Qt::Key_Backspace);
      Type(d->WarEdit, typed);
      // The working copy is captured before OK so the typed state can be checked apart from what
      // OK saves.
      seen = d->WorkingCopy();
      // Replaces the confirmation box with a counter that answers Yes, so OK never blocks on a
      // modal question.
      d->MessageBox = [&questions](const QString&, const QString&, QMessageBox::StandardButtons) {
        ++questions;
        return QMessageBox::Yes;
      };
      d->OkBtn->click();
    });
    w->EventPage->SelectEvent(0);
    QTest::keyClick(w->EventPage->EkranGrid, Qt::Key_Insert);
    // Index 0 of an event is its delta. Both expectations take the tick of the row the insert
    // started from.
    working[0] = saved[0] = 480;  // the new event took the row's tick
    QCOMPARE(questions, asked ? 1 : 0);
    QCOMPARE(seen, working);
    QCOMPARE(w->SongEngine.SongEvents[0], saved);
    // Index 1 is the status. The program change (0xC0) now comes second, after the inserted
    // message.
    QCOMPARE(w->SongEngine.SongEvents[1][1], 0xC0);
  }

  // What is wrong with a typed message shows under the hex text as it is
  // typed; a Roland message the definitions cannot read is applied only after
  // a Yes, and a No keeps the editor open with the event as it was.
  void hexPageSaysWhatIsWrong() {
    const QString notHex = QStringLiteral("\"%1\" is not a hexadecimal digit: type 0-9, A-F and blanks.");
    const QString incomplete = QStringLiteral(
        "Incomplete Roland message: it needs device ID, model ID, command, three address bytes, data and the checksum.");
    const QString undefined = QStringLiteral("The SysEx definition file does not describe this Roland message.");
    struct Case {
      const char* name;
      // The first six characters, "paste:", are stripped before the rest goes to the clipboard.
      QString typed;  // typed key by key, or pasted when it starts with "paste:"
      QString info;   // what HexInfoLbl says
      bool asked;
      std::vector<int32_t> applied;
    } cases[] = {
        {"no model ID, no checksum", "41 10 12 40 00 7F 00", incomplete, true,
         {0x41, 0x10, 0x12, 0x40, 0x00, 0x7F, 0x00, 0xF7}},
        {"an address the definitions lack", "41 10 42 12 40 77 77 01 00", undefined, true,
         {0x41, 0x10, 0x42, 0x12, 0x40, 0x77, 0x77, 0x01, 0x51, 0xF7}},
        {"a complete GS message", "41 10 42 12 40 00 7F 00 41", "", false,
         {0x41, 0x10, 0x42, 0x12, 0x40, 0x00, 0x7F, 0x00, 0x41, 0xF7}},
        {"a typed letter past F is refused aloud", "7E 7F 09 01G", notHex.arg("G"), false, {0x7E, 0x7F, 0x09, 0x01, 0xF7}},
        {"pasted stray characters stay in the field", "paste:7E,7F;09 01",
         QStringLiteral("Not hexadecimal, left out of the message: \",\", \";\""), true, {0x7E, 0x7F, 0x09, 0x01, 0xF7}},
    };
    for (const Case& c : cases) {
      const TEventTab before = SysEx(0, {0x7E, 0x7F, 0x09, 0x02, 0xF7});
      auto w = Window(SongBuilder().sysex(0, {0x7E, 0x7F, 0x09, 0x02, 0xF7}));
      QStringList questions;
      bool closed = false;
      EditRow(*w, 0, [&](TSysExEditDlg* d) {
        // The info label stays hidden for the valid message the editor opens on.
        QVERIFY2(d->HexInfoLbl->isHidden(), c.name);
        d->WarEdit->selectAll();
        QTest::keyClick(d->WarEdit, Qt::Key_Backspace);
        if (c.typed.startsWith("paste:")) {
          QApplication::clipboard()->setText(c.typed.mid(6));
          QTest::keyClick(d->WarEdit, Qt::Key_V, Qt::ControlModifier);
        } else {
          Type(d->WarEdit, c.typed);
        }
        QCOMPARE(d->HexInfoLbl->isVisible(), !c.info.isEmpty());
        QCOMPARE(d->HexInfoLbl->text(), c.info);
        // The answer starts as No, so in the cases that ask, the first OK must leave the dialog
        // open and the event unchanged.
        QMessageBox::StandardButton answer = QMessageBox::No;
        d->MessageBox = [&](const QString& text, const QString& caption, QMessageBox::StandardButtons buttons) {
          questions << text;
          // The checks sit in their own void lambda because a failing QCOMPARE returns from the
          // function it is in, and the outer lambda has to return a button.
          [&] {
            QCOMPARE(caption, QStringLiteral("Confirm"));
            QCOMPARE(buttons, QMessageBox::Yes | QMessageBox::No);
          }();
          return answer;
        };
        d->OkBtn->click();
        // Cases that ask get two OKs, No then Yes, which is why two questions are expected in all.
        if (c.asked) {
          QVERIFY2(d->isVisible(), c.name);
          QVERIFY2(w->SongEngine.SongEvents[0] == before, c.name);
          answer = QMessageBox::Yes;
          d->OkBtn->click();
        }
        // The dialog's state is read inside the handler, while the dialog still exists.
        closed = !d->isVisible();
      });
      QVERIFY2(closed, c.name);
      QCOMPARE(questions.size(), c.asked ? 2 : 0);
      // The question is the label's text followed by a blank line and the prompt.
      if (c.asked) QCOMPARE(questions.first(), c.info + QStringLiteral("\n\nApply the message as it is?"));
      // Applied anyway, it gets a Roland checksum in place of its last byte, as every message of 41 does.
      TEventTab applied = SysEx(0, c.applied);
      // In the unknown-address case, 40+77+77+01 is 303, and 128 - 303 % 128 gives 0x51, already
      // the byte listed, so the fix leaves that message as it is.
      TMidiSong::FixRolandChecksum(applied);
      QVERIFY2(w->SongEngine.SongEvents[0] == applied, c.name);
    }
  }

  // 40 11 15 is looked up as 0A1N15; the channel rewrites the part nibble and the checksum.
  void partMessageChannel() {
    // Part nibble 1 in the address 0x11 is what the channel label shows as 1.
    auto w = Window(SongBuilder().sysex(0, Gs(0x40, 0x11, 0x15, {1})));
    EditRow(*w, 0, [](TSysExEditDlg* d) {
      QCOMPARE(VisibleTabs(d), (QStringList{"HexTab", "MPTab"}));
      QCOMPARE(d->Pages->currentWidget(), d->MPTab);
      QCOMPARE(d->Pages->tabText(d->Pages->currentIndex()), QStringLiteral("Use For Rhythm Part"));
      QCOMPARE(d->MPListCmb->currentText(), QStringLiteral("01=MAP1"));
      // This parameter is picked from a list, so the value slider stays hidden.
      QVERIFY(!d->MPValueTrk->isVisibleTo(d->MPTab));
      QCOMPARE(d->MPChanelLbl->text(), QStringLiteral("1"));
      // Slider value 10 shows channel 11 and writes nibble A. The address becomes 0x1A, and the
      // checksum changes from 0x19 (128 - 103) to 0x10 (128 - 112).
      d->MPChanelTrk->setValue(10);
      QCOMPARE(d->MPChanelLbl->text(), QStringLiteral("11"));
      d->OkBtn->click();
    });
    QCOMPARE(w->SongEngine.SongEvents[0], SysEx(0, Gs(0x40, 0x1A, 0x15, {1})));
    // Index 8 of the event is the middle address byte and index 11 is the checksum, counted past
    // delta, status and length.
    QCOMPARE(w->SongEngine.SongEvents[0][8], 0x1A);
    QCOMPARE(w->SongEngine.SongEvents[0][11], 0x10);
  }

  // What is not a page's message opens on the hex page, and OK leaves it as it was.
  void foreignMessagesStayByteForByte_data() {
    QTest::addColumn<std::vector<int32_t>>("bytes");
    // Each row matches a page's message in length or leading bytes but differs where the page
    // checks, so only the hex page may open.
    QTest::newRow("Yamaha of the master's length") << std::vector<int32_t>{0x43, 0x10, 0x4C, 0x00, 0x00, 0x7E, 0xF7};
    std::vector<int32_t> yamaha20{0x43, 0x10, 0x4C, 0x08, 0x00, 0x00};
    // The message is padded with 0x40 up to 19 bytes, then F7 makes 20.
    yamaha20.resize(19, 0x40);
    yamaha20.push_back(0xF7);
    QTest::newRow("Yamaha of the chorus's length") << yamaha20;
    QTest::newRow("machine control of the master's length")
        << std::vector<int32_t>{0x7F, 0x7F, 0x06, 0x01, 0x00, 0x64, 0xF7};
    QTest::newRow("master balance: no bar") << std::vector<int32_t>{0x7F, 0x7F, 0x04, 0x02, 0x00, 0x40, 0xF7};
    QTest::newRow("master without F7") << std::vector<int32_t>{0x7F, 0x7F, 0x04, 0x01, 0x00, 0x64, 0x00};
    QTest::newRow("reverb type past the list") << std::vector<int32_t>{0x7F, 0x7F, 0x04, 0x05, 0x01, 0x01, 0x01,
                                                                       0x01, 0x01, 0x00, 0x09, 0x01, 0x40, 0xF7};
    std::vector<int32_t> mt32 = Gs(0x40, 0x11, 0x15, {1});
    // Index 2 is the model byte; changing it alone keeps the address and length of a part message.
    mt32[2] = 0x16;  // another model: same length and address
    QTest::newRow("MT-32 data set") << mt32;
    QTest::newRow("drum map 3") << Gs(0x41, 0x22, 36, {100});
  }
  void foreignMessagesStayByteForByte() {
    QFETCH(std::vector<int32_t>, bytes);
    // The message sits at tick 10 behind the program change, so it is row 1.
    auto w = Window(SongBuilder().program(0, 1).sysex(10, bytes));
    // The whole list is copied so any change to any event fails the comparison.
    const TEventList before = w->SongEngine.SongEvents;
    bool opened = false;
    EditRow(*w, 1, [&opened](TSysExEditDlg* d) {
      opened = true;
      QCOMPARE(VisibleTabs(d), QStringList{"HexTab"});
      QCOMPARE(d->Pages->currentWidget(), d->HexTab);
      d->OkBtn->click();
    });
    QVERIFY(opened);
    QCOMPARE(w->SongEngine.SongEvents, before);
  }

  // A value in place keeps the song playing; so does a new length: the song
  // plays on from the same song time.
  void masterPageWhilePlaying() {
    // The controller event far out at tick 100000 makes the song long enough to still be playing
    // through both edits.
    auto w = Window(SongBuilder().sysex(0, {0x7F, 0x7F, 0x04, 0x01, 0x00, 0x64, 0xF7}).cc(100000, 7, 1));
    RecordingMidiOut out;
    w->Session.Player().SetOutput(&out);
    w->Session.Player().Play(1);
    QVERIFY(w->Session.Player().IsPlaying());
    EditRow(*w, 0, [](TSysExEditDlg* d) {
      QCOMPARE(d->Pages->currentWidget(), d->MasterTab);
      QCOMPARE(d->VolumBar->value(), 100);
      QCOMPARE(d->VolLbl->text(), QStringLiteral("100"));
      QVERIFY(d->VolumBar->isVisibleTo(d->MasterTab));
      QVERIFY(!d->FineBar->isVisibleTo(d->MasterTab));
      QVERIFY(!d->CoarsBar->isVisibleTo(d->MasterTab));
      // The volume byte was 0x64 (100); the slider puts 90 in its place without changing the
      // length.
      d->VolumBar->setValue(90);
      d->OkBtn->click();
    });
    QVERIFY(w->Session.Player().IsPlaying());
    QCOMPARE(w->SongEngine.SongEvents[0], SysEx(0, {0x7F, 0x7F, 0x04, 0x01, 0x00, 90, 0xF7}));
    EditRow(*w, 0, [](TSysExEditDlg* d) {
      d->Pages->setCurrentWidget(d->HexTab);
      // Moves the cursor to the end without selecting, so the typed " 00" is appended instead of
      // replacing the text.
      d->WarEdit->end(false);
      Type(d->WarEdit, " 00");
      d->OkBtn->click();
    });
    QVERIFY(w->Session.Player().IsPlaying());
    // Bytes after the first F7 are kept, and the message grows to nine bytes while playback goes
    // on.
    QCOMPARE(w->SongEngine.SongEvents[0], SysEx(0, {0x7F, 0x7F, 0x04, 0x01, 0x00, 90, 0xF7, 0x00, 0xF7}));
    // The output is detached before the local recorder goes out of scope at the end of the
    // function.
    w->Session.Player().SetOutput(nullptr);
  }

  void scaleOctavePage() {
    std::vector<int32_t> bytes{0x7E, 0x7F, 0x08, 0x08, 0x03, 0x7F, 0x7F};
    // Tone 2 is 0x50, which the page shows as 16 above the 0x40 centre.
    for (int k = 0; k < 12; ++k) bytes.push_back(k == 2 ? 0x50 : 0x40);
    bytes.push_back(0xF7);
    auto w = Window(SongBuilder().sysex(0, bytes));
    EditRow(*w, 0, [](TSysExEditDlg* d) {
      QCOMPARE(d->Pages->currentWidget(), d->ScaleOctaveTab);
      QCOMPARE(d->ToneLbl[0]->text(), QStringLiteral("0"));   // 0x40 is no deviation
      QCOMPARE(d->ToneLbl[2]->text(), QStringLiteral("16"));  // D: 0x50
      for (QCheckBox* c : d->ChChck) QVERIFY(c->isChecked());
      d->ChChck[15]->setChecked(false);
      // After this the label reads -16, and tone 0's byte (index 7 of the raw bytes) becomes 0x30,
      // that is 0x40 less 16.
      d->ToneTrk[0]->setValue(-0x30);
      QCOMPARE(d->ToneLbl[0]->text(), QStringLiteral("-16"));
      d->OkBtn->click();
    });
    // Clearing channel 16's box clears a single bit of byte 4, so 0x03 becomes 0x01.
    bytes[4] = 0x01;
    bytes[7] = 0x30;
    QCOMPARE(w->SongEngine.SongEvents[0], SysEx(0, bytes));
  }

  void drumSetupPage() {
    // Address byte 0x12 opens as MAP2 with note 36 and level 100.
    auto w = Window(SongBuilder().sysex(0, Gs(0x41, 0x12, 36, {100})));
    EditRow(*w, 0, [](TSysExEditDlg* d) {
      QCOMPARE(d->Pages->currentWidget(), d->DSTab);
      QCOMPARE(d->Pages->tabText(d->Pages->currentIndex()), QStringLiteral("Drum 36: Level"));
      QCOMPARE(d->DSSekcjaCmb->currentText(), QStringLiteral("MAP2"));
      QCOMPARE(d->DSNoteLbl->text(), QStringLiteral("[36] %1").arg(NoteName(36)));
      QCOMPARE(d->DSValueTrk->value(), 100);
      // Combo index 0 changes that byte to 0x02 and note 38 replaces 36; Gs recomputes the
      // checksum for the expectation.
      d->DSSekcjaCmb->setCurrentIndex(0);
      d->DSNoteTrk->setValue(38);
      d->OkBtn->click();
    });
    QCOMPARE(w->SongEngine.SongEvents[0], SysEx(0, Gs(0x41, 0x02, 38, {100})));
  }

  void gsListAndUnknownValue() {
    // The first value, 4, is in the page's list; the second, 0x20, is not.
    auto w = Window(SongBuilder().sysex(0, Gs(0x40, 0x01, 0x30, {4})).sysex(0, Gs(0x40, 0x01, 0x30, {0x20})));
    EditRow(*w, 0, [](TSysExEditDlg* d) {
      QCOMPARE(d->Pages->currentWidget(), d->GSTab);
      QCOMPARE(d->XGWartEdit->text(), QStringLiteral("04=Hall 2"));
      // The list row index equals the value here, so row 5 writes 5.
      d->XGListBox->setCurrentRow(5);
      QCOMPARE(d->XGWartEdit->text(), QStringLiteral("05=Plate"));
      d->OkBtn->click();
    });
    QCOMPARE(w->SongEngine.SongEvents[0], SysEx(0, Gs(0x40, 0x01, 0x30, {5})));
    // A value the list lacks shows "unknown" and OK keeps it.
    const TEventTab second = w->SongEngine.SongEvents[1];
    bool opened = false;
    EditRow(*w, 1, [&opened](TSysExEditDlg* d) {
      opened = true;
      QCOMPARE(d->XGWartEdit->text(), QStringLiteral("unknown"));
      d->OkBtn->click();
    });
    QVERIFY(opened);
    QCOMPARE(w->SongEngine.SongEvents[1], second);
  }

  void namePage() {
    // The name field is sixteen bytes, space-padded after the four letters.
    std::vector<int32_t> name(16, ' ');
    for (int i = 0; i < 4; ++i) name[static_cast<size_t>(i)] = "Song"[i];
    auto w = Window(SongBuilder().sysex(0, Gs(0x40, 0x01, 0x00, name)));
    EditRow(*w, 0, [](TSysExEditDlg* d) {
      QCOMPARE(d->Pages->currentWidget(), d->NameTab);
      QCOMPARE(d->NameEdit->maxLength(), 16);
      QCOMPARE(d->NameEdit->text(), QStringLiteral("Song            "));
      // Typing over the selection leaves seven letters in the field; the saved name is padded back
      // to sixteen bytes with spaces.
      d->NameEdit->selectAll();
      Type(d->NameEdit, "Karaoke");
      d->OkBtn->click();
    });
    std::vector<int32_t> typed(16, ' ');
    for (int i = 0; i < 7; ++i) typed[static_cast<size_t>(i)] = "Karaoke"[i];
    QCOMPARE(w->SongEngine.SongEvents[0], SysEx(0, Gs(0x40, 0x01, 0x00, typed)));
  }

  // A change on a page goes into the message when the user looks at its hex.
  void switchingPagesKeepsTheEdit() {
    auto w = Window(SongBuilder().sysex(0, Gs(0x40, 0x11, 0x19, {100})));
    EditRow(*w, 0, [](TSysExEditDlg* d) {
      QCOMPARE(d->Pages->currentWidget(), d->MPTab);
      QCOMPARE(d->MPValueLbl->text(), QStringLiteral("100"));
      d->MPValueTrk->setValue(64);
      // Switching to the hex page is what writes the slider change into the hex text.
      d->Pages->setCurrentWidget(d->HexTab);
      QCOMPARE(d->WarEdit->text(), QString::fromStdString(sysex::HexText(SysEx(0, Gs(0x40, 0x11, 0x19, {64})))));
      d->OkBtn->click();
    });
    QCOMPARE(w->SongEngine.SongEvents[0], SysEx(0, Gs(0x40, 0x11, 0x19, {64})));
  }

  // The ready-made messages: one letter lists them all; a double click puts
  // one into the hex text, which shows its page without leaving the hex page.
  void readyMessages() {
    auto w = Window(SongBuilder().sysex(0, {0x7E, 0x7F, 0x09, 0x01, 0xF7}));
    EditRow(*w, 0, [](TSysExEditDlg* d) {
      const int all = d->SysExList->count();
      QVERIFY(all > 10);
      // The filter shows the typed letter in lower case, and a single letter still matches every
      // ready-made message.
      Type(d->FiltrEdt, "G");
      QCOMPARE(d->FiltrEdt->text(), QStringLiteral("g"));
      QCOMPARE(d->SysExList->count(), all);
      // The typing appends to the "g" already there, so the filter reads "gs part 1 mono" and
      // leaves one entry.
      Type(d->FiltrEdt, "S PART 1 MONO");
      QCOMPARE(d->SysExList->count(), 1);
      emit d->SysExList->itemDoubleClicked(d->SysExList->item(0));
      // Its checksum is 0x1C, since 40+11+13+00 is 100 and 128 - 100 is 28.
      QCOMPARE(d->WarEdit->text(), QStringLiteral("41 10 42 12 40 11 13 00 1C F7"));
      QCOMPARE(VisibleTabs(d), (QStringList{"HexTab", "MPTab"}));
      QCOMPARE(d->Pages->currentWidget(), d->HexTab);
      d->OkBtn->click();
    });
    QCOMPARE(w->SongEngine.SongEvents[0], SysEx(0, Gs(0x40, 0x11, 0x13, {0})));
  }

  void cancelLeavesTheEvent() {
    auto w = Window(SongBuilder().sysex(0, Gs(0x40, 0x11, 0x15, {1})));
    const TEventList before = w->SongEngine.SongEvents;
    bool opened = false;
    EditRow(*w, 0, [&opened](TSysExEditDlg* d) {
      opened = true;
      d->MPChanelTrk->setValue(3);
      // Escape cancels even after a slider change, so the list must equal the copy taken before.
      QTest::keyClick(d, Qt::Key_Escape);
    });
    QVERIFY(opened);
    QCOMPARE(w->SongEngine.SongEvents, before);
  }

  // Pictures of every page for a person to look at: SOLFEX_SHOTS=folder.
  void screenshots() {
    const QString shots = qEnvironmentVariable("SOLFEX_SHOTS");
    // Without the variable the test is skipped rather than failed.
    if (shots.isEmpty()) QSKIP("set SOLFEX_SHOTS to a folder to save pictures of the pages");
    QDir().mkpath(shots);
    std::vector<int32_t> scale{0x7E, 0x7F, 0x08, 0x08, 0x03, 0x7F, 0x7F};
    // The tones run from 0x40 - 20 up to 0x40 + 24 in steps of 4, so each tone's slider sits at a
    // different place in the picture.
    for (int k = 0; k < 12; ++k) scale.push_back(0x40 + 4 * k - 20);
    scale.push_back(0xF7);
    struct Shot {
      const char* name;
      std::vector<int32_t> bytes;
    } shotList[] = {
        {"0_hex", {0x43, 0x10, 0x4C, 0x00, 0x00, 0x7E, 0x00, 0xF7}},
        {"0_hex_incomplete_roland", {0x41, 0x10, 0x12, 0x40, 0x00, 0x7F, 0xF7}},
        {"1_scale", scale},
        {"2_reverb", {0x7F, 0x7F, 0x04, 0x05, 0x01, 0x01, 0x01, 0x01, 0x01, 0x00, 0x04, 0x01, 0x40, 0xF7}},
        {"3_chorus", {0x7F, 0x7F, 0x04, 0x05, 0x01, 0x01, 0x01, 0x01, 0x02, 0x00,
                      0x02, 0x01, 0x03, 0x02, 0x13, 0x03, 0x08, 0x04, 0x00, 0xF7}},
        {"4_master", {0x7F, 0x7F, 0x04, 0x03, 0x00, 0x50, 0xF7}},
        {"5_gs_list", Gs(0x40, 0x01, 0x30, {4})},
        {"5_gs_value", Gs(0x40, 0x00, 0x05, {0x34})},
        {"6_part_list", Gs(0x40, 0x1A, 0x15, {1})},
        {"6_part_value", Gs(0x40, 0x13, 0x1C, {0x30})},
        {"7_name", Gs(0x40, 0x01, 0x00, std::vector<int32_t>{'M', 'y', ' ', 'S', 'o', 'n', 'g', ' ', ' ', ' ', ' ',
                                                                ' ', ' ', ' ', ' ', ' '})},
        {"8_drum_value", Gs(0x41, 0x02, 38, {100})},
        {"8_drum_list", Gs(0x41, 0x17, 42, {1})},
    };
    for (const Shot& s : shotList) {
      auto w = Window(SongBuilder().sysex(0, s.bytes));
      EditRow(*w, 0, [&](TSysExEditDlg* d) {
        // The short wait lets the dialog lay out and paint before it is grabbed.
        QTest::qWait(200);
        // A picture that cannot be saved fails the test.
        QVERIFY(d->grab().save(shots + "/" + s.name + ".png"));
        d->AnulujBtn->click();
      });
    }
  }
};

// Creates the application object and runs every private slot above in order.
QTEST_MAIN(SysExEditTest)
#include "SysExEditTest.moc"
