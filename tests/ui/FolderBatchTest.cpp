// Tools > Validation SMF / Super Revoice of a folder: every song's result
// saved whole below the results folder, and Cancel stopping after the songs
// in hand without a part of a file left behind.
#include <QAction>
#include <QDir>
#include <QDirIterator>
#include <QProgressDialog>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>
#include <map>
#include <memory>

#include "MainWindow.h"
#include "SongBuilder.h"
#include "WindowHarness.h"

namespace {
constexpr int kSongs = 80;

// Every file below `root` by its path relative to it, with its bytes.
std::map<QString, QByteArray> FilesBelow(const QString& root) {
  std::map<QString, QByteArray> files;
  QDirIterator it(root, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
  while (it.hasNext()) {
    const QString path = it.next();
    QFile f(path);
    if (f.open(QIODevice::ReadOnly)) files[QDir(root).relativeFilePath(path)] = f.readAll();
  }
  return files;
}
}  // namespace

class FolderBatchTest : public QObject {
  Q_OBJECT
 private:
  QTemporaryDir dir_;
  QStringList boxes_;
  QString songs_;

  std::unique_ptr<TMainWindow> Window() {
    auto w = NewWindow();
    AnswerBoxes(*w, [this](const QString& text) {
      boxes_ << text;
      return QMessageBox::Ok;
    });
    return w;
  }

 private slots:
  void initTestCase() {
    QVERIFY(StartWindowTests(dir_));
    ResetSettings();
    // Songs with something to clean (doubled controllers, a note too quiet,
    // a bank select), some in a subfolder, and one file that is no song.
    songs_ = dir_.filePath("songs");
    QVERIFY(QDir().mkpath(songs_ + "/sub"));
    for (int n = 0; n < kSongs; ++n) {
      SongBuilder song;
      song.cc(0, 7, 100).cc(0, 7, 100).cc(0, 0, 8).program(0, 20 + n % 40);
      for (int i = 0; i < 600; ++i) song.note(i * 120, 48 + (i + n) % 30, i % 50 == 0 ? 2 : 90, 100, i % 3);
      const QString name = (n % 4 == 0 ? QStringLiteral("sub/") : QString()) + QStringLiteral("song%1.mid").arg(n, 3, 10, QChar('0'));
      const std::vector<uint8_t> bytes = song.smf0();
      QFile f(songs_ + "/" + name);
      QVERIFY(f.open(QIODevice::WriteOnly));
      f.write(reinterpret_cast<const char*>(bytes.data()), static_cast<qint64>(bytes.size()));
    }
    QFile broken(songs_ + "/broken.mid");
    QVERIFY(broken.open(QIODevice::WriteOnly));
    broken.write("MThd this is no song");
  }
  void init() { boxes_.clear(); }

  // A whole run saves every song that opens; a cancelled one stops after
  // the songs in hand, and each file it saved is the very file the whole
  // run saved for that song (nothing cut short, no temporary file left).
  void batchesSaveWholeSongsAndCancelStops() {
    struct Case {
      const char* name;
      bool revoice;
      bool cancel;
      unsigned jobs;
    };
    const Case cases[] = {
        {"validate", false, false, 2},
        {"revoice", true, false, 2},
        {"validate, cancelled", false, true, 2},
        {"revoice, cancelled", true, true, 1},
    };
    std::map<bool, std::map<QString, QByteArray>> whole;  // by revoice
    auto w = Window();
    QVERIFY(w->ValidateFolderMnu->isEnabled());
    QVERIFY(w->RevoiceFolderMnu->isEnabled());
    int caseNo = 0;
    for (const Case& c : cases) {
      boxes_.clear();
      const QString out = dir_.filePath(QStringLiteral("out%1").arg(caseNo++));
      w->FolderBatchJobs = c.jobs;
      int seenMax = 0;
      bool clicked = false;
      QTimer poll;
      if (c.cancel) {
        connect(&poll, &QTimer::timeout, [&] {
          auto* progress = w->findChild<QProgressDialog*>("FolderBatchProgress");
          if (!progress || !progress->isVisible()) return;
          seenMax = std::max(seenMax, progress->maximum());
          if (progress->value() < 1 || clicked) return;
          auto* cancel = progress->findChild<QPushButton*>("CancelBtn");
          if (!cancel) return;
          clicked = true;
          cancel->click();
        });
        poll.start(1);
      }
      const bool finished = w->RunFolderBatch(c.revoice, songs_, out);
      poll.stop();
      QCOMPARE(finished, !c.cancel);
      QCOMPARE(boxes_.size(), 1);
      std::map<QString, QByteArray> files = FilesBelow(out);
      QVERIFY2(files.erase("solfex-report.txt") == 1, c.name);
      for (const auto& [name, bytes] : files) QVERIFY2(name.endsWith(".mid"), qPrintable(name));
      if (!c.cancel) {
        QVERIFY2(boxes_[0].startsWith(w->Msg(4906).arg(kSongs).arg(kSongs + 1).arg(out)), qPrintable(boxes_[0]));
        QVERIFY(boxes_[0].contains("broken.mid"));
        QCOMPARE(static_cast<int>(files.size()), kSongs);
        QVERIFY(files.count("sub/song000.mid"));
        whole[c.revoice] = files;
        continue;
      }
      QVERIFY(clicked);
      QCOMPARE(seenMax, kSongs + 1);
      QVERIFY2(boxes_[0].startsWith(w->Msg(4907).section('%', 0, 0)), qPrintable(boxes_[0]));
      QVERIFY2(!files.empty() && static_cast<int>(files.size()) < kSongs, qPrintable(QString::number(files.size())));
      for (const auto& [name, bytes] : files) QVERIFY2(whole[c.revoice].at(name) == bytes, qPrintable(name));
    }
    // The revoiced songs differ from the validated ones.
    QVERIFY(whole[true] != whole[false]);
  }

  void refusals() {
    struct Case {
      const char* name;
      QString from, to;
      int message;
    };
    QVERIFY(QDir().mkpath(dir_.filePath("empty")));
    const Case cases[] = {
        {"results over the songs", songs_, songs_ + "/", 4909},
        {"no songs in the folder", dir_.filePath("empty"), dir_.filePath("out-empty"), 4910},
    };
    auto w = Window();
    for (const Case& c : cases) {
      boxes_.clear();
      QVERIFY2(!w->RunFolderBatch(false, c.from, c.to), c.name);
      QCOMPARE(boxes_, QStringList{w->Msg(c.message)});
      QVERIFY2(!QDir(c.to).exists() || FilesBelow(c.to).count("solfex-report.txt") == 0, c.name);
    }
  }
};

QTEST_MAIN(FolderBatchTest)
#include "FolderBatchTest.moc"
