// "Validation SMF" and the note clean-ups as the main window runs them.
#include <QAction>
#include <QFile>
#include <QProgressBar>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>
#include <memory>

#include "UiTestSettings.h"
#include "MainWindow.h"
#include "SongBuilder.h"

class ValidationCommandsTest : public QObject {
  Q_OBJECT
 private:
  QTemporaryDir dir_;
  QStringList boxes_;
  QString Write(const QString& name, const std::vector<uint8_t>& bytes) {
    const QString path = dir_.filePath(name);
    QFile f(path);
    f.open(QIODevice::WriteOnly);
    f.write(reinterpret_cast<const char*>(bytes.data()), static_cast<qint64>(bytes.size()));
    return path;
  }
  std::unique_ptr<T_MainWindow> WindowWithSong() {
    auto w = std::make_unique<T_MainWindow>();
    w->MessageBoxHook = [this](const QString& text, const QString&, QMessageBox::StandardButtons) {
      boxes_ << text;
      return QMessageBox::Ok;
    };
    SongBuilder song;
    song.cc(0, 7, 100).cc(0, 7, 100).note(0, 60, 100, 0).note(480, 60, 2, 240).note(480, 64, 127, 240);
    w->OpenFile(Write("song.mid", song.smf0()));
    return w;
  }

 private slots:
  void initTestCase() {
    QVERIFY(dir_.isValid());
    UseTemporarySettings(dir_);
    QSettings s(QStringLiteral("Brannik"), QStringLiteral("Solfex GS"));
    s.clear();
    s.setValue("JezykID", 2000);
  }
  void init() { boxes_.clear(); }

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

  void commandsRefuseWhilePlaying() {
    struct Case {
      QAction* T_MainWindow::*item;
      int message;
    } cases[] = {{&T_MainWindow::WalidatorMnu, 971},
                 {&T_MainWindow::KorektaGTMnu, 966},
                 {&T_MainWindow::UsunDubleMnu, 965}};
    for (const Case& c : cases) {
      boxes_.clear();
      auto w = WindowWithSong();
      const TEventList before = w->SongEngine.SongEvents;
      const size_t lines = w->SongEngine.Report.size();
      w->IsPlaying = [] { return true; };
      (w.get()->*c.item)->trigger();
      QCOMPARE(boxes_, QStringList{w->Msg(c.message)});
      QVERIFY(w->SongEngine.SongEvents == before);
      QCOMPARE(w->SongEngine.Report.size(), lines);
    }
  }

  void gateTimeCommandFixesTheZeroLengthNote() {
    auto w = WindowWithSong();
    w->KorektaGTMnu->trigger();
    QVERIFY(boxes_.isEmpty());
    QCOMPARE(QString::fromStdString(w->SongEngine.Report.back()),
             QStringLiteral("GateTime correction was done - Gate Time MAX: 0 notes, Gate Time MIN: 1 notes, "
                            "redundant NoteOff were removed: 0 notes"));
  }
};

QTEST_MAIN(ValidationCommandsTest)
#include "ValidationCommandsTest.moc"
