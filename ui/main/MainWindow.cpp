#include "MainWindow.h"
#include "RecoveryWriter.h"
#include "text/TextEncoding.h"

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
#include "DialogConventions.h"
#include "EventListPage.h"
#include "KaraokePage.h"
#include "MessageIds.h"
#include "PlayerButtons.h"
#include "PlayerStrip.h"
#include "files/IniFile.h"
#include <fstream>
#include <iterator>

#include "gs/InstrumentDef.h"
#include "InstrumentImport.h"
#include "QtMessageSource.h"
#include "smf/SongOpen.h"
#include "ValidationSettings.h"

namespace {
std::string Local(const QString& path) { return QFile::encodeName(path).toStdString(); }
}  // namespace
TMainWindow::TMainWindow(const QStringList& filesToOpen, QWidget* parent) : QMainWindow(parent) {
  setObjectName("TMainWindow");
  // 1. Drops, defaults.
  setAcceptDrops(true);
  NewSongFlag = false;
  // 2. The engine (it reads its dictionary itself); default instrument definition.
  messages_ = std::make_unique<QtMessageSource>(SongEngine.ProgramDir + "translations");
  SongEngine.SetMessageSource(messages_.get());
  TPlayerButtons::Texts = [this](int n) { return Msg(n); };
  const QString defaultDef = QString::fromStdString(SongEngine.ProgramDir + "instrdef/SC-88pro.def");
  Settings.InstrumentDef = defaultDef;
  // 3. Settings.
  TSettings::LoadDefault(Settings);
  // An unusable definition is stored as an empty path; that must not lose the
  // default for good, so an empty path means the default again.
  if (Settings.InstrumentDef.isEmpty()) Settings.InstrumentDef = defaultDef;
  // 4. Language, engine messages, captions.
  if (Settings.LanguageId == 1000 || Settings.LanguageId == 2000 || Settings.LanguageId == 4000 || Settings.LanguageId == 5000)
    LanguageBase = Settings.LanguageId;
  else
    LanguageBase = TSettings::LanguageFromSystem();
  Settings.LanguageId = ChosenLanguage ? ChosenLanguage : LanguageBase;
  SongEngine.Options = Settings.Validation;
  SongEngine.LoadMessages(LanguageBase);
  // The interface's language tips the telling of a song's text encoding.
  SetInterfaceLanguage(LanguageBase == language::Polish    ? "pl"
                       : LanguageBase == language::German ? "de"
                       : LanguageBase == language::Dutch  ? "nl"
                                                          : "en");
  // Qt's own buttons and dialogs speak the same language (when Qt has it).
  QtMessageSource::InstallQtTranslation(LanguageBase);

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
  ConnectHarmony();
  ConnectMultiEdit();
  ConnectNoteDetails();
  ConnectChannelWindows();
  ConnectRevoiceSetup();
  ConnectKaraokeCheck();
  ConnectModuleCheck();
  ConnectFolderBatch();
  ConnectTimedLyrics();
  ConnectSingerView();
  ConnectVideoExport();
  ConnectTextEncoding();
  // Every change of the song, from any window, redraws the title, the status
  // bar and the page shown.
  NameMenuChanges();
  ShareHistoryKeys();
  ConnectRecovery();
  Session.Subscribe([this] {
    // Any change since the song was opened or saved is unsaved (comparing
    // with the file would encode the whole song at every change).
    unsaved_ = true;
    KeepForRecoverySoon();
    RefreshHistoryItems();
    RefreshTitleAndStatus();
    RefreshPage();
    emit SongChanged();
  });
  // 10. Start page.
  Pages->setCurrentWidget(Settings.EventList == 0 ? EvtTab : KarTab);
  // 11. Command line song.
  if (!filesToOpen.isEmpty()) {
    // A recovery offer for it waits until the window is up.
    deferRecoveryOffer_ = true;
    OpenFile(filesToOpen.first());
    deferRecoveryOffer_ = false;
  } else {
    RefreshTitleAndStatus();
    RefreshPage();
  }
}

TMainWindow::~TMainWindow() {
  TPlayerButtons::Texts = nullptr;
  SaveSettings();
  // Ending without a crash leaves nothing to recover.
  if (recovery_) recovery_->Discard();
  // Views go before the engine they read; they must not call back while dying.
  for (QLabel* l : StatusPanels) l->removeEventFilter(this);
  statusBar()->removeEventFilter(this);
  LogoImg->removeEventFilter(this);
  delete Pages;
  Pages = nullptr;
}

QString TMainWindow::Msg(int n) const {
  std::string text;
  if (messages_ && messages_->Lookup(LanguageBase, n, text)) return QString::fromStdString(text);
  return QStringLiteral("#%1").arg(n);
}

TDlgEnv TMainWindow::DialogEnv() {
  TDlgEnv env;
  env.Session = &Session;
  env.Msg = [this](int n) { return Msg(n); };
  env.Send = [this](const std::vector<uint8_t>& bytes) {
    if (SendMidi) SendMidi(bytes);
  };
  env.IsPlaying = [this] { return IsPlaying && IsPlaying(); };
  env.StopAndWait = [this] {
    if (StopAndWait) StopAndWait();
  };
  return env;
}

TWindowPlayerEnv TMainWindow::WindowPlayerEnv() {
  TWindowPlayerEnv player;
  player.Player = &Session.Player();
  player.AskMain = [this](int code, const TRelayReply& reply) {
    if (PlayerStrip) PlayerStrip->Relay(code, reply);
  };
  return player;
}

void TMainWindow::OnSongChanged(QObject* receiver, std::function<void()> run) {
  connect(this, &TMainWindow::SongChanged, receiver, std::move(run));
}

QMessageBox::StandardButton TMainWindow::Box(const QString& text, const QString& caption,
                                              QMessageBox::StandardButtons buttons) {
  if (MessageBoxHook) return MessageBoxHook(text, caption, buttons);
  const bool question = buttons & (QMessageBox::Yes | QMessageBox::No);
  QMessageBox box(question ? QMessageBox::Question : QMessageBox::Information, caption, text, buttons, this);
  return static_cast<QMessageBox::StandardButton>(box.exec());
}

// --- building the window -------------------------------------------------------

void TMainWindow::BuildEventPage() {
  Pages = new QTabWidget(this);
  Pages->setObjectName("Pages");
  setCentralWidget(Pages);
  EventPage = new TEventListPage(*this, Pages);
  EvtTab = EventPage;
  KarTab = new QWidget(Pages);
  KarTab->setObjectName("KarTab");
  Pages->addTab(EvtTab, QString());
  Pages->addTab(KarTab, QString());
  connect(Pages, &QTabWidget::currentChanged, this, [this] { RefreshPage(); });

}

void TMainWindow::BuildStatusBar() {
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

void TMainWindow::OpenDataFiles() {
  const std::string dir = SongEngine.ProgramDir;
  InstrumentDef = std::make_unique<InstrumentDefFile>();
  // A .ins or .midnam file ("FILE#INSTRUMENT") is read into the program's own
  // definition, its drum kits' key names added to the drum key names.
  std::string importedKeys;
  const auto [defFile, instrumentName] = instruments::SplitSetting(Local(Settings.InstrumentDef));
  if (instruments::IsImportable(defFile)) {
    instruments::TImport import;
    if (instruments::ReadFile(defFile, import)) {
      const instruments::TInstrument* chosen = &import.Instruments.front();
      for (const instruments::TInstrument& i : import.Instruments)
        if (i.Name == instrumentName) chosen = &i;
      InstrumentDef->OpenText(instruments::DefinitionText(*chosen, "@"));
      importedKeys = instruments::DrumKeyText(*chosen, "@");
    }
  } else {
    InstrumentDef->Open(defFile);
  }
  if (InstrumentDef->IsValid()) {
    DrawLogo(QFileInfo(QString::fromStdString(defFile)).completeBaseName());
  } else {
    Settings.InstrumentDef.clear();
    SongEngine.Report.push_back(Msg(951).toStdString());
  }
  SysExDef = std::make_unique<TIniFile>(dir + InstrumentDef->SysExDefName());
  if (!SysExDef->ReadBool("MAIN", "TEST", false)) SongEngine.Report.push_back(Msg(950).toStdString());
  DrumKeys = std::make_unique<DrumKeyFile>();
  DrumKeys->Open(dir + "drumkey.ini");
  if (!importedKeys.empty()) {
    std::ifstream in(dir + "drumkey.ini", std::ios::binary);
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    DrumKeys->OpenText(text + "\n" + importedKeys);
  }
  EventPage->EventModel->Texts().Instruments = InstrumentDef.get();
  EventPage->EventModel->Texts().SysExDef = SysExDef.get();
}

void TMainWindow::ApplyColours() { EventPage->ApplyColours(Settings.BackgroundColour, Settings.FontColour); }

// --- settings --------------------------------------------------------------------

void TMainWindow::ShowAsSaved() {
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
  if (Settings.StartState == TSettings::WindowState::Maximized)
    showMaximized();
  else if (Settings.StartState == TSettings::WindowState::Minimized)
    showMinimized();
  else
    show();
}

void TMainWindow::StoreBounds() {
  const Qt::WindowStates st = windowState();
  if (st & Qt::WindowMaximized)
    Settings.StartState = TSettings::WindowState::Maximized;
  else if (st & Qt::WindowMinimized)
    Settings.StartState = TSettings::WindowState::Minimized;
  else
    Settings.StartState = TSettings::WindowState::Normal;
  if (!(st & (Qt::WindowMaximized | Qt::WindowMinimized | Qt::WindowFullScreen))) {
    Settings.Left = pos().x();
    Settings.Top = pos().y();
    Settings.Width = width();
    Settings.Height = height();
  }
}

void TMainWindow::SaveSettings() {
  StoreBounds();
  Settings.EventList = Pages ? Pages->currentIndex() : 0;
  Settings.LanguageId = ChosenLanguage ? ChosenLanguage : LanguageBase;
  TSettings::SaveDefault(Settings);
  TSettings::TellLyrabox(QCoreApplication::applicationFilePath());
}

void TMainWindow::RefreshTitleAndStatus() {
  // "[*]" is where Qt shows the mark of unsaved changes: before the song's name.
  setWindowTitle(SongEngine.FileName.empty()
                     ? QStringLiteral("Solfex GS[*]")
                     : QStringLiteral("Solfex GS : [*]") + QString::fromStdString(SongEngine.FileName));
  setWindowModified(SongEngine.IsValid && unsaved_);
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
  if (EncodingPanel) EncodingPanel->setText(SongEngine.IsValid ? EncodingStatusText() : QString());
  if (ConvertUtf8Mnu) ConvertUtf8Mnu->setEnabled(SongEngine.IsValid && SongEngine.TextEncoding != TTextEncoding::Utf8);
  if (ConvertToMnu) ConvertToMnu->setEnabled(SongEngine.IsValid);
  // The fixed panels keep their widths unless a language's text needs more
  // ("Anzahl der Spuren: 1" in German): then they widen, never cut it.
  const int widths[3] = {110, 126, 104};
  for (size_t i = 0; i < 3; ++i) {
    QLabel* l = StatusPanels[i];
    const QMargins m = l->contentsMargins();
    const int need = l->fontMetrics().horizontalAdvance(l->text()) + m.left() + m.right() + 2 * l->frameWidth() +
                     2 * l->margin() + 6;
    l->setFixedWidth(std::max(widths[i], need));
  }
}

void TMainWindow::RefreshPage() {
  StatusPanels[3]->setText(SongEngine.Report.empty() ? QString()
                                                     : QString::fromStdString(SongEngine.Report.back()));
  if (Pages->currentWidget() == EvtTab) EventPage->RebuildList();
  if (Pages->currentWidget() == KarTab && KaraokePage) KaraokePage->Refresh();
}

// --- keyboard, audition, clicks ------------------------------------------------------

bool TMainWindow::event(QEvent* event) {
  // Whenever the window becomes active again (also after a dialog), the player
  // takes the mute-pause setting and reopens its output.
  if (event->type() == QEvent::WindowActivate && OnActivated) OnActivated();
  return QMainWindow::event(event);
}

bool TMainWindow::eventFilter(QObject* watched, QEvent* event) {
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
