// Tools > Validation SMF of a folder, Super Revoice of a folder: the batch
// work over a folder of songs, with a progress bar and Cancel, on the same
// round as the command-line tool's batch commands.
#include <QAction>
#include <QDir>
#include <QEventLoop>
#include <QFileDialog>
#include <QFileInfo>
#include <QMenu>
#include <QProgressDialog>
#include <QPushButton>

#include "FolderBatch.h"
#include "MainWindow.h"
#include "MessageIds.h"
#include "QtMessageSource.h"
#include "ValidationSettings.h"
#include "files/AtomicFile.h"

namespace {
namespace batchmsg {
// Message ids for the batch's texts, read through Msg; the quoted forms show the placeholders that
// arg() fills below.
constexpr int ValidateFolder = 4900;  // menu items
constexpr int RevoiceFolder = 4901;
constexpr int ChooseSongs = 4902;    // folder choices
constexpr int ChooseResults = 4903;
constexpr int SongOfSongs = 4904;    // "Song %1 of %2: %3"
constexpr int Cancel = 4905;
constexpr int Done = 4906;           // "Done: %1 of %2 songs saved in %3."
constexpr int Stopped = 4907;        // "Stopped after %1 of %2 songs; ..."
constexpr int FailedSongs = 4908;
constexpr int SameFolder = 4909;
constexpr int NoSongs = 4910;
constexpr int Finishing = 4911;
constexpr int ReportSaved = 4912;
}  // namespace batchmsg

// The same local-encoding conversion as in the file commands, for the paths handed to TFolderBatch
// and WriteFileAtomically.
std::string Local(const QString& path) { return QFile::encodeName(path).toStdString(); }
// The report of a batch, beside its results.
constexpr const char* kReportName = "solfex-report.txt";
}  // namespace

void TMainWindow::ConnectFolderBatch() {
  QMenu* tools = NarzedziaMnu->menu();
  // Both items are added to the end of the Tools menu when ConnectFolderBatch runs.
  ValidateFolderMnu = tools->addAction(Msg(batchmsg::ValidateFolder));
  ValidateFolderMnu->setObjectName("ValidateFolderMnu");
  // Without a usable dictionary validation cannot run.
  ValidateFolderMnu->setEnabled(SongEngine.DictionaryPresent);
  RevoiceFolderMnu = tools->addAction(Msg(batchmsg::RevoiceFolder));
  RevoiceFolderMnu->setObjectName("RevoiceFolderMnu");
  // Both items go through AskFolderBatch, and the flag picks revoicing over validation.
  connect(ValidateFolderMnu, &QAction::triggered, this, [this] { AskFolderBatch(false); });
  connect(RevoiceFolderMnu, &QAction::triggered, this, [this] { AskFolderBatch(true); });
}

void TMainWindow::AskFolderBatch(bool revoice) {
  // The results dialog opens in the parent of the songs folder, so a sibling folder is one step
  // away.
  const QString from = QFileDialog::getExistingDirectory(this, Msg(batchmsg::ChooseSongs), Folder(TFolderKind::Songs));
  if (from.isEmpty()) return;
  const QString to = QFileDialog::getExistingDirectory(this, Msg(batchmsg::ChooseResults), QFileInfo(from).absolutePath());
  if (to.isEmpty()) return;
  // The songs folder itself is remembered, so the next songs dialog starts there.
  RememberFolder(TFolderKind::Songs, from + QStringLiteral("/"));
  RunFolderBatch(revoice, from, to);
}

bool TMainWindow::RunFolderBatch(bool revoice, const QString& from, const QString& to) {
  // The menu text, with its "..." removed, is the caption of every box and of the progress window.
  const QString caption = Msg(revoice ? batchmsg::RevoiceFolder : batchmsg::ValidateFolder).remove(QStringLiteral("..."));
  // Results written into the songs' own folder would replace the songs.
  const QString fromPath = QDir(from).canonicalPath(), toPath = QDir(to).absolutePath();
  if (fromPath == QDir(to).canonicalPath() || toPath == fromPath) {
    Box(Msg(batchmsg::SameFolder), caption);
    return false;
  }
  TFolderBatch::TJob job;
  job.Kind = revoice ? TFolderBatch::TKind::Revoice : TFolderBatch::TKind::Validate;
  job.From = Local(from);
  job.To = Local(to);
  // The job takes copies of the settings and the message texts it needs from the window.
  job.Jobs = FolderBatchJobs;
  job.Options = Settings.Validation;
  // Validation runs first only when Settings.oSRV is zero.
  job.ValidateFirst = Settings.oSRV == 0;
  job.DefaultCopyright = StoredDefaultCopyright();
  job.MapFile = RevoiceMapFile(SongEngine.ProgramDir);
  job.Messages = messages_.get();
  job.LanguageBase = LanguageBase;
  job.ValidationBegins = Msg(msg::ValidationBegins).toStdString();
  job.ValidationDone = Msg(msg::ValidationDone).toStdString();
  job.DictionaryErrorFormat = Msg(msg::DictionaryValueError).toStdString();
  job.RevoiceChangedFormat = Msg(msg::VoiceChanged).toStdString();
  TFolderBatch batch;
  // A job that does not start is reported as a folder with no songs.
  if (!batch.Start(job)) {
    Box(Msg(batchmsg::NoSongs), caption);
    return false;
  }
  const int total = static_cast<int>(batch.Total());
  QProgressDialog progress(this);
  progress.setObjectName("FolderBatchProgress");
  progress.setWindowTitle(caption);
  // Window-modal: the main window takes no input while the local event loop below runs.
  progress.setWindowModality(Qt::WindowModal);
  progress.setRange(0, total);
  // With auto close and auto reset off, reaching the maximum neither hides nor resets the bar; it
  // is hidden after the loop returns.
  progress.setAutoClose(false);
  progress.setAutoReset(false);
  // A minimum duration of zero shows the bar at once instead of after a delay.
  progress.setMinimumDuration(0);
  progress.setMinimumWidth(480);
  auto* cancel = new QPushButton(Msg(batchmsg::Cancel), &progress);
  cancel->setObjectName("CancelBtn");
  progress.setCancelButton(cancel);
  // Cancel stops the batch after the songs in hand; the bar stays up until then.
  disconnect(&progress, &QProgressDialog::canceled, &progress, &QProgressDialog::cancel);
  bool stopping = false;
  connect(&progress, &QProgressDialog::canceled, &batch, [&] {
    stopping = true;
    batch.Cancel();
    cancel->setEnabled(false);
    progress.setLabelText(Msg(batchmsg::Finishing));
  });
  // The label names the song after those done, capped at the total: with 4 of 10 done it reads
  // "Song 5 of 10", with 10 done "Song 10 of 10"; once stopping, the finishing text stays.
  connect(&batch, &TFolderBatch::Progress, &progress, [&](int done, int, const QString& song) {
    progress.setValue(done);
    if (!stopping)
      progress.setLabelText(Msg(batchmsg::SongOfSongs).arg(std::min(done + 1, total)).arg(total).arg(QFileInfo(song).fileName()));
  });
  QEventLoop loop;
  int done = 0;
  bool stopped = false;
  // Finished carries the count done and whether the batch was stopped; quitting the loop lets the
  // method go on to the summary.
  connect(&batch, &TFolderBatch::Finished, &loop, [&](int d, int, bool s) {
    done = d;
    stopped = s;
    loop.quit();
  });
  // Before any progress arrives the label shows song 1 with no name.
  progress.setLabelText(Msg(batchmsg::SongOfSongs).arg(1).arg(total).arg(QString()));
  progress.show();
  // The batch's signals are handled inside this loop, and the lambdas write into locals of this
  // frame, which live until exec returns.
  loop.exec();
  progress.hide();

  // The whole report goes beside the results; the box names the failures.
  std::string text;
  // The report is written after a stop as well, one line per report entry.
  for (const std::string& line : batch.Report()) text += line + '\n';
  const QString reportPath = QDir(to).filePath(QString::fromLatin1(kReportName));
  // A report that cannot be written gets no box of its own; the summary just leaves out the line
  // naming it.
  const bool reportSaved = WriteFileAtomically(Local(reportPath), text.data(), text.size()) == AtomicWriteResult::Ok;
  const int failed = static_cast<int>(batch.Failed().size());
  // A stopped batch counts every song handled, while a finished one counts successes: 10 done with
  // 2 failed reads "8 of 10".
  QString summary = stopped ? Msg(batchmsg::Stopped).arg(done).arg(total).arg(to)
                            : Msg(batchmsg::Done).arg(done - failed).arg(total).arg(to);
  if (failed > 0) {
    summary += QStringLiteral("\n\n") + Msg(batchmsg::FailedSongs);
    // At most 12 failed songs are listed, each relative to the songs folder, followed by "..."
    // when there are more.
    const int shown = std::min(failed, 12);
    for (int i = 0; i < shown; ++i)
      summary += QStringLiteral("\n") + QDir(from).relativeFilePath(QFile::decodeName(batch.Failed()[static_cast<size_t>(i)].c_str()));
    if (failed > shown) summary += QStringLiteral("\n...");
  }
  if (reportSaved) summary += QStringLiteral("\n\n") + Msg(batchmsg::ReportSaved).arg(reportPath);
  Box(summary, caption);
  // True only when the batch ran to its end, even if some songs failed.
  return !stopped;
}
