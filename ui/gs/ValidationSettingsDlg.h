// The settings of "Validation SMF": which passes run, which meta and SysEx
// kinds count as unnecessary, which controllers the initial block always
// writes.  Apply (or Enter) copies the boxes into the options; Esc keeps them.
#pragma once

#include <QDialog>
#include <array>
#include <functional>
#include <map>

#include "validation/ValidationOptions.h"

class QCheckBox;
class QGroupBox;
class QPushButton;
class QTabWidget;
class QToolButton;

class TValidationSettingsDlg : public QDialog {
  Q_OBJECT
 public:
  TValidationSettingsDlg(TValidationOptions& options, std::function<QString(int)> msg, QWidget* parent = nullptr);

  // Sets every box from the options (run by exec()).
  void Load();
  int exec() override;

  // --- controls, each with its name as objectName ---------------------------------
  QGroupBox *AkcjeGrp = nullptr, *CtrlTabGrp = nullptr, *MelTabGrp = nullptr;
  QToolButton *CtrlTabBtn = nullptr, *MeldTabBtn = nullptr;
  QTabWidget* FileTypPage = nullptr;
  QPushButton* ZastosujBtn = nullptr;
  // Every switch's box by the switch's name ("bUsZbeNut", "mSeqNo", ...).
  std::map<std::string, QCheckBox*> Boxes;
  // The controller boxes by controller number.
  std::map<int, QCheckBox*> CCBoxes;

 protected:
  void keyPressEvent(QKeyEvent* event) override;

 private:
  void Apply();
  void ShowTab();
  TValidationOptions& options_;
};
