// Tools > Check for module: the module check of the song for a chosen Sound
// Canvas model, its findings in a list that follows every change of the
// song, and the fixes (of the selected finding, or all) made through the
// song session as one undo step each.  A click on a finding shows its event
// in the event list; after a fix the next finding is selected.
#pragma once

#include <QDialog>
#include <functional>
#include <memory>

#include "gs/ModuleCheck.h"

#include "FindingsTable.h"

class QComboBox;
class QLabel;
class QPushButton;
class TSongSession;
namespace modulemodels {
struct TLoaded;
}

struct TModuleCheckEnv {
  TSongSession* Session = nullptr;
  std::function<QString(int)> Msg;
  std::string InstrdefDir;  // with a trailing separator
  std::function<void(int event, int64_t tick)> ShowEvent;
};

class TModuleCheckDlg : public QDialog {
  Q_OBJECT
 public:
  TModuleCheckDlg(TModuleCheckEnv env, QWidget* parent);
  ~TModuleCheckDlg() override;
  void SongChanged();
  void Recheck();
  void Open();
  // Every fix of the module check as one undo step; false when nothing changed.
  bool FixAll();
  // The fix of the selected finding alone, as one undo step.
  bool FixSelected();
  const module::TFinding* Selected() const;
  const module::TReport& Report() const { return report_; }
  const module::TFixResult& LastFix() const { return lastFix_; }

  // --- controls, each with its name as objectName ---------------------------
  QComboBox* ModelCmb = nullptr;
  TFindingsTable* FindingsGrid = nullptr;
  QLabel* StatusLbl = nullptr;
  QPushButton *FixBtn = nullptr, *FixAllBtn = nullptr, *CloseBtn = nullptr;

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  bool LoadModel();
  void SelectionChanged();
  void FitWidth();
  bool Fix(const module::TFinding* only);
  QString Summary(const module::TFixResult& fix) const;
  QString Text(int id) const { return env_.Msg ? env_.Msg(id) : QString::number(id); }

  TModuleCheckEnv env_;
  std::unique_ptr<modulemodels::TLoaded> maps_;
  module::TReport report_;
  module::TFixResult lastFix_;
  bool stale_ = true;
  int fixedRow_ = -1;  // the row of the finding being fixed, selected again after the fix
};
