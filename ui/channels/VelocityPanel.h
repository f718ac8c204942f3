// The velocity and key panel: for one channel, as a whole or key by key, a
// new velocity range (stretched or shifted by the engine) and a key shift or
// transposition, with the velocity layers of the sound beside the range.
// The velocity editor shows it alone; the voice editor holds it beside its
// voice lists.  Edits go through the song session; the panel reads the song
// again whenever the session says it changed.
#pragma once

#include <QGroupBox>
#include <array>
#include <functional>
#include <string>
#include <vector>

#include "DialogConventions.h"

class DrumKeyFile;
class InstrumentDefFile;
class QCheckBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class TSelectionSlider;

// The layer tops of a sound drawn as green bands, velocity 127 at the top.
class TLayerBox : public QWidget {
  Q_OBJECT
 public:
  explicit TLayerBox(QWidget* parent = nullptr);
  void SetLayers(std::vector<int> tops);
  const std::vector<int>& Layers() const { return tops_; }

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  std::vector<int> tops_;
};

// One key of the channel (or, with Key unused, the whole channel): its
// present velocities and what is to become of them.
struct TVelocityEntry {
  int Key = 255;  // 255: the whole channel
  int OldLow = 1, OldHigh = 127, OldAvg = 0;
  int Shift = 0;  // key shift, or the channel's transposition
  int NewLow = 1, NewHigh = 127;
  bool RangeChanged() const { return NewLow != OldLow || NewHigh != OldHigh; }
  bool Pending() const { return Shift != 0 || RangeChanged(); }
};

class TPlayerButtons;

class TVelocityPanel : public QGroupBox {
  Q_OBJECT
 public:
  TVelocityPanel(const TDlgEnv& env, QWidget* parent = nullptr);
  ~TVelocityPanel() override;

  // Set by the window before Refresh.
  int Channel = 0;
  int Msb = 128, Lsb = 128, Program = 128;  // 128 or more: unknown
  bool Drum = false;
  const InstrumentDefFile* Voices = nullptr;
  const DrumKeyFile* DrumKeys = nullptr;
  QString MissingKeyName = QStringLiteral("---");
  // Called before a key change stops a running playback.
  std::function<void()> StopForEdit;
  // Whether the next apply takes the undo snapshot.  The voice editor takes
  // one per showing: it clears this after the first apply and sets it again
  // after an undo.
  bool SnapshotOnApply = true;
  // A window with an undo of its own (the voice editor) hands its snapshot
  // here: the first apply fills it, the undo button restores it, and the
  // song's own snapshot is left to the window that took it.
  TSongSession::TSnapshot* OwnSnapshot = nullptr;
  bool CanUndo() const;

  QCheckBox* MicroChck = nullptr;
  QListWidget* DrList = nullptr;
  QGroupBox* TransGrp = nullptr;
  QLabel* TransLbl = nullptr;
  QPushButton *TransUp = nullptr, *TransDn = nullptr;
  QGroupBox* DynamikaGrp = nullptr;
  TSelectionSlider *MinBar = nullptr, *MaxBar = nullptr;  // velocity 1 at the bottom, 127 at the top
  QLineEdit *minVelEdt = nullptr, *maxVelEdt = nullptr;
  QCheckBox* PowiazChck = nullptr;
  QLabel *SpinImg = nullptr, *srVelLbl = nullptr, *WarstwyLbl = nullptr;
  TLayerBox* WarstwyBox = nullptr;
  QPushButton *CofnijBtn = nullptr, *ResetBtn = nullptr, *WykonajBtn = nullptr;

  // Rebuilds the entries from the song; pending changes are dropped.
  void Refresh();
  // Shows a channel with its voice (Refresh included).
  void ShowVoice(int channel, int program, int msb, int lsb, bool drum);
  // Sends the channel's bank select and program change, so that previews
  // sound with its voice.
  static void PreviewVoice(const TDlgEnv& env, int channel, int program, int msb, int lsb);
  // The player buttons of a window around the panel, on `channel`: Ctrl+R
  // and Alt+S in `window`, and the bar being played taken into the bar
  // field before a key change stops the player.  Until the main window
  // hands it its env, the row drives the session's player alone.
  TPlayerButtons* MakePlayer(QWidget* window, std::function<int()> channel);
  // Whether the mode shown has anything to apply.
  bool Pending() const;
  // Applies the pending changes in one step with one undo snapshot; false
  // when there was nothing to apply.
  bool Apply();
  // Undo of the last change of the song (the player stops first).
  void Undo();

  const std::vector<TVelocityEntry>& Entries() const { return entries_; }
  const TVelocityEntry& ChannelEntry() const { return channel_; }
  // The entry of the selected line in per-key mode, else null.
  const TVelocityEntry* SelectedEntry() const;
  // The expected new average velocity of an entry, as srVelLbl shows it.
  static int ExpectedAverage(const TVelocityEntry& e, bool wholeChannel);

 signals:
  // Something was applied to the song.
  void Applied();

 protected:
  void showEvent(QShowEvent* event) override;
  void hideEvent(QHideEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  TVelocityEntry& Current();
  void ModeChanged();
  void ShowCurrent();
  void ShowRange();
  void BarMoved(bool low);
  void Typed(bool low);
  void StepShift(int by);
  void ResetShift();
  void LineText(int row);
  void Sound(int key, int velocity);
  void Silence();
  std::string KeyMap() const;
  std::vector<int> CurrentLayers() const;

  TDlgEnv env_;
  std::vector<TVelocityEntry> entries_;  // highest key first
  TVelocityEntry channel_;
  int distance_ = 0;  // kept between the bars while they are linked
  bool busy_ = false;
  QLineEdit* typing_ = nullptr;
  int soundingKey_ = -1;
  int listener_ = 0;
};
