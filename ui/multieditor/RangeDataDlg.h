// The parameters of the multi-editor's range commands: one of five panels
// (copy, gate time, transpose, delete, quantize) over a key range.  The
// caller sets Mode and its presets, shows the dialog and on OK reads the
// fields and controls below; the dialog never changes the song.  It keeps
// its controls between showings except what each showing resets.
#pragma once

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QSlider>
#include <QSpinBox>
#include <array>
#include <cstdint>
#include <functional>

#include "DialogConventions.h"

class QGroupBox;
class QLabel;
class QPushButton;
class QToolButton;
class TControllerDetailsDlg;

// The quantize picture: the grid cell with the selector's note and the
// tolerance lines; dragging the note moves the selector.
class TQuantizePicture : public QWidget {
  Q_OBJECT
 public:
  explicit TQuantizePicture(QWidget* parent = nullptr);
  int Selector = 5;   // 1-9
  int Tolerance = 0;  // 0-9
  std::function<void(int selector)> Dragged;
  QSize sizeHint() const override { return {220, 50}; }

 protected:
  void paintEvent(QPaintEvent*) override;
  void mousePressEvent(QMouseEvent* e) override;
  void mouseMoveEvent(QMouseEvent* e) override;
  void mouseReleaseEvent(QMouseEvent* e) override;

 private:
  int grab_ = -1;  // offset of the press inside the note picture, -1 none
};

class TRangeDataDlg : public TEventEditDlgBase {
  Q_OBJECT
 public:
  explicit TRangeDataDlg(const TDlgEnv& env, QWidget* parent = nullptr);

  enum { kCopy = 0, kGateTime = 1, kTranspose = 2, kDelete = 3, kQuantize = 4 };
  static constexpr int32_t kNoMaxGate = 2147483647;

  // Set by the caller before showing.
  int Mode = kCopy;
  int CallerChannel = 0;
  // The controller details window (made by the main window; null: none).
  std::function<TControllerDetailsDlg*()> ControllerDetailsDlg;

  // Read by the caller after OK.
  std::array<bool, 16> ChannelFlags{};
  uint8_t KindBits = 0;
  std::array<uint32_t, 4> ControllerMask{};
  int32_t GateValue = 0;
  int32_t MaxGate = kNoMaxGate;
  int Tolerance = 0;
  int64_t GridTicks = 0;

  // --- controls (objectName = member name) -------------------------------------
  QGroupBox *KopiowaPnl = nullptr, *GTPnl = nullptr, *TransPnl = nullptr, *UsunPnl = nullptr, *QuanPnl = nullptr;
  // copy
  QGroupBox *CelGrp = nullptr, *OpcjeGrp = nullptr;
  QLabel *TaktCelLbl = nullptr, *ChanCelLbl = nullptr;
  QLineEdit* CelTaktMsk = nullptr;
  QComboBox* CelChanCmb = nullptr;
  QCheckBox *PAFKoChck = nullptr, *PGCKoChck = nullptr, *CAFKoChck = nullptr, *PBWKoChck = nullptr,
            *CtrKoChck = nullptr;
  QPushButton* DetaleKoCCBtn = nullptr;
  // gate time
  QGroupBox *WarGTGrp = nullptr, *GTFromThruGrp = nullptr;
  QLineEdit* WarGTEdit = nullptr;
  QCheckBox *LegatoChck = nullptr, *AbsChck = nullptr;
  QPushButton *CalaBtn = nullptr, *PolBtn = nullptr, *CwiercBtn = nullptr, *OsiemBtn = nullptr, *SzesnBtn = nullptr,
              *TrzyDwaBtn = nullptr;
  QSlider *LongTrk = nullptr, *ShortTrk = nullptr;
  QLabel *LongLbl = nullptr, *NutaMaxImg = nullptr, *IleMaxLbl = nullptr;
  QLabel *ShortLbl = nullptr, *NutaMinImg = nullptr, *IleMinLbl = nullptr;
  // transpose
  QGroupBox *WarTransGrp = nullptr, *ChanTranGrp = nullptr;
  QLineEdit* TransEdit = nullptr;
  QSpinBox* TransUpDn = nullptr;
  std::array<QCheckBox*, 16> tCh{};  // tCh01 .. tCh16
  QPushButton *tAllBtn = nullptr, *tRevBtn = nullptr;
  // delete
  QGroupBox *OpcjeUsGrp = nullptr, *ChanUsunGrp = nullptr;
  QCheckBox *PAFUsChck = nullptr, *PGCUsChck = nullptr, *CAFUsChck = nullptr, *PBWUsChck = nullptr,
            *CtrUsChck = nullptr;
  QPushButton* DetaleUsCCBtn = nullptr;
  std::array<QCheckBox*, 16> uCh{};  // uCh01 .. uCh16
  QPushButton *uAllBtn = nullptr, *uRevBtn = nullptr;
  // quantize
  QGroupBox* OpcjeQnGrp = nullptr;
  TQuantizePicture* QuanPBox = nullptr;
  QLabel *SelektorLbl = nullptr, *TolerancjaLbl = nullptr;
  QToolButton *LibUpBtn = nullptr, *LibDnBtn = nullptr;
  QSlider* QuanWindowTrk = nullptr;
  QComboBox* SiatkaCmb = nullptr;
  // key range
  QGroupBox* NoteFrTh1Grp = nullptr;
  QSlider *HiNoteTrk = nullptr, *LoNoteTrk = nullptr;
  QLineEdit *WysEdt = nullptr, *NisEdt = nullptr;
  QLabel *WysLbl = nullptr, *NisLbl = nullptr;

  // Grid of a SiatkaCmb item for a division: at least one tick.
  static int64_t GridOf(int item, int division);
  // Sets both controller check boxes from ControllerMask (not a click).
  void ShowControllerState();

  void Load() override;

 protected:
  void Apply() override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  QGroupBox* BuildCopyPanel();
  QGroupBox* BuildGatePanel();
  QGroupBox* BuildChannelsPanel(bool transpose);
  QGroupBox* BuildQuantizePanel();
  QGroupBox* BuildKeyRange();
  QCheckBox* KindBox(QWidget* parent, const QString& name, const char* caption);
  // The kinds of event that go with the notes, as the copy and delete panels
  // offer them (`part`: "Ko" or "Us" in the controls' names).
  QGroupBox* BuildKindsGroup(QWidget* parent, const char* part, QCheckBox*& paf, QCheckBox*& pgc, QCheckBox*& caf,
                             QCheckBox*& pbw, QCheckBox*& ctr, QPushButton*& details);
  void ControllersClicked(QCheckBox* box);
  void ControllerDetails();
  void GateLabels();
  void SetTolerance(int tolerance);

  TValueMirror *gate_ = nullptr, *trans_ = nullptr, *hi_ = nullptr, *lo_ = nullptr;
};
