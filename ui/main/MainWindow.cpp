#include "MainWindow.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QColorDialog>
#include <QComboBox>
#include <QCoreApplication>
#include <QDesktopServices>
#include <QDir>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QMimeData>
#include <QPainter>
#include <QScreen>
#include <QStandardPaths>
#include <QStatusBar>
#include <QStyle>
#include <QTabWidget>
#include <QTableView>
#include <QTextStream>
#include <QToolBar>
#include <QToolButton>
#include <QUrl>
#include <QVBoxLayout>

#include "EventListModel.h"
#include "KaraokePage.h"
#include "MessageIds.h"
#include "IniFile.h"
#include "InstrumentDef.h"
#include "QtMessageSource.h"
#include "SongOpen.h"
#include "ValidationSettings.h"

#ifndef SOLFEX_VERSION
#define SOLFEX_VERSION "0.1"
#endif

namespace {
// Status ranges of the search kinds of TypCmb.
struct SearchKind {
  const char* text;
  int32_t from, to;
};
const SearchKind kSearchKinds[19] = {
    {"Note On/Off", 0x90, 0x9F},     {"Poli After", 0xA0, 0xAF},    {"Control Change", 0xB0, 0xBF},
    {"Program Change", 0xC0, 0xCF},  {"Channel After", 0xD0, 0xDF}, {"Pitch Bend", 0xE0, 0xEF},
    {"System Exclusive", 0xF0, 0xF0}, {"Sequence Number", 0xFF00, 0xFF00}, {"Text", 0xFF01, 0xFF01},
    {"Copyright", 0xFF02, 0xFF02},   {"Sequence Name", 0xFF03, 0xFF03}, {"Instrument", 0xFF04, 0xFF04},
    {"Lyric", 0xFF05, 0xFF05},       {"Marker", 0xFF06, 0xFF06},    {"Cue Point", 0xFF07, 0xFF07},
    {"Tempo", 0xFF51, 0xFF51},       {"SMTPE Offset", 0xFF54, 0xFF54}, {"Time Signature", 0xFF58, 0xFF58},
    {"Key Signature", 0xFF59, 0xFF59}};
const int kMoveTicks[6] = {-1, -10, -100, 1, 10, 100};
const char* const kMoveNames[6] = {"Up1Btn", "Up2Btn", "Up3Btn", "Dn1Btn", "Dn2Btn", "Dn3Btn"};
const char* const kMoveHints[6] = {"Shift 1", "Shift 10", "Shift 100", "Shift 1", "Shift 10", "Shift 100"};

QColor FromRgb(uint32_t rgb) { return QColor::fromRgb(static_cast<QRgb>(rgb & 0xFFFFFF)); }
uint32_t ToRgb(const QColor& c) { return static_cast<uint32_t>(c.rgb()) & 0xFFFFFF; }

std::string Local(const QString& path) { return QFile::encodeName(path).toStdString(); }

// Whether two paths name one file (through links and "..", when it exists).
bool SameFile(const QString& a, const QString& b) {
  const QFileInfo x(a), y(b);
  if (x.exists() && y.exists()) return x.canonicalFilePath() == y.canonicalFilePath();
  return x.absoluteFilePath() == y.absoluteFilePath();
}
}  // namespace

T_MainWindow::T_MainWindow(const QStringList& filesToOpen, QWidget* parent) : QMainWindow(parent) {
  setObjectName("T_MainWindow");
  // 1. Drops, defaults.
  setAcceptDrops(true);
  NewSongFlag = false;
  // 2. The engine (it reads its dictionary itself); default instrument definition.
  messages_ = std::make_unique<QtMessageSource>(SongEngine.ProgramDir + "translations");
  SongEngine.SetMessageSource(messages_.get());
  const QString defaultDef = QString::fromStdString(SongEngine.ProgramDir + "instrdef/SC-88pro.def");
  Settings.InstrumentDef = defaultDef;
  // 3. Settings.
  TSettings::LoadDefault(Settings);
  // An unusable definition is stored as an empty path; that must not lose the
  // default for good, so an empty path means the default again.
  if (Settings.InstrumentDef.isEmpty()) Settings.InstrumentDef = defaultDef;
  // 4. Language, engine messages, captions.
  if (Settings.JezykID == 1000 || Settings.JezykID == 2000 || Settings.JezykID == 4000 || Settings.JezykID == 5000)
    LanguageBase = Settings.JezykID;
  else
    LanguageBase = TSettings::LanguageFromSystem();
  Settings.JezykID = LanguageBase;
  SongEngine.Options = Settings.Validation;
  SongEngine.LoadMessages(LanguageBase);

  BuildMenus();
  BuildToolBar();
  BuildEventPage();
  BuildStatusBar();
  SetCaptions();
  ApplyColours();
  setMinimumSize(820, 600);

  // 7-9. Data files.
  OpenDataFiles();
  ConnectValidation();
  ConnectKaraoke();
  ConnectEventEditing();
  // Every change of the song, from any window, redraws the title, the status
  // bar and the page shown.
  Session.Subscribe([this] {
    RefreshTitleAndStatus();
    RefreshPage();
    emit SongChanged();
  });
  // 10. Start page.
  Pages->setCurrentWidget(Settings.EventList == 0 ? EvtTab : KarTab);
  // 11. Command line song.
  if (!filesToOpen.isEmpty()) {
    OpenFile(filesToOpen.first());
  } else {
    RefreshTitleAndStatus();
    RefreshPage();
  }
}

T_MainWindow::~T_MainWindow() {
  SaveSettings();
  // Views go before the engine they read; they must not call back while dying.
  EkranGrid->removeEventFilter(this);
  gridViewport_->removeEventFilter(this);
  gridViewport_ = nullptr;
  for (QLabel* l : StatusPanels) l->removeEventFilter(this);
  statusBar()->removeEventFilter(this);
  LogoImg->removeEventFilter(this);
  delete Pages;
  Pages = nullptr;
}

QString T_MainWindow::Msg(int n) const {
  std::string text;
  if (messages_ && messages_->Lookup(LanguageBase, n, text)) return QString::fromStdString(text);
  return QStringLiteral("#%1").arg(n);
}

QMessageBox::StandardButton T_MainWindow::Box(const QString& text, const QString& caption,
                                              QMessageBox::StandardButtons buttons) {
  if (MessageBoxHook) return MessageBoxHook(text, caption, buttons);
  const bool question = buttons & (QMessageBox::Yes | QMessageBox::No);
  QMessageBox box(question ? QMessageBox::Question : QMessageBox::Information, caption, text, buttons, this);
  return static_cast<QMessageBox::StandardButton>(box.exec());
}

// --- building the window -------------------------------------------------------

void T_MainWindow::BuildMenus() {
  auto add = [this](QMenu* menu, const char* name, QKeySequence key = {}) {
    QAction* a = menu->addAction(QString());
    a->setObjectName(name);
    if (!key.isEmpty()) a->setShortcut(key);
    return a;
  };
  QMenu* plik = menuBar()->addMenu(QString());
  PlikMnu = plik->menuAction();
  PlikMnu->setObjectName("PlikMnu");
  OtworzMnu = add(plik, "OtworzMnu", QKeySequence(Qt::CTRL | Qt::Key_O));
  ZapiszMnu = add(plik, "ZapiszMnu", QKeySequence(Qt::CTRL | Qt::Key_S));
  SaveTxtMnu = add(plik, "SaveTxtMnu");
  plik->addSeparator();
  ZamknijMnu = add(plik, "ZamknijMnu");

  QMenu* edycja = menuBar()->addMenu(QString());
  EdycjaMnu = edycja->menuAction();
  EdycjaMnu->setObjectName("EdycjaMnu");
  MgrSciezekMnu = add(edycja, "MgrSciezekMnu", QKeySequence(Qt::Key_F5));
  EventKaraMnu = add(edycja, "EventKaraMnu", QKeySequence(Qt::Key_F6));
  MikserMnu = add(edycja, "MikserMnu", QKeySequence(Qt::Key_F7));
  MultiEditMnu = add(edycja, "MultiEditMnu", QKeySequence(Qt::Key_F8));
  GlobalTempoMnu = add(edycja, "GlobalTempoMnu");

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
  pomoc->addSeparator();
  DeutschMnu = add(pomoc, "DeutschMnu");
  EnglishMnu = add(pomoc, "EnglishMnu");
  NederlaMnu = add(pomoc, "NederlaMnu");
  PolskiMnu = add(pomoc, "PolskiMnu");
  DeutschMnu->setText("Deutsch");
  EnglishMnu->setText("English");
  NederlaMnu->setText("Nederlands");
  PolskiMnu->setText("Polski");
  for (QAction* a : {DeutschMnu, EnglishMnu, NederlaMnu, PolskiMnu}) a->setCheckable(true);
  PolskiMnu->setChecked(LanguageBase == 1000);
  EnglishMnu->setChecked(LanguageBase == 2000);
  DeutschMnu->setChecked(LanguageBase == 4000);
  NederlaMnu->setChecked(LanguageBase == 5000);

  // The windows of these items arrive with their own work; until then they stay off.
  for (QAction* a : {SaveTxtMnu, MgrSciezekMnu, MikserMnu, MultiEditMnu, GlobalTempoMnu, WalidatorMnu,
                     UsunZnakiMnu, FormatLyricMnu, SuperRevMnu, TextToLyricMnu, KorektaGTMnu, UsunDubleMnu,
                     VocalMgrMnu, SetWalidatorMnu, SetPlayInsMnu, SetSuperRevMnu})
    a->setEnabled(false);

  connect(OtworzMnu, &QAction::triggered, this, &T_MainWindow::OpenFromMenu);
  connect(ZapiszMnu, &QAction::triggered, this, [this] {
    Save();
    RefreshPage();
  });
  connect(ZamknijMnu, &QAction::triggered, this, &QWidget::close);
  connect(EventKaraMnu, &QAction::triggered, this, [this] {
    const bool karaokeShown = Pages->isTabVisible(Pages->indexOf(KarTab));
    Pages->setCurrentWidget(Pages->currentWidget() == EvtTab && karaokeShown ? KarTab : EvtTab);
    RefreshPage();
  });
  connect(KolorTlaMnu, &QAction::triggered, this, [this] { ChooseColour(true); });
  connect(KolorFontMnu, &QAction::triggered, this, [this] { ChooseColour(false); });
  connect(OprogramieMnu, &QAction::triggered, this, &T_MainWindow::ShowAbout);
  connect(InstrukcjaMnu, &QAction::triggered, this, &T_MainWindow::ShowManual);
  connect(PolskiMnu, &QAction::triggered, this, [this] { ChooseLanguage(1000); });
  connect(EnglishMnu, &QAction::triggered, this, [this] { ChooseLanguage(2000); });
  connect(DeutschMnu, &QAction::triggered, this, [this] { ChooseLanguage(4000); });
  connect(NederlaMnu, &QAction::triggered, this, [this] { ChooseLanguage(5000); });
}

void T_MainWindow::BuildToolBar() {
  QToolBar* bar = addToolBar(QStringLiteral("Main"));
  bar->setObjectName("MainToolBar");
  bar->setMovable(false);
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
  LogoImg = new QLabel(bar);
  LogoImg->setObjectName("LogoImg");
  LogoImg->installEventFilter(this);
  bar->addWidget(LogoImg);
  DrawLogo(QString());
}

void T_MainWindow::DrawLogo(const QString& definitionName) {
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
    t.setPixelSize(static_cast<int>(0.6 * logo.height()));
    p.setFont(t);
    p.setPen(QColor(0x80, 0x80, 0x40));  // 0x408080 is BGR
    p.drawText(QPoint(325, logo.height() / 8 + QFontMetrics(t).ascent()), definitionName);
  }
  p.end();
  LogoImg->setPixmap(logo);
}

void T_MainWindow::BuildEventPage() {
  Pages = new QTabWidget(this);
  Pages->setObjectName("Pages");
  setCentralWidget(Pages);
  EvtTab = new QWidget(Pages);
  EvtTab->setObjectName("EvtTab");
  KarTab = new QWidget(Pages);
  KarTab->setObjectName("KarTab");
  Pages->addTab(EvtTab, QString());
  Pages->addTab(KarTab, QString());
  connect(Pages, &QTabWidget::currentChanged, this, [this] { RefreshPage(); });

  auto* layout = new QVBoxLayout(EvtTab);
  layout->setContentsMargins(2, 2, 2, 2);
  layout->setSpacing(2);
  auto* top = new QHBoxLayout;
  top->setSpacing(2);
  for (int c = 0; c < 16; ++c) {
    auto* box = new QCheckBox(QStringLiteral("%1").arg(c + 1, 2, 10, QLatin1Char('0')), EvtTab);
    box->setObjectName(QStringLiteral("Ch%1").arg(c + 1, 2, 10, QLatin1Char('0')));
    box->setChecked(true);
    connect(box, &QCheckBox::toggled, this, [this, c](bool on) {
      EventModel->ChannelOn[static_cast<size_t>(c)] = on;
      if (!suppressFilter_) RebuildList();
    });
    Ch[static_cast<size_t>(c)] = box;
    top->addWidget(box);
  }
  auto tool = [this](const char* name, const QString& text, const QString& hint) {
    auto* b = new QToolButton(EvtTab);
    b->setObjectName(name);
    b->setText(text);
    b->setToolTip(hint);
    return b;
  };
  AllBtn = tool("AllBtn", QStringLiteral("All"), QStringLiteral("01-16"));
  RevBtn = tool("RevBtn", QStringLiteral("Rev"), QStringLiteral("01-16"));
  connect(AllBtn, &QToolButton::clicked, this, &T_MainWindow::CheckAllChannels);
  connect(RevBtn, &QToolButton::clicked, this, &T_MainWindow::ReverseChannels);
  top->addWidget(AllBtn);
  top->addWidget(RevBtn);
  top->addStretch(1);
  layout->addLayout(top);

  auto* second = new QHBoxLayout;
  second->setSpacing(2);
  TypCmb = new QComboBox(EvtTab);
  TypCmb->setObjectName("TypCmb");
  for (const SearchKind& k : kSearchKinds) TypCmb->addItem(QString::fromLatin1(k.text));
  TypCmb->setCurrentIndex(3);
  FindBtn = tool("FindBtn", QStringLiteral("?"), QStringLiteral("Search"));
  FindBtn->setIcon(style()->standardIcon(QStyle::SP_FileDialogContentsView));
  connect(FindBtn, &QToolButton::clicked, this, [this] {
    if (!FindNext()) Box(Msg(952), Msg(957));
  });
  second->addWidget(TypCmb);
  second->addWidget(FindBtn);
  second->addSpacing(12);
  for (int i = 0; i < 6; ++i) {
    const QStyle::StandardPixmap icon = i < 3 ? QStyle::SP_ArrowUp : QStyle::SP_ArrowDown;
    QToolButton* b = tool(kMoveNames[i], QString::number(std::abs(kMoveTicks[i])), QString::fromLatin1(kMoveHints[i]));
    b->setIcon(style()->standardIcon(icon));
    b->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    const int ticks = kMoveTicks[i];
    connect(b, &QToolButton::clicked, this, [this, ticks] { MoveSelected(ticks); });
    MoveBtns[static_cast<size_t>(i)] = b;
    second->addWidget(b);
  }
  second->addStretch(1);
  layout->addLayout(second);

  EkranGrid = new QTableView(EvtTab);
  EkranGrid->setObjectName("EkranGrid");
  EventModel = new TEventListModel(SongEngine, this);
  EkranGrid->setModel(EventModel);
  EkranGrid->setSelectionBehavior(QAbstractItemView::SelectRows);
  EkranGrid->setSelectionMode(QAbstractItemView::SingleSelection);
  EkranGrid->setEditTriggers(QAbstractItemView::NoEditTriggers);
  EkranGrid->verticalHeader()->hide();
  EkranGrid->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
  EkranGrid->verticalHeader()->setDefaultSectionSize(18);
  EkranGrid->horizontalHeader()->setSectionResizeMode(QHeaderView::Interactive);
  EkranGrid->horizontalHeader()->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
  EkranGrid->setShowGrid(false);
  EkranGrid->setWordWrap(false);
  EkranGrid->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  QFont font(QStringLiteral("Consolas"));
  font.setStyleHint(QFont::Monospace);
  font.setFamilies({QStringLiteral("Consolas"), QStringLiteral("DejaVu Sans Mono"), QStringLiteral("Monospace")});
  font.setPointSize(9);
  EkranGrid->setFont(font);
  EkranGrid->installEventFilter(this);
  gridViewport_ = EkranGrid->viewport();
  gridViewport_->installEventFilter(this);
  connect(EkranGrid, &QTableView::doubleClicked, this, [this] {
    if (EditEvent && SelectedEvent() >= 0) {
      EditEvent(SelectedEvent());
    }
  });
  layout->addWidget(EkranGrid, 1);

  // Pop-up menu of the list; editing arrives with the event editors.
  EventPop = new QMenu(EkranGrid);
  EventPop->setObjectName("EventPop");
  EdytujPop = EventPop->addAction(QString());
  WstawPop = EventPop->addAction(QString());
  UsunPop = EventPop->addAction(QString());
  OfsetPop = EventPop->addAction(QStringLiteral("Offset"));
  EdytujPop->setObjectName("EdytujPop");
  WstawPop->setObjectName("WstawPop");
  UsunPop->setObjectName("UsunPop");
  OfsetPop->setObjectName("OfsetPop");
  auto run = [this](const std::function<void(int)>& hook) {
    if (hook && SongEngine.IsValid && SelectedEvent() >= 0) {
      hook(SelectedEvent());
    }
  };
  connect(EdytujPop, &QAction::triggered, this, [this, run] { run(EditEvent); });
  connect(WstawPop, &QAction::triggered, this, [this, run] { run(InsertEvent); });
  connect(UsunPop, &QAction::triggered, this, [this, run] { run(DeleteEvent); });
  connect(OfsetPop, &QAction::triggered, this, [this] {
    if (OffsetEvents && SongEngine.IsValid) {
      OffsetEvents();
    }
  });
  EkranGrid->setContextMenuPolicy(Qt::CustomContextMenu);
  connect(EkranGrid, &QWidget::customContextMenuRequested, this, [this](const QPoint& at) {
    EdytujPop->setEnabled(bool(EditEvent));
    WstawPop->setEnabled(bool(InsertEvent));
    UsunPop->setEnabled(bool(DeleteEvent));
    OfsetPop->setEnabled(bool(OffsetEvents));
    EventPop->popup(EkranGrid->viewport()->mapToGlobal(at));
  });
}

void T_MainWindow::BuildStatusBar() {
  const int widths[4] = {110, 126, 104, 50};
  for (int i = 0; i < 4; ++i) {
    auto* l = new QLabel(statusBar());
    l->setObjectName(QStringLiteral("StatusPanel%1").arg(i));
    l->setMinimumWidth(widths[i]);
    l->setFrameShape(QFrame::StyledPanel);
    l->installEventFilter(this);
    if (i < 3) {
      l->setFixedWidth(widths[i]);
      statusBar()->addWidget(l);
    } else {
      statusBar()->addWidget(l, 1);
    }
    StatusPanels[static_cast<size_t>(i)] = l;
  }
  statusBar()->installEventFilter(this);
}

void T_MainWindow::SetCaptions() {
  PlikMnu->setText(Msg(900));
  OtworzMnu->setText(Msg(901));
  ZapiszMnu->setText(Msg(902));
  SaveTxtMnu->setText(Msg(624));
  ZamknijMnu->setText(Msg(903));
  EdycjaMnu->setText(Msg(904));
  MgrSciezekMnu->setText(Msg(640));
  MikserMnu->setText(Msg(430));
  MultiEditMnu->setText(Msg(560));
  GlobalTempoMnu->setText(Msg(705));
  NarzedziaMnu->setText(Msg(905));
  WalidatorMnu->setText(Msg(906));
  UsunZnakiMnu->setText(Msg(927));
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
  EdytujPop->setText(Msg(919));
  WstawPop->setText(Msg(920));
  UsunPop->setText(Msg(921));
  Pages->setTabText(Pages->indexOf(EvtTab), Msg(925));
  Pages->setTabText(Pages->indexOf(KarTab), Msg(630));
  EventKaraMnu->setText(Msg(925) + " / " + Msg(630));
  // Tool buttons show their action's caption as the hint.
  for (QToolButton* b : {OtworzBtn, ZapiszBtn, MgrSciezekBtn, MikserBtn, MultiEditBtn, OptiBtn, SuperRevBtn})
    b->setToolTip(b->defaultAction()->text());
  EventModel->SetHeaders({QStringLiteral("Offset"), QStringLiteral("M:B:T"), Msg(960), Msg(961), Msg(962)});
  EventModel->Texts().UnknownMidiText = Msg(963).toStdString();
  EventModel->Texts().UnknownMetaText = Msg(964).toStdString();
  MainMessages.clear();
  MainMessages << Msg(403);
  for (int n = 950; n <= 985; ++n) MainMessages << Msg(n);
  MainMessages << Msg(574);
  for (int n = 585; n <= 589; ++n) MainMessages << Msg(n);
}

void T_MainWindow::OpenDataFiles() {
  const std::string dir = SongEngine.ProgramDir;
  InstrumentDef = std::make_unique<InstrumentDefFile>();
  InstrumentDef->Open(Local(Settings.InstrumentDef));
  if (InstrumentDef->IsValid()) {
    DrawLogo(QFileInfo(Settings.InstrumentDef).completeBaseName());
  } else {
    Settings.InstrumentDef.clear();
    SongEngine.Report.push_back(Msg(951).toStdString());
  }
  SysExDef = std::make_unique<TIniFile>(dir + InstrumentDef->SysExDefName());
  if (!SysExDef->ReadBool("MAIN", "TEST", false)) SongEngine.Report.push_back(Msg(950).toStdString());
  DrumKeys = std::make_unique<DrumKeyFile>();
  DrumKeys->Open(dir + "drumkey.ini");
  EventModel->Texts().Instruments = InstrumentDef.get();
  EventModel->Texts().SysExDef = SysExDef.get();
}

void T_MainWindow::ApplyColours() {
  QPalette pal = EkranGrid->palette();
  const QColor bg = FromRgb(Settings.KolorTla), fg = FromRgb(Settings.KolorCzcionki);
  // The selected row shows its text in lime green on a slightly changed background.
  const QColor selected = bg.lightness() < 128 ? QColor::fromHsl(bg.hslHue(), bg.hslSaturation(), bg.lightness() + 32)
                                               : bg.darker(120);
  for (QPalette::ColorGroup g : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
    pal.setColor(g, QPalette::Base, bg);
    pal.setColor(g, QPalette::AlternateBase, bg);
    pal.setColor(g, QPalette::Text, fg);
    pal.setColor(g, QPalette::Highlight, selected);
    pal.setColor(g, QPalette::HighlightedText, QColor(0x00, 0xFF, 0x00));
  }
  EkranGrid->setPalette(pal);
  EkranGrid->viewport()->update();
}

// --- settings --------------------------------------------------------------------

void T_MainWindow::ShowAsSaved() {
  int width = Settings.Width;
  if (!Settings.BoundsStored) {
    // First start: wide enough for the whole tool bar row, as far as the screen allows.
    int needed = 2 * style()->pixelMetric(QStyle::PM_DefaultFrameWidth) + 8;
    for (QToolBar* bar : findChildren<QToolBar*>())
      if (toolBarArea(bar) == Qt::TopToolBarArea) needed += bar->sizeHint().width();
    width = std::max(width, needed);
    if (const QScreen* s = screen()) width = std::min(width, s->availableGeometry().width());
  }
  resize(width, Settings.Height);
  move(Settings.Left, Settings.Top);
  if (Settings.Stan == TSettings::WindowState::Maximized)
    showMaximized();
  else if (Settings.Stan == TSettings::WindowState::Minimized)
    showMinimized();
  else
    show();
}

void T_MainWindow::StoreBounds() {
  const Qt::WindowStates st = windowState();
  if (st & Qt::WindowMaximized)
    Settings.Stan = TSettings::WindowState::Maximized;
  else if (st & Qt::WindowMinimized)
    Settings.Stan = TSettings::WindowState::Minimized;
  else
    Settings.Stan = TSettings::WindowState::Normal;
  if (!(st & (Qt::WindowMaximized | Qt::WindowMinimized | Qt::WindowFullScreen))) {
    Settings.Left = pos().x();
    Settings.Top = pos().y();
    Settings.Width = width();
    Settings.Height = height();
  }
}

void T_MainWindow::SaveSettings() {
  StoreBounds();
  Settings.EventList = Pages ? Pages->currentIndex() : 0;
  Settings.JezykID = LanguageBase;
  TSettings::SaveDefault(Settings);
  TSettings::TellLyrabox(QCoreApplication::applicationFilePath());
}

void T_MainWindow::ChooseLanguage(int base) {
  PolskiMnu->setChecked(base == 1000);
  EnglishMnu->setChecked(base == 2000);
  DeutschMnu->setChecked(base == 4000);
  NederlaMnu->setChecked(base == 5000);
  LanguageBase = base;
  QString text;
  switch (base) {
    case 1000: text = QStringLiteral("Aby zaszły zmiany zamknij i uruchom ponownie Solfex GS"); break;
    case 4000:
      text = QStringLiteral("Zum Speichern der Einstellungen bitte schließen und Solfex GS neu starten");
      break;
    default: text = QStringLiteral("To load the new settings, please close and restart Solfex GS"); break;
  }
  // Captions stay in the old language until the next start, so is the caption here.
  Box(text, QStringLiteral("Solfex GS"));
}

// --- opening and saving ---------------------------------------------------------

void T_MainWindow::OpenFromMenu() {
  if (IsPlaying()) {
    Box(Msg(958), Msg(957));
    return;
  }
  QString filter = Msg(976);
  for (const char* part : {"(*.sty; *.prs; *.sst)|*.sty; *.prs; *.sst|", "(*.mid, *.kar)|*.mid; *.kar|"}) {
    const int at = filter.indexOf(QStringLiteral("%s"));
    if (at >= 0) filter.replace(at, 2, QString::fromLatin1(part));
  }
  // Message 976 holds "name|pattern|name|pattern|"; Qt wants "name (patterns);;...".
  const QStringList parts = filter.split('|', Qt::SkipEmptyParts);
  QStringList filters;
  for (int i = 0; i + 1 < parts.size(); i += 2) {
    QString name = parts[i];
    QString pattern = parts[i + 1];
    pattern.replace(';', ' ');
    filters << name.section('(', 0, 0).trimmed() + " (" + pattern.simplified() + ")";
  }
  QFileDialog dialog(this, Msg(901), saveDir_);
  dialog.setObjectName("OtworzDlg");
  dialog.setFileMode(QFileDialog::ExistingFile);
  dialog.setNameFilters(filters);
  if (filters.size() > 1) dialog.selectNameFilter(filters[1]);
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return;
  OpenFile(dialog.selectedFiles().first());
}

bool T_MainWindow::OpenFile(const QString& path) {
  if (IsPlaying()) {
    Box(Msg(958), Msg(957));
    return false;
  }
  if (SongEngine.IsValid && Session.IsModified()) {
    const auto answer = Box(Msg(956), Msg(403), QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
    if (answer == QMessageBox::Cancel) return false;
    // A save that was cancelled or failed must not lose the edited song.
    if (answer == QMessageBox::Yes && !Save()) return false;
  }
  saveDir_ = QFileInfo(path).absolutePath();
  bool opened = false;
  Session.RunCommand([&](TGSmid& song) {
    opened = OpenSongFileOrKeep(song, Local(path));
    if (opened) {
      NewSongFlag = true;
      lastSavePath_ = QFileInfo(path).absoluteFilePath();
      partlyReadFile_ = song.TrackErrors ? lastSavePath_ : QString();
    }
    return opened;
  });
  if (!opened) {
    // What was loaded stays, title included; the reason goes to the user.
    RefreshTitleAndStatus();
    Box(Msg(msg::FileNotOpened).replace(QStringLiteral("%s"), QFileInfo(path).fileName()) + '\n' +
            QString::fromStdString(SongEngine.Report.back()),
        Msg(957));
    return false;
  }
  // The karaoke page starts over at the new song's start.
  if (KaraokePage) KaraokePage->SongOpened();
  return true;
}

void T_MainWindow::OpenDropped(const QStringList& paths) {
  if (paths.size() > 1) {
    Box(Msg(955), Msg(957));
    return;
  }
  if (paths.size() == 1) OpenFile(paths.first());
}

bool T_MainWindow::Save() {
  if (!SongEngine.IsValid) return false;
  QString target;
  if (AskSaveTarget) {
    target = AskSaveTarget();
  } else {
    const QString styles = "(*.sty *.prs *.sst)";
    target = QFileDialog::getSaveFileName(this, Msg(902), lastSavePath_.isEmpty() ? saveDir_ : lastSavePath_,
                                          SongEngine.IsStyle ? "Style " + styles : "SMF (*.mid *.kar)");
  }
  if (target.isEmpty()) return false;
  return SaveTo(target);
}

bool T_MainWindow::SaveTo(const QString& path) {
  if (!SongEngine.IsValid) return false;
  const bool overPartlyRead = !partlyReadFile_.isEmpty() && SameFile(path, partlyReadFile_);
  if (overPartlyRead && Box(Msg(msg::SaveOverPartlyRead), Msg(403), QMessageBox::Yes | QMessageBox::No) != QMessageBox::Yes) return false;
  const bool ok = Session.Save(Local(path));
  if (ok && overPartlyRead) partlyReadFile_.clear();
  if (ok) {
    lastSavePath_ = QFileInfo(path).absoluteFilePath();
    saveDir_ = QFileInfo(path).absolutePath();
  }
  RefreshTitleAndStatus();
  return ok;
}

void T_MainWindow::RefreshTitleAndStatus() {
  setWindowTitle(SongEngine.FileName.empty()
                     ? QStringLiteral("Solfex GS")
                     : QStringLiteral("Solfex GS : ") + QString::fromStdString(SongEngine.FileName));
  QString type = Msg(953);
  if (SongEngine.SmfFormat != 0xFFFF) {
    if (SongEngine.IsStyle)
      type += " SFF";
    else
      type += " SMF" + QString::number(SongEngine.SmfFormat);
  }
  StatusPanels[0]->setText(type);
  const int karIndex = Pages->indexOf(KarTab);
  Pages->setTabVisible(karIndex, !SongEngine.IsStyle);
  StatusPanels[1]->setText(Msg(954) +
                           (SongEngine.TrackCount != 0xFFFF ? QString::number(SongEngine.TrackCount) : QString()));
  StatusPanels[2]->setText(QStringLiteral("PPQN: ") +
                           (SongEngine.Division != 0xFFFF ? QString::number(SongEngine.Division) : QString()));
  StatusPanels[3]->setText(SongEngine.Report.empty() ? QString()
                                                     : QString::fromStdString(SongEngine.Report.back()));
}

void T_MainWindow::RefreshPage() {
  StatusPanels[3]->setText(SongEngine.Report.empty() ? QString()
                                                     : QString::fromStdString(SongEngine.Report.back()));
  if (Pages->currentWidget() == EvtTab) RebuildList();
  if (Pages->currentWidget() == KarTab && KaraokePage) KaraokePage->Refresh();
}

void T_MainWindow::WriteReportFile() {
  QString dir = ReportDir.isEmpty() ? QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation) : ReportDir;
  if (dir.isEmpty()) dir = QDir::homePath();
  QDir().mkpath(dir);
  const QString path = QDir(dir).filePath(QStringLiteral("raportSX.txt"));
  QFile file(path);
  if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Text)) return;
  QTextStream out(&file);
  for (const std::string& line : SongEngine.Report) out << QString::fromStdString(line) << '\n';
  file.close();
  OpenWithDesktop(path);
}

void T_MainWindow::ShowManual() {
  const QString name = LanguageBase == 1000 ? QStringLiteral("manual_pl.html") : QStringLiteral("manual_en.html");
  const QString path = QString::fromStdString(SongEngine.ProgramDir) + name;
  // Without a browser the key would do nothing visible: say where the manual is.
  if (!QFileInfo::exists(path) || !OpenWithDesktop(path))
    Box(Msg(msg::ManualNotOpened).replace(QStringLiteral("%s"), QDir::toNativeSeparators(path)), Msg(957));
}

void T_MainWindow::ShowAbout() {
  QMessageBox box(this);
  box.setObjectName("TAboutBox");
  box.setWindowTitle(Msg(750));
  box.setIconPixmap(windowIcon().pixmap(64, 64));
  box.setText(QStringLiteral("<b>Solfex GS</b><br>") + QStringLiteral(SOLFEX_VERSION));
  box.setInformativeText(QStringLiteral("Standard MIDI File editor for karaoke songs on Roland GS modules."));
  box.exec();
}

void T_MainWindow::ChooseColour(bool background) {
  uint32_t& target = background ? Settings.KolorTla : Settings.KolorCzcionki;
  const QColor c = QColorDialog::getColor(FromRgb(target), this, background ? Msg(915) : Msg(916));
  if (!c.isValid()) return;
  target = ToRgb(c);
  ApplyColours();
}

// --- closing ---------------------------------------------------------------------

void T_MainWindow::closeEvent(QCloseEvent* event) {
  if (SongEngine.IsValid) {
    if (IsPlaying()) StopAndWait();
    if (Session.IsModified()) {
      if (Box(Msg(956), Msg(403), QMessageBox::Yes | QMessageBox::No) == QMessageBox::Yes) {
        // Save instead of closing; the user closes again afterwards.
        event->ignore();
        Save();
        RefreshPage();
        return;
      }
    }
  }
  event->accept();
}

// --- drag and drop -----------------------------------------------------------------

void T_MainWindow::dragEnterEvent(QDragEnterEvent* event) {
  if (event->mimeData()->hasUrls()) event->acceptProposedAction();
}

void T_MainWindow::dropEvent(QDropEvent* event) {
  QStringList paths;
  for (const QUrl& url : event->mimeData()->urls())
    if (url.isLocalFile()) paths << url.toLocalFile();
  event->acceptProposedAction();
  OpenDropped(paths);
}

// --- event list ----------------------------------------------------------------------

void T_MainWindow::SizeColumns() {
  if (!EkranGrid) return;
  const int w = EkranGrid->viewport()->width();
  EkranGrid->setColumnWidth(0, 80);
  EkranGrid->setColumnWidth(1, 110);
  EkranGrid->setColumnWidth(2, 80);
  EkranGrid->setColumnWidth(3, std::max(40, (w - 270) * 39 / 100));
  EkranGrid->setColumnWidth(4, std::max(40, (w - 270) * 59 / 100));
}

void T_MainWindow::resizeEvent(QResizeEvent* event) {
  QMainWindow::resizeEvent(event);
  SizeColumns();
}

void T_MainWindow::RebuildList() {
  const int selected = SelectedEvent();
  EventModel->Rebuild();
  SizeColumns();
  if (selected >= 0) SelectEvent(selected);
}

void T_MainWindow::CheckAllChannels() {
  suppressFilter_ = true;
  for (QCheckBox* box : Ch) box->setChecked(true);
  suppressFilter_ = false;
  RebuildList();
}

void T_MainWindow::ReverseChannels() {
  suppressFilter_ = true;
  for (QCheckBox* box : Ch) box->setChecked(!box->isChecked());
  suppressFilter_ = false;
  RebuildList();
}

int T_MainWindow::SelectedEvent() const {
  const QModelIndex current = EkranGrid->currentIndex();
  if (!current.isValid()) return -1;
  return EventModel->EventAt(current.row());
}

void T_MainWindow::SelectEvent(int eventIndex) {
  const int row = EventModel->RowOf(eventIndex);
  if (row < 0) return;
  const QModelIndex idx = EventModel->index(row, 0);
  EkranGrid->setCurrentIndex(idx);
  EkranGrid->selectRow(row);
  EkranGrid->scrollTo(idx);
}

bool T_MainWindow::FindNext() {
  const int kind = TypCmb->currentIndex();
  if (kind < 0 || kind >= 19) return false;
  const SearchKind& k = kSearchKinds[kind];
  const QModelIndex current = EkranGrid->currentIndex();
  const int start = current.isValid() ? current.row() + 1 : 0;
  for (int row = start; row < EventModel->ListedCount(); ++row) {
    const int ev = EventModel->EventAt(row);
    const TEventTab& e = SongEngine.SongEvents[static_cast<size_t>(ev)];
    if (e.size() > 1 && e[1] >= k.from && e[1] <= k.to) {
      SelectEvent(ev);
      return true;
    }
  }
  return false;
}

void T_MainWindow::MoveSelected(int ticks) {
  if (!SongEngine.IsValid) return;
  const int ev = SelectedEvent();
  if (ev < 0) return;
  int moved = ev;
  Session.ChangeStructure([&](TGSmid& song) {
    moved = song.MoveEvent(ev, ticks);
    return true;
  });
  SelectEvent(moved);
}

// --- keyboard, audition, clicks ------------------------------------------------------

void T_MainWindow::Audition(int eventIndex) {
  if (!SendMidi || !SongEngine.ValidIndex(eventIndex)) return;
  const TEventTab& e = SongEngine.SongEvents[static_cast<size_t>(eventIndex)];
  if (e.size() < 3) return;
  const int32_t s = e[1];
  std::vector<uint8_t> bytes;
  if (cell::KindOf(s) == cell::Kind::NoteOn) {
    if (auditionOn_) return;  // the held key repeats
    auditionOn_ = true;
    bytes = {static_cast<uint8_t>(s), static_cast<uint8_t>(e[2]), static_cast<uint8_t>(e.size() > 3 ? e[3] : 0)};
  } else if (cell::IsChannelStatus(s) && cell::DataBytes(s) == 2) {
    bytes = {static_cast<uint8_t>(s), static_cast<uint8_t>(e[2]), static_cast<uint8_t>(e.size() > 3 ? e[3] : 0)};
  } else if (cell::IsChannelStatus(s)) {
    bytes = {static_cast<uint8_t>(s), static_cast<uint8_t>(e[2])};
  } else if (s == status::SysEx) {
    bytes.push_back(0xF0);
    for (size_t i = 3; i < e.size(); ++i) bytes.push_back(static_cast<uint8_t>(e[i]));
  } else {
    return;
  }
  SendMidi(bytes);
}

void T_MainWindow::StopAudition() {
  if (!auditionOn_) return;
  auditionOn_ = false;
  if (!SendMidi) return;
  for (int c = 0; c < 16; ++c) SendMidi({static_cast<uint8_t>(0xB0 + c), 123, 0});
}

bool T_MainWindow::event(QEvent* event) {
  // Whenever the window becomes active again (also after a dialog), the player
  // takes the mute-pause setting and reopens its output.
  if (event->type() == QEvent::WindowActivate && OnActivated) OnActivated();
  return QMainWindow::event(event);
}

bool T_MainWindow::eventFilter(QObject* watched, QEvent* event) {
  if (gridViewport_ && watched == gridViewport_ && event->type() == QEvent::Resize) SizeColumns();
  if (watched == EkranGrid && event->type() == QEvent::KeyPress) {
    auto* key = static_cast<QKeyEvent*>(event);
    const int ev = SelectedEvent();
    switch (key->key()) {
      case Qt::Key_Return:
      case Qt::Key_Enter:
        if (EditEvent && ev >= 0) {
          EditEvent(ev);
        }
        return true;
      case Qt::Key_Insert:
        if (InsertEvent && ev >= 0) {
          InsertEvent(ev);
        }
        return true;
      case Qt::Key_Delete:
        if (DeleteEvent && ev >= 0) {
          DeleteEvent(ev);
        }
        return true;
      case Qt::Key_Space:
        Audition(ev);
        return true;
      default: break;
    }
  }
  if (watched == EkranGrid && event->type() == QEvent::KeyRelease) {
    if (!static_cast<QKeyEvent*>(event)->isAutoRepeat()) StopAudition();
  }
  if (event->type() == QEvent::MouseButtonRelease &&
      (watched == statusBar() || std::find(StatusPanels.begin(), StatusPanels.end(), watched) != StatusPanels.end())) {
    WriteReportFile();
    return true;
  }
  if (watched == LogoImg && event->type() == QEvent::MouseButtonRelease) {
    auto* mouse = static_cast<QMouseEvent*>(event);
    // The right 30 % of the logo opens the instrument and playback setup.
    if (mouse->position().x() >= LogoImg->width() * 0.7 && SetPlayInsMnu->isEnabled()) SetPlayInsMnu->trigger();
    return true;
  }
  return QMainWindow::eventFilter(watched, event);
}
