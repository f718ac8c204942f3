// Changes the delta of one event by note values; the event and every later
// one move by the difference.
#pragma once

#include "DialogConventions.h"

class QButtonGroup;
class QLineEdit;

class TOffsetEventsDlg : public TEventEditDlgBase {
  Q_OBJECT
 public:
  explicit TOffsetEventsDlg(const TDlgEnv& env, QWidget* parent = nullptr);
  QLineEdit* WarEdit = nullptr;
  QButtonGroup* NoteValues = nullptr;  // CalaBtn .. TrzyDwaBtn
  QPushButton* PlusBtn = nullptr;
  QPushButton* MinusBtn = nullptr;
  void Load() override;

 protected:
  void Apply() override;

 private:
  void Step(int sign);
  int64_t limit_ = 999999;
};
