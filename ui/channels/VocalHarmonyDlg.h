// The vocal harmony creator: the melody channel's clean-up (legato, gluing,
// modulators) on the "Vocoder" page and a channel of block chords from the
// accompaniment or from chord name events on the "Chordal" page.
#pragma once

#include <QDialog>
#include <array>
#include <functional>

#include "DialogConventions.h"

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QSpinBox;
class QToolButton;

class TVocalHarmonyDlg : public QDialog {
  Q_OBJECT
 public:
  TVocalHarmonyDlg(const TDlgEnv& env, QWidget* parent = nullptr);

  // Shows the window for this melody channel (0-15); Prepare only fills it.
  int Open(int melodyChannel);
  void Prepare(int melodyChannel);

  // Other windows this one opens; empty: the buttons do nothing.
  std::function<void(int channel)> OpenMultiEditor;
  std::function<void()> OpenChannelsManager;
  std::function<void()> JumpBack;
  // Shows a message (tests answer it).
  std::function<void(const QString&)> Tell;

  // --- controls, each with its name as objectName ---------------------------------
  QToolButton *VocoderBtn = nullptr, *ChordalBtn = nullptr;
  QGroupBox *VocoderGrp = nullptr, *ChordalGrp = nullptr;
  QPushButton *CofnijBtn = nullptr, *ZamknijBtn = nullptr;
  // Vocoder page
  QComboBox* ChanelVCmb = nullptr;
  QToolButton* ChanelBtn = nullptr;
  QLabel *PBWLbl = nullptr, *IleNutLbl = nullptr, *IloscNutLbl = nullptr;
  QGroupBox *LegatoGrp = nullptr, *SklejanieGrp = nullptr, *CtrlGrp = nullptr;
  QLabel *LegatoLbl = nullptr, *PauzaImg = nullptr, *SklejLbl = nullptr, *InfoCtrlLbl = nullptr;
  QLineEdit* MnoznikEdit = nullptr;
  QSpinBox *MnozUpDn = nullptr, *PauzaUpDn = nullptr;
  QCheckBox* DopelniajChck = nullptr;
  QPushButton *WykLegatoBtn = nullptr, *WykLaczenBtn = nullptr, *WykCCusunBtn = nullptr;
  QLabel *PAFlbl = nullptr, *CAFlbl = nullptr, *CCmodLbl = nullptr;
  // Chordal page
  QComboBox* ZrodloAkdCmb = nullptr;
  QLabel *IloscAkdLbl = nullptr, *IleAkdLbl = nullptr;
  std::array<QToolButton*, 16> ChBtn{};  // Ch01Btn..Ch16Btn
  QGroupBox* KompilacjaGrp = nullptr;
  QToolButton* MgrTrkBtn = nullptr;
  QComboBox* WolneChanCmb = nullptr;
  QPushButton* WykAkordyBtn = nullptr;

  // Legato pause threshold in ticks of the current settings.
  int64_t Threshold() const;
  uint16_t ChordMask() const { return mask_; }

 protected:
  void keyPressEvent(QKeyEvent* event) override;

 private:
  void ShowPage(int page);
  void RefreshVocoder();
  void RefreshChordal();
  void SourceChanged();
  void RefreshThreshold();
  void Refresh();
  // Stops the player, takes the undo snapshot, runs the edit.
  void Run(const std::function<void(TSongEngine&)>& edit);
  void Legato();
  void Glue();
  void RemoveModulators();
  void CompileChords();
  void Undo();

  TDlgEnv env_;
  TSongEngine& song() const { return env_.Session->Song(); }
  int page_ = 1;
  uint16_t mask_ = 0;
};
