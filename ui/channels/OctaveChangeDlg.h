// Notes of one channel moved by whole octaves: those inside a key range
// (rule) or all those outside it (exception).
#pragma once

#include <functional>

#include "DialogConventions.h"

class QCheckBox;
class QGroupBox;
class QLabel;
class TSelectionSlider;

class TOctaveChangeDlg : public TEventEditDlgBase {
  Q_OBJECT
 public:
  explicit TOctaveChangeDlg(const TDlgEnv& env, QWidget* parent = nullptr);

  // Set by the caller before showing.
  int Channel = 0;
  int KeyRange = 127 * 256;  // highest key * 256 + lowest key
  // Told before a running playback is stopped for the change, so that the
  // caller can take the bar being played.
  std::function<void()> PlayerStopping;

  // The key range of a channel's notes as the callers pass it (127 * 256 + 0
  // when it has none).
  static int KeyRangeOf(const TMidiSong& song, int channel);

  QGroupBox* TrybGrp = nullptr;
  QLabel *TrybLbl = nullptr, *Label1 = nullptr, *Label2 = nullptr, *NiskieLbl = nullptr, *WysokieLbl = nullptr,
         *OctLbl = nullptr;
  QLineEdit *NiskieEdt = nullptr, *WysokieEdt = nullptr;
  QCheckBox* RegulaChck = nullptr;
  TSelectionSlider *WysokieTrk = nullptr, *NiskieTrk = nullptr;
  QPushButton *OctvUpBtn = nullptr, *OctvDnBtn = nullptr, *CofnijBtn = nullptr;

  int Octaves() const { return octaves_; }
  void Load() override;

 protected:
  void Apply() override;

 private:
  void Step(int by);
  void ShowMode();
  int octaves_ = 0;
};
