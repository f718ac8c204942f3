// The main window: owns the song session, the settings, the three data files
// and the two pages (event list, karaoke editor); every other window is
// reached from its menus and tool buttons.
//   MainWindow.cpp      start-up, data files, status bar, settings, refresh
//   MainMenus.cpp       menus, tool bar, logo, captions, language, help
//   FileCommands.cpp    open, save, close, drops, the report file
//   EventListPage.*     the event list page (TEventListPage)
//   EventListEditing.*  the event editors behind the list
//   KaraokeCommands.cpp the karaoke page (ui/karaoke/) in its tab
//   MultiEditCommands.cpp  the multi-editor (ui/multieditor/) and what it opens
//   ValidationCommands.cpp  "Validation SMF" and the note clean-ups
//   HistoryCommands.cpp     Edit > Undo and Redo
#pragma once

#include <QDesktopServices>
#include <QDialog>
#include <QMainWindow>
#include <QUrl>
#include <QMessageBox>
#include <QStringList>
#include <functional>
#include <memory>
#include <vector>

class QProgressBar;

#include "SongEngine.h"
#include "MainWindowLink.h"
#include "MidiIn.h"

class QAction;
class QCheckBox;
class QComboBox;
class QLabel;
class QMenu;
class QTabWidget;
class QTableView;
class QToolButton;
class QtMessageSource;
class InstrumentDefFile;
class DrumKeyFile;
class TIniFile;
class TEventListModel;
class TEventListEditing;

struct TWindowPlayerEnv;
class TMainWindow : public QMainWindow, public TMainWindowLink {
  Q_OBJECT
 public:
  // filesToOpen: the command line's song (at most the first is opened).
  explicit TMainWindow(const QStringList& filesToOpen = {}, QWidget* parent = nullptr);
  ~TMainWindow() override;

  // Shows the window with the saved bounds and state.
  void ShowAsSaved();

  // --- state other windows use (more in TMainWindowLink) ------------------------
  bool NewSongFlag = false;
  std::unique_ptr<InstrumentDefFile> InstrumentDef;
  std::unique_ptr<TIniFile> SysExDef;
  std::unique_ptr<DrumKeyFile> DrumKeys;
  QStringList MainMessages;  // 403, 950-985, 574, 585-589

  // Message n of the user interface in the current language.
  QString Msg(int n) const override;
  // What a dialog needs of this window: the session, texts, preview output
  // and the player (through the hooks at call time: the player fills them in later).
  TDlgEnv DialogEnv() override;
  // What a window's player buttons need: the player, and the strip's answers
  // to the codes they send (jump back, the bar being played).
  TWindowPlayerEnv WindowPlayerEnv();
  QMainWindow& Window() override { return *this; }
  QAction* PlaybackSetupItem() const override { return SetPlayInsMnu; }
  void OnSongChanged(QObject* receiver, std::function<void()> run) override;

  // --- hooks filled by the player and later windows ----------------------------
  // Event list editing: insert, delete the event of a row (EditEvent edits it).
  std::function<void(int eventIndex)> InsertEvent, DeleteEvent;
  // The editors behind those hooks and the song tempo (EventListEditing.cpp).
  TEventListEditing* EventEditing = nullptr;
  // The multi-editor, opened from MultiEditMnu (MultiEditDlg.cpp).
  class TMultiEditDlg* MultiEditDlg = nullptr;
  // Velocity and key editor, octave change, voice selection, controller
  // details (NoteDetailWindows.cpp).
  class TNoteDetailWindows* NoteDetails = nullptr;
  std::function<void()> OffsetEvents;
  // The vocal harmony creator (HarmonyCommands.cpp).
  class TVocalHarmonyDlg* VocalHarmonyDlg = nullptr;
  // The mixing console and its voice editor, the channels manager and its
  // splitter (ChannelWindowCommands.cpp).
  class TMixingConsoleDlg* MixingConsoleDlg = nullptr;
  class TVoiceEditDlg* EditVoiceDlg = nullptr;
  class TChannelsManagerDlg* ChannelsManagerDlg = nullptr;
  class TNoteSplitterDlg* SeparatorDlg = nullptr;
  // The karaoke checker, Tools > Check karaoke (F9) (ui/karaoke/KaraokeCheckCommands.cpp).
  class TKaraokeCheckDlg* KaraokeCheckDlg = nullptr;
  QAction* CheckKaraokeMnu = nullptr;
  void OpenKaraokeCheck();
  // Tools > Check for module (ModuleCheckCommands.cpp).
  class TModuleCheckDlg* ModuleCheckDlg = nullptr;
  QAction* CheckModuleMnu = nullptr;
  void OpenModuleCheck();
  // Tools > Validation SMF of a folder, Super Revoice of a folder
  // (FolderBatchCommands.cpp): the results go below `to`, each song in its
  // own place, with a progress bar and Cancel.  False when stopped or refused.
  QAction* ValidateFolderMnu = nullptr;
  QAction* RevoiceFolderMnu = nullptr;
  unsigned FolderBatchJobs = 0;  // songs at once; 0: one per core
  void AskFolderBatch(bool revoice);
  bool RunFolderBatch(bool revoice, const QString& from, const QString& to);
  // The singer's view, Tools > Singer's view (F11), and "test from here" of
  // the karaoke page (SingerViewCommands.cpp).
  class TSingerView* SingerView = nullptr;
  QAction* SingerViewMnu = nullptr;
  void OpenSingerView();
  void TestFromHere();
  // Runs the console (7) or the channels manager (5), then whichever of the
  // two the closing window asked for, until neither is.
  void OpenChannelWindows(int key);
  // Message boxes go through here so that tests can answer them.
  std::function<QMessageBox::StandardButton(const QString& text, const QString& caption,
                                            QMessageBox::StandardButtons buttons)>
      MessageBoxHook;
  // Opens a file with the desktop's default application (report, manual);
  // false when no application could be started.
  std::function<bool(const QString& path)> OpenWithDesktop = [](const QString& path) {
    return QDesktopServices::openUrl(QUrl::fromLocalFile(path));
  };
  // The recovery file of the song with unsaved changes (RecoveryCommands.cpp):
  // written within RecoveryDelayMs of a change, in a folder beside the settings.
  class TRecoveryWriter& Recovery() { return *recovery_; }
  static constexpr int RecoveryDelayMs = 1000;
  // Folder of "raportSX.txt"; empty: the user's documents folder.
  QString ReportDir;
  // Save target; empty = cancelled.  Default: the save dialog.
  std::function<QString()> AskSaveTarget;

  QMessageBox::StandardButton Box(const QString& text, const QString& caption,
                                  QMessageBox::StandardButtons buttons = QMessageBox::Ok) override;

  // --- commands ----------------------------------------------------------------
 signals:
  // The song changed (through the session): windows that show it re-read it.
  void SongChanged();

 public:
  // Opens a song as the menu does (playing check, save question, load, refresh).
  bool OpenFile(const QString& path);
  // Opens the files of a drop: one file opens, more give message 955.
  void OpenDropped(const QStringList& paths);
  // Save with the save dialog; false when cancelled or failed.
  bool Save();
  // File > Save as (Ctrl+Shift+S): always asks for a new name; the title follows.
  bool SaveAs();
  bool SaveTo(const QString& path);
  // The folder the file dialogs of each kind last used (kept in the settings).
  enum class TFolderKind { Songs, Lyrics, Videos };
  QString Folder(TFolderKind kind) const;
  void RememberFolder(TFolderKind kind, const QString& fileOrFolder);
  // Title, status bar and active page after every command and dialog.
  void RefreshTitleAndStatus();
  void RefreshPage();
  void WriteReportFile();
  // Playback > Play / pause and Stop.
  QAction *PlaybackMnu = nullptr, *PlayPauseMnu = nullptr, *StopPlayMnu = nullptr;
  void PlayPause() override;
  void StopPlaying() override;
  // Settings > Language: stores the choice for the next start and says so.
  void ChooseLanguage(int base);
  // The language the next start uses (LanguageBase until one is chosen).
  int ChosenLanguage = 0;
  // A language's name in itself ("Deutsch"), as the menu shows it.
  static QString LanguageName(int base);
  // "Validation SMF" (F2) and the two note clean-ups of the tools menu.
  void WalidatorMnuClick();
  void KorektaGTMnuClick();
  void UsunDubleMnuClick();
  // Super Revoice (F4), after "Validation SMF" unless the settings say otherwise.
  void SuperRevMnuClick();
  QProgressBar* XgStdProgress = nullptr;
  class TValidationSettingsDlg* ValidationSettingsDlg = nullptr;  // the settings of "Validation SMF"
  class TRevoiceSetupDlg* SetRevoiceDlg = nullptr;  // the Super Revoice map and options

  // --- controls, each with its name as objectName ---------------------------
  QTabWidget* Pages = nullptr;
  QWidget* EvtTab = nullptr;
  QWidget* KarTab = nullptr;
  class TEventListPage* EventPage = nullptr;  // EvtTab itself
  std::array<QLabel*, 4> StatusPanels{};
  QLabel* EncodingPanel = nullptr;  // the song's text encoding and where it came from
  QAction *TextEncodingMnu = nullptr, *ConvertUtf8Mnu = nullptr, *ConvertToMnu = nullptr;
  // Tests look into the text encoding dialogs (choose, convert) before they run.
  std::function<void(QDialog&)> EncodingDialogHook;
  void ChooseTextEncoding();
  // Tools > Convert the words to...: the encodings, each that cannot hold
  // the words with the first character that does not fit.
  bool ConvertWordsToChosen();
  QString EncodingStatusText() const;
  QLabel* LogoImg = nullptr;

  QAction *PlikMnu = nullptr, *OtworzMnu = nullptr, *ZapiszMnu = nullptr, *SaveAsMnu = nullptr, *SaveTxtMnu = nullptr,
          *ZamknijMnu = nullptr;
  QAction *EdycjaMnu = nullptr, *MgrSciezekMnu = nullptr, *EventKaraMnu = nullptr, *MikserMnu = nullptr,
          *MultiEditMnu = nullptr, *GlobalTempoMnu = nullptr;
  // Song > Key and tempo.
  QAction *SongMnu = nullptr, *KeyTempoMnu = nullptr;
  class TKeyAndTempoDlg* KeyAndTempoDlg = nullptr;
  QAction *NarzedziaMnu = nullptr, *WalidatorMnu = nullptr, *UsunZnakiMnu = nullptr, *FormatLyricMnu = nullptr,
          *SuperRevMnu = nullptr, *TextToLyricMnu = nullptr, *KorektaGTMnu = nullptr, *UsunDubleMnu = nullptr,
          *VocalMgrMnu = nullptr;
  QAction *UstawieniaMnu = nullptr, *SetWalidatorMnu = nullptr, *SetPlayInsMnu = nullptr,
          *SetSuperRevMnu = nullptr, *KolorTlaMnu = nullptr, *KolorFontMnu = nullptr;
  QAction* LanguageMnu = nullptr;  // Settings > Language
  QAction *PomocMnu = nullptr, *OprogramieMnu = nullptr, *InstrukcjaMnu = nullptr, *DeutschMnu = nullptr,
          *EnglishMnu = nullptr, *NederlaMnu = nullptr, *PolskiMnu = nullptr;
  QToolButton *OtworzBtn = nullptr, *ZapiszBtn = nullptr, *MgrSciezekBtn = nullptr, *MikserBtn = nullptr,
              *MultiEditBtn = nullptr, *OptiBtn = nullptr, *SuperRevBtn = nullptr;
  // Edit > Undo and Redo: the song session's history.
  QAction *HistoryUndoMnu = nullptr, *HistoryRedoMnu = nullptr;
  // File > Export lyrics (LRC); tests answer the file prompt.
  QAction* EksportLrcMnu = nullptr;
  std::function<QString()> AskLrcTarget;
  bool ExportLyricsLrc();
  // Timed lyrics (TimedLyricsCommands.cpp): File > Import lyrics and Export
  // lyrics, Tools > Karaoke convention, the karaoke page's Shift timing.
  // Tests answer the dialogs through the hooks.
  QAction *ImportLyricsMnu = nullptr, *ExportLyricsMnu = nullptr, *KaraokeConventionMnu = nullptr,
          *SoftKaraokeMnu = nullptr, *Rp017Mnu = nullptr;
  std::function<bool(class TImportLyricsDlg&)> RunImportLyricsDlg;
  std::function<bool(class TShiftTimingDlg&)> RunShiftTimingDlg;
  std::function<QString()> AskLyricsTarget;
  bool ImportLyrics();
  bool ExportLyrics();
  bool SetKaraokeConvention(bool soft);
  bool ShiftTiming();
  // File > Export video: its window, made when first asked for (VideoCommands.cpp).
  QAction* EksportVideoMnu = nullptr;
  class TVideoExportDlg* VideoExportWnd = nullptr;
  void ExportVideo();
  // A menu caption as the name of the change it makes.
  static QString ChangeName(const QString& caption);

  void ApplyColours();

 protected:
  bool event(QEvent* event) override;
  void closeEvent(QCloseEvent* event) override;
  void dragEnterEvent(QDragEnterEvent* event) override;
  void dropEvent(QDropEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void BuildMenus();
  void BuildToolBar();
  void BuildEventPage();
  void BuildStatusBar();
  void SetCaptions();
  // Edit > Undo and Redo (HistoryCommands.cpp).
  void BuildHistoryItems(QMenu* edycja);
  void NameMenuChanges();
  // Edit > Undo and Redo keys inside the editing windows too.
  void ShareHistoryKeys();
  void RefreshHistoryItems();
  void OpenDataFiles();
  void DrawLogo(const QString& definitionName);
  void StoreBounds();
  void SaveSettings();
  void ConnectValidation();  // ValidationCommands.cpp
  void ConnectKaraoke();     // KaraokeCommands.cpp
  void ConnectTextEncoding();  // TextEncodingCommands.cpp
  void ConnectEventEditing();  // EventListEditing.cpp
  void ConnectHarmony();       // HarmonyCommands.cpp
  void ConnectMultiEdit();     // MultiEditCommands.cpp
  void ConnectVideoExport();   // VideoCommands.cpp
  // The MIDI input chosen in the playback setup, opened at its first use
  // (null: none chosen, or it cannot be opened).  MultiEditCommands.cpp.
  MidiIn* KeyboardInput();
  void ConnectNoteDetails();   // NoteDetailWindows.cpp
  void ConnectChannelWindows();  // ChannelWindowCommands.cpp
  void ConnectRevoiceSetup();
  void ConnectTimedLyrics();  // TimedLyricsCommands.cpp
  void ConnectSingerView();    // SingerViewCommands.cpp
  void ConnectModuleCheck();   // ModuleCheckCommands.cpp
  void ConnectFolderBatch();   // FolderBatchCommands.cpp
  void ConnectKaraokeCheck();  // ui/karaoke/KaraokeCheckCommands.cpp  // ValidationCommands.cpp, after the voice selection exists
  void OpenFromMenu();
  void ChooseColour(bool background);
  void ShowManual();
  void ShowAbout();

  std::unique_ptr<QtMessageSource> messages_;
  std::unique_ptr<MidiIn> keyboardIn_;
  bool unsaved_ = false;  // changed since opened or saved: the title's "*"
  QString saveDir_;
  QString lastSavePath_;
  // The opened file when some of its tracks could not be read whole: saving
  // over it asks first, as the file holds more than the song.
  QString partlyReadFile_;

  // Crash recovery (RecoveryCommands.cpp).
  void ConnectRecovery();
  void KeepForRecoverySoon();
  // After an open or a save: the file the song now stands for.
  void RecoveryFollowsFile(const QString& path);
  // Offers back what a program that ended unexpectedly kept of this song.
  void OfferRecovery(const QString& path);
  std::unique_ptr<class TRecoveryWriter> recovery_;
  class QTimer* recoveryTimer_ = nullptr;
  bool offeringRecovery_ = false;
  bool deferRecoveryOffer_ = false;  // the command line's song: asked once the window shows
};
