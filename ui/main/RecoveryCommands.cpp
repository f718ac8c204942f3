// Crash recovery in the main window: within a second of each change the song
// is kept in a recovery file beside the settings (RecoveryWriter.h); a save,
// a clean end or closing the song removes it; opening a song that has one
// left by a program that ended unexpectedly offers it back.
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QTimer>

#include "MainWindow.h"
#include "MessageIds.h"
#include "RecoveryWriter.h"

namespace {
std::string Local(const QString& path) { return QFile::encodeName(path).toStdString(); }

// "Solfex GS recovery" in the folder of the settings file.
QString RecoveryFolder() {
  const QSettings settings(QStringLiteral("Brannik"), QStringLiteral("Solfex GS"));
  return QFileInfo(settings.fileName()).absolutePath() + QStringLiteral("/Solfex GS recovery");
}
}  // namespace

void TMainWindow::ConnectRecovery() {
  recovery_ = std::make_unique<TRecoveryWriter>(Local(RecoveryFolder()));
  recoveryTimer_ = new QTimer(this);
  recoveryTimer_->setSingleShot(true);
  connect(recoveryTimer_, &QTimer::timeout, this, [this] {
    // While the offer is asked, the file left by the other program stays.
    if (offeringRecovery_) return;
    recovery_->Keep(SongEngine);
  });
}

void TMainWindow::KeepForRecoverySoon() {
  // The first change starts the wait: edits in a burst are kept together,
  // and the song is on disk at most RecoveryDelayMs after the first of them.
  if (recoveryTimer_ && !recoveryTimer_->isActive()) recoveryTimer_->start(RecoveryDelayMs);
}

void TMainWindow::RecoveryFollowsFile(const QString& path) {
  // What was kept for the song before stands for nothing now: it was saved,
  // or closed after the question whether to save.
  recovery_->Discard();
  recovery_->SetSong(Local(QFileInfo(path).absoluteFilePath()), SongEngine);
}

void TMainWindow::OfferRecovery(const QString& path) {
  if (deferRecoveryOffer_) {
    // Asked from the running event loop, over the shown window; till then
    // nothing is written over the file left behind.
    offeringRecovery_ = true;
    QTimer::singleShot(0, this, [this, path] {
      offeringRecovery_ = false;
      if (QFileInfo(path).absoluteFilePath() == lastSavePath_) OfferRecovery(path);
    });
    return;
  }
  const std::string songPath = Local(QFileInfo(path).absoluteFilePath());
  QFile file(QString::fromStdString(recovery_->PathFor(songPath)));
  if (!file.open(QIODevice::ReadOnly)) return;
  const QByteArray raw = file.readAll();
  file.close();
  const std::vector<uint8_t> bytes(raw.begin(), raw.end());
  TRecoveryHeader header;
  TMidiBytes songFile;
  if (!DecodeRecovery(bytes, header, songFile) || header.SongPath != songPath) return;
  // Another copy of the program still edits this song: the file is its own.
  if (RecoveryWriterRuns(header)) return;
  TSongContainer kept;
  kept.LoadSmf(songFile.data(), songFile.size(), songPath);
  if (!kept.IsValid) {
    recovery_->Discard();
    return;
  }
  QString text = Msg(msg::RecoveryOffer).replace(QStringLiteral("%s"), QFileInfo(path).fileName());
  if (DiskStampOf(songPath) != header.Disk) text += QStringLiteral("\n\n") + Msg(msg::RecoveryFileChanged);
  offeringRecovery_ = true;
  const auto answer = Box(text, Msg(msg::Confirm), QMessageBox::Yes | QMessageBox::No);
  offeringRecovery_ = false;
  if (answer != QMessageBox::Yes) {
    recovery_->Discard();
    return;
  }
  // One step of Edit > Undo: undoing it gives the song as it is on disk.
  Session.RunCommand(
      [&kept](TSongEngine& song) {
        song.SongEvents = std::move(kept.SongEvents);
        song.Division = kept.Division;
        return true;
      },
      EditUndo::None, Msg(msg::RecoveryRestored).toStdString());
  // The restored song is the unsaved work now: kept at once under this program.
  recoveryTimer_->stop();
  recovery_->Keep(SongEngine);
}
