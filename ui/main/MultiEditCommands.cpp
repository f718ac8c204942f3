// The multi-editor (ui/multieditor/) as the main window makes it: the
// dialogs it opens, the player it follows and the windows that open it.
#include <QAction>
#include <QComboBox>

#include "NoteEditDlg.h"
#include "PitchBendEditDlg.h"
#include "TextEditDlg.h"
#include "VelocityEditDlg.h"
#include "EventListEditing.h"
#include "EventListPage.h"
#include "KaraokePage.h"
#include "MainWindow.h"
#include "KeyboardInputPanel.h"
#include "MidiDevices.h"
#include "MultiEditDlg.h"
#include "NoteDetailWindows.h"
#include "PlayerStrip.h"
#include "VocalHarmonyDlg.h"

MidiIn* TMainWindow::KeyboardInput() {
  const std::string name = Settings.midiNameIn.toStdString();
  if (name.empty()) {
    keyboardIn_.reset();
    return nullptr;
  }
  if (!keyboardIn_ || keyboardIn_->Name() != name) {
    std::string error;
    keyboardIn_ = OpenMidiInput(name, error);
  }
  return keyboardIn_.get();
}

void TMainWindow::ConnectMultiEdit() {
  MultiEditDlg = new TMultiEditDlg(DialogEnv(), WindowPlayerEnv(), this);
  MultiEditDlg->KeyInput->Input = [this] { return KeyboardInput(); };
  MultiEditDlg->MessageBox = [this](const QString& text, const QString& caption, QMessageBox::StandardButtons b) {
    return Box(text, caption, b);
  };
  // The dialogs it opens are made once by the main window, some after it.
  MultiEditDlg->EditNote = [this](int index) {
    EventEditing->EditNoteDlg->EventIndex = index;
    return EventEditing->EditNoteDlg->exec() == QDialog::Accepted;
  };
  MultiEditDlg->EditPitchBend = [this](int index) {
    EventEditing->PitchBendEditDlg->EventIndex = index;
    return EventEditing->PitchBendEditDlg->exec() == QDialog::Accepted;
  };
  MultiEditDlg->EditText = [this](int index) {
    EventEditing->TextEditDlg->EventIndex = index;
    return EventEditing->TextEditDlg->exec() == QDialog::Accepted;
  };
  MultiEditDlg->ValuePromptDlg = [this] { return EventEditing ? EventEditing->ValuePromptDlg : nullptr; };
  MultiEditDlg->VoiceSelectDlg = [this] { return NoteDetails ? NoteDetails->VoiceSelectDlg : nullptr; };
  MultiEditDlg->ControllerDetailsDlg = [this] { return NoteDetails ? NoteDetails->ControllerDetailsDlg : nullptr; };
  MultiEditDlg->EditVelocities = [this](int channel, int program, int msb, int lsb, bool drum) {
    if (!NoteDetails) return;
    NoteDetails->FollowPlayer();
    TVelocityEditDlg* d = NoteDetails->EditVelocDlg;
    d->Channel = channel;
    d->Program = program;
    d->Msb = msb;
    d->Lsb = lsb;
    d->Drum = drum;
    // A stop made there puts the bar into this window's bar field too.
    d->TellOpener = [this](int code, int param) {
      if (MultiEditDlg && MultiEditDlg->Player) MultiEditDlg->Player->OnNote(code, param);
    };
    d->exec();
    d->TellOpener = nullptr;
  };
  MultiEditDlg->TakeNewSongFlag = [this] {
    const bool flag = NewSongFlag;
    NewSongFlag = false;
    return flag;
  };
  // The session's "song changed", as the main window passes it on.
  connect(this, &TMainWindow::SongChanged, MultiEditDlg, &TMultiEditDlg::SongChanged);
  // Other windows open it on a channel of theirs (-1: the one it shows).
  auto open = [this](int channel) {
    if (!SongEngine.IsValid) return;
    // Another song starts from its beginning, on a channel of its own.
    const bool newSong = NewSongFlag;
    if (newSong) MultiEditDlg->StartFromSongStart();
    if (channel < 0) {
      // The channel of the event selected in the event list, else the
      // karaoke page's channel, else the first with notes; the channel shown
      // before stays while it has notes of this song.
      int selected = -1;
      if (EventPage && Pages && Pages->currentWidget() == EvtTab) {
        const int ev = EventPage->SelectedEvent();
        if (SongEngine.ValidIndex(ev) && cell::IsChannel(SongEngine.SongEvents[static_cast<size_t>(ev)]))
          selected = cell::Channel(SongEngine.SongEvents[static_cast<size_t>(ev)]);
      }
      const int shown = std::max(0, MultiEditDlg->ChanelCmb->currentIndex());
      bool shownHasNotes = false;
      for (const TEventTab& e : SongEngine.SongEvents)
        if (cell::IsNoteOn(e) && cell::Channel(e) == shown) {
          shownHasNotes = true;
          break;
        }
      if (selected >= 0 || newSong || !shownHasNotes)
        channel = TMultiEditDlg::OpeningChannel(SongEngine, selected, KaraokePage ? KaraokePage->ShownChannel() : -1);
    }
    if (channel >= 0 && channel < 16) MultiEditDlg->ChanelCmb->setCurrentIndex(channel);
    MultiEditDlg->Follow(PlayerStrip);
    MultiEditDlg->exec();
    RefreshPage();
  };
  MultiEditMnu->setEnabled(true);
  connect(MultiEditMnu, &QAction::triggered, this, [open] { open(-1); });
  if (VocalHarmonyDlg) VocalHarmonyDlg->OpenMultiEditor = open;
}
