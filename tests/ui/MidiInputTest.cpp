// MIDI keyboard input in the windows: the input list of the playback setup,
// a take recorded in the multi-editor while the song plays, step input, with
// a scripted keyboard instead of a device and a recording output.
#include <QCheckBox>
#include <QAbstractItemView>
#include <QComboBox>
#include <QPainter>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QToolButton>
#include <QtTest>
#include <memory>

#include "KaraokePage.h"
#include "KeyboardInputPanel.h"
#include "MainWindow.h"
#include "MidiIn.h"
#include "MultiEditDlg.h"
#include "PlayerStrip.h"
#include "RecordingPanel.h"
#include "RecordingMidiOut.h"
#include "SongBuilder.h"
#include "PlaybackSetupDlg.h"
#include "WindowHarness.h"

namespace {
// Three-byte channel messages on the first channel: 0x90 is note-on with the given velocity, and
// 0x80 is note-off with velocity 0. The scripted keyboard is fed these bytes.
std::vector<uint8_t> On(int key, int velocity) { return {0x90, static_cast<uint8_t>(key), static_cast<uint8_t>(velocity)}; }
std::vector<uint8_t> Off(int key) { return {0x80, static_cast<uint8_t>(key), 0}; }

// One note found in the song. A length of -1 means no matching note-off followed it.
struct Note {
  int64_t tick, length;
  int key;
  bool operator==(const Note&) const = default;
};
// The channel's notes in song order, with their lengths.
std::vector<Note> Notes(const TSongContainer& song, int channel) {
  // Walks the events with their absolute ticks. A note-off closes the earliest still-open note
  // with the same key, so repeated keys pair in first-in, first-out order.
  std::vector<Note> out;
  // Each open note is kept as a pair of its note-on tick and its index in out.
  std::vector<std::pair<int64_t, int>> open;
  for (const auto& [i, tick, e] : cell::WithTicks(song.SongEvents)) {
    if (!cell::IsOnChannel(e, channel)) continue;
    if (cell::IsNoteOn(e)) {
      open.push_back({tick, static_cast<int>(out.size())});
      out.push_back({tick, -1, cell::Key(e)});
    } else if (cell::IsNoteOff(e)) {
      for (auto it = open.begin(); it != open.end(); ++it) {
        if (out[static_cast<size_t>(it->second)].key != cell::Key(e)) continue;
        out[static_cast<size_t>(it->second)].length = tick - it->first;
        // Erasing invalidates it, so the loop stops here and ends at the first match.
        open.erase(it);
        break;
      }
    }
  }
  return out;
}
// Lyrics as "text @tick".
QStringList LyricTicks(const TSongContainer& song) {
  QStringList out;
  for (const auto& [i, tick, e] : cell::WithTicks(song.SongEvents)) {
    // Only lyric events count. Bytes from index 3 on are read as characters, one per byte, and the
    // text is trimmed before the tick is added.
    if (e[1] != status::Lyric) continue;
    QString text;
    for (size_t k = 3; k < e.size(); ++k) text += QChar(e[k]);
    out << QStringLiteral("%1 @%2").arg(text.trimmed()).arg(tick);
  }
  return out;
}
}  // namespace

class MidiInputTest : public QObject {
  Q_OBJECT
 private:
  QTemporaryDir dir_;

  // Everything one test needs from the main window. The player strip is given the recording
  // output, and the multi-editor gets the scripted keyboard as its input and follows the strip.
  struct Shell {
    TMainWindow w;
    RecordingMidiOut out;
    std::unique_ptr<TPlayerStrip> strip;
    TMultiEditDlg* dlg = nullptr;
    ScriptedMidiIn keyboard;
    QList<QString> boxes;
    explicit Shell(const SongBuilder& song) {
      // Message boxes are collected instead of shown, and each one is answered Ok.
      // withoutAnInputNothingStarts counts them.
      w.MessageBoxHook = [this](const QString& text, const QString&, QMessageBox::StandardButtons) {
        boxes << text;
        return QMessageBox::Ok;
      };
      strip = std::make_unique<TPlayerStrip>(w);
      strip->UseOutput(&out);
      song.build(w.SongEngine);
      dlg = w.MultiEditDlg;
      // Replaces the editor's device lookup, so recording and step input read the scripted
      // keyboard.
      dlg->KeyInput->Input = [this] { return &keyboard; };
      dlg->Follow(strip.get());
    }
    // Playback is stopped before the strip is destroyed. out and w are declared before strip, so
    // both still exist while it goes.
    ~Shell() {
      dlg->hide();
      w.StopAndWait();
      strip.reset();
    }
  };

  // Eight bars at 120 BPM on channel 0, nothing on the others.
  static SongBuilder Song() {
    SongBuilder s;
    // 500000 µs per quarter is 120 BPM. At 480 ticks a beat, 32 beats are 15360 ticks, which is
    // eight bars of 1920.
    s.tempo(0, 500000);
    for (int beat = 0; beat < 32; ++beat) s.note(beat * 480, 36, 100, 240, 0);
    return s;
  }

 private slots:
  void initTestCase() { QVERIFY(StartWindowTests(dir_)); }

  void setupListsInputsAfterNoneAndKeepsTheChoice() {
    struct Case {
      const char* name;
      std::vector<std::string> ports;
      QString stored;
      // Index 0 is always the "none" entry, so a port at position p in ports is item p + 1.
      int shown;   // the item Load selects
      int choose;  // -1: leave as shown
      QString kept;
    } cases[] = {
        {"no input device: only none", {}, "", 0, -1, ""},
        {"a keyboard chosen", {"USB Keys", "Piano"}, "", 0, 2, "Piano"},
        {"the stored one shown", {"USB Keys", "Piano"}, "Piano", 2, -1, "Piano"},
        {"none chosen again", {"USB Keys"}, "USB Keys", 1, 0, ""},
        {"a keyboard switched off stays chosen", {"Piano"}, "USB Keys", 0, -1, "USB Keys"},
    };
    for (const Case& c : cases) {
      TSettings settings;
      settings.midiNameIn = c.stored;
      // The message function returns the number's digits, so an item's text is the message number
      // itself.
      TPlaybackSetupDlg dlg(settings, dir_.filePath("prog/").toStdString(), [](int n) { return QString::number(n); });
      dlg.ListDevices = [] { return std::vector<std::string>{"GS"}; };
      dlg.ListInputs = [&c] { return c.ports; };
      dlg.ShowMessage = [](int) {};
      dlg.Load();
      QCOMPARE(dlg.MidiInCmb->count(), static_cast<int>(c.ports.size()) + 1);
      // The first item is the "none" text, requested by its message number through the
      // digit-returning function above.
      QCOMPARE(dlg.MidiInCmb->itemText(0), QString("1401"));
      QVERIFY2(dlg.MidiInCmb->currentIndex() == c.shown, c.name);
      if (c.choose >= 0) dlg.MidiInCmb->setCurrentIndex(c.choose);
      dlg.Apply();
      QVERIFY2(settings.midiNameIn == c.kept, c.name);
    }
    // On this machine, as on any without a MIDI system: the list still opens.
    TSettings settings;
    TPlaybackSetupDlg dlg(settings, dir_.filePath("prog/").toStdString(), [](int n) { return QString::number(n); });
    dlg.ListDevices = [] { return std::vector<std::string>{"GS"}; };
    dlg.Load();
    QVERIFY(dlg.MidiInCmb->count() >= 1);
    QCOMPARE(dlg.MidiInCmb->currentIndex(), 0);
    if (!qEnvironmentVariableIsEmpty("SOLFEX_SHOTS")) {
      // With the program's texts: this machine's list, then one with two keyboards open.
      const QString shots = qEnvironmentVariable("SOLFEX_SHOTS");
      TMainWindow w;
      TPlaybackSetupDlg shown(settings, dir_.filePath("prog/").toStdString(), [&w](int n) { return w.Msg(n); });
      shown.ListDevices = [] { return std::vector<std::string>{"Built-in synth (FluidSynth)"}; };
      shown.Load();
      shown.show();
      QTest::qWait(50);
      shown.grab().save(shots + "/setup-input-list-none.png");
      shown.ListInputs = [] { return std::vector<std::string>{"USB MIDI Keyboard MIDI 1", "Digital Piano"}; };
      shown.Load();
      shown.MidiInCmb->showPopup();
      QTest::qWait(50);
      QPixmap whole = shown.grab();
      QPainter p(&whole);
      // The open popup is its own window and is missing from the dialog's grab. It is grabbed
      // separately and drawn in at its position mapped into the dialog.
      QWidget* popup = shown.MidiInCmb->view()->window();
      p.drawPixmap(shown.mapFromGlobal(popup->mapToGlobal(QPoint(0, 0))), popup->grab());
      p.end();
      whole.save(shots + "/setup-input-list.png");
      shown.MidiInCmb->hidePopup();
    }
  }

  void recordButtonTakesWhatIsPlayedIntoTheChannel() {
    Shell s(Song());
    TMultiEditDlg& d = *s.dlg;
    d.show();
    // Item 3 is channel 3, the fourth. Its played notes are heard as 0x93 below.
    d.ChanelCmb->setCurrentIndex(3);
    d.Player->TaktEdit->setText("1");
    d.KeyInput->MetronomeChck->setChecked(true);
    QTest::mouseClick(d.KeyInput->RecordBtn, Qt::LeftButton);
    QVERIFY(d.KeyInput->Recording());
    QVERIFY(d.KeyInput->RecordBtn->isChecked());
    // Waits until playback has really started, so the first key lands after tick 0.
    QTRY_VERIFY(s.w.Session.Player().SongTimeAt(SteadyMs()).SongMs > 0);
    s.keyboard.Feed(On(60, 100), SteadyMs());
    QTest::qWait(250);
    s.keyboard.Feed(Off(60), SteadyMs());
    // This key is still held when Stop is pressed. Its note-off is written by the Stop.
    s.keyboard.Feed(On(64, 90), SteadyMs());
    // About 600 ms, which is 576 ticks at 120 BPM. That is why the second note must be longer than
    // 300 ticks.
    QTest::qWait(600);
    if (!qEnvironmentVariableIsEmpty("SOLFEX_SHOTS"))
      d.grab().save(qEnvironmentVariable("SOLFEX_SHOTS") + "/multieditor-recording.png");
    // Stop on the player strip ends the take: the held key closes there.
    QTest::mouseClick(d.Player->StopBtn, Qt::LeftButton);
    QTRY_VERIFY(!d.KeyInput->Recording());
    QVERIFY(!d.KeyInput->RecordBtn->isChecked());
    const std::vector<Note> notes = Notes(s.w.SongEngine, 3);
    QCOMPARE(notes.size(), size_t{2});
    QCOMPARE(notes[0].key, 60);
    QCOMPARE(notes[1].key, 64);
    // 250 ms at 120 BPM is 240 ticks; the machine's load decides the rest.
    QVERIFY2(notes[0].length >= 200 && notes[0].length < 400, qPrintable(QString::number(notes[0].length)));
    // The second key went down after the first came up, so it starts no earlier than the first
    // one's end.
    QVERIFY(notes[1].tick >= notes[0].tick + notes[0].length);
    QVERIFY(notes[1].length > 300);
    // Heard while played, on the window's channel; the metronome on the drum channel.
    bool thru = false, click = false;
    for (const RecordedMessage& m : s.out.Messages()) {
      thru = thru || m.bytes == std::vector<uint8_t>{0x93, 60, 100};
      // 0x99 is a note-on on channel 9, the tenth channel. Any velocity above 0 on key 76 counts
      // as a metronome click.
      click = click || (m.bytes.size() == 3 && m.bytes[0] == 0x99 && m.bytes[1] == 76 && m.bytes[2] > 0);
    }
    QVERIFY(thru);
    QVERIFY(click);
    // The window's Undo takes the whole take back.
    QVERIFY(d.CofnijBtn->isEnabled());
    QTest::mouseClick(d.CofnijBtn, Qt::LeftButton);
    QVERIFY(Notes(s.w.SongEngine, 3).empty());
    // Only the take is removed. The song's 32 notes on channel 0 stay.
    QCOMPARE(Notes(s.w.SongEngine, 0).size(), size_t{32});
  }

  void withoutAnInputNothingStarts() {
    Shell s(Song());
    TMultiEditDlg& d = *s.dlg;
    // No input available: both buttons must refuse to start and show one message each, two in all.
    d.KeyInput->Input = [] { return nullptr; };
    d.show();
    QTest::mouseClick(d.KeyInput->RecordBtn, Qt::LeftButton);
    QVERIFY(!d.KeyInput->RecordBtn->isChecked());
    QVERIFY(!s.w.Session.Player().IsPlaying());
    QTest::mouseClick(d.KeyInput->StepBtn, Qt::LeftButton);
    QVERIFY(!d.KeyInput->StepMode());
    QVERIFY(!d.KeyInput->StepBtn->isChecked());
    QCOMPARE(s.boxes.size(), 2);
  }

  void stepInputWritesScaleAndChordAndBackspaceTakesStepsBack() {
    Shell s(Song());
    TMultiEditDlg& d = *s.dlg;
    d.show();
    d.ChanelCmb->setCurrentIndex(2);
    // Bar 2, beat 1 is tick 1920, since bar 1 spans ticks 0 to 1919.
    d.OdTaktMsk->setText("002-01");
    d.KeyInput->StepLenCmb->setCurrentIndex(3);  // eighth notes
    QTest::mouseClick(d.KeyInput->StepBtn, Qt::LeftButton);
    QVERIFY(d.KeyInput->StepMode());
    // Step mode starts at the bar field's position.
    QCOMPARE(d.KeyInput->StepCursor(), int64_t{1920});
    for (int key : {60, 62, 64, 65}) {
      s.keyboard.Feed(On(key, 100), SteadyMs());
      s.keyboard.Feed(Off(key), SteadyMs());
    }
    // A chord: three keys down before any comes up.
    for (int key : {60, 64, 67}) s.keyboard.Feed(On(key, 90), SteadyMs());
    for (int key : {64, 60, 67}) s.keyboard.Feed(Off(key), SteadyMs());
    // Four single notes and one chord make five steps of 240 ticks. The cursor goes from 1920 to
    // 3120.
    QTRY_COMPARE(d.KeyInput->StepCursor(), int64_t{1920 + 5 * 240});
    const std::vector<Note> expected = {{1920, 240, 60}, {2160, 240, 62}, {2400, 240, 64}, {2640, 240, 65},
                                        {2880, 240, 60}, {2880, 240, 64}, {2880, 240, 67}};
    std::vector<Note> got = Notes(s.w.SongEngine, 2);
    // The three chord notes share tick 2880, so they are ordered by key to match expected whatever
    // the event order.
    std::stable_sort(got.begin(), got.end(), [](const Note& a, const Note& b) {
      return a.tick != b.tick ? a.tick < b.tick : a.key < b.key;
    });
    QVERIFY(got == expected);
    // One Backspace takes back the whole chord step: three notes go, and the cursor returns to the
    // chord's tick.
    QTest::keyClick(&d, Qt::Key_Backspace);
    QCOMPARE(d.KeyInput->StepCursor(), int64_t{2880});
    QCOMPARE(Notes(s.w.SongEngine, 2).size(), size_t{4});
    QTest::keyClick(&d, Qt::Key_Backspace);
    QCOMPARE(d.KeyInput->StepCursor(), int64_t{2640});
    QCOMPARE(Notes(s.w.SongEngine, 2).size(), size_t{3});
    // Step mode off: the keyboard writes nothing.
    QTest::mouseClick(d.KeyInput->StepBtn, Qt::LeftButton);
    s.keyboard.Feed(On(70, 100), SteadyMs());
    // A short wait gives any stray write the chance to land before the count is checked.
    QTest::qWait(20);
    QCOMPARE(Notes(s.w.SongEngine, 2).size(), size_t{3});
  }

  // The karaoke page's live recording: a MIDI key taps as Space does.
  void syllableTapsFromAMidiKeyLandLikeSpaceTaps() {
    enum class Tap { Space, ChosenKey, AnyKey };
    struct Case {
      const char* name;
      Tap tap;
      // Case 2 chooses item 61, which is key 60, matching its played key.
      int chosen;  // TapKeyCmb item: 0 any key, else key + 1
      int played;
    } cases[] = {
        {"Space", Tap::Space, 0, 0},
        {"the chosen key", Tap::ChosenKey, 61, 60},
        {"any key", Tap::AnyKey, 0, 72},
    };
    // Filled by the Space case, which runs first. Each later case must produce the same lyrics.
    QStringList spaceLyrics;
    for (const Case& c : cases) {
      TMainWindow w;
      AnswerBoxes(w, QMessageBox::Ok);
      SongBuilder song;
      // 480000 µs per quarter at 480 ticks a quarter gives 1 ms per tick.
      song.tempo(0, 480000);
      for (int bar = 0; bar < 6; ++bar) song.note(bar * 1920, 60, 100, 240);
      song.end(11520).build(w.SongEngine);
      RecordingMidiOut out;
      TPlayerStrip strip(w);
      strip.UseOutput(&out);
      ScriptedMidiIn keyboard;
      TKaraokePage& k = *w.KaraokePage;
      k.Recording->Input = [&keyboard] { return &keyboard; };
      k.Recording->TapKeyCmb->setCurrentIndex(c.chosen);
      double now = 1000;
      // The page's clock is driven by hand. It starts at 1000, the moment playback is taken to
      // begin.
      k.Clock = [&now] { return now; };
      k.InsertMemo->setPlainText(QStringLiteral("ka ra"));
      // Tells the strip that playback has started, which enables the live-recording button.
      strip.OnPlayerNote(PlayerNote::Started, 0xFFFF);
      strip.OnPlayerNote(PlayerNote::StartBarBeat, (1 << 16) | 1);
      QVERIFY(k.Recording->RealTimeRecBtn->isEnabled());
      for (const double at : {1600.0, 2400.0}) {
        if (c.tap == Tap::Space) {
          now = at;
          k.Recording->Take();
        } else {
          // Another key first: only the chosen one taps (any key: each one does).
          if (c.tap == Tap::ChosenKey) keyboard.Feed(On(c.played + 1, 100), at - 100);
          // A release before the press must not tap.
          keyboard.Feed(Off(c.played), at - 50);
          keyboard.Feed(On(c.played, 100), at);
          // A note-on with velocity 0 comes right after the press and must not tap a second time.
          keyboard.Feed(On(c.played, 0), at + 10);
          QTest::qWait(1);
          now = at + 300;  // the page's clock has moved on: the key's own time counts
        }
      }
      QTRY_COMPARE(LyricTicks(w.SongEngine).size(), 2);
      if (c.tap == Tap::Space) spaceLyrics = LyricTicks(w.SongEngine);
      QVERIFY2(LyricTicks(w.SongEngine) == spaceLyrics, c.name);
      // Stopped: the keyboard takes nothing any more.
      strip.OnPlayerNote(PlayerNote::State, playstate::Stopped);
      keyboard.Feed(On(c.played, 100), 3000);
      QTest::qWait(5);
      QCOMPARE(LyricTicks(w.SongEngine).size(), 2);
    }
    // 600 and 1400 ms at 1 ms a tick, a sixteenth down.
    QCOMPARE(spaceLyrics, (QStringList{"ka @480", "ra @1320"}));
  }
};

QTEST_MAIN(MidiInputTest)
#include "MidiInputTest.moc"
