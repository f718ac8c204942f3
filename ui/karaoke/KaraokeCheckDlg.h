// The karaoke checker's window: the findings of the song in a list that
// follows every change of the song, the melody channel, the thresholds, and
// the fixes (one, or all of a kind) made through the song session as one
// undo step each.  A click on a finding shows its syllable on the karaoke
// page and in the event list; nothing sounds.
#pragma once

#include <QDialog>
#include <array>
#include <functional>

#include "karaoke/KaraokeCheck.h"

#include "FindingsTable.h"

class QComboBox;
class QGroupBox;
class QLabel;
class QPushButton;
class QSpinBox;
class TSongSession;

// What the window needs of the main window.
struct TKaraokeCheckEnv {
  TSongSession* Session = nullptr;
  std::function<QString(int)> Msg;
  // The karaoke page's timeline channel 0-15 when the user chose one, else -1.
  std::function<int()> TimelineChannel;
  // Selects an event (a syllable or a note) and scrolls the views to it.
  std::function<void(int event, int64_t tick)> ShowEvent;
};

class TKaraokeCheckDlg : public QDialog {
  Q_OBJECT
 public:
  TKaraokeCheckDlg(TKaraokeCheckEnv env, QWidget* parent);
  // The song changed (the main window's "song changed", which outlives no window).
  void SongChanged();

  // Checks the song again and fills the list (kept on the same finding when it is still there).
  void Recheck();
  // Shows the window and checks the song.
  void Open();
  // The fix of the selected finding; of every finding of its kind.
  bool FixSelected();
  bool FixAllOfKind();
  const karaoke::TCheckReport& Report() const { return report_; }
  karaoke::TCheckOptions Options;

  // --- controls, each with its name as objectName ---------------------------
  TFindingsTable* FindingsGrid = nullptr;
  QPushButton *FixBtn = nullptr, *FixAllBtn = nullptr, *CloseBtn = nullptr;
  QLabel *MelodyLbl = nullptr, *CountLbl = nullptr;
  QComboBox* MelodyCmb = nullptr;  // automatic, then channels 1-16
  QGroupBox* ThresholdsGrp = nullptr;
  std::array<QSpinBox*, 8> ThresholdEdits{};  // TCheckOptions::kValues order, named "<Name>Edt"

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  void BuildControls();
  void SelectionChanged();
  bool Apply(const std::vector<karaoke::TFinding>& fixes);
  void NameMelodyChannels();
  void FitWidth();
  const karaoke::TFinding* Selected() const;
  QString Text(int id) const { return env_.Msg ? env_.Msg(id) : QString::number(id); }

  TKaraokeCheckEnv env_;
  karaoke::TCheckReport report_;
  bool stale_ = true;
  int fixedRow_ = -1;  // the row of the finding being fixed, selected again after the fix
};
