// The channels manager: the song as sixteen channel columns that the user
// moves, copies, exchanges (through the pocket), deletes (on the bin) and
// merges by drag and drop; transposition of chosen channels; each channel's
// voice, key range and black keys; the per-channel tools (octave change,
// splitter, multi-editor) and playback with mute and solo per channel.
#pragma once

#include <QDialog>
#include <QMessageBox>
#include <array>
#include <functional>

#include "channels/ChannelManager.h"
#include "DialogConventions.h"
#include "PlayerButtons.h"

class QAction;
class QCheckBox;
class QDrag;
class QGroupBox;
class QLabel;
class QMenu;
class QMimeData;
class QPushButton;
class QTimer;
class QToolButton;

class TChannelsManagerDlg : public QDialog {
  Q_OBJECT
 public:
  TChannelsManagerDlg(const TDlgEnv& env, const TWindowPlayerEnv& player, QWidget* parent = nullptr);

  // 0: nothing more; 7: the user asked for the mixing console (F7).
  int Next() const { return next_; }
  int exec() override;

  // Other windows this one opens; each returns once that window has closed.
  std::function<void(int channel, const TChannelSummary& summary)> OpenSplitter;
  std::function<void(int channel)> OpenMultiEditor;  // -1: the channel it shows
  std::function<bool(int channel, int keyRange)> OpenOctave;
  std::function<void()> JumpBack;
  std::function<QMessageBox::StandardButton(const QString& text, const QString& caption,
                                            QMessageBox::StandardButtons buttons)>
      MessageBox;
  // Runs a started drag to its drop; QDrag::exec unless a test replaces it.
  std::function<void(QDrag*)> RunDrag;

  // The drag's payload: the channel of the column.
  static const char* MimeType() { return "application/x-solfex-channel"; }

  // --- state ------------------------------------------------------------------------
  const TChannelSummaries& Summaries() const { return summaries_; }
  const TPendingShift& Pending() const { return pending_; }
  int Step() const { return step_; }
  bool CopyMode() const { return copyMode_; }
  int PocketChannel() const;
  MergeOptions Options() const;

  void Refresh();
  // The song changed (through the session): a shown window re-reads it.
  void SongChanged();
  // A notification of the player or an answer of the main window.
  void OnPlayerNote(int code, int param);

  // --- controls, each with its name as objectName -------------------------------------
  std::array<QGroupBox*, 16> Ch{};
  std::array<QLabel*, 16> ChI{}, Mimg{}, NL{}, LmaxCh{}, LminCh{}, Blbl{}, OnI{}, OfI{}, So{}, DokImg{};
  std::array<QCheckBox*, 16> Chck{};
  std::array<QToolButton*, 16> OctvBtn{};
  QLabel *KoszImg = nullptr, *PocketImg = nullptr, *HiNoteLbl = nullptr, *LoNoteLbl = nullptr,
         *SemiTonLbl = nullptr, *BlackKeysLbl = nullptr;
  QPushButton *CofnijBtn = nullptr, *ZamknijBtn = nullptr, *WykonajBtn = nullptr, *ResetBtn = nullptr,
              *AllBtn = nullptr, *RevBtn = nullptr;
  QToolButton *TransUp = nullptr, *TransDn = nullptr;
  QGroupBox* TransGrp = nullptr;
  TPlayerButtons* Player = nullptr;
  QMenu* MergeOptionMnu = nullptr;
  QAction *CaptionMnu = nullptr, *NoteChck = nullptr, *PBWChck = nullptr, *CC1Chck = nullptr,
          *BreathChck = nullptr, *CCaChck = nullptr, *CAFChck = nullptr, *PAFChck = nullptr, *MPChck = nullptr;
  QTimer* Timer = nullptr;

  // Transposition panel commands, as their buttons run them.
  void StepBy(int by);
  void ResetTransposition();
  void Transpose();
  void UndoLast();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;

 private:
  void Build();
  void StartDrag(int channel, bool copy);
  bool AcceptsDrop(QObject* target, const QMimeData* mime) const;
  void Drop(QObject* target, int source);
  // Runs a change of the song; every change takes the undo snapshot, so that
  // Undo gives back the song as it was before the window's last change.
  void Change(const std::function<bool(TSongEngine&)>& edit);
  void StopPlayerFirst();
  void SetPocket(int channel);
  void ShowCheckCaptions();
  void ShowBlackKeys();
  void SetAudible(int mask);
  void ShowPlaying(bool playing);
  QMessageBox::StandardButton Ask(const QString& text, const QString& caption, QMessageBox::StandardButtons b);

  TDlgEnv env_;
  TChannelSummaries summaries_{};
  TPendingShift pending_{};
  int step_ = 0;
  int pocket_ = -1;
  bool copyMode_ = false;
  int next_ = 0;
  int pressed_ = -1;  // column under a left button press, until a drag starts
  QPoint pressAt_;
  Qt::KeyboardModifiers pressMods_;
  std::array<int, 16> lightCount_{};
};
