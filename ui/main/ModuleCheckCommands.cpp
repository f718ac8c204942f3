// Tools > Check for module: the module check window, a click on a finding
// selecting its event in the event list.
#include <QAction>
#include <QMenu>

#include "EventListPage.h"
#include "MainWindow.h"
#include "ModuleCheckDlg.h"
#include "gs/ModuleCheckMessages.h"

void TMainWindow::ConnectModuleCheck() {
  TModuleCheckEnv env;
  env.Session = &Session;
  env.Msg = [this](int n) { return Msg(n); };
  env.InstrdefDir = SongEngine.ProgramDir + "instrdef/";
  env.ShowEvent = [this](int event, int64_t) {
    if (!EventPage || event < 0) return;
    if (Pages->currentWidget() != EvtTab) EventPage->RebuildList();
    EventPage->SelectEvent(event);
  };
  ModuleCheckDlg = new TModuleCheckDlg(std::move(env), this);
  connect(this, &TMainWindow::SongChanged, ModuleCheckDlg, &TModuleCheckDlg::SongChanged);
  CheckModuleMnu = NarzedziaMnu->menu()->addAction(Msg(msg::ModuleCheck));
  CheckModuleMnu->setObjectName("CheckModuleMnu");
  connect(CheckModuleMnu, &QAction::triggered, this, &TMainWindow::OpenModuleCheck);
}

void TMainWindow::OpenModuleCheck() {
  if (ModuleCheckDlg) ModuleCheckDlg->Open();
}
