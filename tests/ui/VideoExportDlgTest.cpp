// File > Export video from the window: the export runs while the window
// answers, stops the player first, and Cancel leaves no file.
#include <QAction>
#include <QComboBox>
#include <QFile>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QSettings>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QtTest>

#include "FfmpegEncoder.h"
#include "MainWindow.h"
#include "SongBuilder.h"
#include "WindowHarness.h"
#include "VideoExportDlg.h"

// The export runs with the real ffmpeg, and the test waits for it through the dialog's Finished
// callback.
class VideoExportDlgTest : public QObject {
  Q_OBJECT
  QTemporaryDir dir_;
  // Texts of the message boxes the window shows, answered with Ok in Open.
  QStringList boxes_;

  // Eight notes, one every 480 ticks, with three lyric syllables. The file is named song.mid so
  // that the export's default target becomes song.mp4 beside it.
  QString SongFile() {
    SongBuilder b;
    for (int i = 0; i < 8; ++i) b.note(i * 480, 60 + i, 100, 400);
    b.lyric(0, "Ex").lyric(480, "port ").lyric(960, "me\r");
    return WriteFile(dir_, QStringLiteral("song.mid"), b.end(3840).smf0());
  }

  // The main window with the song and File > Export video's window open.
  TVideoExportDlg* Open(TMainWindow& w) {
    AnswerBoxes(w, [this](const QString& text) {
      boxes_ << text;
      return QMessageBox::Ok;
    });
    w.show();
    w.OpenFile(SongFile());
    w.EksportVideoMnu->trigger();
    TVideoExportDlg* dlg = w.VideoExportWnd;
    // Without the export window the test's QVERIFY fails instead of using a null pointer.
    if (!dlg) return nullptr;
    // A small frame and 10 fps keep the real encode short.
    dlg->SizeCmb->setCurrentText("640x360");
    dlg->FpsEdt->setValue(10);
    return dlg;
  }

 private slots:
  void initTestCase() {
    QVERIFY(StartWindowTests(dir_));
    ResetSettings();
    // Both slots need ffmpeg, so the whole case is skipped without it.
    if (FfmpegEncoder::FindFfmpeg().empty()) QSKIP("ffmpeg is not installed");
  }

  void exportsWhileTheWindowAnswers() {
    TMainWindow w;
    TVideoExportDlg* dlg = Open(w);
    QVERIFY(dlg);
    QCOMPARE(dlg->TargetEdt->text(), dir_.filePath("song.mp4"));  // beside the song
    w.Session.Player().Play();
    bool finished = false, made = false;
    // Records that the export ended and whether it produced the file.
    dlg->Finished = [&](bool ok, const QString&) {
      finished = true;
      made = ok;
    };
    QCOMPARE(dlg->PitchBarsCmb->currentIndex(), 2);  // below the lines unless chosen otherwise
    dlg->PitchBarsCmb->setCurrentIndex(1);
    QTest::mouseClick(dlg->ExportBtn, Qt::LeftButton);
    QVERIFY(dlg->Running());
    QVERIFY(!w.Session.Player().IsPlaying());  // stopped first
    QVERIFY(!dlg->ExportBtn->isEnabled() && !dlg->PitchBarsCmb->isEnabled());
    // The pitch bar choice is saved as soon as the export starts.
    QCOMPARE(QSettings("Brannik", "Solfex GS").value("VideoExport/PitchBars").toInt(), 1);  // kept for the next one
    // Waits for up to two minutes while the event loop keeps running, so the export has to finish
    // without blocking the window.
    QTRY_VERIFY_WITH_TIMEOUT(finished, 120000);
    QVERIFY(made);
    QVERIFY(QFile::exists(dlg->TargetEdt->text()));
    QVERIFY(boxes_.last().contains("song.mp4"));
    QCOMPARE(dlg->ExportBar->value(), 1000);
    QVERIFY(dlg->ExportBtn->isEnabled());
  }

  void cancelLeavesNoFile() {
    TMainWindow w;
    TVideoExportDlg* dlg = Open(w);
    QVERIFY(dlg);
    const QString target = dir_.filePath("cancelled.mp4");
    dlg->TargetEdt->setText(target);
    bool finished = false, made = true;
    dlg->Finished = [&](bool ok, const QString&) {
      finished = true;
      made = ok;
    };
    QTest::mouseClick(dlg->ExportBtn, Qt::LeftButton);
    // Cancel is clicked only once progress has started, or once the export has already ended, so
    // it reaches a running export whenever one is running.
    QTRY_VERIFY_WITH_TIMEOUT(dlg->ExportBar->value() > 0 || finished, 60000);
    QTest::mouseClick(dlg->CancelBtn, Qt::LeftButton);
    QVERIFY(dlg->isVisible());  // Cancel stops the export, the window stays to say so
    QTRY_VERIFY_WITH_TIMEOUT(finished, 60000);
    QVERIFY(!made);
    QVERIFY(boxes_.last().contains("cancelled"));
    QVERIFY(!QFile::exists(target));
    // No file, hidden or not, may keep the cancelled name after the export stops.
    QCOMPARE(QDir(dir_.path()).entryList({"*cancelled*"}, QDir::Files | QDir::Hidden), QStringList());
  }
};

QTEST_MAIN(VideoExportDlgTest)
#include "VideoExportDlgTest.moc"
