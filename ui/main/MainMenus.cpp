// The main window's menus, tool bar and logo, their captions in the current
// language, and the items of the settings and help menus that need no window
// of their own.
#include <QAction>
#include <QColorDialog>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QStyle>
#include <QTabWidget>
#include <QToolBar>
#include <QToolButton>

#include "EventListPage.h"
#include "KeyAndTempoDlg.h"
#include "MainWindow.h"
#include "MessageIds.h"
#include "QtMessageSource.h"
#include "PlayerStrip.h"

namespace {
// FromRgb keeps only the low 24 bits, so a stored 0xFF123456 gives the same opaque colour as
// 0x123456. ToRgb drops the alpha byte that QColor::rgb() sets, so the colour settings never carry
// it.
QColor FromRgb(uint32_t rgb) { return QColor::fromRgb(static_cast<QRgb>(rgb & 0xFFFFFF)); }
uint32_t ToRgb(const QColor& c) { return static_cast<uint32_t>(c.rgb()) & 0xFFFFFF; }
}  // namespace

void TMainWindow::BuildMenus() {
  // Each action made here starts with an empty caption, which SetCaptions fills in the current
  // language. An empty key sequence leaves the action without a shortcut.
  auto add = [this](QMenu* menu, const char* name, QKeySequence key = {}) {
    QAction* a = menu->addAction(QString());
    a->setObjectName(name);
    if (!key.isEmpty()) a->setShortcut(key);
    // Changes made by the command (and its dialogs) carry its name in Edit > Undo.
    connect(a, &QAction::triggered, this, [this, a] { Session.NameChanges(ChangeName(a->text()).toStdString()); });
    return a;
  };
  QMenu* plik = menuBar()->addMenu(QString());
  // The menu's own action is kept so that SetCaptions can set the menu's title through it.
  PlikMnu = plik->menuAction();
  PlikMnu->setObjectName("PlikMnu");
  OtworzMnu = add(plik, "OtworzMnu", QKeySequence(Qt::CTRL | Qt::Key_O));
  ZapiszMnu = add(plik, "ZapiszMnu", QKeySequence(Qt::CTRL | Qt::Key_S));
  SaveAsMnu = add(plik, "SaveAsMnu", QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S));
  SaveTxtMnu = add(plik, "SaveTxtMnu");
  EksportLrcMnu = add(plik, "EksportLrcMnu");
  EksportVideoMnu = add(plik, "EksportVideoMnu");
  plik->addSeparator();
  ZamknijMnu = add(plik, "ZamknijMnu");

  QMenu* edycja = menuBar()->addMenu(QString());
  EdycjaMnu = edycja->menuAction();
  EdycjaMnu->setObjectName("EdycjaMnu");
  // BuildHistoryItems fills the Edit menu first, so its items sit above the ones added below.
  BuildHistoryItems(edycja);
  MgrSciezekMnu = add(edycja, "MgrSciezekMnu", QKeySequence(Qt::Key_F5));
  EventKaraMnu = add(edycja, "EventKaraMnu", QKeySequence(Qt::Key_F6));
  MikserMnu = add(edycja, "MikserMnu", QKeySequence(Qt::Key_F7));
  MultiEditMnu = add(edycja, "MultiEditMnu", QKeySequence(Qt::Key_F8));
  GlobalTempoMnu = add(edycja, "GlobalTempoMnu");

  QMenu* song = menuBar()->addMenu(QString());
  SongMnu = song->menuAction();
  SongMnu->setObjectName("SongMnu");
  KeyTempoMnu = add(song, "KeyTempoMnu");

  QMenu* narzedzia = menuBar()->addMenu(QString());
  NarzedziaMnu = narzedzia->menuAction();
  NarzedziaMnu->setObjectName("NarzedziaMnu");
  WalidatorMnu = add(narzedzia, "WalidatorMnu", QKeySequence(Qt::Key_F2));
  UsunZnakiMnu = add(narzedzia, "UsunZnakiMnu", QKeySequence(Qt::Key_F3));
  FormatLyricMnu = add(narzedzia, "FormatLyricMnu", QKeySequence(Qt::CTRL | Qt::Key_F3));
  SuperRevMnu = add(narzedzia, "SuperRevMnu", QKeySequence(Qt::Key_F4));
  TextToLyricMnu = add(narzedzia, "TextToLyricMnu");
  KorektaGTMnu = add(narzedzia, "KorektaGTMnu");
  UsunDubleMnu = add(narzedzia, "UsunDubleMnu");
  VocalMgrMnu = add(narzedzia, "VocalMgrMnu", QKeySequence(Qt::CTRL | Qt::Key_F6));
  narzedzia->addSeparator();
  TextEncodingMnu = add(narzedzia, "TextEncodingMnu");
  ConvertUtf8Mnu = add(narzedzia, "ConvertUtf8Mnu");
  ConvertToMnu = add(narzedzia, "ConvertToMnu");

  // Playback: Space plays and pauses wherever no text field takes it (a
  // focused button no longer takes it either); Shift+Space stops.
  QMenu* odtwarzanie = menuBar()->addMenu(QString());
  PlaybackMnu = odtwarzanie->menuAction();
  PlaybackMnu->setObjectName("PlaybackMnu");
  // The playback actions are made directly rather than through add, so triggering them does not
  // name any session changes.
  PlayPauseMnu = odtwarzanie->addAction(QString());
  PlayPauseMnu->setObjectName("PlayPauseMnu");
  PlayPauseMnu->setShortcut(QKeySequence(Qt::Key_Space));
  StopPlayMnu = odtwarzanie->addAction(QString());
  StopPlayMnu->setObjectName("StopPlayMnu");
  StopPlayMnu->setShortcut(QKeySequence(Qt::SHIFT | Qt::Key_Space));
  connect(PlayPauseMnu, &QAction::triggered, this, &TMainWindow::PlayPause);
  connect(StopPlayMnu, &QAction::triggered, this, &TMainWindow::StopPlaying);

  QMenu* ustawienia = menuBar()->addMenu(QString());
  UstawieniaMnu = ustawienia->menuAction();
  UstawieniaMnu->setObjectName("UstawieniaMnu");
  SetWalidatorMnu = add(ustawienia, "SetWalidatorMnu");
  SetPlayInsMnu = add(ustawienia, "SetPlayInsMnu");
  SetSuperRevMnu = add(ustawienia, "SetSuperRevMnu");
  ustawienia->addSeparator();
  KolorTlaMnu = add(ustawienia, "KolorTlaMnu");
  KolorFontMnu = add(ustawienia, "KolorFontMnu");

  QMenu* pomoc = menuBar()->addMenu(QString());
  PomocMnu = pomoc->menuAction();
  PomocMnu->setObjectName("PomocMnu");
  OprogramieMnu = add(pomoc, "OprogramieMnu");
  InstrukcjaMnu = add(pomoc, "InstrukcjaMnu", QKeySequence(Qt::Key_F1));
  // Settings > Language: each language named in itself, as language menus do.
  QMenu* jezyk = ustawienia->addMenu(QString());
  LanguageMnu = jezyk->menuAction();
  LanguageMnu->setObjectName("LanguageMnu");
  DeutschMnu = add(jezyk, "DeutschMnu");
  EnglishMnu = add(jezyk, "EnglishMnu");
  NederlaMnu = add(jezyk, "NederlaMnu");
  PolskiMnu = add(jezyk, "PolskiMnu");
  // Language captions come from LanguageName and are set only here, never in SetCaptions, so each
  // language keeps its own name whatever language is running.
  const struct {
    QAction* item;
    int base;
  } languages[] = {{DeutschMnu, 4000}, {EnglishMnu, 2000}, {NederlaMnu, 5000}, {PolskiMnu, 1000}};
  for (const auto& l : languages) l.item->setText(LanguageName(l.base));
  for (QAction* a : {DeutschMnu, EnglishMnu, NederlaMnu, PolskiMnu}) a->setCheckable(true);
  // The check marks the running LanguageBase. When LanguageBase is one of the four bases, exactly
  // one item is checked; ChooseLanguage moves the check later.
  PolskiMnu->setChecked(LanguageBase == 1000);
  EnglishMnu->setChecked(LanguageBase == 2000);
  DeutschMnu->setChecked(LanguageBase == 4000);
  NederlaMnu->setChecked(LanguageBase == 5000);

  // The windows of these items arrive with their own work; until then they stay off.
  for (QAction* a : {SaveTxtMnu, MgrSciezekMnu, MikserMnu, MultiEditMnu, GlobalTempoMnu, WalidatorMnu,
                     UsunZnakiMnu, FormatLyricMnu, SuperRevMnu, TextToLyricMnu, KorektaGTMnu, UsunDubleMnu,
                     VocalMgrMnu, SetWalidatorMnu, SetPlayInsMnu, SetSuperRevMnu})
    a->setEnabled(false);

  connect(OtworzMnu, &QAction::triggered, this, &TMainWindow::OpenFromMenu);
  // Save and SaveAs are followed by RefreshPage so that the page shown is redrawn after the write.
  connect(ZapiszMnu, &QAction::triggered, this, [this] {
    Save();
    RefreshPage();
  });
  connect(SaveAsMnu, &QAction::triggered, this, [this] {
    SaveAs();
    RefreshPage();
  });
  // File > Export lyrics writes LRC too (chosen by the file's ending): one entry is enough.
  EksportLrcMnu->setVisible(false);
  // Closing goes through QWidget::close, so the window's close handling runs just as it does for
  // the title bar button.
  connect(ZamknijMnu, &QAction::triggered, this, &QWidget::close);
  connect(EksportLrcMnu, &QAction::triggered, this, &TMainWindow::ExportLyricsLrc);
  connect(KeyTempoMnu, &QAction::triggered, this, [this] {
    // The key and tempo dialog is created on first use and kept for later uses. It is only shown
    // while the engine holds a valid song, so with no song the item merely creates it.
    if (!KeyAndTempoDlg) KeyAndTempoDlg = new TKeyAndTempoDlg(DialogEnv(), this);
    if (SongEngine.IsValid) KeyAndTempoDlg->exec();
  });
  connect(EventKaraMnu, &QAction::triggered, this, [this] {
    // The item toggles between the tabs. On EvtTab with the karaoke tab visible it goes to KarTab.
    // On KarTab, or on EvtTab while RefreshTitleAndStatus has hidden the karaoke tab for a style,
    // it goes to (or stays on) EvtTab.
    const bool karaokeShown = Pages->isTabVisible(Pages->indexOf(KarTab));
    Pages->setCurrentWidget(Pages->currentWidget() == EvtTab && karaokeShown ? KarTab : EvtTab);
    RefreshPage();
  });
  connect(KolorTlaMnu, &QAction::triggered, this, [this] { ChooseColour(true); });
  connect(KolorFontMnu, &QAction::triggered, this, [this] { ChooseColour(false); });
  connect(OprogramieMnu, &QAction::triggered, this, &TMainWindow::ShowAbout);
  connect(InstrukcjaMnu, &QAction::triggered, this, &TMainWindow::ShowManual);
  connect(PolskiMnu, &QAction::triggered, this, [this] { ChooseLanguage(1000); });
  connect(EnglishMnu, &QAction::triggered, this, [this] { ChooseLanguage(2000); });
  connect(DeutschMnu, &QAction::triggered, this, [this] { ChooseLanguage(4000); });
  connect(NederlaMnu, &QAction::triggered, this, [this] { ChooseLanguage(5000); });
}

void TMainWindow::BuildToolBar() {
  QToolBar* bar = addToolBar(QStringLiteral("Main"));
  bar->setObjectName("MainToolBar");
  bar->setMovable(false);
  // The icon is set on the action itself, so the menu item shows it too. As the default action,
  // the action also gives the button its caption, enabled state and trigger, so items disabled in
  // BuildMenus give disabled buttons.
  auto button = [this, bar](const char* name, QAction* action, QStyle::StandardPixmap icon) {
    auto* b = new QToolButton(bar);
    b->setObjectName(name);
    action->setIcon(style()->standardIcon(icon));
    b->setDefaultAction(action);
    b->setToolButtonStyle(Qt::ToolButtonIconOnly);
    bar->addWidget(b);
    return b;
  };
  OtworzBtn = button("OtworzBtn", OtworzMnu, QStyle::SP_DialogOpenButton);
  ZapiszBtn = button("ZapiszBtn", ZapiszMnu, QStyle::SP_DialogSaveButton);
  bar->addSeparator();
  MgrSciezekBtn = button("MgrSciezekBtn", MgrSciezekMnu, QStyle::SP_FileDialogListView);
  MikserBtn = button("MikserBtn", MikserMnu, QStyle::SP_MediaVolume);
  MultiEditBtn = button("MultiEditBtn", MultiEditMnu, QStyle::SP_FileDialogDetailedView);
  bar->addSeparator();
  OptiBtn = button("OptiBtn", WalidatorMnu, QStyle::SP_DialogApplyButton);
  SuperRevBtn = button("SuperRevBtn", SuperRevMnu, QStyle::SP_BrowserReload);
  bar->addSeparator();
  // The window filters the logo's events: in eventFilter, a click in the right 30 % of the logo
  // triggers the instrument and playback setup item.
  LogoImg = new QLabel(bar);
  LogoImg->setObjectName("LogoImg");
  LogoImg->installEventFilter(this);
  bar->addWidget(LogoImg);
  // The logo is drawn without a definition name at first; OpenDataFiles redraws it with the
  // definition's base name once that definition reads as valid.
  DrawLogo(QString());
}

void TMainWindow::DrawLogo(const QString& definitionName) {
  // The pixmap is a fixed 420 by 36. The title fills a 300 px box starting at x = 10, and the
  // definition name starts at x = 325, to its right.
  QPixmap logo(420, 36);
  QPainter p(&logo);
  QLinearGradient g(0, 0, 0, logo.height());
  g.setColorAt(0, QColor(0x20, 0x30, 0x30));
  g.setColorAt(1, QColor(0x08, 0x10, 0x10));
  p.fillRect(logo.rect(), g);
  QFont f(QStringLiteral("Sans"), 16, QFont::Bold);
  p.setFont(f);
  p.setPen(QColor(0xC0, 0xC0, 0xC0));
  p.drawText(QRect(10, 0, 300, logo.height()), Qt::AlignVCenter | Qt::AlignLeft, QStringLiteral("Solfex GS"));
  if (!definitionName.isEmpty()) {
    // The active instrument definition's name under the logo.
    QFont t(QStringLiteral("Times New Roman"));
    t.setBold(true);
    t.setItalic(true);
    // With the 36 px height this is 0.6 × 36 = 21.6, truncated to a 21 px font.
    t.setPixelSize(static_cast<int>(0.6 * logo.height()));
    p.setFont(t);
    p.setPen(QColor(0x80, 0x80, 0x40));  // 0x408080 is BGR
    // The baseline sits at 36 / 8 = 4 plus the font's ascent, so the top of the text is 4 px below
    // the logo's top edge.
    p.drawText(QPoint(325, logo.height() / 8 + QFontMetrics(t).ascent()), definitionName);
  }
  // The painter is ended before the pixmap goes to the label, so all drawing on it is finished.
  p.end();
  LogoImg->setPixmap(logo);
}

// Numeric ids and named msg ids both go through Msg, which returns "#" and the number (for example
// "#901") when no text is found, so a missing translation shows up rather than leaving an empty
// item.
void TMainWindow::SetCaptions() {
  PlikMnu->setText(Msg(900));
  OtworzMnu->setText(Msg(901));
  ZapiszMnu->setText(Msg(902));
  SaveAsMnu->setText(Msg(msg::SaveAsCaption));
  SaveTxtMnu->setText(Msg(624));
  EksportLrcMnu->setText(Msg(msg::ExportLyricsLrc));
  // Items that open a window get "..." appended to the translated text.
  EksportVideoMnu->setText(Msg(msg::ExportVideoCaption) + QStringLiteral("..."));
  ZamknijMnu->setText(Msg(903));
  EdycjaMnu->setText(Msg(904));
  MgrSciezekMnu->setText(Msg(640));
  MikserMnu->setText(Msg(430));
  MultiEditMnu->setText(Msg(560));
  GlobalTempoMnu->setText(Msg(705));
  SongMnu->setText(Msg(msg::SongMenu));
  KeyTempoMnu->setText(Msg(msg::KeyAndTempo) + QStringLiteral("..."));
  NarzedziaMnu->setText(Msg(905));
  WalidatorMnu->setText(Msg(906));
  UsunZnakiMnu->setText(Msg(927));
  TextEncodingMnu->setText(Msg(4510));
  ConvertUtf8Mnu->setText(Msg(4511));
  ConvertToMnu->setText(Msg(4520));
  FormatLyricMnu->setText(Msg(593));
  SuperRevMnu->setText(Msg(929));
  TextToLyricMnu->setText(Msg(928));
  KorektaGTMnu->setText(Msg(910));
  UsunDubleMnu->setText(Msg(909));
  VocalMgrMnu->setText(Msg(500));
  UstawieniaMnu->setText(Msg(912));
  SetWalidatorMnu->setText(Msg(913));
  SetPlayInsMnu->setText(Msg(914));
  SetSuperRevMnu->setText(Msg(930));
  KolorTlaMnu->setText(Msg(915));
  KolorFontMnu->setText(Msg(916));
  PomocMnu->setText(Msg(917));
  OprogramieMnu->setText(Msg(750));
  InstrukcjaMnu->setText(Msg(918));
  LanguageMnu->setText(Msg(msg::Language));
  PlaybackMnu->setText(Msg(msg::PlaybackMenu));
  PlayPauseMnu->setText(Msg(msg::PlayPause));
  StopPlayMnu->setText(Msg(msg::PlayerStop));
  // The tabs are found by widget through indexOf rather than by a fixed position.
  Pages->setTabText(Pages->indexOf(EvtTab), Msg(925));
  Pages->setTabText(Pages->indexOf(KarTab), Msg(630));
  // The toggle item's caption joins the event tab's and the karaoke tab's captions with " / ".
  EventKaraMnu->setText(Msg(925) + " / " + Msg(630));
  // Tool buttons show their action's caption as the hint.
  for (QToolButton* b : {OtworzBtn, ZapiszBtn, MgrSciezekBtn, MikserBtn, MultiEditBtn, OptiBtn, SuperRevBtn})
    b->setToolTip(b->defaultAction()->text());
  EventPage->SetCaptions();
  RefreshHistoryItems();
  // MainMessages is rebuilt from scratch, giving 43 entries: index 0 is the confirm text, 1 to 36
  // are messages 950–985, 37 is the target bar question, and 38 to 42 are messages 585–589.
  MainMessages.clear();
  MainMessages << Msg(msg::Confirm);
  for (int n = 950; n <= 985; ++n) MainMessages << Msg(n);
  MainMessages << Msg(msg::TargetBarQuestion);
  for (int n = 585; n <= 589; ++n) MainMessages << Msg(n);
}

void TMainWindow::PlayPause() {
  // Without a valid song or a player strip, Space does nothing.
  if (!SongEngine.IsValid || !PlayerStrip) return;
  TPlayerStrip& s = *PlayerStrip;
  // The first shown and enabled button wins: PauseOnBtn, then PauseOfBtn, and only then PlayBtn.
  // PlayBtn is clicked only when nothing is playing, so Space during playback never restarts it.
  if (s.PauseOnBtn && s.Shown(s.PauseOnBtn) && s.PauseOnBtn->isEnabled()) s.PauseOnBtn->click();
  else if (s.PauseOfBtn && s.Shown(s.PauseOfBtn) && s.PauseOfBtn->isEnabled()) s.PauseOfBtn->click();
  else if (s.PlayBtn && s.PlayBtn->isEnabled() && !IsPlaying()) s.PlayBtn->click();
}

void TMainWindow::StopPlaying() {
  if (!PlayerStrip) return;
  TPlayerStrip& s = *PlayerStrip;
  // Unlike PlayPause, this needs no valid song. Stop is clicked while playing, or whenever the
  // stop button is shown and enabled.
  if (s.StopBtn && s.StopBtn->isEnabled() && (IsPlaying() || s.Shown(s.StopBtn))) s.StopBtn->click();
}

// Any base other than 1000, 4000 or 5000 gives English, including 2000 and unknown values.
QString TMainWindow::LanguageName(int base) {
  switch (base) {
    case 1000: return QStringLiteral("Polski");
    case 4000: return QStringLiteral("Deutsch");
    case 5000: return QStringLiteral("Nederlands");
    default: return QStringLiteral("English");
  }
}

void TMainWindow::ChooseLanguage(int base) {
  // The check moves to the chosen item at once, even though the running language stays
  // LanguageBase.
  PolskiMnu->setChecked(base == 1000);
  EnglishMnu->setChecked(base == 2000);
  DeutschMnu->setChecked(base == 4000);
  NederlaMnu->setChecked(base == 5000);
  // The running windows keep their language (and Qt's Yes and No theirs);
  // the choice is stored and applies from the next start, which the notice
  // says in the language chosen.
  ChosenLanguage = base;
  // SaveSettings writes ChosenLanguage as LanguageId, which the constructor reads back at the next
  // start.
  SaveSettings();
  std::string text;
  // The notice is looked up in the chosen language. If there is no message source, or that
  // language lacks the text, it falls back to the running language through Msg.
  if (!messages_ || !messages_->Lookup(base, msg::LanguageAtNextStart, text)) text = Msg(msg::LanguageAtNextStart).toStdString();
  Box(QString::fromStdString(text), QStringLiteral("Solfex GS"));
}

void TMainWindow::ShowManual() {
  // Only Polish has its own manual; every other language gets the English one.
  const QString name = LanguageBase == 1000 ? QStringLiteral("manual_pl.html") : QStringLiteral("manual_en.html");
  // ProgramDir is joined without a separator, so it must already end with one, just as the
  // constructor assumes for "translations".
  const QString path = QString::fromStdString(SongEngine.ProgramDir) + name;
  // Without a browser the key would do nothing visible: say where the manual is.
  if (!QFileInfo::exists(path) || !OpenWithDesktop(path))
    Box(Msg(msg::ManualNotOpened).replace(QStringLiteral("%s"), QDir::toNativeSeparators(path)), Msg(msg::Info));
}

void TMainWindow::ShowAbout() {
  // The about box is modal and lives only for this call. Its icon is the window icon scaled to 64
  // by 64.
  QMessageBox box(this);
  box.setObjectName("TAboutBox");
  box.setWindowTitle(Msg(750));
  box.setIconPixmap(windowIcon().pixmap(64, 64));
  box.setText(QStringLiteral("<b>Solfex GS</b><br>") + QStringLiteral(SOLFEX_VERSION));
  box.setInformativeText(Msg(msg::AboutText));
  box.exec();
}

void TMainWindow::ChooseColour(bool background) {
  // target refers into Settings, so the chosen colour is written straight into the setting.
  uint32_t& target = background ? Settings.BackgroundColour : Settings.FontColour;
  const QColor c = QColorDialog::getColor(FromRgb(target), this, background ? Msg(915) : Msg(916));
  // Cancelling the dialog gives an invalid colour: the setting is left as it was and nothing is
  // redrawn.
  if (!c.isValid()) return;
  target = ToRgb(c);
  // ApplyColours passes both colours to the event page. The choice reaches disk at the next
  // SaveSettings.
  ApplyColours();
}
