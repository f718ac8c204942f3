// Tools > Check karaoke (F9) and the karaoke page's button: the checker
// window, with the melody the page's timeline shows once the user picked its
// channel, and a click on a finding shown on the page and in the event list.
#include <QAction>
#include <algorithm>
#include <memory>
#include <QComboBox>
#include <QMenu>
#include <QScrollBar>
#include <QToolButton>

#include "EventListPage.h"
#include "KaraokeCheckDlg.h"
#include "KaraokePage.h"
#include "KaraokeViews.h"
#include "MainWindow.h"
#include "karaoke/KaraokeCheckMessages.h"

void TMainWindow::ConnectKaraokeCheck() {
  TKaraokeCheckEnv env;
  env.Session = &Session;
  env.Msg = [this](int n) { return Msg(n); };
  auto chosen = std::make_shared<bool>(false);
  if (KaraokePage)
    connect(KaraokePage->ChanelCmb, &QComboBox::activated, this, [chosen] { *chosen = true; });
  env.TimelineChannel = [this, chosen] { return *chosen && KaraokePage ? KaraokePage->ShownChannel() : -1; };
  env.ShowEvent = [this](int event, int64_t tick) {
    if (EventPage && event >= 0) {
      // The list is rebuilt only while it shows: bring it up to the song first.
      if (Pages->currentWidget() != EvtTab) EventPage->RebuildList();
      EventPage->SelectEvent(event);
    }
    TKaraokePage* page = KaraokePage;
    if (!page || IsPlaying()) return;
    // The syllable a quarter of the timeline from its left edge, lit in the lyric view.
    const int64_t lead = static_cast<int64_t>(page->Zoom) * page->LyricTimeline->width() / 4;
    page->SongPos->setValue(static_cast<int>(std::clamp<int64_t>(tick - lead, 0, page->SongPos->maximum())));
    for (size_t k = 0; k < page->LyricLines.size(); ++k)
      if (page->LyricLines[k].Event == event) page->CurrentLyric = static_cast<int>(k);
    page->LyricBox->update();
    page->LyricTimeline->update();
  };
  KaraokeCheckDlg = new TKaraokeCheckDlg(std::move(env), this);
  connect(this, &TMainWindow::SongChanged, KaraokeCheckDlg, &TKaraokeCheckDlg::SongChanged);

  QMenu* tools = NarzedziaMnu->menu();
  CheckKaraokeMnu = tools->addAction(Msg(msg::KaraokeCheck));
  CheckKaraokeMnu->setObjectName("CheckKaraokeMnu");
  CheckKaraokeMnu->setShortcut(QKeySequence(Qt::Key_F9));
  connect(CheckKaraokeMnu, &QAction::triggered, this, &TMainWindow::OpenKaraokeCheck);
  if (KaraokePage && KaraokePage->CheckKaraokeBtn) {
    KaraokePage->CheckKaraokeBtn->setToolTip(Msg(msg::CheckKaraokeHint));
    connect(KaraokePage->CheckKaraokeBtn, &QToolButton::clicked, this, &TMainWindow::OpenKaraokeCheck);
  }
}

void TMainWindow::OpenKaraokeCheck() {
  if (KaraokeCheckDlg) KaraokeCheckDlg->Open();
}
