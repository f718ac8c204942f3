// The drum and note splitter: chosen keys of one channel (the hi-hats of a
// drum part, the effect notes of a guitar) go to a channel without notes.
#pragma once

#include <functional>
#include <vector>

#include "DialogConventions.h"

class DrumKeyFile;
class InstrumentDefFile;
class QComboBox;
class QGroupBox;
class QLabel;
class QListWidget;
class TIniFile;

class TNoteSplitterDlg : public TEventEditDlgBase {
  Q_OBJECT
 public:
  TNoteSplitterDlg(const TDlgEnv& env, const InstrumentDefFile* voices, const DrumKeyFile* drumKeys,
                const TIniFile* sysExDef, QWidget* parent = nullptr);

  // Set by the channels manager before showing.
  int Source = 0;
  int RhythmMode = 0;
  int BankMsb = 0, BankLsb = 0, Program = 0;
  // Told before a running playback is stopped for the split, so that the
  // manager can take the bar being played.
  std::function<void()> PlayerStopping;

  // The data files of the moment: the main window may have reopened them.
  void SetDataFiles(const InstrumentDefFile* voices, const DrumKeyFile* drumKeys, const TIniFile* sysExDef) {
    voices_ = voices;
    drumKeys_ = drumKeys;
    sysExDef_ = sysExDef;
  }

  QGroupBox *NutyGrp = nullptr, *SzablonyGrp = nullptr, *WolneGrp = nullptr, *IleGrp = nullptr;
  QListWidget* NoteList = nullptr;
  QComboBox *SzablonyCmb = nullptr, *ChanelCmb = nullptr;
  QLabel* IleLbl = nullptr;

  // Key of each line of NoteList, in its order.
  const std::vector<int>& LineKeys() const { return keys_; }
  std::vector<int> SelectedKeys() const;
  void Load() override;

 protected:
  void Apply() override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void SelectTemplate(int index);
  const InstrumentDefFile* voices_;
  const DrumKeyFile* drumKeys_;
  const TIniFile* sysExDef_;
  std::vector<int> keys_;
  std::vector<int> counts_;
  std::vector<std::vector<int>> templates_;
  int sounding_ = -1;  // key of the preview note held down
};
