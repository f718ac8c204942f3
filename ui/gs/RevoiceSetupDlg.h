// The Super Revoice setup: the voice map per GM program (two levels) and per
// drum kit, the fixed drum and bass sends, the target ranges and volume, the
// steps of the pass, and export to and import from ".srv" files.  Every
// change goes to the user's own copy of the map at once (made from the
// shipped one on the first change); a bar writes when it is let go.
#pragma once

#include <QDialog>
#include <QMessageBox>
#include <functional>
#include <string>

#include "DialogConventions.h"
#include "files/IniFile.h"
#include "gs/RevoiceMap.h"

class InstrumentDefFile;
class QButtonGroup;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QSlider;
class TVoiceSelectDlg;

class TRevoiceSetupDlg : public QDialog {
  Q_OBJECT
 public:
  // `voices` names the mapped voices (may be null); `chooser` picks them (may
  // be null: the voice fields then do nothing); `oSRV` is the main window's
  // option (0: "Validation SMF" runs first).
  TRevoiceSetupDlg(const TDlgEnv& env, const InstrumentDefFile* voices, TVoiceSelectDlg* chooser, int& oSRV,
                 QWidget* parent = nullptr);

  // Reloads every control from the map in use, writing nothing (run by exec()).
  void Load();
  int exec() override;

  // The map as the window holds it, and where it was read from.
  const TIniFile& Map() const { return map_; }
  // Writes the export text to `path`; false (reported) when it fails.
  bool Export(const QString& path);
  // Copies the sections that `path` holds into the map and reloads; false
  // (reported) when the file cannot be read or the map not written.
  bool Import(const QString& path);

  // Message boxes and the two file dialogs go through these (tests answer them).
  std::function<QMessageBox::StandardButton(const QString& text, const QString& caption,
                                            QMessageBox::StandardButtons buttons)>
      MessageBox;
  std::function<QString()> AskExportFile, AskImportFile;

  // --- controls, each with its name as objectName ---------------------------------
  QGroupBox *BrzmieniaGrp = nullptr, *BasDrumGrp = nullptr, *DrumGrp = nullptr, *BasGrp = nullptr,
            *ChorusGrp = nullptr, *ReverbGrp = nullptr, *VolumeGrp = nullptr, *OpcjeGrp = nullptr,
            *ImportExportGrp = nullptr;
  QCheckBox *VoiceChck = nullptr, *DrumBassChck = nullptr, *ChrChck = nullptr, *RevChck = nullptr,
            *VolChck = nullptr;
  QLabel* RodzinaLbl = nullptr;
  QComboBox *GMFamilyCmb = nullptr, *DrumFamilyCmb = nullptr;
  QLineEdit *Voice1Edit = nullptr, *Voice2Edit = nullptr, *DrumEdit = nullptr;
  QSlider *Vol1Bar = nullptr, *Vol2Bar = nullptr, *VolDrumBar = nullptr;
  QSlider *RevDrumBar = nullptr, *ChoDrumBar = nullptr, *RevBasBar = nullptr, *ChoBasBar = nullptr;
  QSlider *ChoMinBar = nullptr, *ChoMaxBar = nullptr, *RevMinBar = nullptr, *RevMaxBar = nullptr,
          *VolumeBar = nullptr;
  QRadioButton *ValidationAndRevoiceRadio = nullptr, *OnlyRevoiceRadio = nullptr;
  QPushButton *ImportBtn = nullptr, *ExportBtn = nullptr, *ZamknijBtn = nullptr;
  // The label that shows each bar's value.
  QLabel* ValueLabel(const QSlider* bar) const;

 protected:
  void keyPressEvent(QKeyEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  QSlider* MakeBar(QWidget* parent, const char* name, Qt::Orientation orientation, int lo, int hi,
                   const QString& suffix = {});
  void ShowBar(QSlider* bar, int value);
  void LoadProgram();
  void LoadDrumKit();
  void LoadGlobals();
  QString VoiceName(const char* section, const revoice::TEntry& e) const;
  // The entry of the selected program (level 1 or 2) or drum kit (level 0).
  const char* SectionOf(int level) const;
  int KeyOf(int level) const;
  revoice::TEntry EntryOf(int level) const;
  void WriteEntry(int level, const revoice::TEntry& e);
  void ChooseVoice(int level);
  void WriteRange(QSlider* minBar, QSlider* maxBar, const char* key);
  // Keeps minimum <= maximum when one of them moves.
  void KeepOrder(QSlider* moved, QSlider* minBar, QSlider* maxBar, int position);
  // Writes the map to the user's copy; on failure reports it and reloads the
  // window from the file that stays.
  bool Save();
  void Report(const QString& text);

  TDlgEnv env_;
  const InstrumentDefFile* voices_;
  TVoiceSelectDlg* chooser_;
  int& oSRV_;
  TIniFile map_;
  QButtonGroup* opcje_ = nullptr;
  bool loading_ = false;
};
