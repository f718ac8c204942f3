// The karaoke page of the main window: the paged lyric view, the timeline of
// one channel's notes, key signatures, lyrics and the working range, the
// range tools with their undo, real-time recording, quick insert and the
// lyric text tools of the memo.
#pragma once

#include <QWidget>
#include <functional>
#include <string>
#include <vector>

#include "KaraokeViews.h"
#include "text/Lyrics.h"

class TMidiSong;
class TSongEngine;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QScrollBar;
class QTimer;
class QToolButton;
class TMainWindowLink;
class TKaraokePage;
class TValuePromptDlg;

class TKaraokePage : public QWidget {
  Q_OBJECT
 public:
  TKaraokePage(TMainWindowLink& window, QWidget* parent);

  // --- state -------------------------------------------------------------------
  std::vector<lyrics::TLyricLine> LyricLines;
  int CurrentLyric = -1;
  int Zoom = 6;  // ticks per pixel

  // --- controls, each with its name as objectName ---------------------------------
  TLyricBox* LyricBox = nullptr;
  TLyricTimeline* LyricTimeline = nullptr;
  QScrollBar* SongPos = nullptr;
  QComboBox* ChanelCmb = nullptr;
  QLineEdit *OdTaktMsk = nullptr, *DoTaktMsk = nullptr;
  QLabel *OdLbl = nullptr, *DoLbl = nullptr, *TextTulLbl = nullptr;
  QToolButton *CopyBtn = nullptr, *ShiftBtn = nullptr, *UsunBtn = nullptr, *CofnijBtn = nullptr;
  QToolButton *LupaUpBtn = nullptr, *LupaDnBtn = nullptr;
  QToolButton* ShiftTimingBtn = nullptr;   // shifts the timing from the selected syllable (the main window connects it)
  QToolButton* CheckKaraokeBtn = nullptr;  // opens the karaoke checker (the main window connects it)
  // "Test from here" (Ctrl+T) and its lead time in seconds; the main window
  // connects the button and the key.
  QToolButton* TestFromBtn = nullptr;
  class QDoubleSpinBox* TestLeadEdit = nullptr;
  class QShortcut* TestFromKey = nullptr;
  class TRecordingPanel* Recording = nullptr;  // RecTabGrp and QuiTabGrp with their tabs
  QGroupBox *InsertGrp = nullptr, *SylabyGrp = nullptr;
  QPlainTextEdit* InsertMemo = nullptr;
  QComboBox* LangCmb = nullptr;
  QToolButton *OpenBtn = nullptr, *PodzielBtn = nullptr, *WstawTxtBtn = nullptr, *NaNutyBtn = nullptr;

  // --- prompts; tests answer them.  False = cancelled -------------------------
  std::function<bool(QString& barText)> AskTargetBar;
  std::function<bool(int& ticks)> AskShift;
  std::function<bool(int& mode)> AskFormatMode;  // 0 CR, 1 lower, 2 upper
  std::function<QString()> AskOpenText, AskSaveText;
  // Current bar and beat of the player ("001-01"); the clock in ms.
  std::function<QString()> PlayerBarBeat;
  std::function<double()> Clock;

  // --- commands ----------------------------------------------------------------
  // A change of the song's lyrics or events through the song session (the
  // player stops first); false when nothing changed.
  bool Change(const std::function<bool(TSongEngine&)>& edit);
  void Refresh();
  // A song was opened: the view, the highlight, the timeline and the
  // recording start over from the song's start.
  void SongOpened();
  void RecomputeView();
  void SetZoom(int zoom, int maxZoom);
  // The timeline's zoom (ticks a pixel) a song opens with.
  static int FirstZoom(const TMidiSong& song, const std::vector<lyrics::TLyricLine>& lines);
  void SelectAllRange();  // Ctrl+A
  // Makes a syllable (a record of LyricLines) the current one and scrolls the timeline to it.
  void SelectLyric(int record);
  void CopyClick();
  void ShiftClick();
  void DeleteClick();
  void UndoClick();
  // Insert text: the memo's syllables spread over the working range, with
  // the undo snapshot unless the caller took it.
  bool InsertText(bool takeUndo = true);
  // The memo's syllables one per note onset of the timeline's channel within
  // the working range; leftovers on either side are told.
  bool PlaceOnNotes();
  void DivideClick();
  void OpenTextClick();
  void SaveTextClick();
  void TextToLyricClick();
  void RemoveDiacriticsClick();
  void FormatLyricClick();
  // The player's notifications that the page follows (the recording
  // panel's among them).
  void OnPlayerNote(int code, int param);

  // Where "test from here" starts playing: the lead time before the selected
  // syllable (the first one when none is), never before the song's start.
  int64_t TestFromTick() const;

  // Working range in ticks.
  int64_t FromTick() const;
  int64_t ToTick() const;
  int FirstVisibleTick() const;
  int ShownChannel() const;
  // The memo lines as text of that encoding; false (after telling the user)
  // when a character has no place in it.
  bool MemoLines(std::vector<std::string>& lines, TTextEncoding encoding);
  // A text of the song as the screen shows it.
  QString ToScreen(const std::string& songText) const;

  TMainWindowLink& Window() { return window_; }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void BuildControls();
  void SetCaptions();
  // The one-value prompt in a mode (1 target bar, 2 shift, 3 lyric format).
  TValuePromptDlg& Prompt(int mode);
  void PollPlayer();
  void RangeFieldLeft(bool fromField);

  TMainWindowLink& window_;
  QTimer* poll_ = nullptr;
  TValuePromptDlg* prompt_ = nullptr;
  bool wasPlaying_ = false;
  int lastBar_ = 1;
};
