// Editor of one program change: channel and program.
#pragma once

#include "DialogConventions.h"

class QComboBox;
class QListWidget;

class TEditPGDlg : public TEditDlgBase {
  Q_OBJECT
 public:
  explicit TEditPGDlg(const TDlgEnv& env, QWidget* parent = nullptr);
  QComboBox* ChanelBox = nullptr;
  QListWidget* ListaPGBox = nullptr;
  void Load() override;

 protected:
  void Apply() override;

 private:
  bool loading_ = false;
};
