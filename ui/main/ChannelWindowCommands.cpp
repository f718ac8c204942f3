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
void FollowPlayerIn(TMainWindow& w, TChannelsManagerDlg* mgr) {
  if (w.PlayerStrip)
    QObject::connect(w.PlayerStrip, &TPlayerStrip::Noted, mgr, &TChannelsManagerDlg::OnPlayerNote, Qt::UniqueConnection);
}
}  // namespace

void TMainWindow::ConnectChannelWindows() {
  const TWindowPlayerEnv player = WindowPlayerEnv();
  EditVoiceDlg = new TVoiceEditDlg(DialogEnv(), InstrumentDef.get(), DrumKeys.get(), this);
  EditVoiceDlg->Player->SetEnv(player);
  MixingConsoleDlg = new TMixingConsoleDlg(DialogEnv(), player, EditVoiceDlg, NoteDetails ? NoteDetails->OctaveChangeDlg : nullptr, this);
  MixingConsoleDlg->JumpBack = [this] {
    if (PlayerStrip) PlayerStrip->JumpBack();
  };
  MixingConsoleDlg->MessageBox = [this](const QString& text, const QString& caption, QMessageBox::StandardButtons b) {
    return Box(text, caption, b);
  };
  auto openMultiEditor = [this](int channel) {
    if (!MultiEditDlg || !SongEngine.IsValid) return;
    if (channel >= 0 && channel < 16) MultiEditDlg->ChanelCmb->setCurrentIndex(channel);
    MultiEditDlg->Follow(PlayerStrip);
    MultiEditDlg->exec();
  };
  MixingConsoleDlg->OpenMultiEditor = openMultiEditor;
  MikserMnu->setEnabled(SongEngine.IsValid);
  connect(this, &TMainWindow::SongChanged, MikserMnu, [this] { MikserMnu->setEnabled(SongEngine.IsValid); });
  connect(MikserMnu, &QAction::triggered, this, [this] { OpenChannelWindows(7); });

  // --- the channels manager and its splitter
  ChannelsManagerDlg = new TChannelsManagerDlg(DialogEnv(), player, this);
  SeparatorDlg = new TNoteSplitterDlg(DialogEnv(), InstrumentDef.get(), DrumKeys.get(), SysExDef.get(), this);
  TChannelsManagerDlg* mgr = ChannelsManagerDlg;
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
    TOctaveChangeDlg* d = NoteDetails->OctaveChangeDlg;
    d->Channel = channel;
    d->KeyRange = keyRange;
    d->PlayerStopping = askBar;
    const bool ok = d->exec() == QDialog::Accepted;
    d->PlayerStopping = nullptr;
    return ok;
  };
  mgr->OpenMultiEditor = openMultiEditor;
  connect(this, &TMainWindow::SongChanged, mgr, &TChannelsManagerDlg::SongChanged);
  MgrSciezekMnu->setEnabled(SongEngine.IsValid);
  connect(this, &TMainWindow::SongChanged, MgrSciezekMnu, [this] { MgrSciezekMnu->setEnabled(SongEngine.IsValid); });
  connect(MgrSciezekMnu, &QAction::triggered, this, [this] { OpenChannelWindows(5); });
  // The vocal harmony window opens the manager on its own (no console after it).
  if (VocalHarmonyDlg)
    VocalHarmonyDlg->OpenChannelsManager = [this] {
      if (!SongEngine.IsValid) return;
      FollowPlayerIn(*this, ChannelsManagerDlg);
      ChannelsManagerDlg->exec();
    };
}

void TMainWindow::OpenChannelWindows(int key) {
  while (key == 5 || key == 7) {
    if (!SongEngine.IsValid) break;
    if (key == 7) {
      if (PlayerStrip) {
        connect(PlayerStrip, &TPlayerStrip::Noted, MixingConsoleDlg, &TMixingConsoleDlg::OnPlayerNote, Qt::UniqueConnection);
        connect(PlayerStrip, &TPlayerStrip::Noted, EditVoiceDlg, &TVoiceEditDlg::OnPlayerNote, Qt::UniqueConnection);
      }
      MixingConsoleDlg->exec();
      RefreshTitleAndStatus();
      RefreshPage();
      key = MixingConsoleDlg->Next();
    } else {
      FollowPlayerIn(*this, ChannelsManagerDlg);
      ChannelsManagerDlg->exec();
      RefreshTitleAndStatus();
      RefreshPage();
      key = ChannelsManagerDlg->Next();
    }
  }
}
