// "Validation SMF" and the note clean-ups as the main window runs them.
#include <QAction>
#include <QCheckBox>
#include <QPushButton>
#include <QTimer>
#include <QFile>
#include <QProgressBar>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>
#include <memory>

#include "WindowHarness.h"
#include "MainWindow.h"
#include "ValidationSettingsDlg.h"
#include "SongBuilder.h"

// Each slot builds its own window, so no song, event list or report carries over from one test to
// the next.
class ValidationCommandsTest : public QObject {
  Q_OBJECT
 private:
  QTemporaryDir dir_;
  // Texts of the message boxes the window shows, collected by the answerer that WindowWithSong
  // installs and emptied before each test by init.
  QStringList boxes_;
  // Returns a window that answers every message box with Ok and records its text, already holding
  // a song that gives the validator something to correct.
  std::unique_ptr<TMainWindow> WindowWithSong() {
    auto w = NewWindow();
    AnswerBoxes(*w, [this](const QString& text) {
      boxes_ << text;
      return QMessageBox::Ok;
    });
    SongBuilder song;
    // The song has two identical volume controllers at tick 0, a note of length zero, and two
    // notes that start together at tick 480, one of them with velocity 2.
    song.cc(0, 7, 100).cc(0, 7, 100).note(0, 60, 100, 0).note(480, 60, 2, 240).note(480, 64, 127, 240);
    OpenSong(*w, dir_, song.smf0());
    return w;
  }

 private slots:
  void initTestCase() {
    QVERIFY(StartWindowTests(dir_));
    ResetSettings();
  }
  void init() { boxes_.clear(); }

  // A full validation asks nothing, ends its report with message 959, reports the 972 line and one
  // removed note, marks the song as new and hides its twelve-step progress bar.
  void validationRunsEveryStepAndReports() {
    auto w = WindowWithSong();
    QVERIFY(w->SongEngine.IsValid);
    QVERIFY(w->SongEngine.DictionaryPresent);
    QVERIFY(w->WalidatorMnu->isEnabled());
    w->NewSongFlag = false;
    w->WalidatorMnu->trigger();
    QVERIFY(boxes_.isEmpty());
    const auto& report = w->SongEngine.Report;
    QCOMPARE(QString::fromStdString(report.back()), w->Msg(959));
    QVERIFY(std::find(report.begin(), report.end(), w->Msg(972).toStdString()) != report.end());
    QVERIFY(std::find(report.begin(), report.end(), "were removed 1 unnecessary notes") != report.end());
    QVERIFY(w->NewSongFlag);
    QVERIFY(w->XgStdProgress->isHidden());
    QCOMPARE(w->XgStdProgress->maximum(), 12);
  }

  // While the player reports playing, each command shows only its own refusal and leaves both the
  // events and the report as they were.
  void commandsRefuseWhilePlaying() {
    // Pairs a pointer to a menu action member with the message number that action must show when
    // it refuses.
    struct Case {
      QAction* TMainWindow::*item;
      int message;
    } cases[] = {{&TMainWindow::WalidatorMnu, 971},
                 {&TMainWindow::KorektaGTMnu, 966},
                 {&TMainWindow::UsunDubleMnu, 965}};
    for (const Case& c : cases) {
      boxes_.clear();
      // A fresh window for each case keeps one command's refusal from affecting the next one.
      auto w = WindowWithSong();
      const TEventList before = w->SongEngine.SongEvents;
      const size_t lines = w->SongEngine.Report.size();
      // Replacing the playing check with a lambda makes the window believe it is playing without
      // any playback.
      w->IsPlaying = [] { return true; };
      (w.get()->*c.item)->trigger();
      QCOMPARE(boxes_, QStringList{w->Msg(c.message)});
      QVERIFY(w->SongEngine.SongEvents == before);
      QCOMPARE(w->SongEngine.Report.size(), lines);
    }
  }

  // Only the zero-length note counts as too short, so the report line says 1 for Gate Time MIN and
  // 0 for the other two counts.
  void gateTimeCommandFixesTheZeroLengthNote() {
    auto w = WindowWithSong();
    w->KorektaGTMnu->trigger();
    QVERIFY(boxes_.isEmpty());
    QCOMPARE(QString::fromStdString(w->SongEngine.Report.back()),
             QStringLiteral("GateTime correction was done - Gate Time MAX: 0 notes, Gate Time MIN: 1 notes, "
                            "redundant NoteOff were removed: 0 notes"));
  }

  // Esc keeps every switch however the boxes were changed.
  void settingsWindowEscChangesNothing() {
    auto w = WindowWithSong();
    const TValidationOptions before = w->Settings.Validation;
    QTimer::singleShot(0, w.get(), [&] {
      for (auto& [name, box] : w->ValidationSettingsDlg->Boxes) box->setChecked(!box->isChecked());
      for (auto& [number, box] : w->ValidationSettingsDlg->CCBoxes) box->setChecked(!box->isChecked());
      QTest::keyClick(w->ValidationSettingsDlg, Qt::Key_Escape);
    });
    w->SetWalidatorMnu->trigger();
    // Both the stored settings and the engine's own options must still equal the snapshot.
    QVERIFY(w->Settings.Validation == before);
    QVERIFY(w->SongEngine.Options == before);
  }

  // Without "[7] Main Volume" the initial block writes a volume only where it
  // differs from the default; a controller without a box keeps its switch.
  void settingsWindowAppliesToTheNextValidation() {
    boxes_.clear();
    auto w = NewWindow();
    SongBuilder song;
    song.cc(0, 7, 100, 0).note(0, 60, 100, 480, 0).cc(0, 7, 80, 1).note(0, 62, 100, 480, 1);
    OpenSong(*w, dir_, song.smf0(), "volumes.mid");
    w->Settings.Validation.bCC[2] = true;
    QTimer::singleShot(0, w.get(), [&] {
      QVERIFY(w->ValidationSettingsDlg->CCBoxes.at(7)->isChecked());
      w->ValidationSettingsDlg->CCBoxes.at(7)->setChecked(false);
      w->ValidationSettingsDlg->Boxes.at("bUsZbeCtrl")->setChecked(false);
      w->ValidationSettingsDlg->ZastosujBtn->click();
    });
    w->SetWalidatorMnu->trigger();
    QVERIFY(!w->Settings.Validation.bCC[7]);
    QVERIFY(w->Settings.Validation.bCC[2]);
    QVERIFY(!w->Settings.Validation.bUsZbeCtrl);
    QVERIFY(w->SongEngine.Options == w->Settings.Validation);
    w->WalidatorMnu->trigger();
    std::vector<int> volumeChannels;
    // Collects the channel of every volume controller (controller number 7 in e[2]) left after the
    // validation.
    for (const TEventTab& e : w->SongEngine.SongEvents)
      if (cell::Is(e, cell::Kind::Controller) && e[2] == 7) volumeChannels.push_back(cell::Channel(e));
    QCOMPARE(volumeChannels, std::vector<int>{1});
  }

  // F4 validates first unless "Only Super Revoice" is set, and leaves its
  // marker once however often it runs.
  void superRevoiceAfterValidationAndMarkedOnce() {
    // Runs once with "Only Super Revoice" off (0) and once with it on (1).
    for (int only : {0, 1}) {
      auto w = WindowWithSong();
      w->Settings.oSRV = only;
      const size_t from = w->SongEngine.Report.size();
      w->SuperRevMnu->trigger();
      // Triggering a second time checks that a repeated run does not add a second marker.
      w->SuperRevMnu->trigger();
      // Only the report lines written by these two runs.
      const std::vector<std::string> lines(w->SongEngine.Report.begin() + static_cast<long>(from),
                                           w->SongEngine.Report.end());
      const bool validated = std::find(lines.begin(), lines.end(), w->Msg(972).toStdString()) != lines.end();
      QCOMPARE(validated, only == 0);
      int markers = 0;
      for (const TEventTab& e : w->SongEngine.SongEvents)
        markers += e[1] == status::Text && cell::TextBytes(e) == TSongEngine::RevoiceMarkerText();
      QCOMPARE(markers, 1);
      QVERIFY(boxes_.isEmpty());
    }
  }
};

QTEST_MAIN(ValidationCommandsTest)
#include "ValidationCommandsTest.moc"
