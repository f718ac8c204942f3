// The velocity and key editor, the octave change, the voice selection and the
// controller details, driven through their controls.
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>
#include <QToolButton>
#include <QtTest>
#include <functional>
#include <memory>

#include "VoiceSelectDlg.h"
#include "ControllerDetailsDlg.h"
#include "VelocityEditDlg.h"
#include "gs/InstrumentDef.h"
#include "EventListPage.h"
#include "MainWindow.h"
#include "NoteDetailWindows.h"
#include "gs/Names.h"
#include "NoteView.h"
#include "OctaveChangeDlg.h"
#include "PlayerButtons.h"
#include "SelectionSlider.h"
#include "SongBuilder.h"
#include "SongSession.h"
#include "TestEngine.h"
#include "WindowHarness.h"
#include "VelocityPanel.h"

namespace {
// Replaces the whole text the way a user would: select all, one Backspace, then one key click per
// character. Each digit therefore passes through the field's own key handling and any validator,
// and intermediate values such as "5" on the way to "59" reach the dialog. An empty text only
// clears the field.
void Type(QLineEdit* edit, const QString& text) {
  edit->setFocus();
  edit->selectAll();
  QTest::keyClick(edit, Qt::Key_Backspace);
  for (QChar c : text) QTest::keyClick(edit, c.toLatin1());
}

// Keys of the channel's notes, in the order NotesOf returns them. Other channels are skipped, so a
// test can check one channel while the song holds others.
std::vector<int> Keys(const TSongContainer& song, int channel) {
  std::vector<int> keys;
  for (const NoteSpan& n : NotesOf(song))
    if (n.Channel == channel) keys.push_back(n.Key);
  return keys;
}

// Reads the raw event table rather than NotesOf, so it yields one velocity per note-on event of
// the channel, in song event order.
std::vector<int> Velocities(const TSongContainer& song, int channel) {
  std::vector<int> v;
  for (const TEventTab& e : song.SongEvents)
    if (cell::IsNoteOn(e) && cell::Channel(e) == channel) v.push_back(cell::Value(e));
  return v;
}

// Voice definition text parsed once in initTestCase and shared by the voice and velocity tests.
// Program 24 is named under bank [0, 0] ("Nylon-str.Gt") and under bank [0, 8] ("Ukulele"), which
// is why the bank combo for program 24 holds exactly two entries. The layer sections supply the
// lists the velocity panel shows: 40, 90, 127 for the guitar, and 60, 127 and 30, 127 for the two
// drum keys.
const char* const kDefinition =
    "[MAIN]\nTEST=1\nKey[0,0]=Standard\n"
    "[VOICE]\nPatch[0]=Capital\nPatch[8]=Var 8\n"
    "[DRUM]\nPatch[0]=Drum Sets\nPatch[128]=More Sets\n"
    "[Capital]\n0=Piano 1\n24=Nylon-str.Gt\n25=Steel-str.Gt\n"
    "[Var 8]\n24=Ukulele\n"
    "[Drum Sets]\n0=STANDARD\n8=ROOM\n"
    "[More Sets]\n16=POWER\n"
    "[LayerVoice]\n000018=40,90,127,\n"
    "[LayerDrum]\n0026=60,127,\n0028=30,127,\n";
// Names keys 36, 38 and 40 of the "Standard" map. The drum tests compare the panel's list text,
// such as "[38] Snare Drum 1", against these names.
const char* const kDrumKeys = "[Standard]\n36=Kick Drum 1\n38=Snare Drum 1\n40=Snare Drum 2\n";
}  // namespace

// Each private slot is one test. Qt calls init before every slot to give it a fresh session;
// table-driven tests also call init themselves at the start of each case.
class NoteDetailsTest : public QObject {
  Q_OBJECT
 private:
  QTemporaryDir dir_;
  // Replaced by every init call. The Env lambdas read it through this at call time, so they always
  // reach the current session.
  std::unique_ptr<TSongSession> session_;
  // Every MIDI message the dialogs send through Env().Send, in order. init clears it, and tests
  // also clear it before the part they check.
  std::vector<std::vector<uint8_t>> sent_;
  InstrumentDefFile voices_;
  DrumKeyFile drumKeys_;

  // Environment handed to each dialog. Messages come from the English test texts, and outgoing
  // MIDI is recorded in sent_ instead of reaching a device. Playback queries go to the current
  // session's player.
  TDlgEnv Env() {
    TDlgEnv env;
    env.Session = session_.get();
    env.Msg = [](int n) { return QString::fromStdString(TestMessages().Text(language::English, n)); };
    env.Send = [this](const std::vector<uint8_t>& b) { sent_.push_back(b); };
    env.IsPlaying = [this] { return session_->Player().IsPlaying(); };
    env.StopAndWait = [this] { session_->Player().StopAndWait(); };
    return env;
  }
  TSongEngine& Song() { return session_->Song(); }
  // Writes the builder's events into the current session's song. Call it after init, because init
  // replaces the session.
  void Build(const SongBuilder& b) { b.build(Song()); }

 private slots:
  void initTestCase() {
    QVERIFY(StartWindowTests(dir_));
    // Only the definition's parse result is checked; a failure here would break every voice and
    // layer comparison below.
    QVERIFY(voices_.OpenText(kDefinition));
    drumKeys_.OpenText(kDrumKeys);
  }
  void init() {
    session_ = std::make_unique<TSongSession>();
    // The message source must be set before LoadMessages, and the Report texts compared later come
    // from it.
    Song().SetMessageSource(&TestMessages());
    Song().LoadMessages(language::English);
    sent_.clear();
  }

  // --- controller details ---------------------------------------------------------

  void detailsInvertAllAndCancel() {
    TControllerDetailsDlg dlg(Env());
    // Four 32-bit words cover controllers 0-127; controller n is bit n % 32 of word n / 32. Word 0
    // starts with controllers 0, 1 and 7 set (0x83).
    TControllerDetailsDlg::TMask mask{(1U << 0) | (1U << 1) | (1U << 7), 0, 0, 0};
    // Invert the first column: exactly the other thirteen of 0-15 end checked.
    WhenModal([&](QDialog*) {
      QTest::mouseClick(dlg.findChild<QPushButton*>("Rev0do15Btn"), Qt::LeftButton);
      QTest::mouseClick(dlg.findChild<QPushButton*>("All112do127Btn"), Qt::LeftButton);
      QTest::mouseClick(dlg.OkBtn, Qt::LeftButton);
    });
    // Choose runs the dialog modally and writes the boxes back into mask only when it closes with
    // OK.
    QVERIFY(dlg.Choose(mask));
    // Inverting 0-15 gives 0xFFFF ^ 0x83 = 0xFF7C. Bits 16-31 of word 0 were never touched, so
    // they stay zero.
    QCOMPARE(mask[0], 0xFF7CU);
    // Controllers 112-127 are bits 16-31 of the fourth word, which gives 0xFFFF0000.
    QCOMPARE(mask[3], 0xFFFF0000U);
    // Cancel after changing boxes: the caller's mask stays and shows again.
    const TControllerDetailsDlg::TMask before = mask;
    WhenModal([&](QDialog*) {
      // Controller 64 is bit 0 of word 2, unchecked in the mask. Checking it and then cancelling
      // must leave no trace in the mask.
      dlg.findChild<QCheckBox*>("Ctrl064Chck")->click();
      dlg.findChild<QPushButton*>("CCPart2TabBtn")->click();
      QVERIFY(dlg.CC6427grp->isVisible());
      QTest::keyClick(&dlg, Qt::Key_Escape);
    });
    QVERIFY(!dlg.Choose(mask));
    QCOMPARE(mask, before);
    // SetMask reloads the boxes from the mask, so the box checked before Escape shows unchecked
    // again.
    dlg.SetMask(mask);
    QVERIFY(!dlg.findChild<QCheckBox*>("Ctrl064Chck")->isChecked());
    // The page left down shows at the next opening.
    WhenModal([&](QDialog*) {
      // The dialog keeps the tab page that was showing when it closed, so the page switched to
      // before Escape is the one visible now.
      QVERIFY(dlg.CC6427grp->isVisible());
      QVERIFY(!dlg.CC0063grp->isVisible());
      QTest::keyClick(&dlg, Qt::Key_Return);
    });
    QVERIFY(dlg.Choose(mask));
    // A box's label is the controller name padded with spaces, followed by the number in brackets.
    QCOMPARE(dlg.findChild<QCheckBox*>("Ctrl007Chck")->text(), QStringLiteral("Main Volume     [7]"));
  }

  // --- octave change -------------------------------------------------------------

  void octaveThroughTheControls() {
    // One table row per scenario: the keys of the notes on channel 4, the range typed into the two
    // fields, how many octave presses in each direction, whether the rule mode stays as opened,
    // the keys expected afterwards, and the exec result.
    struct Case {
      const char* name;
      std::vector<int> keys;
      QString low, high;
      int ups, downs;
      bool rule;
      std::vector<int> expected;
      int result;
    } cases[] = {
        {"rule 48-59 up", {40, 48, 55, 59, 60}, "48", "59", 1, 0, true, {40, 60, 67, 71, 60}, QDialog::Accepted},
        {"exception 48-59 down", {40, 48, 50, 59, 70}, "48", "59", 0, 1, false, {28, 36, 50, 47, 58},
         QDialog::Accepted},
        {"no octave: cancel", {60}, "0", "127", 0, 0, true, {60}, QDialog::Rejected},
        {"two up from 110 refused", {60, 110}, "0", "127", 2, 0, true, {60, 110}, QDialog::Accepted},
    };
    for (const Case& c : cases) {
      init();
      SongBuilder b;
      // Note i starts at tick i * 100 with velocity 90, length 50, channel 4.
      for (size_t i = 0; i < c.keys.size(); ++i) b.note(static_cast<int64_t>(i) * 100, c.keys[i], 90, 50, 4);
      Build(b);
      TOctaveChangeDlg dlg(Env());
      dlg.Channel = 4;
      // Packs the channel's key span as highest * 256 + lowest; the dialog seeds its sliders from
      // it.
      dlg.KeyRange = TOctaveChangeDlg::KeyRangeOf(Song(), 4);
      // Remembered so the cancelled case can show that no report line was added.
      const size_t reports = Song().Report.size();
      WhenModal([&](QDialog*) {
        // The upper slider opens on the channel's highest key, for example 60 in the one-note
        // cancel case.
        QCOMPARE(dlg.WysokieTrk->value(), *std::max_element(c.keys.begin(), c.keys.end()));
        // The upper bound first: typing it digit by digit pushes the lower one down.
        Type(dlg.WysokieEdt, c.high);
        Type(dlg.NiskieEdt, c.low);
        if (!c.rule) QTest::mouseClick(dlg.RegulaChck, Qt::LeftButton);
        // The octave buttons react on press, so mousePress alone counts as one step.
        for (int i = 0; i < c.ups; ++i) QTest::mousePress(dlg.OctvUpBtn, Qt::LeftButton);
        for (int i = 0; i < c.downs; ++i) QTest::mousePress(dlg.OctvDnBtn, Qt::LeftButton);
        QTest::mouseClick(dlg.OkBtn, Qt::LeftButton);
      });
      // In the rule case only 48-59 move up one octave: 48→60, 55→67, 59→71, while 40 and 60 stay.
      // In the cancel case, OK with zero octaves closes as Rejected. Two octaves up from 110 would
      // reach 134 and is refused, yet the dialog still closes with Accepted.
      QCOMPARE(dlg.exec(), c.result);
      // The dialog's Channel is zero-based, while the title shows it one-based.
      QCOMPARE(dlg.windowTitle(), QStringLiteral("Change of octave, channel: 5"));
      std::vector<int> keys;
      // Every note in these songs is on channel 4, so every note-on of the song is collected.
      for (const TEventTab& e : Song().SongEvents)
        if (cell::IsNoteOn(e)) keys.push_back(cell::Key(e));
      QVERIFY2(keys == c.expected, c.name);
      if (std::string(c.name) == "two up from 110 refused") {
        QCOMPARE(Song().Report.back(),
                 std::string("transposition wasn't done, pitch of notes outside the scale - section: SInt, "
                             "channel: 5"));
      } else if (c.result == QDialog::Rejected) {
        // A cancel must not write a report line either.
        QCOMPARE(Song().Report.size(), reports);
      }
    }
  }

  void octaveButtonsStopAtTwoAndModeLabel() {
    Build(SongBuilder().note(0, 60, 90, 50, 0));
    TOctaveChangeDlg dlg(Env());
    // Load fills the controls without running the dialog, so the buttons and sliders can be driven
    // directly.
    dlg.Load();
    for (int i = 0; i < 3; ++i) QTest::mousePress(dlg.OctvUpBtn, Qt::LeftButton);
    // Three presses show "2": the octave count stops at two.
    QCOMPARE(dlg.OctLbl->text(), QStringLiteral("2"));
    QCOMPARE(dlg.TrybLbl->text(), QStringLiteral("Change octave only for notes"));
    // Toggling the rule box switches the mode label between the two texts.
    dlg.RegulaChck->click();
    QCOMPARE(dlg.TrybLbl->text(), QStringLiteral("Change octave for all notes except the"));
    // Each bar pushes the other along.
    dlg.NiskieTrk->setValue(100);
    // Moving the upper bar to 40, below the lower bar at 100, drags the lower bar down to 40. The
    // lower field's text and the upper note-name label follow.
    dlg.WysokieTrk->setValue(40);
    QCOMPARE(dlg.NiskieTrk->value(), 40);
    QCOMPARE(dlg.NiskieEdt->text(), QStringLiteral("40"));
    QCOMPARE(dlg.WysokieLbl->text(), QString::fromLatin1(NoteName(40)));
  }

  // Undo restores the snapshot, tells every listener (a window that keeps a
  // read of the song reads it again) and closes with OK for the caller.
  void octaveUndoTellsTheListenersAndClosesWithOk() {
    // Two notes on channel 2, with keys 50 and 70.
    Build(SongBuilder().note(0, 50, 90, 50, 2).note(100, 70, 90, 50, 2));
    const TEventList before = Song().SongEvents;
    TOctaveChangeDlg dlg(Env());
    dlg.Channel = 2;
    dlg.KeyRange = TOctaveChangeDlg::KeyRangeOf(Song(), 2);
    // Highest 70 and lowest 50 pack as 70 * 256 + 50 = 17970.
    QCOMPARE(dlg.KeyRange, 70 * 256 + 50);
    WhenModal([&](QDialog*) {
      // Undo stays disabled until this dialog has changed something.
      QVERIFY(!dlg.CofnijBtn->isEnabled());
      // One octave down: 50→38 and 70→58.
      QTest::mousePress(dlg.OctvDnBtn, Qt::LeftButton);
      QTest::keyClick(&dlg, Qt::Key_Return);
    });
    QCOMPARE(dlg.exec(), int(QDialog::Accepted));
    QCOMPARE(Keys(Song(), 2), (std::vector<int>{38, 58}));
    // A reader that keeps its own figures of the song.
    std::vector<int> seen = Keys(Song(), 2);
    // The callback captures the local seen by reference. It is unsubscribed before the test
    // returns, because session_ outlives this stack frame.
    const int id = session_->Subscribe([&] { seen = Keys(Song(), 2); });
    WhenModal([&](QDialog*) {
      QVERIFY(dlg.CofnijBtn->isEnabled());
      // On the second opening Undo is enabled. Clicking it restores the snapshot and closes the
      // dialog with OK.
      QTest::mouseClick(dlg.CofnijBtn, Qt::LeftButton);
    });
    QCOMPARE(dlg.exec(), int(QDialog::Accepted));
    session_->Unsubscribe(id);
    QCOMPARE(Song().SongEvents, before);
    // The listener ran after the undo, so its copy shows the original keys again.
    QCOMPARE(seen, (std::vector<int>{50, 70}));
  }

  // --- voice selection -------------------------------------------------------------

  void voiceSelectionListsAndPreview() {
    // Channel 3 on the wire is status 0xB3/0xC3, and it appears as "channel: 4" in the title. The
    // dialog reads Program, Msb and Lsb as input and writes the choice back into them on OK.
    TVoiceSelectDlg dlg(Env(), &voices_);
    dlg.Channel = 3;
    dlg.Program = 24;
    dlg.Msb = 0;
    dlg.Lsb = 0;
    dlg.CaptionSuffix = QStringLiteral(" (edit)");
    WhenModal([&](QDialog*) {
      QCOMPARE(dlg.ModeLbl->text(), QStringLiteral("Voice Mode"));
      QCOMPARE(dlg.RodzinaLbl->text(), QStringLiteral("[PG] GM family"));
      // Programs are shown one-based: program 24 appears as [25].
      QCOMPARE(dlg.PGCmb->currentText(), QStringLiteral("[25] Nylon-str.Gt"));
      QCOMPARE(dlg.MSBLSBCmb->count(), 2);
      QCOMPARE(dlg.MSBLSBCmb->currentText(), QStringLiteral("[0, 0] Nylon-str.Gt"));
      // Opening the dialog previews the current voice: bank select MSB (controller 0), LSB
      // (controller 32), then the program change.
      QCOMPARE(sent_, (std::vector<std::vector<uint8_t>>{{0xB3, 0x00, 0x00}, {0xB3, 0x20, 0x00}, {0xC3, 24}}));
      sent_.clear();
      dlg.MSBLSBCmb->setCurrentIndex(1);  // [0, 8] Ukulele
      // Picking the other bank previews again, now with LSB 8.
      QCOMPARE(sent_, (std::vector<std::vector<uint8_t>>{{0xB3, 0x00, 0x00}, {0xB3, 0x20, 0x08}, {0xC3, 24}}));
      QTest::mouseClick(dlg.OkBtn, Qt::LeftButton);
    });
    QCOMPARE(dlg.exec(), int(QDialog::Accepted));
    QCOMPARE(dlg.windowTitle(), QStringLiteral("Voice selection, channel: 4 (edit)"));
    // OK wrote the chosen bank back, with LSB 8.
    QCOMPARE(std::tuple(dlg.Program, dlg.Msb, dlg.Lsb), std::tuple(24, 0, 8));

    // Drum mode: banks, then the sets of the chosen bank; Cancel keeps the input.
    dlg.Drum = true;
    dlg.Program = 8;
    dlg.Msb = 0;
    dlg.Lsb = 0;
    WhenModal([&](QDialog*) {
      QCOMPARE(dlg.ModeLbl->text(), QStringLiteral("Drum Mode"));
      // In drum mode the first combo lists banks and the second lists the sets of the chosen bank.
      // Program 8 falls in "Drum Sets" and is shown one-based as [9].
      QCOMPARE(dlg.PGCmb->currentText(), QStringLiteral("Drum Sets"));
      QCOMPARE(dlg.MSBLSBCmb->currentText(), QStringLiteral("[9] ROOM"));
      dlg.PGCmb->setCurrentIndex(1);
      QCOMPARE(dlg.MSBLSBCmb->count(), 1);
      // "More Sets" names only set 16, so program 8 has no entry to select.
      QCOMPARE(dlg.MSBLSBCmb->currentIndex(), -1);  // program 8 is no set of that bank
      QTest::keyClick(&dlg, Qt::Key_Escape);
    });
    QCOMPARE(dlg.exec(), int(QDialog::Rejected));
    // Escape leaves Program, Msb and Lsb as they were before the dialog opened.
    QCOMPARE(std::tuple(dlg.Program, dlg.Msb, dlg.Lsb), std::tuple(8, 0, 0));

    // A voice the definition does not list: no selection, no preview, OK keeps the input.
    dlg.Drum = false;
    dlg.Program = 90;
    sent_.clear();
    WhenModal([&](QDialog*) {
      // Program 90 has no name in the definition, so nothing is selected and nothing is previewed.
      QCOMPARE(dlg.PGCmb->currentIndex(), -1);
      QTest::keyClick(&dlg, Qt::Key_Return);
    });
    QCOMPARE(dlg.exec(), int(QDialog::Accepted));
    QVERIFY(sent_.empty());
    QCOMPARE(dlg.Program, 90);
  }

  // --- velocity and key editor -------------------------------------------------------

  void velocityWholeChannelStretchAndShift() {
    // Each row gives the typed bounds, whether the two bars are unlinked first, and the velocities
    // expected afterwards. Channel 1 starts with velocities 40, 70 and 100.
    struct Case {
      const char* name;
      QString low, high;
      bool unlink;
      std::vector<int> expected;
    } cases[] = {
        {"stretch 40-100 to 20-120", "20", "120", true, {20, 70, 120}},
        {"linked: the low bar moves the range", "50", "", false, {50, 80, 110}},
    };
    for (const Case& c : cases) {
      init();
      Build(SongBuilder().note(0, 60, 40, 50, 1).note(100, 62, 70, 50, 1).note(200, 64, 100, 50, 1));
      TVelocityEditDlg dlg(Env(), &voices_, &drumKeys_);
      dlg.Channel = 1;
      dlg.Program = 24;
      dlg.Msb = 0;
      dlg.Lsb = 0;
      TVelocityPanel* p = dlg.Panel;
      WhenModal([&](QDialog*) {
        // For a non-drum voice the panel opens in whole-channel mode, with the key list disabled.
        QVERIFY(!p->MicroChck->isChecked());
        QVERIFY(!p->DrList->isEnabled());
        // One row per distinct key. Item 0 is the highest key, 64.
        QCOMPARE(p->DrList->count(), 3);
        QCOMPARE(p->DrList->item(0)->text(), QStringLiteral("[64] ") + QString::fromLatin1(NoteName(64)));
        // Both bars open on the channel's lowest and highest velocity.
        QCOMPARE(std::tuple(p->MinBar->value(), p->MaxBar->value()), std::tuple(40, 100));
        QCOMPARE(std::tuple(p->MinBar->SelStart(), p->MinBar->SelEnd()), std::tuple(40, 100));
        // The layers come from the definition for program 24 on bank [0, 0].
        QCOMPARE(p->WarstwyBox->Layers(), (std::vector<int>{40, 90, 127}));
        // Nothing to apply until a value changes.
        QVERIFY(!p->WykonajBtn->isEnabled());
        if (c.unlink) QTest::mouseClick(p->PowiazChck, Qt::LeftButton);
        if (!c.high.isEmpty()) Type(p->maxVelEdt, c.high);
        Type(p->minVelEdt, c.low);
        QVERIFY(p->WykonajBtn->isEnabled());
        QTest::mouseClick(p->WykonajBtn, Qt::LeftButton);
        QVERIFY(p->CofnijBtn->isEnabled());
        // Closing after an applied change returns Accepted.
        QTest::mouseClick(dlg.ZamknijBtn, Qt::LeftButton);
      });
      QCOMPARE(dlg.exec(), int(QDialog::Accepted));
      QVERIFY2(Velocities(Song(), 1) == c.expected, c.name);
      QCOMPARE(dlg.windowTitle(), QStringLiteral("Velocity/Pitch editor, channel: 2"));
    }
    // Showing sends the channel's voice so that previews sound with it.
    QCOMPARE((std::vector<std::vector<uint8_t>>(sent_.begin(), sent_.begin() + 3)),
             (std::vector<std::vector<uint8_t>>{{0xB1, 0x00, 0x00}, {0xB1, 0x20, 0x00}, {0xC1, 24}}));
  }

  void velocityKeyShiftOnDrums() {
    // Three drum notes on channel 9: key 38 (velocity 100, length 50), key 40 (velocity 90, length
    // 100) and key 36 (velocity 80, length 10).
    Build(SongBuilder().note(0, 38, 100, 50, 9).note(10, 40, 90, 100, 9).note(20, 36, 80, 10, 9));
    TVelocityEditDlg dlg(Env(), &voices_, &drumKeys_);
    dlg.Channel = 9;
    dlg.Program = 0;
    dlg.Msb = 0;
    dlg.Lsb = 0;
    dlg.Drum = true;
    TVelocityPanel* p = dlg.Panel;
    WhenModal([&](QDialog*) {
      // A drum voice opens in per-key mode. The list puts the highest key first (40, 38, 36), and
      // row 0 is selected.
      QVERIFY(p->MicroChck->isChecked());
      QCOMPARE(p->DrList->item(1)->text(), QStringLiteral("[38] Snare Drum 1"));
      QCOMPARE(p->DrList->currentRow(), 0);
      p->DrList->setCurrentRow(1);
      QCOMPARE(p->WarstwyBox->Layers(), (std::vector<int>{60, 127}));
      sent_.clear();
      // Each press sounds the new key on channel 9 (status 0x99), and the release sends it again
      // with velocity 0.
      QTest::mousePress(p->TransUp, Qt::LeftButton);
      QTest::mouseRelease(p->TransUp, Qt::LeftButton);
      QTest::mousePress(p->TransUp, Qt::LeftButton);
      QTest::mouseRelease(p->TransUp, Qt::LeftButton);
      QCOMPARE(p->TransLbl->text(), QStringLiteral("2"));
      QCOMPARE(p->DrList->item(1)->text(), QStringLiteral("[40] Snare Drum 2"));
      // The row and the layers follow the shifted key: 38 plus two semitones is 40, with its own
      // layers 30, 127.
      QCOMPARE(p->WarstwyBox->Layers(), (std::vector<int>{30, 127}));
      // Each step sounds the new key until the button is released.
      QCOMPARE(sent_, (std::vector<std::vector<uint8_t>>{
                          {0x99, 39, 100}, {0x99, 39, 0}, {0x99, 40, 100}, {0x99, 40, 0}}));
      QTest::mouseClick(p->WykonajBtn, Qt::LeftButton);
      // Only the selected key moved. Its notes join key 40, so the list loses the row for 38.
      QCOMPARE(p->DrList->count(), 2);  // 38 is gone; 40 and 36 remain
      QTest::keyClick(&dlg, Qt::Key_Return);
    });
    QCOMPARE(dlg.exec(), int(QDialog::Accepted));
    // NoteSpan reads channel, key, start, end. The former 38 note keeps its span 0-50, and key 36
    // is untouched.
    QCOMPARE(NotesOf(Song()), (std::vector<NoteSpan>{{9, 40, 0, 50}, {9, 40, 10, 110}, {9, 36, 20, 30}}));
  }

  void velocityEscDropsAndCloseAsks() {
    struct Case {
      const char* name;
      bool esc;
      QMessageBox::StandardButton answer;
      int asked;
      std::vector<int> expected;
      int result;
    } cases[] = {
        {"Esc drops", true, QMessageBox::Yes, 0, {40, 100}, QDialog::Rejected},
        {"Close, Yes applies", false, QMessageBox::Yes, 1, {64, 64}, QDialog::Accepted},
        {"Close, No drops", false, QMessageBox::No, 1, {40, 100}, QDialog::Rejected},
    };
    for (const Case& c : cases) {
      init();
      Build(SongBuilder().note(0, 60, 40, 50, 0).note(100, 62, 100, 50, 0));
      // No definition and no drum key file are given, so the panel runs without names or layers.
      TVelocityEditDlg dlg(Env(), nullptr, nullptr);
      int asked = 0;
      QString question;
      // Stands in for the real message box. It counts the questions, keeps the text and returns
      // the row's answer.
      dlg.MessageBox = [&](const QString& text, const QString&, QMessageBox::StandardButtons) {
        ++asked;
        question = text;
        return c.answer;
      };
      TVelocityPanel* p = dlg.Panel;
      WhenModal([&](QDialog*) {
        QTest::mouseClick(p->PowiazChck, Qt::LeftButton);
        p->MaxBar->setValue(64);
        // With both bars unlinked and set to 64, the expected average label reads 64.
        p->MinBar->setValue(64);
        QCOMPARE(p->srVelLbl->text(), QStringLiteral("64"));
        // Escape drops pending changes without asking. Close asks first, and Yes applies both
        // velocities as 64.
        if (c.esc)
          QTest::keyClick(&dlg, Qt::Key_Escape);
        else
          QTest::mouseClick(dlg.ZamknijBtn, Qt::LeftButton);
      });
      QCOMPARE(dlg.exec(), c.result);
      QCOMPARE(asked, c.asked);
      if (asked) QCOMPARE(question, QStringLiteral("Was changed, you want to save?"));
      QVERIFY2(Velocities(Song(), 0) == c.expected, c.name);
    }
  }

  void velocityUndoAndRefusedTransposition() {
    // Key 120 on channel 0 is the note that limits transposition.
    Build(SongBuilder().note(0, 120, 40, 50, 0).note(100, 60, 100, 50, 0));
    const TEventList before = Song().SongEvents;
    TVelocityEditDlg dlg(Env(), nullptr, nullptr);
    TVelocityPanel* p = dlg.Panel;
    WhenModal([&](QDialog*) {
      // Eight semitones up would take 120 past 127: refused, nothing changes.
      for (int i = 0; i < 8; ++i) QTest::mousePress(p->TransUp, Qt::LeftButton);
      QCOMPARE(p->TransLbl->text(), QStringLiteral("8"));
      QTest::mouseClick(p->WykonajBtn, Qt::LeftButton);
      QCOMPARE(p->TransLbl->text(), QStringLiteral("0"));
      QCOMPARE(Song().SongEvents, before);
      QCOMPARE(Song().Report.back(),
               std::string("transposition wasn't done, pitch of notes outside the scale - section: SInt, channel: 1"));
      // A velocity change, then its undo through the panel.
      QTest::mouseClick(p->PowiazChck, Qt::LeftButton);
      // Unlinked, only the maximum moves: velocity 100 becomes 90 and 40 stays.
      p->MaxBar->setValue(90);
      QCOMPARE(p->maxVelEdt->text(), QStringLiteral("90"));
      QTest::mouseClick(p->WykonajBtn, Qt::LeftButton);
      QCOMPARE(Velocities(Song(), 0), (std::vector<int>{40, 90}));
      QCOMPARE(p->MaxBar->value(), 90);
      // The panel's undo restores the song and moves the bar back to 100.
      QTest::mouseClick(p->CofnijBtn, Qt::LeftButton);
      QCOMPARE(p->MaxBar->value(), 100);
      // A change from elsewhere while the window is up: it reads the song again.
      session_->RunCommand([](TSongEngine& s) { return s.TransposeChannel(0, 127, 0, 2) == 0xEEEE; },
                           EditUndo::Snapshot);
      QCOMPARE(p->DrList->item(0)->text(), QStringLiteral("[122] ") + QString::fromLatin1(NoteName(122)));
      session_->Undo();
      QCOMPARE(p->DrList->item(0)->text(), QStringLiteral("[120] ") + QString::fromLatin1(NoteName(120)));
      QTest::keyClick(&dlg, Qt::Key_Escape);
    });
    // The result is not checked. Both the panel undo and the session undo have already restored
    // the song.
    dlg.exec();
    QCOMPARE(Song().SongEvents, before);
  }

  // A refused transposition did nothing: the window closes as cancelled, so
  // the window that opened it does not count it as a change.
  void aRefusedTranspositionClosesAsCancelled() {
    Build(SongBuilder().note(0, 120, 40, 50, 0).note(100, 60, 100, 50, 0));
    TVelocityEditDlg dlg(Env(), nullptr, nullptr);
    TVelocityPanel* p = dlg.Panel;
    bool applied = true;
    WhenModal([&](QDialog*) {
      for (int i = 0; i < 8; ++i) QTest::mousePress(p->TransUp, Qt::LeftButton);
      // Apply returns false because the transposition is refused, so Close has nothing to keep and
      // the dialog closes as Rejected.
      applied = p->Apply();
      QTest::mouseClick(dlg.ZamknijBtn, Qt::LeftButton);
    });
    QCOMPARE(dlg.exec(), int(QDialog::Rejected));
    QVERIFY(!applied);
  }

  void velocityExpectedAverage() {
    struct Case {
      TVelocityEntry e;
      bool whole;
      int expected;
    } cases[] = {
        {{60, 40, 100, 70, 0, 20, 120}, false, 70},
        {{60, 80, 80, 80, 0, 60, 100}, false, 100},  // one velocity: f = 1 for a key
        {{255, 80, 80, 80, 0, 60, 100}, true, 80},   // and f = 0 for the channel
    };
    // A pure static computation: each row feeds an entry and the whole-channel flag straight to
    // ExpectedAverage, with no dialog.
    for (const Case& c : cases) QCOMPARE(TVelocityPanel::ExpectedAverage(c.e, c.whole), c.expected);
  }

  // From the main window: the voice selection rewrites the selected program
  // change and the channel's bank select that leads to it, wherever it
  // stands, or puts a bank select before it; never a second pair.
  void voiceSelectionFromTheEventList() {
    // events is the event count after the change. bankAt is the index of the channel-0 bank MSB
    // that should lead to the program change, and bankTick is where that bank select stands.
    struct Case {
      const char* name;
      SongBuilder song;
      size_t events;     // after the change
      int bankAt;        // index of the bank MSB, the LSB and the program change following it
      int64_t bankTick;  // where the bank select stands
    } cases[] = {
        {"bank select inserted", SongBuilder().program(480, 0, 0).note(960, 60, 90, 100, 0), 6, 0, 480},
        {"bank select rewritten",
         SongBuilder().cc(480, 0, 1, 0).cc(480, 32, 0, 0).program(480, 0, 0).note(960, 60, 90, 100, 0), 6, 0, 480},
        {"bank select a beat before rewritten in place",
         SongBuilder().cc(0, 0, 1, 0).cc(0, 32, 3, 0).cc(0, 0, 5, 1).program(480, 0, 0).note(960, 60, 90, 100, 0), 7,
         0, 0},
        {"a bank select of the program change before stays; a new one comes",
         SongBuilder().cc(0, 0, 1, 0).cc(0, 32, 0, 0).program(0, 5, 0).program(480, 0, 0).note(960, 60, 90, 100, 0),
         9, 3, 480},
    };
    for (Case& c : cases) {
      TMainWindow w;
      // Any message box the main window raises is answered OK.
      AnswerBoxes(w, QMessageBox::Ok);
      c.song.build(w.SongEngine);
      w.EventPage->RebuildList();
      int selected = 0;  // the program change at 480
      // Finds the index of the program change at tick 480. Every row contains exactly one.
      while (!cell::Is(w.SongEngine.SongEvents[static_cast<size_t>(selected)], cell::Kind::Program) ||
             w.SongEngine.TickOf(selected) != 480)
        ++selected;
      w.EventPage->SelectEvent(selected);
      // Emitting aboutToShow runs the Edit menu's enabling logic without opening the menu.
      emit w.EdycjaMnu->menu()->aboutToShow();
      QVERIFY(w.NoteDetails->ChoseVoiceMnu->isEnabled());
      WhenModal([&](QDialog* d) {
        auto* second = d->findChild<QComboBox*>("MSBLSBCmb");
        // The entry is looked up by its text in the window's own voice list.
        second->setCurrentIndex(second->findText(QStringLiteral("[8, 0] Piano 1w")));
        QTest::keyClick(d, Qt::Key_Return);
      });
      w.NoteDetails->ChoseVoiceMnu->trigger();
      const TEventList& ev = w.SongEngine.SongEvents;
      QVERIFY2(ev.size() == c.events, c.name);
      // Drops the event's first cell and returns the rest, so each comparison reads status, data1,
      // data2.
      auto cells = [&ev](int i) {
        const TEventTab& e = ev[static_cast<size_t>(i)];
        return std::vector<int32_t>(e.begin() + 1, e.end());
      };
      int bankSelects = 0;
      for (const TEventTab& e : ev)
        bankSelects += cell::Is(e, cell::Kind::Controller) && cell::Channel(e) == 0 && cell::Key(e) == 0;
      // Counts channel-0 bank MSBs. When the earlier program change keeps its own bank select
      // (bankAt > 0), there are two; otherwise the rewrite or insert leaves exactly one. The
      // channel-1 bank select in the third row is not counted.
      QCOMPARE(bankSelects, c.bankAt > 0 ? 2 : 1);
      const int at = c.bankAt;
      QCOMPARE(w.SongEngine.TickOf(at), c.bankTick);
      QCOMPARE(cells(at), (std::vector<int32_t>{0xB0, 0, 8}));
      QCOMPARE(cells(at + 1), (std::vector<int32_t>{0xB0, 32, 0}));
      // In the seven-event row, channel 1's bank MSB sits between the LSB and the program change,
      // so the program change is three places on.
      const int pc = c.events == 7 ? at + 3 : at + 2;  // another channel's bank select between
      QCOMPARE(cells(pc), (std::vector<int32_t>{0xC0, 0}));
      QCOMPARE(w.SongEngine.TickOf(pc), int64_t{480});
      // Something else selected: nothing to edit.
      w.EventPage->SelectEvent(pc + 1);
      emit w.EdycjaMnu->menu()->aboutToShow();
      QVERIFY(!w.NoteDetails->ChoseVoiceMnu->isEnabled());
    }
  }

  // The Edit menu opens the velocity editor for a channel with its voice:
  // channel 10 as drums, key by key, named from the drum key file.
  void velocityEditorFromTheMenu() {
    TMainWindow w;
    AnswerBoxes(w, QMessageBox::Ok);
    std::vector<std::vector<uint8_t>> sent;
    // Replaces the window's MIDI output with a recorder.
    w.SendMidi = [&sent](const std::vector<uint8_t>& b) { sent.push_back(b); };
    SongBuilder().program(0, 0, 9).note(10, 36, 100, 10, 9).note(20, 38, 90, 10, 9).build(w.SongEngine);
    QMenu* menu = w.NoteDetails->EditVelocMnu;
    emit menu->aboutToShow();
    // Action i stands for channel i + 1. The song has notes only on channel 10 (index 9).
    QVERIFY(!menu->actions()[0]->isEnabled());  // channel 1 has no notes
    QVERIFY(menu->actions()[9]->isEnabled());
    QStringList lines;
    bool perKey = false;
    WhenModal([&](QDialog* d) {
      auto* list = d->findChild<QListWidget*>("DrList");
      for (int i = 0; i < list->count(); ++i) lines << list->item(i)->text();
      perKey = d->findChild<QCheckBox*>("MicroChck")->isChecked();
      QTest::keyClick(d, Qt::Key_Escape);
    });
    menu->actions()[9]->trigger();
    QVERIFY(perKey);
    // Drum keys are listed highest first and named from the drum key file.
    QCOMPARE(lines, (QStringList{"[38] Snare Drum 1", "[36] Kick Drum 1"}));
    // The last message sent is channel 10's program change from the song, 0xC9 0.
    QCOMPARE(sent.back(), (std::vector<uint8_t>{0xC9, 0}));
  }

  void channelPlayerSoloButtons() {
    TPlayerButtons player(nullptr, TPlayerButtonsOptions::ChannelWindow());
    // Connects the buttons to the current session's player.
    player.SetEnv({&session_->Player(), {}});
    player.CurrentChannel = [] { return 3; };
    player.Sync();
    QVERIFY(!player.PlayAllBtn->isVisibleTo(&player));
    // OnNote receives 1 << 3, matching CurrentChannel 3, then 0xFFFF, then 0. After each call the
    // test checks which of the buttons are visible.
    player.OnNote(10, 1 << 3);
    QVERIFY(player.PlayAllBtn->isVisibleTo(&player));
    QVERIFY(!player.PlaySoloBtn->isVisibleTo(&player));
    QVERIFY(!player.PlayMainBtn->isVisibleTo(&player));
    player.OnNote(11, 0xFFFF);
    QVERIFY(player.PlaySoloBtn->isVisibleTo(&player));
    player.OnNote(20, 0);
    QVERIFY(player.PlayMainBtn->isVisibleTo(&player));
    QVERIFY(!player.StopBtn->isVisibleTo(&player));
  }
};

QTEST_MAIN(NoteDetailsTest)
#include "NoteDetailsTest.moc"
