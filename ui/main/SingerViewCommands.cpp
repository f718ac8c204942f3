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

void TMainWindow::ConnectSingerView() {
  SingerView = new TSingerView(*this, this);
  QMenu* tools = NarzedziaMnu->menu();
  SingerViewMnu = tools->addAction(Msg(msg::SingerView));
  SingerViewMnu->setObjectName("SingerViewMnu");
  SingerViewMnu->setShortcut(QKeySequence(Qt::Key_F11));
  connect(SingerViewMnu, &QAction::triggered, this, &TMainWindow::OpenSingerView);
  if (KaraokePage) {
    connect(KaraokePage->TestFromBtn, &QToolButton::clicked, this, &TMainWindow::TestFromHere);
    connect(KaraokePage->TestFromKey, &QShortcut::activated, this, &TMainWindow::TestFromHere);
  }
}

void TMainWindow::OpenSingerView() {
  if (SingerView) SingerView->Open();
}

void TMainWindow::TestFromHere() {
  if (!KaraokePage || !SongEngine.IsValid || !SingerView) return;
  const int64_t tick = KaraokePage->TestFromTick();
  SingerView->Open();
  Session.Player().PlayFromTick(tick);
}
