/*
 * Edits a polyphonic aftertouch record: the channel from the status, the key from cell 2 and the
 * pressure from cell 3. Key and pressure each have a track bar and a field joined by a
 * TValueMirror. A key change renames the note label, and a pressure change sends a preview with
 * the current channel, key and pressure. Load sets loading_ around filling the fields so that no
 * preview goes out, and Apply writes the three cells back through WriteValues.
 */
#include "KeyPressureEditDlg.h"

#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSlider>
#include <QVBoxLayout>

#include "ChannelEditParts.h"
#include "NoteEditDlg.h"
#include "MidiSong.h"
#include "gs/Names.h"

TKeyPressureEditDlg::TKeyPressureEditDlg(const TDlgEnv& env, QWidget* parent) : TEventEditDlgBase(env, parent) {
  setObjectName("TKeyPressureEditDlg");
  setWindowTitle(env_.Text(690));
  auto* top = new QVBoxLayout(this);
  ChanelCmb = AddChannelGroup(this, top, env_.Text(960), "ChanelCmb");
  auto* noteGrp = new QGroupBox(env_.Text(566), this);
  noteGrp->setObjectName("NoteGrp");
  auto* noteLay = new QHBoxLayout(noteGrp);
  NoteTrk = ValueTrack(noteGrp, "NoteTrk", 0, 127);
  NoteEdt = ValueField(noteGrp, "NoteEdt", 3);
  NoteLbl = new QLabel(noteGrp);
  NoteLbl->setObjectName("NoteLbl");
  NoteLbl->setMinimumWidth(40);
  noteLay->addWidget(NoteTrk, 1);
  noteLay->addWidget(NoteEdt);
  noteLay->addWidget(NoteLbl);
  top->addWidget(noteGrp);
  AddValueGroup(this, top, env_.Text(681), WarTrk, WarEdt);
  top->addWidget(MakeButtons(env_.Text(412)));
  note_ = new TValueMirror(NoteEdt, NoteTrk, nullptr, this);
  war_ = new TValueMirror(WarEdt, WarTrk, nullptr, this);
  auto preview = [this] {
    if (!loading_)
      env_.Preview({static_cast<uint8_t>(0xA0 + ChanelCmb->currentIndex()), static_cast<uint8_t>(NoteTrk->value()),
                    static_cast<uint8_t>(WarTrk->value())});
  };
  // Only pressure changes preview; a key change just renames the label.
  connect(note_, &TValueMirror::Changed, this, [this](int v) { NoteLbl->setText(QString::fromLatin1(NoteName(v))); });
  connect(war_, &TValueMirror::Changed, this, preview);
}

void TKeyPressureEditDlg::Load() {
  const TMidiSong& s = song();
  if (!s.ValidIndex(EventIndex) || s.SongEvents[static_cast<size_t>(EventIndex)].size() < 4) return;
  loading_ = true;
  const TEventTab& e = s.SongEvents[static_cast<size_t>(EventIndex)];
  ChanelCmb->setCurrentIndex(cell::Channel(e));
  note_->SetValue(e[2]);
  war_->SetValue(e[3]);
  // The label is also set directly, so it shows the loaded key even if no change was reported.
  NoteLbl->setText(QString::fromLatin1(NoteName(NoteTrk->value())));
  loading_ = false;
}

void TKeyPressureEditDlg::Apply() {
  TMidiSong& s = song();
  if (!s.ValidIndex(EventIndex) || s.SongEvents[static_cast<size_t>(EventIndex)].size() < 4) return;
  // The high bits of the status cell stay and only the low four take the chosen channel, e.g. 0xA7
  // with row 0 becomes 0xA0.
  const int32_t st = (s.SongEvents[static_cast<size_t>(EventIndex)][1] & 0xFFF0) + ChanelCmb->currentIndex();
  WriteValues({{EventIndex, 1, st}, {EventIndex, 2, NoteTrk->value()}, {EventIndex, 3, WarTrk->value()}});
}
