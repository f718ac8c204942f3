// Editing single events from the event list: the editor of each kind, insert,
// delete, offset and the song tempo; all their dialogs are made once here.
#pragma once

#include <QObject>
#include <functional>

class T_MainWindow;
class TEditNoteDlg;
class TEditPAFDlg;
class TEditCCDlg;
class TEditPGDlg;
class TEditCAFDlg;
class TEditPBDlg;
class TEditEventDlg;
class TEditTekstDlg;
class TEditOfsetDlg;
class TWstawDlg;
class TSongTempoDlg;
class TMiniDaneDlg;
class TEditSysexDlg;

class TEventListEditing : public QObject {
  Q_OBJECT
 public:
  explicit TEventListEditing(T_MainWindow& window);

  TEditNoteDlg* EditNoteDlg = nullptr;
  TEditPAFDlg* EditPAFDlg = nullptr;
  TEditCCDlg* EditCCDlg = nullptr;
  TEditPGDlg* EditPGDlg = nullptr;
  TEditCAFDlg* EditCAFDlg = nullptr;
  TEditPBDlg* EditPBDlg = nullptr;
  TEditEventDlg* EditEventDlg = nullptr;
  TEditTekstDlg* EditTekstDlg = nullptr;
  TEditOfsetDlg* EditOfsetDlg = nullptr;
  TWstawDlg* WstawDlg = nullptr;
  TSongTempoDlg* SongTempoDlg = nullptr;
  TMiniDaneDlg* MiniDaneDlg = nullptr;
  TEditSysexDlg* EditSysexDlg = nullptr;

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
  T_MainWindow& w_;
};
