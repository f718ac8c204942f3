// The mixing console (F7) and the channels manager (F5): each may hand over
// to the other when it closes, so they run here in turn, never one inside
// the other.  The manager's splitter, octave change and multi-editor are
// reached from here too.
#include <QAction>
#include <QComboBox>

#include "VoiceEditDlg.h"
#include "MixingConsoleDlg.h"
#include "MainWindow.h"
#include "ChannelsManagerDlg.h"
#include "MultiEditDlg.h"
#include "NoteDetailWindows.h"
#include "OctaveChangeDlg.h"
#include "PlayerStrip.h"
#include "NoteSplitterDlg.h"
#include "VocalHarmonyDlg.h"

namespace {
// The player strip exists only once the window is built: the manager
// follows it from its first showing on.
void FollowPlayerIn(T_MainWindow& w, TMgrSciezekDlg* mgr) {
  if (w.PlayerStrip)
    QObject::connect(w.PlayerStrip, &TPlayerStrip::Noted, mgr, &TMgrSciezekDlg::OnPlayerNote, Qt::UniqueConnection);
}
}  // namespace

void T_MainWindow::ConnectChannelWindows() {
  const TWindowPlayerEnv player = WindowPlayerEnv();
  EditVoiceDlg = new TEditVoiceDlg(DialogEnv(), InstrumentDef.get(), DrumKeys.get(), this);
  EditVoiceDlg->Player->SetEnv(player);
  KonsolaDlg = new TKonsolaDlg(DialogEnv(), player, EditVoiceDlg, NoteDetails ? NoteDetails->OctavaDlg : nullptr, this);
  KonsolaDlg->JumpBack = [this] {
    if (PlayerStrip) PlayerStrip->JumpBack();
  };
  KonsolaDlg->MessageBox = [this](const QString& text, const QString& caption, QMessageBox::StandardButtons b) {
    return Box(text, caption, b);
  };
  auto openMultiEditor = [this](int channel) {
    if (!MultiEditDlg || !SongEngine.IsValid) return;
    if (channel >= 0 && channel < 16) MultiEditDlg->ChanelCmb->setCurrentIndex(channel);
    MultiEditDlg->Follow(PlayerStrip);
    MultiEditDlg->exec();
  };
  KonsolaDlg->OpenMultiEditor = openMultiEditor;
  MikserMnu->setEnabled(SongEngine.IsValid);
  connect(this, &T_MainWindow::SongChanged, MikserMnu, [this] { MikserMnu->setEnabled(SongEngine.IsValid); });
  connect(MikserMnu, &QAction::triggered, this, [this] { OpenChannelWindows(7); });

  // --- the channels manager and its splitter
  MgrSciezekDlg = new TMgrSciezekDlg(DialogEnv(), player, this);
  SeparatorDlg = new TSeparatorDlg(DialogEnv(), InstrumentDef.get(), DrumKeys.get(), SysExDef.get(), this);
  TMgrSciezekDlg* mgr = MgrSciezekDlg;
  mgr->MessageBox = [this](const QString& text, const QString& caption, QMessageBox::StandardButtons b) {
    return Box(text, caption, b);
  };
  mgr->JumpBack = [this] {
    if (PlayerStrip) PlayerStrip->JumpBack();
  };
  // The bar being played goes to the manager's bar field before a change stops the player.
  auto askBar = [mgr] { mgr->Player->AskCurrentBar(); };
  mgr->OpenSplitter = [this, askBar](int channel, const TChannelSummary& s) {
    SeparatorDlg->SetDataFiles(InstrumentDef.get(), DrumKeys.get(), SysExDef.get());
    SeparatorDlg->Source = channel;
    SeparatorDlg->RhythmMode = s.RhythmMode;
    SeparatorDlg->BankMsb = s.BankMsb;
    SeparatorDlg->BankLsb = s.BankLsb;
    SeparatorDlg->Program = s.Program;
    SeparatorDlg->PlayerStopping = askBar;
    SeparatorDlg->exec();
  };
  mgr->OpenOctave = [this, askBar](int channel, int keyRange) {
    if (!NoteDetails) return false;
    TOctavaDlg* d = NoteDetails->OctavaDlg;
    d->Channel = channel;
    d->KeyRange = keyRange;
    d->PlayerStopping = askBar;
    const bool ok = d->exec() == QDialog::Accepted;
    d->PlayerStopping = nullptr;
    return ok;
  };
  mgr->OpenMultiEditor = openMultiEditor;
  connect(this, &T_MainWindow::SongChanged, mgr, &TMgrSciezekDlg::SongChanged);
  MgrSciezekMnu->setEnabled(SongEngine.IsValid);
  connect(this, &T_MainWindow::SongChanged, MgrSciezekMnu, [this] { MgrSciezekMnu->setEnabled(SongEngine.IsValid); });
  connect(MgrSciezekMnu, &QAction::triggered, this, [this] { OpenChannelWindows(5); });
  // The vocal harmony window opens the manager on its own (no console after it).
  if (VocoderDlg)
    VocoderDlg->OpenChannelsManager = [this] {
      if (!SongEngine.IsValid) return;
      FollowPlayerIn(*this, MgrSciezekDlg);
      MgrSciezekDlg->exec();
    };
}

void T_MainWindow::OpenChannelWindows(int key) {
  while (key == 5 || key == 7) {
    if (!SongEngine.IsValid) break;
    if (key == 7) {
      if (PlayerStrip) {
        connect(PlayerStrip, &TPlayerStrip::Noted, KonsolaDlg, &TKonsolaDlg::OnPlayerNote, Qt::UniqueConnection);
        connect(PlayerStrip, &TPlayerStrip::Noted, EditVoiceDlg, &TEditVoiceDlg::OnPlayerNote, Qt::UniqueConnection);
      }
      KonsolaDlg->exec();
      RefreshTitleAndStatus();
      RefreshPage();
      key = KonsolaDlg->Next();
    } else {
      FollowPlayerIn(*this, MgrSciezekDlg);
      MgrSciezekDlg->exec();
      RefreshTitleAndStatus();
      RefreshPage();
      key = MgrSciezekDlg->Next();
    }
  }
}
