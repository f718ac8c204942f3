// Opening, saving and closing songs from the main window: the file menu,
// drops, the save question, and the report file behind the status bar.
#include <QAction>
#include <QCloseEvent>
#include <QDir>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QMimeData>
#include <QSettings>
#include <QStandardPaths>
#include <QTextStream>
#include <QUrl>

#include "files/AtomicFile.h"
#include "KaraokePage.h"
#include "text/Lyrics.h"
#include "MainWindow.h"
#include "MessageIds.h"
#include "RecoveryWriter.h"
#include "smf/SongOpen.h"

namespace {
// Turns a Qt path into the local 8-bit file-name encoding through QFile::encodeName, because the
// song engine, Session.Save and WriteFileAtomically take std::string paths.
std::string Local(const QString& path) { return QFile::encodeName(path).toStdString(); }

// Whether two paths name one file (through links and "..", when it exists).
bool SameFile(const QString& a, const QString& b) {
  const QFileInfo x(a), y(b);
  // canonicalFilePath is empty for a file that does not exist, so when either side is missing the
  // test falls back to absolute paths, which are compared as text without resolving links.
  if (x.exists() && y.exists()) return x.canonicalFilePath() == y.canonicalFilePath();
  return x.absoluteFilePath() == y.absoluteFilePath();
}
}  // namespace

// --- opening and saving ---------------------------------------------------------

void TMainWindow::OpenFromMenu() {
  // Opening is refused while the player runs; OpenFile makes the same check, so a drop or a direct
  // call meets it too.
  if (IsPlaying()) {
    Box(Msg(msg::StopPlayingToOpen), Msg(msg::Info));
    return;
  }
  QString filter = Msg(msg::OpenFilter);
  // Each "%s" in the filter message takes the next pattern pair in turn: the first takes the style
  // patterns, the second the SMF ones, and a placeholder that is missing just leaves its pair out.
  for (const char* part : {"(*.sty; *.prs; *.sst)|*.sty; *.prs; *.sst|", "(*.mid, *.kar)|*.mid; *.kar|"}) {
    const int at = filter.indexOf(QStringLiteral("%s"));
    if (at >= 0) filter.replace(at, 2, QString::fromLatin1(part));
  }
  // Message 976 holds "name|pattern|name|pattern|"; Qt wants "name (patterns);;...".
  const QStringList parts = filter.split('|', Qt::SkipEmptyParts);
  QStringList filters;
  // Entries are read two at a time and a name left without a pattern is dropped; for "Styles
  // (*.sty; *.prs)" with "*.sty; *.prs", the name keeps "Styles", the semicolons become spaces and
  // simplified() folds them, giving "Styles (*.sty *.prs)".
  for (int i = 0; i + 1 < parts.size(); i += 2) {
    QString name = parts[i];
    QString pattern = parts[i + 1];
    pattern.replace(';', ' ');
    filters << name.section('(', 0, 0).trimmed() + " (" + pattern.simplified() + ")";
  }
  QFileDialog dialog(this, Msg(901), Folder(TFolderKind::Songs));
  dialog.setObjectName("OtworzDlg");
  dialog.setFileMode(QFileDialog::ExistingFile);
  dialog.setNameFilters(filters);
  // When there are at least two filters, the second one is chosen at the start.
  if (filters.size() > 1) dialog.selectNameFilter(filters[1]);
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return;
  OpenFile(dialog.selectedFiles().first());
}

bool TMainWindow::OpenFile(const QString& path) {
  if (IsPlaying()) {
    Box(Msg(msg::StopPlayingToOpen), Msg(msg::Info));
    return false;
  }
  // The question comes only when a valid song has unsaved changes; No goes on and drops them, and
  // Cancel keeps the current song.
  if (SongEngine.IsValid && Session.IsModified()) {
    const auto answer = Box(Msg(msg::SaveChanges), Msg(msg::Confirm), QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
    if (answer == QMessageBox::Cancel) return false;
    // A save that was cancelled or failed must not lose the edited song.
    if (answer == QMessageBox::Yes && !Save()) return false;
  }
  // saveDir_ and the remembered songs folder move to the chosen file before the load is tried, so
  // they change even when the load fails.
  saveDir_ = QFileInfo(path).absolutePath();
  RememberFolder(TFolderKind::Songs, path);
  bool opened = false;
  Session.Replace([&](TSongEngine& song) {
    // The load's result is copied into opened as well as returned to Replace, because the code
    // after Replace picks the failure or success path from it.
    opened = OpenSongFileOrKeep(song, Local(path));
    if (opened) {
      NewSongFlag = true;
      lastSavePath_ = QFileInfo(path).absoluteFilePath();
      // A file read with track errors is remembered so that SaveTo asks before writing over it; a
      // load without errors clears the mark.
      partlyReadFile_ = song.TrackErrors ? lastSavePath_ : QString();
    }
    return opened;
  });
  if (!opened) {
    // What was loaded stays, title included; the reason goes to the user.
    RefreshTitleAndStatus();
    // The box names the file and adds the last line of the song's report as the reason.
    Box(Msg(msg::FileNotOpened).replace(QStringLiteral("%s"), QFileInfo(path).fileName()) + '\n' +
            QString::fromStdString(SongEngine.Report.back()),
        Msg(msg::Info));
    return false;
  }
  // unsaved_ is cleared before RefreshTitleAndStatus so that the refresh reads the state of the
  // new song.
  unsaved_ = false;
  RefreshTitleAndStatus();
  // The karaoke page starts over at the new song's start.
  if (KaraokePage) KaraokePage->SongOpened();
  // Recovery is pointed at the new file first; OfferRecovery then checks for that path.
  RecoveryFollowsFile(path);
  OfferRecovery(path);
  return true;
}

void TMainWindow::OpenDropped(const QStringList& paths) {
  // Several files are refused outright rather than opening one of them; an empty list, from a drop
  // with no local files, does nothing.
  if (paths.size() > 1) {
    Box(Msg(msg::OnlyOneFile), Msg(msg::Info));
    return;
  }
  if (paths.size() == 1) OpenFile(paths.first());
}

bool TMainWindow::Save() {
  // With no valid song there is nothing to write and false comes back at once; OpenFile reads
  // false as a reason to keep the current song.
  if (!SongEngine.IsValid) return false;
  QString target;
  // When the AskSaveTarget hook is set it replaces the file dialog, and an empty answer means
  // cancel.
  if (AskSaveTarget) {
    target = AskSaveTarget();
  } else {
    const QString styles = "(*.sty *.prs *.sst)";
    // The start path is the last saved file, or the songs folder when nothing has been saved yet;
    // the filter follows SongEngine.IsStyle.
    target = QFileDialog::getSaveFileName(this, Msg(902), lastSavePath_.isEmpty() ? Folder(TFolderKind::Songs) : lastSavePath_,
                                          SongEngine.IsStyle ? "Style " + styles : "SMF (*.mid *.kar)");
  }
  if (target.isEmpty()) return false;
  return SaveTo(target);
}

bool TMainWindow::SaveAs() {
  // Works like Save, with its own dialog caption.
  if (!SongEngine.IsValid) return false;
  QString target;
  if (AskSaveTarget) {
    target = AskSaveTarget();
  } else {
    const QString styles = "(*.sty *.prs *.sst)";
    // The dialog starts in the song's folder with its name chosen, ready to be changed.
    target = QFileDialog::getSaveFileName(this, Msg(msg::SaveAsCaption),
                                          lastSavePath_.isEmpty() ? Folder(TFolderKind::Songs) : lastSavePath_,
                                          SongEngine.IsStyle ? "Style " + styles : "SMF (*.mid *.kar)");
  }
  if (target.isEmpty()) return false;
  return SaveTo(target);
}

namespace {
// QSettings keys of the remembered folders; any kind other than Lyrics or Videos shares the songs
// key.
const char* FolderKey(TMainWindow::TFolderKind kind) {
  switch (kind) {
    case TMainWindow::TFolderKind::Lyrics: return "Folders/Lyrics";
    case TMainWindow::TFolderKind::Videos: return "Folders/Videos";
    default: return "Folders/Songs";
  }
}
}  // namespace

QString TMainWindow::Folder(TFolderKind kind) const {
  // Settings are read again on every call, so a folder deleted after it was remembered is noticed
  // here.
  const QSettings s(QStringLiteral("Brannik"), QStringLiteral("Solfex GS"));
  const QString kept = s.value(FolderKey(kind)).toString();
  // A stored path is used only while it is still a directory.
  if (!kept.isEmpty() && QFileInfo(kept).isDir()) return kept;
  // A kind not used yet starts where the songs are.
  if (kind != TFolderKind::Songs) return Folder(TFolderKind::Songs);
  // The recursion ends at Songs: Lyrics with nothing usable stored asks Folder(Songs), which
  // returns its own stored folder or else saveDir_.
  return saveDir_;
}

void TMainWindow::RememberFolder(TFolderKind kind, const QString& fileOrFolder) {
  if (fileOrFolder.isEmpty()) return;
  const QFileInfo info(fileOrFolder);
  // For a file its folder is stored, and for a folder the folder itself.
  const QString dir = info.isDir() ? info.absoluteFilePath() : info.absolutePath();
  QSettings s(QStringLiteral("Brannik"), QStringLiteral("Solfex GS"));
  s.setValue(FolderKey(kind), dir);
}

bool TMainWindow::SaveTo(const QString& path) {
  if (!SongEngine.IsValid) return false;
  // Writing over the file that was read with track errors needs one more Yes; SameFile also
  // catches that file when it is reached by a different spelling of the path.
  const bool overPartlyRead = !partlyReadFile_.isEmpty() && SameFile(path, partlyReadFile_);
  if (overPartlyRead && Box(Msg(msg::SaveOverPartlyRead), Msg(msg::Confirm), QMessageBox::Yes | QMessageBox::No) != QMessageBox::Yes) return false;
  const bool ok = Session.Save(Local(path));
  // The partly-read mark is dropped only after a successful save over that very file, so a
  // declined or failed save keeps asking.
  if (ok && overPartlyRead) partlyReadFile_.clear();
  if (ok) {
    // Only on success do the paths, the remembered folder and recovery follow the new file; the
    // title and status are refreshed either way.
    lastSavePath_ = QFileInfo(path).absoluteFilePath();
    saveDir_ = QFileInfo(path).absolutePath();
    RememberFolder(TFolderKind::Songs, path);
    unsaved_ = false;
    RecoveryFollowsFile(path);
  }
  RefreshTitleAndStatus();
  return ok;
}

bool TMainWindow::ExportLyricsLrc() {
  if (!SongEngine.IsValid) return false;
  const std::string lrc = lyrics::LyricsToLrc(SongEngine);
  // An empty LRC text means the song has no lyrics to export, and the user is told so.
  if (lrc.empty()) {
    Box(Msg(msg::SongHasNoLyrics), Msg(msg::Info));
    return false;
  }
  QString suggested = lastSavePath_.isEmpty() ? saveDir_ : lastSavePath_;
  // The suggestion sits beside the last saved file with .lrc in place of the suffix:
  // "/songs/a.b.mid" gives "/songs/a.b.lrc", since completeBaseName keeps every dot but the last;
  // with no saved file it is just saveDir_.
  if (!lastSavePath_.isEmpty()) suggested = QFileInfo(lastSavePath_).path() + '/' + QFileInfo(lastSavePath_).completeBaseName() + ".lrc";
  const QString path = AskLrcTarget ? AskLrcTarget()
                                    : QFileDialog::getSaveFileName(this, Msg(msg::ExportLyricsLrc), suggested,
                                                                   QStringLiteral("LRC (*.lrc)"));
  if (path.isEmpty()) return false;
  // Any result of WriteFileAtomically other than Ok shows the cannot-write box naming the path.
  if (WriteFileAtomically(Local(path), lrc.data(), lrc.size()) != AtomicWriteResult::Ok) {
    Box(Msg(msg::CannotWriteFile).replace(QStringLiteral("%s"), path), Msg(msg::Info));
    return false;
  }
  return true;
}

void TMainWindow::WriteReportFile() {
  // The report goes to ReportDir when set, else to Documents, else to the home folder; mkpath
  // creates the folder when it is missing.
  QString dir = ReportDir.isEmpty() ? QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation) : ReportDir;
  if (dir.isEmpty()) dir = QDir::homePath();
  QDir().mkpath(dir);
  const QString path = QDir(dir).filePath(QStringLiteral("raportSX.txt"));
  QFile file(path);
  // When the file cannot be opened for writing, the method returns without a message and nothing
  // is shown.
  if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Text)) return;
  QTextStream out(&file);
  // One report line per text line; the file is closed before it is handed to the desktop so that
  // its text is flushed.
  for (const std::string& line : SongEngine.Report) out << QString::fromStdString(line) << '\n';
  file.close();
  OpenWithDesktop(path);
}

// --- closing ---------------------------------------------------------------------

void TMainWindow::closeEvent(QCloseEvent* event) {
  // Only a valid song gets the stop and the save question; with none the window closes straight
  // away.
  if (SongEngine.IsValid) {
    if (IsPlaying()) StopAndWait();
    if (Session.IsModified()) {
      // This question has no Cancel: No closes the window and drops the changes.
      if (Box(Msg(msg::SaveChanges), Msg(msg::Confirm), QMessageBox::Yes | QMessageBox::No) == QMessageBox::Yes) {
        // Save instead of closing; the user closes again afterwards.
        event->ignore();
        Save();
        RefreshPage();
        return;
      }
    }
  }
  // A clean end: nothing is left to recover.
  Recovery().Discard();
  // Recovery is discarded on every close that goes on, after No as well.
  event->accept();
}

// --- drag and drop -----------------------------------------------------------------

void TMainWindow::dragEnterEvent(QDragEnterEvent* event) {
  // Any drag that carries URLs is accepted here; only at the drop are the non-local ones filtered
  // out.
  if (event->mimeData()->hasUrls()) event->acceptProposedAction();
}

void TMainWindow::dropEvent(QDropEvent* event) {
  // URLs that are not local files are dropped silently, and OpenDropped then decides by the count
  // of what is left.
  QStringList paths;
  for (const QUrl& url : event->mimeData()->urls())
    if (url.isLocalFile()) paths << url.toLocalFile();
  event->acceptProposedAction();
  OpenDropped(paths);
}
