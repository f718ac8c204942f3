// Any subset of the 128 controllers, for a caller that keeps it as four
// 32-bit words (word k bit n = controller 32k + n).  The window changes
// nothing in the song; the caller reads the boxes back only after OK.
#pragma once

#include <array>
#include <cstdint>

#include "DialogConventions.h"

class QCheckBox;
class QGroupBox;
class QStackedLayout;

class TControllerDetailsDlg : public TEventEditDlgBase {
  Q_OBJECT
 public:
  explicit TControllerDetailsDlg(const TDlgEnv& env, QWidget* parent = nullptr);

  using TMask = std::array<uint32_t, 4>;
  // Sets every box from the caller's mask; the boxes keep their state after
  // a Cancel, so each caller sets them all before showing.
  void SetMask(const TMask& mask);
  TMask Mask() const;
  // Shows the window with `mask`; on OK `mask` takes the boxes, on Cancel it
  // stays as it was.  True on OK.
  bool Choose(TMask& mask);

  std::array<QCheckBox*, 128> CtrlChck{};  // Ctrl000Chck .. Ctrl127Chck
  QGroupBox* CC0063grp = nullptr;
  QGroupBox* CC6427grp = nullptr;
  std::array<QPushButton*, 8> AllBtn{};  // All0do15Btn .. All112do127Btn
  std::array<QPushButton*, 8> RevBtn{};  // Rev0do15Btn .. Rev112do127Btn
  QPushButton* CCPart1TabBtn = nullptr;
  QPushButton* CCPart2TabBtn = nullptr;

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  void ShowPage(bool second);
  QStackedLayout* pages_ = nullptr;
};
