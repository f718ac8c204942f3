/*
 * Builds the velocity editor, octave change, voice selection and controller details windows once,
 * each with the main window's dialog environment, and adds Edit menu entries that open the first
 * three. The two per-channel submenus re-check on every opening which channels hold a note-on and
 * enable only those entries. VoiceOf and ChooseVoice work out the voice in effect from the program
 * change and the bank selects before it. ChooseVoice writes the choice back through the session as
 * one structural change.
 */
#include "NoteDetailWindows.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>

#include "VoiceSelectDlg.h"
#include "ControllerDetailsDlg.h"
#include "VelocityEditDlg.h"
#include "EventListPage.h"
#include "text/EventListText.h"
#include "MainWindow.h"
#include "MessageIds.h"
#include "OctaveChangeDlg.h"
#include "PlayerButtons.h"
#include "PlayerStrip.h"

namespace {
// A window caption without its trailing ", channel: ".
QString MenuText(const QString& caption) { return caption.section(QLatin1Char(','), 0, 0).trimmed(); }
}  // namespace

TNoteDetailWindows::TNoteDetailWindows(TMainWindow& window) : QObject(&window), w_(window) {
  setObjectName("NoteDetailWindows");
  const TDlgEnv env = w_.DialogEnv();
  EditVelocDlg = new TVelocityEditDlg(env, w_.InstrumentDef.get(), w_.DrumKeys.get(), &w_);
  EditVelocDlg->MessageBox = [this](const QString& text, const QString& caption, QMessageBox::StandardButtons b) {
    return w_.Box(text, caption, b);
  };
  EditVelocDlg->Player->SetEnv(w_.WindowPlayerEnv());
  OctaveChangeDlg = new TOctaveChangeDlg(env, &w_);
  VoiceSelectDlg = new TVoiceSelectDlg(env, w_.InstrumentDef.get(), &w_);
  ControllerDetailsDlg = new TControllerDetailsDlg(env, &w_);

  // The Edit menu opens them for a channel of the song.
  QMenu* edit = w_.EdycjaMnu ? w_.EdycjaMnu->menu() : nullptr;
  // Without an Edit menu the windows still exist for the other windows that open them, but no
  // entries are made, so EditVelocMnu, OctavaMnu and ChoseVoiceMnu stay null.
  if (!edit) return;
  edit->addSeparator();
  EditVelocMnu = edit->addMenu(MenuText(w_.Msg(msg::VelocityEditorCaption)));
  EditVelocMnu->menuAction()->setObjectName("EditVelocMnu");
  OctavaMnu = edit->addMenu(MenuText(w_.Msg(msg::OctaveCaption)));
  OctavaMnu->menuAction()->setObjectName("OctavaMnu");
  ChoseVoiceMnu = edit->addAction(MenuText(w_.Msg(msg::VoiceSelectionCaption)));
  ChoseVoiceMnu->setObjectName("ChoseVoiceMnu");
  for (QMenu* m : {EditVelocMnu, OctavaMnu}) {
    for (int c = 0; c < 16; ++c) {
      // Entries are added in channel order, so action c is channel c, as the aboutToShow handler
      // assumes; the label shows the channel 1-based (channel 0 as 1).
      QAction* a = m->addAction(QStringLiteral("%1 %2").arg(w_.Msg(960)).arg(c + 1));
      connect(a, &QAction::triggered, this, [this, m, c] {
        if (m == EditVelocMnu) EditVelocities(c);
        else ChangeOctave(c);
      });
    }
    // Channels without notes have nothing to edit.
    connect(m, &QMenu::aboutToShow, this, [this, m] {
      // Rebuilt on each opening so the enabling follows the current song; a channel with only
      // controllers or note-offs stays disabled.
      std::array<bool, 16> notes{};
      for (const TEventTab& e : w_.SongEngine.SongEvents)
        if (cell::IsNoteOn(e)) notes[static_cast<size_t>(cell::Channel(e))] = true;
      const auto actions = m->actions();
      for (int c = 0; c < 16 && c < actions.size(); ++c) actions[c]->setEnabled(notes[static_cast<size_t>(c)]);
    });
  }
  // The voice selection edits the program change selected in the event list.
  auto selectedProgram = [this] {
    // The index comes back only when the selected event is a program change, else -1, so the
    // menu's enabling and its trigger apply the same test.
    const int i = w_.EventPage->SelectedEvent();
    const TSongEngine& s = w_.SongEngine;
    return s.ValidIndex(i) && cell::Is(s.SongEvents[static_cast<size_t>(i)], cell::Kind::Program) ? i : -1;
  };
  connect(edit, &QMenu::aboutToShow, this, [this, selectedProgram] {
    ChoseVoiceMnu->setEnabled(selectedProgram() >= 0);
  });
  connect(ChoseVoiceMnu, &QAction::triggered, this, [this, selectedProgram] {
    const int i = selectedProgram();
    if (i >= 0) ChooseVoice(i);
  });
}

void TNoteDetailWindows::FollowPlayer() {
  if (!w_.PlayerStrip) return;
  // Qt::UniqueConnection lets this run before every opening without the player's notes reaching
  // the editor twice.
  connect(w_.PlayerStrip, &TPlayerStrip::Noted, EditVelocDlg, &TVelocityEditDlg::OnPlayerNote, Qt::UniqueConnection);
}

TChannelVoice TNoteDetailWindows::VoiceOf(int channel) const {
  const TSongEngine& s = w_.SongEngine;
  // Without a program change the channel plays what a GS reset gives it:
  // program 0 of bank 0.
  TChannelVoice v{0, 0, 0, false};
  TEventListText text(s);
  // Starts past the last event so that, with no program change on the channel, the rhythm-part
  // test looks at the whole song.
  int at = static_cast<int>(s.SongEvents.size());
  for (int i = 0; i < static_cast<int>(s.SongEvents.size()); ++i) {
    const TEventTab& e = s.SongEvents[static_cast<size_t>(i)];
    if (cell::Is(e, cell::Kind::Program) && cell::Channel(e) == channel) {
      at = i;
      v.Program = cell::Value(e);
      const int bank = text.BankBefore(i, channel);
      // The bank comes combined as MSB*128+LSB: bank 258 gives Msb 2 and Lsb 2.
      v.Msb = bank / 128;
      v.Lsb = bank % 128;
      break;
    }
  }
  v.Drum = text.RhythmPartBefore(at, channel);
  return v;
}

bool TNoteDetailWindows::EditVelocities(int channel) {
  if (!w_.SongEngine.IsValid) return false;
  FollowPlayer();
  const TChannelVoice v = VoiceOf(channel);
  EditVelocDlg->Channel = channel;
  EditVelocDlg->Program = v.Program;
  EditVelocDlg->Msb = v.Msb;
  EditVelocDlg->Lsb = v.Lsb;
  EditVelocDlg->Drum = v.Drum;
  const bool ok = EditVelocDlg->exec() == QDialog::Accepted;
  // Refreshed whether or not the editor closed with OK.
  w_.RefreshTitleAndStatus();
  return ok;
}

bool TNoteDetailWindows::ChangeOctave(int channel) {
  if (!w_.SongEngine.IsValid) return false;
  OctaveChangeDlg->Channel = channel;
  OctaveChangeDlg->KeyRange = TOctaveChangeDlg::KeyRangeOf(w_.SongEngine, channel);
  const bool ok = OctaveChangeDlg->exec() == QDialog::Accepted;
  // A refusal changes nothing but leaves its report line for the status bar.
  w_.RefreshTitleAndStatus();
  return ok;
}

bool TNoteDetailWindows::ChooseVoice(int index) {
  const TSongEngine& s = w_.SongEngine;
  if (!s.ValidIndex(index) || !cell::Is(s.SongEvents[static_cast<size_t>(index)], cell::Kind::Program)) return false;
  const int channel = cell::Channel(s.SongEvents[static_cast<size_t>(index)]);
  TEventListText text(s);
  const int bank = text.BankBefore(index, channel);
  VoiceSelectDlg->Channel = channel;
  VoiceSelectDlg->Drum = text.RhythmPartBefore(index, channel);
  VoiceSelectDlg->CaptionSuffix.clear();
  VoiceSelectDlg->Program = cell::Value(s.SongEvents[static_cast<size_t>(index)]);
  VoiceSelectDlg->Msb = bank / 128;
  VoiceSelectDlg->Lsb = bank % 128;
  if (VoiceSelectDlg->exec() != QDialog::Accepted) return false;
  const int program = VoiceSelectDlg->Program, msb = VoiceSelectDlg->Msb, lsb = VoiceSelectDlg->Lsb;
  // Example: keeping the program but choosing MSB 1, LSB 0 makes 128, unlike an old bank 0, so the
  // bank selects are rewritten.
  const bool bankChanges = msb * 128 + lsb != bank;
  w_.Session.ChangeStructure([=](TSongEngine& song) {
    int at = index;
    if (bankChanges) {
      // The channel's bank select that belongs to this program change (the
      // last one since the channel's program change before) is rewritten
      // where it stands, at whatever tick; without one, a new one goes just
      // before the program change.  One earlier than the program change
      // before belongs to that one too and stays.
      int msbAt = -1, lsbAt = -1;
      // The walk stops at the channel's earlier program change, so bank selects before it stay
      // with that one; the first CC 0 and CC 32 met going back are the latest ones.
      for (int i = at - 1; i >= 0 && (msbAt < 0 || lsbAt < 0); --i) {
        const TEventTab& e = song.SongEvents[static_cast<size_t>(i)];
        if (!cell::IsChannel(e) || cell::Channel(e) != channel) continue;
        if (cell::Is(e, cell::Kind::Program)) break;
        if (!cell::Is(e, cell::Kind::Controller)) continue;
        if (cell::Key(e) == 0 && msbAt < 0) msbAt = i;
        if (cell::Key(e) == 32 && lsbAt < 0) lsbAt = i;
      }
      const int32_t cc = cell::StatusOf(cell::Kind::Controller, channel);
      if (msbAt >= 0) song.ReplaceEvent(msbAt, cc, {0, msb});
      else if (song.InsertEventBefore(at, cc, {0, msb})) ++at;
      if (lsbAt >= 0) song.ReplaceEvent(lsbAt, cc, {32, lsb});
      else if (song.InsertEventBefore(at, cc, {32, lsb})) ++at;
    }
    // The result tells the session whether the song changed; a bank change counts even when the
    // program change itself reports none.
    return song.ReplaceEvent(at, cell::StatusOf(cell::Kind::Program, channel), {program}) || bankChanges;
  });
  // True on OK even when nothing in the song had to change.
  return true;
}

void TMainWindow::ConnectNoteDetails() { NoteDetails = new TNoteDetailWindows(*this); }
