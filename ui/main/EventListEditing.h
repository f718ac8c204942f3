// Editing single events from the event list: the editor of each kind, insert,
// delete, offset and the song tempo; all their dialogs are made once here.
#pragma once

#include <QObject>
#include <functional>

class TMainWindow;
class TNoteEditDlg;
class TKeyPressureEditDlg;
class TControllerEditDlg;
class TProgramEditDlg;
class TChannelPressureEditDlg;
class TPitchBendEditDlg;
class TMetaEventEditDlg;
class TTextEditDlg;
class TOffsetEventsDlg;
class TInsertEventsDlg;
class TSongTempoDlg;
class TValuePromptDlg;
class TSysExEditDlg;

class TEventListEditing : public QObject {
  Q_OBJECT
 public:
  explicit TEventListEditing(TMainWindow& window);

  TNoteEditDlg* EditNoteDlg = nullptr;
  TKeyPressureEditDlg* KeyPressureEditDlg = nullptr;
  TControllerEditDlg* EditCCDlg = nullptr;
  TProgramEditDlg* ProgramEditDlg = nullptr;
  TChannelPressureEditDlg* ChannelPressureEditDlg = nullptr;
  TPitchBendEditDlg* PitchBendEditDlg = nullptr;
  TMetaEventEditDlg* EditEventDlg = nullptr;
  TTextEditDlg* TextEditDlg = nullptr;
  TOffsetEventsDlg* OffsetEventsDlg = nullptr;
  TInsertEventsDlg* InsertEventsDlg = nullptr;
  TSongTempoDlg* SongTempoDlg = nullptr;
  TValuePromptDlg* ValuePromptDlg = nullptr;
  TSysExEditDlg* EditSysexDlg = nullptr;

  // Opens the System Exclusive editor on an event: true when it closed with OK.
  std::function<bool(int eventIndex)> EditSysEx;

  // Each returns true when the song was changed.
  bool Edit(int eventIndex);
  bool Insert(int eventIndex);
  bool Delete(int eventIndex);
  // The name of a command's changes in Edit > Undo, from its caption.
  std::string ChangeName(int caption) const;
  bool Offset(int eventIndex);
  bool SongTempo();

 private:
  TMainWindow& w_;
};
