/*
 * Builds every single-event dialog once, with the main window as parent, and wires the hooks the
 * event list calls. Edit, Insert, Delete, Offset and SongTempo each check that the song is valid
 * and the index is in range before doing anything. Edit, Insert and Delete open a change name with
 * the song's session before any change is made. Insert and Delete refuse while the player runs,
 * and Delete goes through the session's ChangeStructure. ConnectEventEditing creates this object
 * and points the window's EditEvent, InsertEvent, DeleteEvent and OffsetEvents hooks at it.
 */
#include "EventListEditing.h"

#include <QAction>
#include <QButtonGroup>

#include "text/Cp1250.h"
#include "ChannelPressureEditDlg.h"
#include "text/EventListText.h"
#include "files/IniFile.h"
#include "gs/InstrumentDef.h"
#include "ControllerEditDlg.h"
#include "MetaEventEditDlg.h"
#include "NoteEditDlg.h"
#include "OffsetEventsDlg.h"
#include "KeyPressureEditDlg.h"
#include "PitchBendEditDlg.h"
#include "ProgramEditDlg.h"
#include "SysExEditDlg.h"
#include "TextEditDlg.h"
#include "EventListPage.h"
#include "MainWindow.h"
#include "MessageIds.h"
#include "ValuePromptDlg.h"
#include "SongTempoDlg.h"
#include "InsertEventsDlg.h"
#include "TextEncodingOffer.h"

TEventListEditing::TEventListEditing(TMainWindow& window) : QObject(&window), w_(window) {
  setObjectName("EventListEditing");
  const TDlgEnv env = w_.DialogEnv();
  EditNoteDlg = new TNoteEditDlg(env, &w_);
  KeyPressureEditDlg = new TKeyPressureEditDlg(env, &w_);
  EditCCDlg = new TControllerEditDlg(env, &w_);
  ProgramEditDlg = new TProgramEditDlg(env, &w_);
  // Lists the drum sets for the event's bank as "1=name" to "128=name", but only when the event's
  // channel was a rhythm part before this row. An unusable definition file, a bad index or a
  // normal part gives an empty list.
  ProgramEditDlg->DrumSetNames = [this](int index) {
    QStringList names;
    const TSongEngine& s = w_.SongEngine;
    if (!w_.InstrumentDef || !w_.InstrumentDef->IsValid() || !s.ValidIndex(index)) return names;
    TEventListText text(s);
    // The low nibble of the status cell is the channel, 0 to 15.
    const int channel = s.SongEvents[static_cast<size_t>(index)][1] & 0xF;
    if (!text.RhythmPartBefore(index, channel)) return names;
    const int bank = text.BankBefore(index, channel);
    for (int p = 0; p < 128; ++p) {
      const std::string name = w_.InstrumentDef->DrumSetName(bank, p);
      // A set whose name comes back as "value" is shown with no name, as "5=". Other names are
      // converted from code page 1250 to UTF-8.
      names << QStringLiteral("%1=%2").arg(p + 1).arg(name == "value" ? QString() : QString::fromStdString(Cp1250ToUtf8(name)));
    }
    return names;
  };
  ChannelPressureEditDlg = new TChannelPressureEditDlg(env, &w_);
  PitchBendEditDlg = new TPitchBendEditDlg(env, &w_);
  EditEventDlg = new TMetaEventEditDlg(env, &w_);
  TextEditDlg = new TTextEditDlg(env, &w_);
  TextEditDlg->OfferUtf8 = [this](const std::string& bad) { return OfferUtf8Conversion(w_, bad); };
  OffsetEventsDlg = new TOffsetEventsDlg(env, &w_);
  InsertEventsDlg = new TInsertEventsDlg(env, &w_);
  SongTempoDlg = new TSongTempoDlg(env, &w_);
  ValuePromptDlg = new TValuePromptDlg(env, &w_);
  EditSysexDlg = new TSysExEditDlg(env, &w_);
  // A file without [MAIN] TEST=1 offers nothing: only the pages that need no definitions.
  auto usableDef = [this]() -> const TIniFile* {
    return sysex::UsableDefinitions(w_.SysExDef.get());
  };
  EditSysexDlg->SetDefinitions(usableDef());
  // The dialog's definitions are compared on every call, so the editor always works from the
  // window's current file.
  EditSysEx = [this, usableDef](int index) {
    // The window may have opened another definition file since.
    if (usableDef() != EditSysexDlg->Definitions()) EditSysexDlg->SetDefinitions(usableDef());
    EditSysexDlg->EventIndex = index;
    return EditSysexDlg->exec() == QDialog::Accepted;
  };

  // Song > tempo from the menu opens the same dialog that SongTempo opens.
  connect(w_.GlobalTempoMnu, &QAction::triggered, this, [this] {
    SongTempo();
  });
}

bool TEventListEditing::Edit(int index) {
  TSongEngine& s = w_.SongEngine;
  if (!s.IsValid || !s.ValidIndex(index)) return false;
  const TEventTab& e = s.SongEvents[static_cast<size_t>(index)];
  // Cell 1 of an event row holds its status, and both the change name and the dialog are chosen
  // from it.
  const int32_t st = e[1];
  TEventEditDlgBase* dlg = nullptr;
  using cell::Kind;
  const Kind kind = cell::KindOf(st);
  // The step is named by what was edited ("SysEx edit").
  QString what = QStringLiteral("Meta event");
  if (kind == Kind::NoteOn) what = w_.Msg(msg::Note);
  else if (kind == Kind::PolyAftertouch || kind == Kind::ChannelAftertouch) what = QStringLiteral("Aftertouch");
  else if (kind == Kind::Controller) what = w_.Msg(msg::StepController);
  else if (kind == Kind::Program) what = w_.Msg(msg::StepVoice);
  else if (kind == Kind::PitchBend) what = QStringLiteral("Pitch Bend");
  else if (st == status::SysEx) what = QStringLiteral("SysEx");
  else if (TTextEditDlg::Edits(st)) what = QStringLiteral("Text");
  // named lives until Edit returns, so it spans the dialog's exec and the SysEx editor call below.
  const TNamedChanges named(w_.Session, w_.Msg(msg::StepEditOf).replace(QStringLiteral("%s"), what).toStdString());
  if (kind == Kind::NoteOn) dlg = EditNoteDlg;
  else if (kind == Kind::PolyAftertouch) dlg = KeyPressureEditDlg;
  else if (kind == Kind::Controller) dlg = EditCCDlg;
  else if (kind == Kind::Program) dlg = ProgramEditDlg;
  else if (kind == Kind::ChannelAftertouch) dlg = ChannelPressureEditDlg;
  else if (kind == Kind::PitchBend) dlg = PitchBendEditDlg;
  else if (st == status::SysEx) return EditSysEx && EditSysEx(index);
  else if (TTextEditDlg::Edits(st)) dlg = TextEditDlg;
  else if (TMetaEventEditDlg::Edits(st)) dlg = EditEventDlg;
  if (!dlg) return false;  // other metas and the End of Track have no editor
  dlg->EventIndex = index;
  // The return value is true only when the dialog closed with OK.
  return dlg->exec() == QDialog::Accepted;
}

bool TEventListEditing::Insert(int index) {
  TSongEngine& s = w_.SongEngine;
  if (!s.IsValid || !s.ValidIndex(index)) return false;
  // IsPlaying is optional: when it is unset, inserting is never blocked.
  if (w_.IsPlaying && w_.IsPlaying()) {
    w_.Box(w_.Msg(msg::StopPlayingToInsert), w_.Msg(msg::Info));
    return false;
  }
  InsertEventsDlg->EventIndex = index;
  const TNamedChanges named(w_.Session, ChangeName(msg::InsertCaption));
  // The count taken before the dialog lets the check below tell that exactly one event was added.
  const size_t before = s.SongEvents.size();
  if (InsertEventsDlg->exec() != QDialog::Accepted) return false;
  // A new System Exclusive event is only a stub (41 10 42 F7): it goes
  // straight to its editor, in front of the row it was inserted at.
  if (InsertEventsDlg->EventItems->checkedId() == TInsertEventsDlg::kSysExItem && s.SongEvents.size() == before + 1 &&
      s.ValidIndex(index) && cell::IsSysEx(s.SongEvents[static_cast<size_t>(index)]))
    EditSysEx(index);
  // Once the insert dialog is accepted, the result is true even if the SysEx editor that follows
  // is cancelled, because the stub stays in the song.
  return true;
}

std::string TEventListEditing::ChangeName(int caption) const {
  return TMainWindow::ChangeName(w_.Msg(caption)).toStdString();
}

bool TEventListEditing::Delete(int index) {
  TSongEngine& s = w_.SongEngine;
  if (!s.IsValid || !s.ValidIndex(index)) return false;
  if (w_.IsPlaying && w_.IsPlaying()) {
    w_.Box(w_.Msg(msg::StopPlayingToDelete), w_.Msg(msg::Info));
    return false;
  }
  const TEventTab& e = s.SongEvents[static_cast<size_t>(index)];
  // Notes are deleted through their Note On. A Note Off row is refused with a message rather than
  // deleted on its own.
  if (cell::IsNote(e)) {
    if (cell::IsNoteOff(e)) {
      w_.Box(w_.Msg(msg::CannotDeleteNoteOff), w_.Msg(msg::Info));
      return false;
    }
    // ChangeStructure is called with WhilePlaying::Stop, and its result becomes Delete's result.
    return w_.Session.ChangeStructure([index](TSongEngine& song) { return song.DeleteNote(index); }, EditUndo::None,
                                      WhilePlaying::Stop, ChangeName(msg::DeleteCaption));
  }
  // The End of Track itself is refused.
  return w_.Session.ChangeStructure([index](TSongEngine& song) { return song.DeleteEvent(index); }, EditUndo::None,
                                    WhilePlaying::Stop, ChangeName(msg::DeleteCaption));
}

bool TEventListEditing::Offset(int index) {
  TSongEngine& s = w_.SongEngine;
  if (!s.IsValid || !s.ValidIndex(index)) return false;
  OffsetEventsDlg->EventIndex = index;
  return OffsetEventsDlg->exec() == QDialog::Accepted;
}

bool TEventListEditing::SongTempo() {
  if (!w_.SongEngine.IsValid) return false;
  return SongTempoDlg->exec() == QDialog::Accepted;
}

void TMainWindow::ConnectEventEditing() {
  EventEditing = new TEventListEditing(*this);
  EditEvent = [this](int ev) { EventEditing->Edit(ev); };
  InsertEvent = [this](int ev) { EventEditing->Insert(ev); };
  DeleteEvent = [this](int ev) { EventEditing->Delete(ev); };
  // Offset uses the page's current selection, which is -1 when no row is selected. Offset then
  // returns false through its ValidIndex check.
  OffsetEvents = [this] { EventEditing->Offset(EventPage->SelectedEvent()); };
  GlobalTempoMnu->setEnabled(true);
}
