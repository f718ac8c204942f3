// The instrument and playback setup dialog and the play buttons of the main
// window, with a recording MIDI output instead of a device.
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSettings>
#include <QSpinBox>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QToolButton>
#include <QtTest>
#include <memory>

#include "WindowHarness.h"
#include "MainWindow.h"
#include "PlayerStrip.h"
#include "RecordingMidiOut.h"
#include "SongBuilder.h"
#include "PlaybackSetupDlg.h"
#include "KeyAndTempoDlg.h"
#include "MessageIds.h"
#include "NoteView.h"

// Each test builds its own setup dialog or main window on the temporary program folder written in
// initTestCase.
class PlayerUiTest : public QObject {
  Q_OBJECT
 private:
  QTemporaryDir dir_;
  // The program folder with a trailing slash, so Write can append relative names.
  QString programDir_;

  // Creates or overwrites the file. A failed open stops only this helper; QVERIFY still records
  // the failure against the calling test.
  void Write(const QString& name, const QByteArray& text) {
    QFile f(programDir_ + name);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(text);
  }

  // Kept on the heap so that the settings the dialog writes into and the raw pointer captured by
  // its callbacks stay at one address after the unique_ptr is returned. shown collects the ids of
  // the messages the dialog shows, and mutePause keeps the last value sent to the player.
  struct Dlg {
    TSettings settings;
    std::unique_ptr<TPlaybackSetupDlg> dlg;
    QList<int> shown;
    bool mutePause = false;
  };
  // Starts from GOOD.def and the output "GS", lists the given devices, turns message ids into
  // their numbers as text, and fills the controls with Load.
  std::unique_ptr<Dlg> NewDlg(std::vector<std::string> devices) {
    auto d = std::make_unique<Dlg>();
    d->settings.InstrumentDef = programDir_ + "instrdef/GOOD.def";
    d->settings.midiNameOut = "GS";
    d->dlg = std::make_unique<TPlaybackSetupDlg>(d->settings, programDir_.toStdString(),
                                           [](int n) { return QString::number(n); });
    d->dlg->ListDevices = [devices] { return devices; };
    Dlg* raw = d.get();
    d->dlg->ShowMessage = [raw](int n) { raw->shown << n; };
    d->dlg->SetMutePause = [raw](bool on) { raw->mutePause = on; };
    d->dlg->Load();
    return d;
  }

 private slots:
  void initTestCase() {
    QVERIFY(StartWindowTests(dir_));
    programDir_ = dir_.filePath("prog") + "/";
    // A directory whose name ends in .def must not appear as a map.
    QDir().mkpath(programDir_ + "instrdef/folder.def");  // a directory is no voice map
    Write("instrdef/GOOD.def", "[MAIN]\nTEST=1\n");
    Write("instrdef/Other.def", "[MAIN]\nTEST=1\n");
    Write("instrdef/plain.def", "[MAIN]\nNAME=x\n");
  }

  void showSelectsTheCurrentEntries() {
    auto d = NewDlg({"Midi Through:Midi Through Port-0", "GS Wavetable", "GS", "Built-in synth (FluidSynth)"});
    // The three .def files are listed, and the directory is skipped. plain.def is listed too,
    // although it lacks TEST.
    QCOMPARE(d->dlg->MapaCmb->count(), 3);
    QCOMPARE(d->dlg->MapaCmb->currentText(), QString("GOOD.def"));
    QCOMPARE(d->dlg->MidiDevCmb->currentText(), QString("GS"));  // exact, not "GS Wavetable"
    QCOMPARE(d->dlg->SkokEdit->text(), QString("8"));
    QVERIFY(!d->dlg->MutePauseChck->isChecked());
  }

  // A stored name no device has: the list shows the output the player uses.
  void outputListShowsTheDeviceInUse() {
    // The stored "GS" matches no listed device, so the combo shows what DeviceInUse returns. Apply
    // stores that name, or keeps "GS" when nothing is in use.
    struct Case {
      QString inUse, shown;
    } cases[] = {{"Built-in synth (FluidSynth)", "Built-in synth (FluidSynth)"}, {"", ""}};
    for (const Case& c : cases) {
      auto d = NewDlg({"Midi Through:Midi Through Port-0", "Built-in synth (FluidSynth)"});
      d->dlg->DeviceInUse = [&c] { return c.inUse; };
      d->dlg->Load();
      QCOMPARE(d->dlg->MidiDevCmb->currentText(), c.shown);
      d->dlg->Apply();
      QCOMPARE(d->settings.midiNameOut, c.inUse.isEmpty() ? QStringLiteral("GS") : c.inUse);
    }
  }

  // The loop bars field and its up-down are one spin box: the arrows and the
  // Up key step the number shown in the field.
  void loopBarsIsOneSpinBox() {
    auto d = NewDlg({"GS"});
    d->dlg->show();
    QVERIFY(QTest::qWaitForWindowExposed(d->dlg.get()));
    // The field is the spin box's own line edit, placed inside it, so there is one control rather
    // than a field beside an up-down.
    QCOMPARE(d->dlg->SkokEdit->parentWidget(), static_cast<QWidget*>(d->dlg->UpDn));
    QVERIFY(d->dlg->UpDn->rect().contains(d->dlg->SkokEdit->geometry()));
    QTest::keyClick(d->dlg->SkokEdit, Qt::Key_Up);
    QCOMPARE(d->dlg->SkokEdit->text(), QStringLiteral("9"));
    QCOMPARE(d->dlg->UpDn->value(), 9);
    QVERIFY(d->dlg->findChild<QLineEdit*>("SkokEdit"));
  }

  // One row per Apply outcome: the returned flag, the message ids shown, and the map and device
  // stored. The first row is matched case-insensitively through MatchFixedString, so "good.DEF"
  // counts as the same map.
  void applyCases_data() {
    QTest::addColumn<QString>("map");
    QTest::addColumn<QString>("device");
    QTest::addColumn<int>("skok");
    QTest::addColumn<bool>("changed");
    QTest::addColumn<QList<int>>("messages");
    QTest::addColumn<QString>("mapAfter");
    QTest::addColumn<QString>("deviceAfter");
    QTest::newRow("same map, same device") << "good.DEF" << "GS" << 8 << false << QList<int>{} << "GOOD.def" << "GS";
    QTest::newRow("only the jump distance") << "GOOD.def" << "GS" << 12 << false << QList<int>{} << "GOOD.def"
                                            << "GS";
    // A file without TEST is refused with message 669, and the setting keeps GOOD.def.
    QTest::newRow("file without TEST") << "plain.def" << "GS" << 8 << false << QList<int>{669} << "GOOD.def"
                                       << "GS";
    QTest::newRow("another map") << "Other.def" << "GS" << 8 << true << QList<int>{668} << "Other.def" << "GS";
    QTest::newRow("another device") << "GOOD.def" << "Synth" << 8 << true << QList<int>{668} << "GOOD.def"
                                    << "Synth";
  }
  void applyCases() {
    QFETCH(QString, map);
    QFETCH(QString, device);
    QFETCH(int, skok);
    QFETCH(bool, changed);
    QFETCH(QList<int>, messages);
    QFETCH(QString, mapAfter);
    QFETCH(QString, deviceAfter);
    auto d = NewDlg({"GS", "Synth"});
    d->dlg->MapaCmb->setCurrentIndex(d->dlg->MapaCmb->findText(map, Qt::MatchFixedString));
    d->dlg->MidiDevCmb->setCurrentIndex(d->dlg->MidiDevCmb->findText(device));
    d->dlg->UpDn->setValue(skok);
    d->dlg->MutePauseChck->setChecked(true);
    // Apply reports true only when the map or the device changed. The jump distance is stored
    // either way.
    QCOMPARE(d->dlg->Apply(), changed);
    QCOMPARE(d->shown, messages);
    QCOMPARE(QFileInfo(d->settings.InstrumentDef).fileName(), mapAfter);
    QCOMPARE(d->settings.midiNameOut, deviceAfter);
    QCOMPARE(d->settings.JumpBackBars, skok);
    QVERIFY(d->settings.MutePause);
    // The mute-on-pause choice is stored and also passed on at once through SetMutePause.
    QVERIFY(d->mutePause);  // the player gets it at once
  }

  void noDeviceLeavesTheSettingAlone() {
    // With no devices the combo is empty, and Apply neither changes nor reports anything.
    auto d = NewDlg({});
    QCOMPARE(d->dlg->MidiDevCmb->count(), 0);
    QVERIFY(!d->dlg->Apply());
    QCOMPARE(d->settings.midiNameOut, QString("GS"));
    QVERIFY(d->shown.isEmpty());
  }

  // Each instrument of a .ins or .midnam file in the folder is an entry; a
  // broken file none.  The choice is stored as FILE#INSTRUMENT.
  void instrumentFilesListEachInstrument() {
    // One .ins file defining two instruments, Alpha and Beta, with CRLF line ends. Together with
    // the three .def files this makes five entries, because the broken file adds none.
    Write("instrdef/user.ins", ".Patch Names\r\n[P]\r\n0=One\r\n.Instrument Definitions\r\n[Alpha]\r\nPatch[0]=P\r\n"
                               "[Beta]\r\nPatch[8]=P\r\n");
    Write("instrdef/broken.ins", ".Patch Names\nnonsense\n");
    auto d = NewDlg({"GS"});
    QCOMPARE(d->dlg->MapaCmb->count(), 5);
    const int beta = d->dlg->MapaCmb->findText(QStringLiteral("user.ins: Beta"));
    QVERIFY(beta >= 0);
    QVERIFY(d->dlg->MapaCmb->findText(QStringLiteral("user.ins: Alpha")) >= 0);
    d->dlg->MapaCmb->setCurrentIndex(beta);
    QVERIFY(d->dlg->Apply());
    // The stored name is the file name, then "#", then the instrument.
    QCOMPARE(QFileInfo(d->settings.InstrumentDef).fileName(), QStringLiteral("user.ins#Beta"));
    auto again = NewDlg({"GS"});
    again->settings.InstrumentDef = d->settings.InstrumentDef;
    // A second dialog loaded with that setting selects the same entry.
    again->dlg->Load();
    QCOMPARE(again->dlg->MapaCmb->currentText(), QStringLiteral("user.ins: Beta"));
    // Removed so that later dialogs in this run list only the three .def files.
    QFile::remove(programDir_ + "instrdef/user.ins");
    QFile::remove(programDir_ + "instrdef/broken.ins");
  }

  void jumpFieldNeverEmpties() {
    auto d = NewDlg({"GS"});
    d->dlg->SkokEdit->setFocus();
    d->dlg->SkokEdit->end(false);
    // Deleting the only digit leaves "0" in the field, and the spin box holds 2.
    QTest::keyClick(d->dlg->SkokEdit, Qt::Key_Backspace);
    QCOMPARE(d->dlg->SkokEdit->text(), QString("0"));
    QCOMPARE(d->dlg->UpDn->value(), 2);  // the nearest allowed distance
  }

  void outputFailureIsToldOnceAndPlayingStillWorks() {
    TMainWindow w;
    int boxes = 0;
    AnswerBoxes(w, [&boxes](const QString&) {
      ++boxes;
      return QMessageBox::Ok;
    });
    // The named device does not exist and the sound font is missing, so no output can open.
    w.Settings.midiNameOut = "No Such Device";
    w.Settings.SoundFont = dir_.filePath("missing.sf2");  // the built-in synth cannot start either
    TPlayerStrip strip(w);
    strip.OpenOutput();
    // Two open attempts bring only one message box.
    strip.OpenOutput();  // every activation asks again
    QCOMPARE(boxes, 1);
    QVERIFY(strip.Player().Output() == nullptr);
    SongBuilder().tempo(0, 20000).note(0, 60, 100, 480).build(w.SongEngine);
    strip.PlayBtn->click();
    // Playback runs without an output and finishes on its own.
    QTRY_VERIFY(!w.IsPlaying());  // plays silently to the end
    w.SendMidi({0x90, 60, 100});  // audition without an output does nothing
  }

  void playButtonsFollowThePlayer() {
    ResetSettings();
    TMainWindow w;
    AnswerBoxes(w, QMessageBox::Ok);
    SongBuilder song;
    for (int bar = 0; bar < 12; ++bar) song.note(bar * 1920, 60, 100, 240);
    // Twelve one-beat notes, one at the start of each bar, at 1920 ticks per bar.
    song.tempo(0, 50000).build(w.SongEngine);  // 12 bars in 1.2 s
    // Declared outside the block so that it outlives the strip that uses it.
    RecordingMidiOut out;
    {
      TPlayerStrip strip(w);
      strip.UseOutput(&out);
      QVERIFY(!w.IsPlaying());
      strip.PlayBtn->click();
      QVERIFY(w.IsPlaying());
      // The buttons swap after the player reports its state, hence the polling checks.
      QTRY_VERIFY(!strip.Shown(strip.PlayBtn));
      QVERIFY(strip.Shown(strip.PauseOnBtn));
      QVERIFY(strip.StopBtn->isEnabled());
      QTRY_VERIFY(strip.Position().Bar >= 5);
      // Audition goes to the same output while playing.
      const size_t before = out.Messages().size();
      w.SendMidi({0xC0, 5});
      QVERIFY(out.Messages().size() > before);
      strip.PauseOnBtn->click();
      // While paused, only the resume button shows and Stop is disabled.
      QTRY_VERIFY(strip.Shown(strip.PauseOfBtn));
      QVERIFY(!strip.Shown(strip.PauseOnBtn));
      QVERIFY(!strip.StopBtn->isEnabled());
      strip.PauseOfBtn->click();
      QTRY_VERIFY(strip.Shown(strip.PauseOnBtn));
      QVERIFY(strip.StopBtn->isEnabled());
      w.StopAndWait();
      QVERIFY(!w.IsPlaying());
      QTRY_VERIFY(strip.Shown(strip.PlayBtn));
      QVERIFY(!strip.StopBtn->isEnabled());
      // After a stop the position label returns to the first bar, first beat.
      QTRY_COMPARE(strip.MetronomLbl->text(), QString("001-01"));
      // Play from a bar.
      strip.OdTaktEdit->setText("3");
      strip.PlayFromBtn->click();
      QTRY_COMPARE(strip.MetronomLbl->text().left(3), QString("003"));
      // The strip goes first and takes the player with it.
    }
    QVERIFY(!w.IsPlaying());
    const size_t sent = out.Messages().size();
    QTest::qWait(50);
    QCOMPARE(out.Messages().size(), sent);
  }

  // The player's buttons and bar field stay side by side however wide the
  // main window is (maximized on a large screen too).
  void playButtonsKeepTogetherInAWideWindow() {
    TMainWindow w;
    AnswerBoxes(w, QMessageBox::Ok);
    TPlayerStrip strip(w);
    w.show();
    // At each width, the visible controls must sit in one row with gaps of 0 to 8 px. Hidden ones,
    // such as whichever pause button is off, are skipped.
    for (const int width : {1000, 1280, 1920, 2560}) {
      w.resize(width, 700);
      QTRY_COMPARE(w.width(), width);
      QList<QWidget*> row;
      for (QWidget* b : std::initializer_list<QWidget*>{strip.JumpBtn, strip.PlayBtn, strip.PauseOnBtn,
                                                        strip.PauseOfBtn, strip.StopBtn, strip.FastBtn,
                                                        strip.OdTaktEdit, strip.PlayFromBtn})
        if (b && b->isVisibleTo(&w)) row << b;
      QVERIFY(row.size() >= 5);
      for (qsizetype i = 1; i < row.size(); ++i) {
        // Left edge of this control minus the right edge of the previous one, both measured in
        // window coordinates.
        const int gap = row[i]->mapTo(&w, QPoint(0, 0)).x() - row[i - 1]->mapTo(&w, QPoint(row[i - 1]->width(), 0)).x();
        QVERIFY2(gap >= 0 && gap <= 8, qPrintable(QStringLiteral("%1 px: %2 px before %3")
                                                      .arg(width).arg(gap).arg(row[i]->objectName())));
      }
    }
  }

  void keyAndTempoIsOneUndoStepOrARefusal() {
    ResetSettings();
    auto w = NewWindow();
    // Key 110 on channel 2 starts at tick 1920, the second bar. It is shown as channel 3.
    const SongBuilder song = SongBuilder().tempo(0, 500000).note(0, 60, 100, 480, 0).note(0, 36, 100, 480, 9)
                                 .note(1920, 110, 100, 480, 2);
    QVERIFY(OpenSong(*w, dir_, song.smf0(), "keyed.mid"));
    const TEventList opened = w->SongEngine.SongEvents;
    struct Case {
      int key;
      bool refused;
    } cases[] = {{24, true}, {2, false}};  // 24: key 110 of channel 3 in bar 2 would pass 127
    for (const Case& c : cases) {
      QString refusal;
      WhenDialog<TKeyAndTempoDlg>([&](TKeyAndTempoDlg* d) {
        d->Refused = [&refusal](const QString& text) { refusal = text; };
        d->KeySpin->setValue(c.key);
        d->TempoSpin->setValue(80);
        d->OkBtn->click();
      });
      // A refusal leaves the song exactly as opened. An accepted change, tempo included, is undone
      // by one undo step.
      w->KeyTempoMnu->trigger();
      if (c.refused) {
        QVERIFY2(refusal.contains("3") && refusal.contains("2"), qPrintable(refusal));
        QCOMPARE(w->SongEngine.SongEvents, opened);
      } else {
        QVERIFY(refusal.isEmpty());
        const std::vector<NoteSpan> want{{0, 62, 0, 480}, {9, 36, 0, 480}, {2, 112, 1920, 2400}};
        QCOMPARE(NotesOf(w->SongEngine), want);
        w->HistoryUndoMnu->trigger();
        QCOMPARE(w->SongEngine.SongEvents, opened);
      }
    }
  }

  void playbackSettingsAreKeptForEachSongFile() {
    ResetSettings();
    auto w = NewWindow();
    RecordingMidiOut out;
    TPlayerStrip strip(*w);
    strip.UseOutput(&out);
    QVERIFY(OpenSong(*w, dir_, SongBuilder().note(0, 60, 100, 480).smf0(), "first.mid"));
    // Key, tempo and melody choice go to the player at once and appear in the strip's text.
    strip.KeySpin->setValue(-2);
    strip.TempoSpin->setValue(90);
    strip.MelodyBox->setCurrentIndex(1);
    QCOMPARE(strip.Player().PlaybackSettings().Key, -2);
    QCOMPARE(strip.Player().PlaybackSettings().TempoPercent, 90);
    QCOMPARE(strip.PlaybackText(), w->Msg(msg::KeyTempoShown).arg("-2").arg(90));
    QVERIFY(OpenSong(*w, dir_, SongBuilder().note(0, 64, 100, 480).smf0(), "second.mid"));
    // Another song starts from the defaults with no text shown. Opening the first file again
    // brings back its own values.
    QCOMPARE(strip.KeySpin->value(), 0);
    QCOMPARE(strip.Player().PlaybackSettings().TempoPercent, 100);
    QVERIFY(strip.PlaybackText().isEmpty());
    QVERIFY(w->OpenFile(dir_.filePath("first.mid")));
    QCOMPARE(strip.KeySpin->value(), -2);
    QCOMPARE(strip.TempoSpin->value(), 90);
    QCOMPARE(strip.MelodyBox->currentIndex(), 1);
    QCOMPARE(strip.Player().PlaybackSettings().Key, -2);
  }
};

QTEST_MAIN(PlayerUiTest)
#include "PlayerUiTest.moc"
