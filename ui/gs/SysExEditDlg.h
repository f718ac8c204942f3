// Editor of one System Exclusive event: its bytes as hex text (typed or taken
// from the ready-made messages of the SysEx definition file) and, for the
// messages it recognises, a page with controls for the message's parameter.
// The pages are the engine's (core/gs/SysExPages.h); this window only moves their
// values in and out of its controls.  OK gives the message a right Roland
// checksum and replaces the event through the song session.
#pragma once

#include <QMessageBox>
#include <QStringList>
#include <array>
#include <functional>
#include <vector>

#include "DialogConventions.h"
#include "gs/SysExDef.h"
#include "gs/SysExPages.h"

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QSlider;
class QTabWidget;
class TIniFile;

class TSysExEditDlg : public TEventEditDlgBase {
  Q_OBJECT
 public:
  explicit TSysExEditDlg(const TDlgEnv& env, QWidget* parent = nullptr);

  // The SysEx definition file (null when there is none usable); the
  // ready-made messages are read from it here, once.
  void SetDefinitions(const TIniFile* def);
  const TIniFile* Definitions() const { return def_; }

  QTabWidget* Pages = nullptr;
  // Page 0: the hex text and the ready-made messages.
  QWidget* HexTab = nullptr;
  QLineEdit* WarEdit = nullptr;
  QLabel* HexInfoLbl = nullptr;  // what is wrong with the typed message, empty when nothing
  QListWidget* SysExList = nullptr;
  QLineEdit* FiltrEdt = nullptr;
  // Page 1: scale/octave tuning.
  QWidget* ScaleOctaveTab = nullptr;
  std::array<QCheckBox*, 16> ChChck{};    // Ch01Chck .. Ch16Chck
  std::array<QSlider*, 12> ToneTrk{};     // CTrk .. BTrk
  std::array<QLabel*, 12> ToneLbl{};      // CLbl .. BLbl
  // Pages 2 and 3: global reverb and chorus.
  QWidget* GlobalReverbTab = nullptr;
  QComboBox* ReverbTypeBox = nullptr;
  QSlider* TimeBar = nullptr;
  QLabel* TimeLbl = nullptr;
  QWidget* GlobalChorusTab = nullptr;
  QComboBox* ChorusTypeBox = nullptr;
  QSlider *RateBar = nullptr, *DepthBar = nullptr, *FeedbackBar = nullptr, *SendBar = nullptr;
  QLabel *RateLbl = nullptr, *DepthLbl = nullptr, *FeedbackLbl = nullptr, *SendLbl = nullptr;
  // Page 4: master volume and tuning.
  QWidget* MasterTab = nullptr;
  QSlider *VolumBar = nullptr, *FineBar = nullptr, *CoarsBar = nullptr;
  QLabel *VolLbl = nullptr, *FineLbl = nullptr, *CorsLbl = nullptr;
  // Page 5: a GS parameter.
  QWidget* GSTab = nullptr;
  QSlider* XGValueTrk = nullptr;
  QLabel* XGValueLbl = nullptr;
  QListWidget* XGListBox = nullptr;
  QLineEdit* XGWartEdit = nullptr;
  // Page 6: a part parameter.
  QWidget* MPTab = nullptr;
  QSlider* MPChanelTrk = nullptr;
  QLabel* MPChanelLbl = nullptr;
  QSlider* MPValueTrk = nullptr;
  QLabel* MPValueLbl = nullptr;
  QComboBox* MPListCmb = nullptr;
  // Page 7: a name.
  QWidget* NameTab = nullptr;
  QLineEdit* NameEdit = nullptr;
  // Page 8: drum setup.
  QWidget* DSTab = nullptr;
  QComboBox* DSSekcjaCmb = nullptr;
  QSlider* DSNoteTrk = nullptr;
  QLabel* DSNoteLbl = nullptr;
  QSlider* DSValueTrk = nullptr;
  QLabel* DSValueLbl = nullptr;
  QListWidget* DSList = nullptr;
  QLineEdit* DSNoEdit = nullptr;

  void Load() override;
  // Questions (Yes/No); by default a message box.
  std::function<QMessageBox::StandardButton(const QString& text, const QString& caption,
                                            QMessageBox::StandardButtons buttons)>
      MessageBox;
  // The message being edited, as the pages have it now.
  const TEventTab& WorkingCopy() const { return work_; }

 protected:
  void Apply() override;
  bool MayApply() override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  QWidget* BuildHexTab();
  QWidget* BuildScaleOctaveTab();
  QWidget* BuildReverbTab();
  QWidget* BuildChorusTab();
  QWidget* BuildMasterTab();
  QWidget* BuildGSTab();
  QWidget* BuildMPTab();
  QWidget* BuildNameTab();
  QWidget* BuildDSTab();
  QGroupBox* ValueGroup(QWidget* page, const char* trkName, QSlider*& trk, const char* lblName, QLabel*& lbl);
  // Marks the page as changed by the user whenever `signal` fires outside loading.
  template <class Sender, class Signal>
  void Edits(Sender* sender, Signal signal);

  // Decodes the working copy and shows the pages it offers, keeping the active one.
  void DecodeWorkingCopy();
  void LoadControls(sysex::Page page);
  sysex::TPageState ControlsState() const;
  // Writes the active page's controls into the working copy when the user changed them.
  void StoreActivePage();
  void HexEdited(const QString& text);
  // What is wrong with the hex text and the message it gives, one line each.
  QStringList HexProblems() const;
  void ShowHexProblems();
  void FillReadyList();
  void ShowLabels();

  const TIniFile* def_ = nullptr;
  std::vector<sysex::TReadyMessage> ready_;
  std::vector<int> shown_;  // ready_ index of each line of SysExList
  TEventTab work_;
  sysex::TDecoded decoded_;
  sysex::Page active_ = sysex::Page::Hex;
  bool loading_ = false;
  bool pageEdited_ = false;
  QString refused_;  // the last typed character that is no hex digit
};
