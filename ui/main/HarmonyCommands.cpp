// The vocal harmony creator from the tools menu (Ctrl+F6), opened for the
// karaoke page's channel.
#include <QAction>

#include "KaraokePage.h"
#include "MainWindow.h"
#include "PlayerStrip.h"
#include "VocalHarmonyDlg.h"

void TMainWindow::ConnectHarmony() {
  VocalHarmonyDlg = new TVocalHarmonyDlg(DialogEnv(), this);
  VocalHarmonyDlg->JumpBack = [this] {
    if (PlayerStrip) PlayerStrip->JumpBack();
  };
  VocalMgrMnu->setEnabled(SongEngine.IsValid);
  connect(this, &TMainWindow::SongChanged, VocalMgrMnu, [this] { VocalMgrMnu->setEnabled(SongEngine.IsValid); });
  connect(VocalMgrMnu, &QAction::triggered, this, [this] {
    if (!SongEngine.IsValid) return;
    VocalHarmonyDlg->Open(KaraokePage ? KaraokePage->ShownChannel() : 0);
  });
}
