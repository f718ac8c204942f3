// The mixing console and the voice editor, driven through their controls.
#include <QApplication>
#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSlider>
#include <QTemporaryDir>
#include <QTimer>
#include <QToolButton>
#include <QtTest>
#include <chrono>
#include <functional>
#include <memory>
#include <thread>

#include "VoiceEditDlg.h"
#include "gs/InstrumentDef.h"
#include "MixingConsoleDlg.h"
#include "MainWindow.h"
#include "ChannelsManagerDlg.h"
#include "OctaveChangeDlg.h"
#include "RecordingMidiOut.h"
#include "SongBuilder.h"
#include "SongSession.h"
#include "TestEngine.h"
#include "WindowHarness.h"
#include "VelocityPanel.h"

namespace {
// Values of controller `n` on channel `c`, in song order.
std::vector<int> Controllers(const TSongContainer& song, int c, int n) {
  std::vector<int> v;
  for (const TEventTab& e : song.SongEvents)
    if (cell::Is(e, cell::Kind::Controller) && cell::Channel(e) == c && cell::Key(e) == n) v.push_back(cell::Value(e));
  return v;
}

std::vector<int> Velocities(const TSongContainer& song, int channel) {
  std::vector<int> v;
  for (const TEventTab& e : song.SongEvents)
    if (cell::IsNoteOn(e) && cell::Channel(e) == channel) v.push_back(cell::Value(e));
  return v;
}

using Bytes = std::vector<uint8_t>;
}  // namespace

class MixingConsoleTest : public QObject {
  Q_OBJECT
 private:
  QTemporaryDir dir_;
  std::unique_ptr<TSongSession> session_;
  std::vector<Bytes> sent_;
  RecordingMidiOut* out_ = nullptr;  // when set, previews go to it as the main window's do

  TDlgEnv Env() {
    TDlgEnv env;
    env.Session = session_.get();
    env.Msg = [](int n) { return QString::fromStdString(TestMessages().Text(language::English, n)); };
    env.Send = [this](const Bytes& b) {
      sent_.push_back(b);
      if (out_) out_->Short(b[0], b.size() > 1 ? b[1] : 0, b.size() > 2 ? b[2] : 0);
    };
    env.IsPlaying = [this] { return session_->Player().IsPlaying(); };
    env.StopAndWait = [this] { session_->Player().StopAndWait(); };
    return env;
  }
  TWindowPlayerEnv PlayerEnv() {
    TWindowPlayerEnv p;
    p.Player = &session_->Player();
    return p;
  }
  TSongEngine& Song() { return session_->Song(); }
  bool Sent(const Bytes& b) const { return std::find(sent_.begin(), sent_.end(), b) != sent_.end(); }

  // A player whose main window answers the question for the bar being
  // played with `bar`, counting the questions in `asked`.
  TWindowPlayerEnv PlayerAnsweringBar(int bar, int& asked) {
    TWindowPlayerEnv player = PlayerEnv();
    player.AskMain = [bar, &asked](int code, const TRelayReply& reply) {
      if (code != mainrelay::AskBar) return;
      ++asked;
      reply(mainrelay::Bar, bar);
    };
    return player;
  }

 private slots:
  void initTestCase() {
    QVERIFY(StartWindowTests(dir_));
  }
  void init() {
    session_ = std::make_unique<TSongSession>();
    Song().SetMessageSource(&TestMessages());
    Song().LoadMessages(language::English);
    sent_.clear();
    out_ = nullptr;
  }

  void masterAverageAndColour() {
    SongBuilder()
        .cc(0, 7, 100, 0).note(0, 60, 100, 100, 0)
        .cc(0, 7, 80, 1).note(0, 62, 90, 100, 1)
        .cc(0, 7, 0, 2).note(0, 64, 80, 100, 2)
        .cc(0, 7, 50, 3)  // channel 4 has no notes
        .build(Song());
    TMixingConsoleDlg dlg(Env(), PlayerEnv(), nullptr, nullptr);
    WhenModal([&](QDialog*) {
      QCOMPARE(dlg.MS->text(), QStringLiteral("90"));  // the 0 is left out
      QCOMPARE(dlg.SumaBar->Colour(), 0xFFD0U);
      QVERIFY(dlg.Strips[3].Ch->isHidden());
      QVERIFY(!dlg.Strips[3].Chck->isChecked());
      QCOMPARE(dlg.Strips[1].EV->text(), QStringLiteral("80"));
      QCOMPARE(dlg.TypLbl->text(), QStringLiteral("VOL"));
      // All checks the shown strips only; reverb mode shows the default 40.
      dlg.Strips[0].Chck->setChecked(false);
      QTest::mouseClick(dlg.AllBtn, Qt::LeftButton);
      QVERIFY(dlg.Strips[0].Chck->isChecked());
      QVERIFY(!dlg.Strips[3].Chck->isChecked());
      QTest::mouseClick(dlg.RevervBtn, Qt::LeftButton);
      QCOMPARE(dlg.MS->text(), QStringLiteral("40"));
      QCOMPARE(dlg.TypLbl->text(), QStringLiteral("REV"));
      QTest::mouseClick(dlg.VolumeBtn, Qt::LeftButton);
      QTest::keyClick(&dlg, Qt::Key_Escape);
    });
    QCOMPARE(dlg.exec(), int(QDialog::Rejected));
    QCOMPARE(dlg.Next(), 0);
    // The colour table's corners.
    QCOMPARE(TMixingConsoleDlg::MasterColour(0), 0xFF0000U);
    QCOMPARE(TMixingConsoleDlg::MasterColour(32), 0xFFFF00U);
    QCOMPARE(TMixingConsoleDlg::MasterColour(64), 0x00FF00U);
    QCOMPARE(TMixingConsoleDlg::MasterColour(127), 0x3FFFFU - 127 * 2048);
    QCOMPARE(TMixingConsoleDlg::MasterColour(5, true), 0U);
    QCOMPARE(TMixingConsoleDlg::PanHint(64), QStringLiteral("C"));
    QCOMPARE(TMixingConsoleDlg::PanHint(0), QStringLiteral("L60"));
    QCOMPARE(TMixingConsoleDlg::PanHint(127), QStringLiteral("R60"));
    QCOMPARE(TMixingConsoleDlg::PanHint(60), QStringLiteral("L0"));
    QCOMPARE(TMixingConsoleDlg::PanHint(67), QStringLiteral("R0"));
  }

  // The master group's boxes are set when the window shows; Apply and the
  // re-reading after it keep the user's choice.
  void applyKeepsTheMasterGroup() {
    SongBuilder().cc(0, 7, 100, 0).note(0, 60, 100, 100, 0).cc(0, 7, 80, 1).note(0, 62, 90, 100, 1).build(Song());
    TMixingConsoleDlg dlg(Env(), PlayerEnv(), nullptr, nullptr);
    WhenModal([&](QDialog*) {
      QVERIFY(dlg.Strips[0].Chck->isChecked());
      QVERIFY(dlg.Strips[1].Chck->isChecked());
      dlg.Strips[1].Chck->setChecked(false);
      QTest::mouseClick(dlg.SumaBar, Qt::LeftButton, {}, QPoint(10, 20));
      QTest::mouseClick(dlg.ZastosujBtn, Qt::LeftButton);
      QCOMPARE(Controllers(Song(), 1, 7), std::vector<int>{80});  // outside the group
      QVERIFY(dlg.Strips[0].Chck->isChecked());
      QVERIFY(!dlg.Strips[1].Chck->isChecked());
      QTest::keyClick(&dlg, Qt::Key_Escape);
    });
    dlg.exec();
    // Shown again: the group starts as every channel with notes.
    WhenModal([&](QDialog*) {
      QVERIFY(dlg.Strips[1].Chck->isChecked());
      QTest::keyClick(&dlg, Qt::Key_Escape);
    });
    dlg.exec();
  }

  void louderThreeTimesThenApply() {
    SongBuilder().cc(0, 7, 100).note(0, 60, 100, 100).build(Song());
    TMixingConsoleDlg dlg(Env(), PlayerEnv(), nullptr, nullptr);
    WhenModal([&](QDialog*) {
      for (int i = 0; i < 3; ++i) QTest::mouseClick(dlg.SumaBar, Qt::LeftButton, {}, QPoint(10, 20));
      QVERIFY(std::abs(dlg.Setup.ChannelSetup[0].Volume - 116.76f) < 0.01f);
      QCOMPARE(dlg.Strips[0].Bar->value(), -117);
      QCOMPARE(dlg.Strips[0].EV->text(), QStringLiteral("117"));
      QVERIFY(Sent({0xB0, 7, 117}));
      QTest::mouseClick(dlg.ZastosujBtn, Qt::LeftButton);
      QVERIFY(dlg.isVisible());  // Apply leaves the window open
      QCOMPARE(Controllers(Song(), 0, 7), std::vector<int>{117});
      QCOMPARE(Song().Report.back(), std::string("mixing console - performed successfully"));
      // Softer on the lower part; the pan slider's hint follows.
      QTest::mouseClick(dlg.SumaBar, Qt::LeftButton, {}, QPoint(10, 120));
      QCOMPARE(dlg.Strips[0].Bar->value(), -111);
      dlg.Strips[0].PanBar->setValue(0);
      QCOMPARE(dlg.Strips[0].PanBar->toolTip(), QStringLiteral("L60"));
      QVERIFY(Sent({0xB0, 10, 0}));
      // Typing a level moves the fader.
      dlg.Strips[0].EV->setText(QString());
      QTest::keyClicks(dlg.Strips[0].EV, "42");
      QCOMPARE(dlg.Strips[0].Bar->value(), -42);
      dlg.MessageBox = [](const QString&, const QString&, QMessageBox::StandardButtons) { return QMessageBox::No; };
      QTest::keyClick(&dlg, Qt::Key_F5);  // asks, then hands over to the channels manager
    });
    QCOMPARE(dlg.exec(), int(QDialog::Accepted));
    QCOMPARE(dlg.Next(), 5);
    QCOMPARE(Controllers(Song(), 0, 7), std::vector<int>{117});  // "No" kept the song
  }

  void escapeLeavesTheSongAlone() {
    SongBuilder().cc(0, 7, 100).cc(0, 10, 64).note(0, 60, 100, 100).cc(480, 7, 90).build(Song());
    const TEventList before = Song().SongEvents;
    TMixingConsoleDlg dlg(Env(), PlayerEnv(), nullptr, nullptr);
    WhenModal([&](QDialog*) {
      dlg.Strips[0].Bar->setValue(-20);
      dlg.Strips[0].PanBar->setValue(100);
      QTest::keyClick(&dlg, Qt::Key_Escape);
    });
    QCOMPARE(dlg.exec(), int(QDialog::Rejected));
    QVERIFY(Song().SongEvents == before);
    QVERIFY(Sent({0xB0, 7, 20}));  // the instrument heard it all the same
    QVERIFY(Sent({0xB0, 10, 100}));
  }

  void faderWhilePlayingReachesTheOutputAndApplyKeepsPlaying() {
    SongBuilder b;
    b.tempo(0, 20000).cc(0, 7, 100);
    for (int i = 0; i < 400; ++i) b.note(i * 120, 60, 100, 100).cc(i * 120 + 110, 7, 100);
    b.build(Song());
    RecordingMidiOut out;
    out_ = &out;
    session_->Player().SetOutput(&out);
    TMixingConsoleDlg dlg(Env(), PlayerEnv(), nullptr, nullptr);
    WhenModal([&](QDialog*) {
      session_->Player().Play(1);
      std::this_thread::sleep_for(std::chrono::milliseconds(100));
      QVERIFY(session_->Player().IsPlaying());
      const double moved = SteadyMs();
      dlg.Strips[0].Bar->setValue(-50);
      bool heard = false;
      for (const RecordedMessage& m : out.Messages())
        heard = heard || (m.ms >= moved && m.bytes == Bytes{0xB0, 7, 50});
      QVERIFY(heard);
      // Values in place: the song plays on, every later volume now scaled.
      QTest::mouseClick(dlg.ZastosujBtn, Qt::LeftButton);
      QVERIFY(session_->Player().IsPlaying());
      const auto volumes = Controllers(Song(), 0, 7);
      QVERIFY(std::all_of(volumes.begin(), volumes.end(), [](int v) { return v == 50; }));
      session_->Player().StopAndWait();
      dlg.reject();
    });
    dlg.exec();
    session_->Player().SetOutput(static_cast<MidiOut*>(nullptr));
  }

  void voiceEditorTakesBackItsOwnPanelOnly() {
    SongBuilder().note(0, 60, 100, 100, 2).note(200, 64, 60, 100, 2).sysex(0, {0x41, 0x10, 0x42, 0x12, 0x40, 0x13,
                                                                             0x15, 0x05, 0x13, 0xF7})
        .build(Song());
    // Another window's undo snapshot is there before the editor opens.
    Song().SaveUndo();
    TVoiceEditDlg voice(Env(), nullptr, nullptr);
    TMixingConsoleDlg dlg(Env(), PlayerEnv(), &voice, nullptr);
    WhenModal([&](QDialog*) {
      QCOMPARE(dlg.Setup.ChannelSetup[2].RhythmMode, 5);
      QTimer::singleShot(0, [&] {
        // A rhythm byte no voice type has shows as a voice.
        QCOMPARE(voice.ModeCmb->currentIndex(), 0);
        QCOMPARE(voice.windowTitle(), QStringLiteral("Voice editor, channel: 3"));
        voice.Panel->MaxBar->setValue(120);
        QTest::mouseClick(voice.Panel->WykonajBtn, Qt::LeftButton);
        QCOMPARE(Velocities(Song(), 2), (std::vector<int>{120, 80}));  // the linked bars shift the range
        QVERIFY(voice.Panel->CofnijBtn->isEnabled());
        QTest::keyClick(&voice, Qt::Key_Escape);  // Esc is Cancel: the panel's change goes back
      });
      QTest::mouseClick(dlg.Strips[2].PGBtn, Qt::LeftButton);
      QCOMPARE(Velocities(Song(), 2), (std::vector<int>{100, 60}));
      QVERIFY(Song().CanUndo());  // the other window's snapshot is still there
      QCOMPARE(dlg.Setup.ChannelSetup[2].RhythmMode, 5);
      // OK without touching the type leaves the odd byte as it is.
      QTimer::singleShot(0, [&] { QTest::mouseClick(voice.ZamknijBtn, Qt::LeftButton); });
      QTest::mouseClick(dlg.Strips[2].PGBtn, Qt::LeftButton);
      QCOMPARE(dlg.Setup.ChannelSetup[2].RhythmMode, 5);
      QVERIFY(!SetupChanged(dlg.Setup));
      // Choosing Drum 1 is heard at once and applied with the console.
      QTimer::singleShot(0, [&] {
        voice.ModeCmb->setCurrentIndex(1);
        emit voice.ModeCmb->activated(1);
        QTest::mouseClick(voice.ZamknijBtn, Qt::LeftButton);
      });
      sent_.clear();
      QTest::mouseClick(dlg.Strips[2].PGBtn, Qt::LeftButton);
      QVERIFY(Sent({0xF0, 0x41, 0x10, 0x42, 0x12, 0x40, 0x13, 0x15, 0x01, 0x17, 0xF7}));
      QCOMPARE(dlg.Setup.ChannelSetup[2].RhythmMode, 1);
      QTest::mouseClick(dlg.ZastosujBtn, Qt::LeftButton);
      QCOMPARE(dlg.Setup.ChannelSetup[2].RhythmMode, 1);
      QTest::keyClick(&dlg, Qt::Key_Escape);
    });
    dlg.exec();
  }

  void drumParametersOfChannelTen() {
    SongBuilder().note(0, 38, 100, 10, 9).note(100, 36, 90, 10, 9).build(Song());
    TVoiceEditDlg voice(Env(), nullptr, nullptr);
    TMixingConsoleDlg dlg(Env(), PlayerEnv(), &voice, nullptr);
    WhenModal([&](QDialog*) {
      QTimer::singleShot(0, [&] {
        QCOMPARE(voice.ModeCmb->currentIndex(), 1);
        voice.Panel->MicroChck->setChecked(true);
        QVERIFY(!voice.ParamDrmGrp->isHidden());
        QVERIFY(voice.ParamAllGrp->isHidden());
        voice.Panel->DrList->setCurrentRow(0);  // key 38, the highest
        QCOMPARE(voice.DrumKey(), 38);
        QCOMPARE(voice.DrumLabels[1]->text(), QStringLiteral("Def"));
        sent_.clear();
        voice.DrumBars[1]->setValue(0);
        QCOMPARE(voice.DrumLabels[1]->text(), QStringLiteral("Rnd"));
        QCOMPARE(sent_, (std::vector<Bytes>{{0xB9, 0x63, 0x1C}, {0xB9, 0x62, 0x26}, {0xB9, 0x06, 0x00}}));
        QTest::mouseClick(voice.ZamknijBtn, Qt::LeftButton);
      });
      QTest::mouseClick(dlg.Strips[9].PGBtn, Qt::LeftButton);
      QCOMPARE(dlg.Setup.DrumKeySetup[38].Current[1], 0);
      QTest::mouseClick(dlg.ZastosujBtn, Qt::LeftButton);
      QTest::keyClick(&dlg, Qt::Key_Escape);
    });
    dlg.exec();
    QCOMPARE(Controllers(Song(), 9, 99), std::vector<int>{0x1C});
    QCOMPARE(Controllers(Song(), 9, 6), std::vector<int>{0});
  }

  // The octave window's Undo brings back a snapshot older than the song
  // the console read: the console reads the song again, keeps the fader and
  // pan the user moved, and Apply changes exactly those.
  void octaveUndoThenApplyChangesOnlyTheIntendedEvents() {
    const SongBuilder older = SongBuilder()
                                  .cc(0, 7, 100, 0)
                                  .cc(0, 7, 90, 1)
                                  .cc(0, 10, 20, 1)
                                  .note(0, 60, 100, 100, 0)
                                  .note(240, 62, 100, 100, 1);
    older.build(Song());
    Song().SaveUndo();  // another window's snapshot, taken before the change below
    // A change without a snapshot of its own moves every event by one.
    QVERIFY(session_->RunCommand(
        [](TSongEngine& s) { return s.InsertEventBefore(0, status::Meta + 0x06, {5, 'i', 'n', 't', 'r', 'o'}); }));
    TOctaveChangeDlg octave(Env());
    TMixingConsoleDlg dlg(Env(), PlayerEnv(), nullptr, &octave);
    WhenModal([&](QDialog*) {
      QCOMPARE(dlg.Setup.ChannelSetup[0].VolumeEvent, 1);
      dlg.Strips[0].Bar->setValue(-50);
      dlg.Strips[0].PanBar->setValue(30);
      QTimer::singleShot(0, [&] {
        QVERIFY(octave.CofnijBtn->isEnabled());
        QTest::mouseClick(octave.CofnijBtn, Qt::LeftButton);
      });
      QTest::mouseClick(dlg.Strips[0].OctvBtn, Qt::LeftButton);
      QVERIFY(Song().SongEvents == older.events());  // the Undo brought back the older song
      QCOMPARE(dlg.Setup.ChannelSetup[0].VolumeEvent, 0);
      QCOMPARE(dlg.Strips[0].Bar->value(), -50);  // what the user moved stays
      QCOMPARE(dlg.Strips[0].PanBar->value(), 30);
      QTest::mouseClick(dlg.ZastosujBtn, Qt::LeftButton);
      QTest::keyClick(&dlg, Qt::Key_Escape);
    });
    dlg.exec();
    TEventList expected = SongBuilder()
                              .cc(0, 7, 50, 0)
                              .cc(0, 7, 90, 1)
                              .cc(0, 10, 20, 1)
                              .cc(0, 10, 30, 0)
                              .note(0, 60, 100, 100, 0)
                              .note(240, 62, 100, 100, 1)
                              .events();
    QVERIFY(Song().SongEvents == expected);
  }

  // A family without a voice in the current bank (Choir Aahs Chorus Aahs,
  // bank 32, then SynVox): the editor shows SynVox's capital voice, previews
  // it, and the console writes exactly that voice.
  void familyWithoutTheBankTakesItsCapitalVoice() {
    InstrumentDefFile voices;
    QVERIFY(voices.Open(DataDir() + "instrdef/SC-88pro.def"));
    SongBuilder().cc(0, 0, 32).cc(0, 32, 0).program(0, 52).note(0, 60, 100, 100).build(Song());
    TVoiceEditDlg voice(Env(), &voices, nullptr);
    TMixingConsoleDlg dlg(Env(), PlayerEnv(), &voice, nullptr);
    WhenModal([&](QDialog*) {
      QTimer::singleShot(0, [&] {
        QCOMPARE(voice.PGcmb->currentText(), QStringLiteral("[53] Choir Aahs"));
        QCOMPARE(voice.MSBLSBCmb->currentText(), QStringLiteral("[32, 0] Chorus Aahs"));
        sent_.clear();
        voice.PGcmb->setCurrentIndex(voice.PGcmb->findText(QStringLiteral("[55] SynVox")));
        QCOMPARE(voice.MSBLSBCmb->currentText(), QStringLiteral("[0, 0] SynVox"));
        QCOMPARE(sent_, (std::vector<Bytes>{{0xB0, 0x00, 0}, {0xB0, 0x20, 0}, {0xC0, 54}}));
        QTest::mouseClick(voice.ZamknijBtn, Qt::LeftButton);
      });
      QTest::mouseClick(dlg.Strips[0].PGBtn, Qt::LeftButton);
      QCOMPARE(int(dlg.Setup.ChannelSetup[0].Program), 54);
      QCOMPARE(int(dlg.Setup.ChannelSetup[0].BankMsb), 0);
      QTest::mouseClick(dlg.ZastosujBtn, Qt::LeftButton);
      QTest::keyClick(&dlg, Qt::Key_Escape);
    });
    dlg.exec();
    // The bank select pair and the program change rewritten where they stand.
    const TEventList expected = SongBuilder().cc(0, 0, 0).cc(0, 32, 0).program(0, 54).note(0, 60, 100, 100).events();
    QVERIFY(Song().SongEvents == expected);
  }

  // The octave change opened from the console follows the player like the
  // manager's: before its change stops the song, the bar being played goes
  // into the console's bar field.
  void octaveChangeTakesTheBarBeingPlayed() {
    SongBuilder().note(0, 60, 100, 100).note(1920, 62, 100, 100).build(Song());
    TDlgEnv playing = Env();
    playing.IsPlaying = [] { return true; };
    TOctaveChangeDlg octave(playing);
    int asked = 0;
    TWindowPlayerEnv player = PlayerAnsweringBar(7, asked);
    TMixingConsoleDlg dlg(Env(), player, nullptr, &octave);
    WhenModal([&](QDialog*) {
      QCOMPARE(dlg.Player->TaktEdit->text(), QStringLiteral("1"));
      QTimer::singleShot(0, [&] {
        QTest::mouseClick(octave.OctvUpBtn, Qt::LeftButton);
        QTest::mouseClick(octave.OkBtn, Qt::LeftButton);
      });
      QTest::mouseClick(dlg.Strips[0].OctvBtn, Qt::LeftButton);
      QCOMPARE(asked, 1);
      QCOMPARE(dlg.Player->TaktEdit->text(), QStringLiteral("7"));
      QTest::keyClick(&dlg, Qt::Key_Escape);
    });
    dlg.exec();
  }

  // The velocity panel of the voice editor opened from the console: before
  // its key change stops the song, the bar being played goes into the
  // editor's bar field and into the console's, as the octave change does.
  void voiceEditorKeyChangeTellsTheConsoleTheBar() {
    SongBuilder().note(0, 60, 100, 100).note(1920, 62, 100, 100).build(Song());
    int asked = 0;
    TWindowPlayerEnv player = PlayerAnsweringBar(7, asked);
    TVoiceEditDlg voice(Env(), nullptr, nullptr);
    voice.Player->SetEnv(player);
    TMixingConsoleDlg dlg(Env(), player, &voice, nullptr);
    WhenModal([&](QDialog*) {
      QTimer::singleShot(0, [&] {
        voice.Panel->StopForEdit();
        QCOMPARE(voice.Player->TaktEdit->text(), QStringLiteral("7"));
        QTest::mouseClick(voice.ZamknijBtn, Qt::LeftButton);
      });
      QTest::mouseClick(dlg.Strips[0].PGBtn, Qt::LeftButton);
      QCOMPARE(asked, 1);
      QCOMPARE(dlg.Player->TaktEdit->text(), QStringLiteral("7"));
      // Closed, the editor reaches the console no more.
      dlg.Player->TaktEdit->setText(QStringLiteral("1"));
      voice.Panel->StopForEdit();
      QCOMPARE(dlg.Player->TaktEdit->text(), QStringLiteral("1"));
      QTest::keyClick(&dlg, Qt::Key_Escape);
    });
    dlg.exec();
  }

  void mainWindowOpensTheConsoleFromF7() {
    QTemporaryDir songs;
    const QString path = WriteFile(songs, "song.mid", SongBuilder().cc(0, 7, 100).note(0, 60, 100, 100).smf0());
    TMainWindow w({path});
    AnswerBoxes(w, QMessageBox::No);
    QVERIFY(w.SongEngine.IsValid);
    QVERIFY(w.MikserMnu->isEnabled());
    int shown = 0, manager = 0;
    // F5 hands over to the channels manager, which the main window opens
    // after the console has closed; closing the manager ends the loop.
    QTimer closer;
    closer.setInterval(20);
    QObject::connect(&closer, &QTimer::timeout, [&] {
      auto* d = qobject_cast<QDialog*>(QApplication::activeModalWidget());
      if (!d || d == static_cast<QDialog*>(w.MixingConsoleDlg)) return;
      manager += d == static_cast<QDialog*>(w.ChannelsManagerDlg);
      d->reject();
    });
    WhenModal([&](QDialog* d) {
      shown += d == w.MixingConsoleDlg;
      closer.start();
      QTest::keyClick(d, Qt::Key_F5);
    });
    w.MikserMnu->trigger();
    closer.stop();
    QCOMPARE(shown, 1);  // the console does not open twice
    QCOMPARE(manager, 1);
    QCOMPARE(w.MixingConsoleDlg->Next(), 5);
  }
};

QTEST_MAIN(MixingConsoleTest)
#include "MixingConsoleTest.moc"
