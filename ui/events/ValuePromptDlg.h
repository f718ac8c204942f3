// Asks for one value: a target bar (mode 1), a shift in ticks (mode 2) or a
// lyric formatting mode (mode 3).  It never changes the song; the caller reads
// CelTaktMsk, UpDn or TrybLyricCmb after OK.
#pragma once

// Callers read the controls after OK, so their classes come along.
#include <QComboBox>
#include <QLineEdit>
#include <QSpinBox>

#include "DialogConventions.h"

class QButtonGroup;
class QGroupBox;
class QKeyEvent;

class TValuePromptDlg : public TEventEditDlgBase {
  Q_OBJECT
 public:
  explicit TValuePromptDlg(const TDlgEnv& env, QWidget* parent = nullptr);
  int Mode = 1;

  QGroupBox* TaktGrp = nullptr;
  QLineEdit* CelTaktMsk = nullptr;
  QGroupBox* ShiftGrp = nullptr;
  QLineEdit* WarEdit = nullptr;
  QSpinBox* UpDn = nullptr;
  QPushButton* MinusBtn = nullptr;
  QPushButton* PlusBtn = nullptr;
  QButtonGroup* NoteValues = nullptr;  // CalaBtn .. TrzyDwaBtn
  QGroupBox* FormLyricGrp = nullptr;
  QComboBox* TrybLyricCmb = nullptr;

  // Fills every unfilled position of a "000-00" bar-beat text: the last digit
  // of the bar and of the beat with 1, the others with 0.
  static QString CompleteTargetBar(const QString& text);
  // The key rule of a target-bar field: digits overwrite, Backspace and "."
  // only move the cursor, the text is always completed, other printable keys
  // are swallowed.  True when the key was taken.
  static bool TargetBarKey(QLineEdit* field, QKeyEvent* key);
  void Load() override;

 protected:
  void Apply() override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  TValueMirror* war_ = nullptr;
};
