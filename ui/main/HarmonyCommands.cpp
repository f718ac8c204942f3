// The vocal harmony creator from the tools menu (Ctrl+F6), opened for the
// karaoke page's channel.
#include <QAction>

#include "KaraokePage.h"
#include "MainWindow.h"
#include "PlayerStrip.h"
#include "VocalHarmonyDlg.h"

void T_MainWindow::ConnectHarmony() {
  VocoderDlg = new TVocoderDlg(DialogEnv(), this);
  VocoderDlg->JumpBack = [this] {
    if (PlayerStrip) PlayerStrip->JumpBack();
  };
  VocalMgrMnu->setEnabled(SongEngine.IsValid);
  connect(this, &T_MainWindow::SongChanged, VocalMgrMnu, [this] { VocalMgrMnu->setEnabled(SongEngine.IsValid); });
  connect(VocalMgrMnu, &QAction::triggered, this, [this] {
    if (!SongEngine.IsValid) return;
    VocoderDlg->Open(KaraokePage ? KaraokePage->ShownChannel() : 0);
  });
}
