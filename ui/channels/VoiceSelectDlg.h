// Voice selection: a program and a bank (or a drum bank and drum set) of the
// active instrument definition, each choice previewed on the MIDI output
// without touching the song.
#pragma once

#include <memory>

#include "DialogConventions.h"

class InstrumentDefFile;
class QComboBox;
class QGroupBox;
class QLabel;
class TVoiceLists;

class TVoiceSelectDlg : public TEventEditDlgBase {
  Q_OBJECT
 public:
  // `voices` may be null or invalid: the lists are then empty.
  TVoiceSelectDlg(const TDlgEnv& env, const InstrumentDefFile* voices, QWidget* parent = nullptr);
  ~TVoiceSelectDlg() override;

  // Set by the caller before showing; on OK Program, Msb and Lsb hold the
  // choice (their input values when a list has no selection).
  int Channel = 0;
  bool Drum = false;
  QString CaptionSuffix;
  int Program = 0;
  int Msb = 0;
  int Lsb = 0;

  QGroupBox* GroupBox = nullptr;
  QLabel *ModeLbl = nullptr, *RodzinaLbl = nullptr, *WariacjeLbl = nullptr;
  QComboBox *PGCmb = nullptr, *MSBLSBCmb = nullptr;

  void Load() override;

 protected:
  void Apply() override;

 private:
  void FirstListChanged();
  void SecondListChanged();
  std::unique_ptr<TVoiceLists> lists_;
  bool filling_ = false;
};
