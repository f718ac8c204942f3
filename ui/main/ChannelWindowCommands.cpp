// The mixing console (F7) and the channels manager (F5): each may hand over
// to the other when it closes, so they run here in turn, never one inside
// the other.
#include <QAction>
#include <QComboBox>

#include "EditVoiceDlg.h"
#include "KonsolaDlg.h"
#include "MainWindow.h"
#include "MultiEditDlg.h"
#include "NoteDetailWindows.h"
#include "PlayerStrip.h"

void T_MainWindow::ConnectChannelWindows() {
  TWindowPlayerEnv player;
  player.Player = &Session.Player();
  player.AskMain = [this](int code, const TRelayReply& reply) {
    if (PlayerStrip) PlayerStrip->Relay(code, reply);
  };
  EditVoiceDlg = new TEditVoiceDlg(DialogEnv(), InstrumentDef.get(), DrumKeys.get(), this);
  EditVoiceDlg->JumpBack = [this] {
    if (PlayerStrip) PlayerStrip->JumpBack();
  };
  KonsolaDlg = new TKonsolaDlg(DialogEnv(), player, EditVoiceDlg, NoteDetails ? NoteDetails->OctavaDlg : nullptr, this);
  KonsolaDlg->JumpBack = [this] {
    if (PlayerStrip) PlayerStrip->JumpBack();
  };
  KonsolaDlg->MessageBox = [this](const QString& text, const QString& caption, QMessageBox::StandardButtons b) {
    return Box(text, caption, b);
  };
  KonsolaDlg->OpenMultiEditor = [this](int channel) {
    if (!MultiEditDlg || !SongEngine.IsValid) return;
    if (channel >= 0 && channel < 16) MultiEditDlg->ChanelCmb->setCurrentIndex(channel);
    MultiEditDlg->Follow(PlayerStrip);
    MultiEditDlg->exec();
  };
  MikserMnu->setEnabled(SongEngine.IsValid);
  connect(this, &T_MainWindow::SongChanged, MikserMnu, [this] { MikserMnu->setEnabled(SongEngine.IsValid); });
  connect(MikserMnu, &QAction::triggered, this, [this] { OpenChannelWindows(7); });
}

void T_MainWindow::OpenChannelWindows(int key) {
  while (key == 5 || key == 7) {
    if (key == 7) {
      if (!SongEngine.IsValid) break;
      if (PlayerStrip) {
        connect(PlayerStrip, &TPlayerStrip::Noted, KonsolaDlg, &TKonsolaDlg::OnPlayerNote, Qt::UniqueConnection);
        connect(PlayerStrip, &TPlayerStrip::Noted, EditVoiceDlg, &TEditVoiceDlg::OnPlayerNote, Qt::UniqueConnection);
      }
      KonsolaDlg->exec();
      RefreshTitleAndStatus();
      RefreshPage();
      key = KonsolaDlg->Next();
    } else {
      break;  // the channels manager comes with its own work
    }
  }
}
