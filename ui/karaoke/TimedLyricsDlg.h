// The dialogs of timed lyrics: File > Import lyrics (the file, and whether
// syllables snap to the melody's notes within a tolerance) and the karaoke
// page's Shift timing (by ms or ticks from the selected syllable on).  They
// only ask; the main window makes the change through the song session.
#pragma once

#include <QDialog>
#include <functional>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QSpinBox;

class TImportLyricsDlg : public QDialog {
  Q_OBJECT
 public:
  TImportLyricsDlg(const std::function<QString(int)>& msg, const QString& startDir, QWidget* parent);
  QLineEdit* PlikEdit = nullptr;
  QPushButton* PrzegladajBtn = nullptr;
  QCheckBox* SnapChk = nullptr;
  QSpinBox* ToleranceSpn = nullptr;
  // UltraStar duets: the singer whose words are imported (0 voice 1, 1 voice 2).
  QComboBox* VoiceCmb = nullptr;
  QPushButton *OkBtn = nullptr, *AnulujBtn = nullptr;
};

class TShiftTimingDlg : public QDialog {
  Q_OBJECT
 public:
  // `from`: the selected syllable as shown ("012-03 \"la\"").
  TShiftTimingDlg(const std::function<QString(int)>& msg, const QString& from, QWidget* parent);
  QLabel* FromLbl = nullptr;
  QSpinBox* ShiftAmountSpn = nullptr;
  QComboBox* ShiftUnitCmb = nullptr;  // 0 ms, 1 ticks
  QPushButton *OkBtn = nullptr, *AnulujBtn = nullptr;
};
