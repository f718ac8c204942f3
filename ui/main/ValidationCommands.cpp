// The GS clean-up commands of the main window: "Validation SMF" (menu item
// and toolbar button, F2) with its progress bar, and the two note clean-ups.
#include <QAction>
#include <QProgressBar>
#include <QToolButton>

#include "files/IniFile.h"
#include "MainWindow.h"
#include "NoteDetailWindows.h"
#include "RevoiceSetupDlg.h"
#include "ValidationSettingsDlg.h"
#include "MessageIds.h"
#include "ValidationSettings.h"

void TMainWindow::ConnectValidation() {
  SongEngine.Options = Settings.Validation;
  SongEngine.DefaultCopyright = StoredDefaultCopyright();
  SongEngine.DictionaryErrorFormat = Msg(msg::DictionaryValueError).toStdString();
  XgStdProgress = new QProgressBar(this);
  XgStdProgress->setObjectName("XgStdProgress");
  XgStdProgress->setRange(0, 12);
  XgStdProgress->setTextVisible(false);
  XgStdProgress->hide();
  // Without a usable dictionary the command cannot run.
  WalidatorMnu->setEnabled(SongEngine.DictionaryPresent);
  if (OptiBtn) OptiBtn->setEnabled(SongEngine.DictionaryPresent);
  KorektaGTMnu->setEnabled(true);
  UsunDubleMnu->setEnabled(true);
  connect(WalidatorMnu, &QAction::triggered, this, &TMainWindow::WalidatorMnuClick);
  connect(KorektaGTMnu, &QAction::triggered, this, &TMainWindow::KorektaGTMnuClick);
  connect(UsunDubleMnu, &QAction::triggered, this, &TMainWindow::UsunDubleMnuClick);
  SuperRevMnu->setEnabled(true);
  connect(SuperRevMnu, &QAction::triggered, this, &TMainWindow::SuperRevMnuClick);
  // The settings window edits the stored switches; the engine takes them before each run.
  ValidationSettingsDlg = new TValidationSettingsDlg(Settings.Validation, [this](int n) { return Msg(n); }, this);
  SetWalidatorMnu->setEnabled(true);
  connect(SetWalidatorMnu, &QAction::triggered, this, [this] {
    if (ValidationSettingsDlg->exec() == QDialog::Accepted) SongEngine.Options = Settings.Validation;
  });
}

void TMainWindow::ConnectRevoiceSetup() {
  SetRevoiceDlg = new TRevoiceSetupDlg(DialogEnv(), InstrumentDef.get(), NoteDetails ? NoteDetails->VoiceSelectDlg : nullptr,
                                     Settings.oSRV, this);
  SetRevoiceDlg->MessageBox = [this](const QString& text, const QString& caption, QMessageBox::StandardButtons b) {
    return Box(text, caption, b);
  };
  SetSuperRevMnu->setEnabled(true);
  connect(SetSuperRevMnu, &QAction::triggered, this, [this] { SetRevoiceDlg->exec(); });
}

void TMainWindow::WalidatorMnuClick() {
  if (!SongEngine.IsValid || !SongEngine.DictionaryPresent) return;
  if (IsPlaying()) {
    Box(Msg(msg::StopPlayingToValidate), Msg(msg::Info));
    return;
  }
  XgStdProgress->setGeometry(width() / 2 - 150, height() / 2, 300, 14);
  XgStdProgress->raise();
  XgStdProgress->show();
  SongEngine.Report.push_back(Msg(msg::ValidationBegins).toStdString());
  // Steps and removal choices as they stand now (the settings window edits them).
  SongEngine.Options = Settings.Validation;
  SongEngine.DictionaryErrorFormat = Msg(msg::DictionaryValueError).toStdString();
  auto progress = [this](int n) {
    XgStdProgress->setValue(n);
    XgStdProgress->repaint();
  };
  NewSongFlag = true;
  Session.RunCommand([&](TSongEngine& song) {
    const bool done = song.RunValidation(progress);
    XgStdProgress->hide();
    // A stopped run leaves its error as the last report line, for the status bar.
    if (done) song.Report.push_back(Msg(msg::ValidationDone).toStdString());
    return true;
  });
}

void TMainWindow::SuperRevMnuClick() {
  if (!SongEngine.IsValid) return;
  if (IsPlaying()) {
    Box(Msg(msg::StopPlayingToRevoice), Msg(msg::Info));
    return;
  }
  // Unless the settings say "Only Super Revoice", the song is validated first.
  if (Settings.oSRV == 0 && SongEngine.DictionaryPresent) WalidatorMnuClick();
  const TIniFile map(RevoiceMapFile(SongEngine.ProgramDir));
  SongEngine.RevoiceChangedFormat = Msg(msg::VoiceChanged).toStdString();
  Session.RunCommand([&map](TSongEngine& song) {
    song.SuperRevoice(map);
    return true;
  });
}

void TMainWindow::KorektaGTMnuClick() {
  if (IsPlaying()) {
    Box(Msg(msg::StopPlayingToCorrectGateTime), Msg(msg::Info));
    return;
  }
  Session.RunCommand([](TSongEngine& song) {
    song.CorrectGateTime();
    return true;
  });
}

void TMainWindow::UsunDubleMnuClick() {
  if (IsPlaying()) {
    Box(Msg(msg::StopPlayingToRemoveDuplicates), Msg(msg::Info));
    return;
  }
  Session.RunCommand([](TSongEngine& song) {
    song.RemoveDuplicateNotes();
    return true;
  });
}
