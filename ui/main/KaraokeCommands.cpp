// The karaoke page (ui/karaoke/) in the main window's tab: its menu items and
// shortcuts.
#include <QAction>
#include <QShortcut>
#include <QVBoxLayout>

#include "KaraokePage.h"
#include "MainWindow.h"
#include "RecordingPanel.h"

void TMainWindow::ConnectKaraoke() {
  // The page fills the karaoke tab with no margins.
  auto* layout = new QVBoxLayout(KarTab);
  layout->setContentsMargins(0, 0, 0, 0);
  KaraokePage = new TKaraokePage(*this, KarTab);
  layout->addWidget(KaraokePage);
  TKaraokePage* page = KaraokePage;
  // The recording panel reads its input through the window's KeyboardInput.
  page->Recording->Input = [this] { return KeyboardInput(); };

  // The four lyric items are enabled once the page exists; each connection uses the page as its
  // context, so it ends when the page is destroyed.
  for (QAction* a : {SaveTxtMnu, TextToLyricMnu, UsunZnakiMnu, FormatLyricMnu}) a->setEnabled(true);
  connect(SaveTxtMnu, &QAction::triggered, page, [page] { page->SaveTextClick(); });
  connect(TextToLyricMnu, &QAction::triggered, page, [page] { page->TextToLyricClick(); });
  connect(UsunZnakiMnu, &QAction::triggered, page, [page] { page->RemoveDiacriticsClick(); });
  connect(FormatLyricMnu, &QAction::triggered, page, [page] { page->FormatLyricClick(); });

  // The shortcuts belong to the main window, so they work while it is active whatever tab shows;
  // they allow Zoom up to 32 ticks per pixel, where the page's own buttons stop at 16.
  auto shortcut = [this](QKeySequence key, std::function<void()> run) {
    auto* s = new QShortcut(key, this);
    connect(s, &QShortcut::activated, this, std::move(run));
  };
  shortcut(QKeySequence(Qt::CTRL | Qt::Key_A), [page] { page->SelectAllRange(); });
  shortcut(QKeySequence(Qt::CTRL | Qt::Key_Equal), [page] { page->SetZoom(page->Zoom - 1, 32); });
  shortcut(QKeySequence(Qt::CTRL | Qt::Key_Minus), [page] { page->SetZoom(page->Zoom + 1, 32); });
}
