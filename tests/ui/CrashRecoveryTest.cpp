// Crash recovery as a user meets it: the program is killed after an edit
// (not closed), started again on the song, and offers the edit back; Yes
// gives the edited song as it was, No the saved one, and neither answer is
// asked again.  A clean end or a save leaves no recovery file behind.
//
// The killed program is this test's own executable started again with
// "--edit-then-wait": it opens the song, edits it, waits until the recovery
// file is written, writes what a save would have written, and waits to die.
#include <QApplication>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QSettings>
#include <QTemporaryDir>
#include <QtTest>
#include <cstdio>
#include <memory>

#include "MessageIds.h"
#include "RecoveryWriter.h"
#include "WindowHarness.h"

namespace {
QByteArray Bytes(const TMidiBytes& b) { return QByteArray(reinterpret_cast<const char*>(b.data()), static_cast<qsizetype>(b.size())); }

// What a save of the window's song would write.
QByteArray SavedBytes(TSongContainer& song) {
  TMidiBytes file;
  if (!song.EncodeSmfFile(file)) return {};
  return Bytes(file);
}

QByteArray ReadAll(const QString& path) {
  QFile f(path);
  return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// The one edit: the first note's velocity.
bool EditFirstNote(TMainWindow& w, int32_t velocity) {
  const TEventList& events = w.SongEngine.SongEvents;
  for (size_t i = 0; i < events.size(); ++i)
    if (cell::KindOf(events[i][1]) == cell::Kind::NoteOn && events[i][3] > 0)
      return w.Session.WriteValues({{static_cast<int>(i), 3, velocity}}, EditUndo::Snapshot, "velocity");
  return false;
}

std::string RecoveryFileOf(TMainWindow& w, const QString& song) {
  return w.Recovery().PathFor(QFile::encodeName(QFileInfo(song).absoluteFilePath()).toStdString());
}

// Waits (events running) until the recovery file of `song` is there.
bool WaitForRecoveryFile(TMainWindow& w, const QString& song) {
  const QString path = QString::fromStdString(RecoveryFileOf(w, song));
  for (int i = 0; i < 200 && !QFile::exists(path); ++i) QTest::qWait(50);
  w.Recovery().Flush();
  return QFile::exists(path);
}

SongBuilder Song() {
  SongBuilder b;
  b.tempo(0, 500000).program(0, 0, 0).note(0, 60, 100, 240, 0).lyric(0, "la").note(240, 62, 90, 240, 0).note(480, 64, 80, 480, 0);
  return b;
}

// The program that is killed: settings folder, song, where to write the edited song.
int EditThenWait(const QString& settings, const QString& song, const QString& expected) {
  QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, settings);
  QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, settings);
  auto w = NewWindow(QMessageBox::No);
  if (!w->OpenFile(song) || !EditFirstNote(*w, 33) || !WaitForRecoveryFile(*w, song)) return 2;
  QFile out(expected);
  if (!out.open(QIODevice::WriteOnly) || out.write(SavedBytes(w->SongEngine)) <= 0) return 3;
  out.close();
  std::printf("ready\n");
  std::fflush(stdout);
  for (;;) QTest::qWait(1000);
}
}  // namespace

class CrashRecoveryTest : public QObject {
  Q_OBJECT
 private:
  QTemporaryDir dir_;
  int round_ = 0;

  // Opens `song` in another copy of this program, edits it there and kills
  // that program once the edit is on disk; `expected` gets the edited song.
  bool EditAndKill(const QString& song, QByteArray& expected) {
    const QString expectedPath = dir_.filePath(QStringLiteral("expected.mid"));
    QFile::remove(expectedPath);
    QProcess p;
    p.setProgram(QCoreApplication::applicationFilePath());
    p.setArguments({QStringLiteral("--edit-then-wait"), dir_.filePath(QStringLiteral("config")), song, expectedPath});
    p.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    p.start();
    if (!p.waitForStarted(30000)) return false;
    QByteArray out;
    while (!out.contains("ready") && p.state() == QProcess::Running && p.waitForReadyRead(60000)) out += p.readAll();
    if (!out.contains("ready")) return false;
    p.kill();  // SIGKILL: no close, no destructor
    p.waitForFinished(30000);
    expected = ReadAll(expectedPath);
    return p.exitStatus() == QProcess::CrashExit && !expected.isEmpty();
  }
  QString NewSong() {
    const QString path = WriteFile(dir_, QStringLiteral("song%1.mid").arg(++round_), Song().smf0());
    return path;
  }

 private slots:
  void initTestCase() { QVERIFY(StartWindowTests(dir_)); }
  void init() { ResetSettings(); }

  void OfferAfterAKill() {
    enum class Disk { Kept, ChangedSince };
    struct Case {
      const char* name;
      QMessageBox::StandardButton answer;
      Disk disk;
      bool edited;  // the song opened is the edited one (else the one on disk)
    };
    const Case cases[] = {
        {"Yes gives the edited song", QMessageBox::Yes, Disk::Kept, true},
        {"No gives the saved song", QMessageBox::No, Disk::Kept, false},
        {"the file changed on disk: said, and Yes still restores", QMessageBox::Yes, Disk::ChangedSince, true},
    };
    for (const Case& c : cases) {
      const QString song = NewSong();
      QByteArray expected;
      QVERIFY2(EditAndKill(song, expected), c.name);
      if (c.disk == Disk::ChangedSince) {
        SongBuilder other = Song();
        other.note(960, 67, 70, 240, 0);
        WriteFile(dir_, QFileInfo(song).fileName(), other.smf0());
      }
      TSongContainer onDisk;
      onDisk.LoadSmf(QFile::encodeName(song).toStdString());
      const QByteArray saved = SavedBytes(onDisk);
      QString recoveryFile;
      {
        QStringList asked;
        auto w = NewWindow();
        AnswerBoxes(*w, [&](const QString& text) {
          asked << text;
          return c.answer;
        });
        recoveryFile = QString::fromStdString(RecoveryFileOf(*w, song));
        QVERIFY2(QFile::exists(recoveryFile), c.name);
        QVERIFY2(w->OpenFile(song), c.name);
        QCOMPARE(asked.size(), 1);
        QVERIFY2(asked[0].contains(QFileInfo(song).fileName()), c.name);
        QCOMPARE(asked[0].contains(w->Msg(msg::RecoveryFileChanged)), c.disk == Disk::ChangedSince);
        QCOMPARE(SavedBytes(w->SongEngine), c.edited ? expected : saved);
        QCOMPARE(w->Session.IsModified(), c.edited);
        QCOMPARE(QFile::exists(recoveryFile), c.edited);  // kept again, now by this program
        if (c.edited) {
          // Undo gives the song on disk.
          QVERIFY(w->Session.UndoStep());
          QCOMPARE(SavedBytes(w->SongEngine), saved);
        }
        // The window ends cleanly (its song unsaved when edited).
      }
      QVERIFY2(!QFile::exists(recoveryFile), c.name);
      QStringList asked;
      auto again = NewWindow();
      AnswerBoxes(*again, [&](const QString& text) {
        asked << text;
        return QMessageBox::Yes;
      });
      QVERIFY(again->OpenFile(song));
      QVERIFY2(asked.isEmpty(), c.name);  // never offered twice
      QCOMPARE(SavedBytes(again->SongEngine), saved);
    }
  }

  void CleanEndsLeaveNothing() {
    struct Case {
      const char* name;
      std::function<void(TMainWindow&, const QString& song)> end;
    };
    const Case cases[] = {
        {"close, not saving", [](TMainWindow& w, const QString&) { QVERIFY(w.close()); }},
        {"save", [](TMainWindow& w, const QString& song) { QVERIFY(w.SaveTo(song)); }},
        {"the edit undone", [](TMainWindow& w, const QString&) {
           QVERIFY(w.Session.UndoStep());
           QTest::qWait(TMainWindow::RecoveryDelayMs * 2);
           w.Recovery().Flush();
         }},
        {"another song opened, not saving", [this](TMainWindow& w, const QString&) { QVERIFY(w.OpenFile(NewSong())); }},
    };
    for (const Case& c : cases) {
      auto w = NewWindow(QMessageBox::No);
      const QString song = NewSong();
      QVERIFY(w->OpenFile(song));
      QVERIFY(EditFirstNote(*w, 20));
      QVERIFY2(WaitForRecoveryFile(*w, song), c.name);
      c.end(*w, song);
      QVERIFY2(!QFile::exists(QString::fromStdString(RecoveryFileOf(*w, song))), c.name);
    }
  }
};

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  if (argc == 5 && QByteArray(argv[1]) == "--edit-then-wait")
    return EditThenWait(QString::fromLocal8Bit(argv[2]), QString::fromLocal8Bit(argv[3]), QString::fromLocal8Bit(argv[4]));
  CrashRecoveryTest test;
  return QTest::qExec(&test, argc, argv);
}

#include "CrashRecoveryTest.moc"
