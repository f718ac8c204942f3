// Tools > Singer's view (F11) and the karaoke page's "test from here"
// (button and Ctrl+T): the singer's view shown while the song plays from a
// few seconds before the selected syllable.
#include <QAction>
#include <QMenu>
#include <QShortcut>
#include <QToolButton>

#include "KaraokePage.h"
#include "MainWindow.h"
#include "MessageIds.h"
#include "SingerView.h"

void T_MainWindow::ConnectSingerView() {
  SingerView = new TSingerView(*this, this);
  QMenu* tools = NarzedziaMnu->menu();
  SingerViewMnu = tools->addAction(Msg(msg::SingerView));
  SingerViewMnu->setObjectName("SingerViewMnu");
  SingerViewMnu->setShortcut(QKeySequence(Qt::Key_F11));
  connect(SingerViewMnu, &QAction::triggered, this, &T_MainWindow::OpenSingerView);
  if (KaraokePage) {
    connect(KaraokePage->TestFromBtn, &QToolButton::clicked, this, &T_MainWindow::TestFromHere);
    connect(KaraokePage->TestFromKey, &QShortcut::activated, this, &T_MainWindow::TestFromHere);
  }
}

void T_MainWindow::OpenSingerView() {
  if (SingerView) SingerView->Open();
}

void T_MainWindow::TestFromHere() {
  if (!KaraokePage || !SongEngine.IsValid || !SingerView) return;
  const int64_t tick = KaraokePage->TestFromTick();
  SingerView->Open();
  Session.Player().PlayFromTick(tick);
}
