/*
 * Edits a channel aftertouch record. Load copies the channel from the record and the pressure from
 * cell 2 into the combo and the value pair, and Apply writes both back through WriteValues. Each
 * change reported by the TValueMirror over WarEdt and WarTrk is sent as a preview unless Load is
 * filling the fields.
 */
#include "ChannelPressureEditDlg.h"

#include <QComboBox>
#include <QPushButton>
#include <QSlider>
#include <QVBoxLayout>

#include "ChannelEditParts.h"
#include "MidiSong.h"

TChannelPressureEditDlg::TChannelPressureEditDlg(const TDlgEnv& env, QWidget* parent) : TEventEditDlgBase(env, parent) {
  setObjectName("TChannelPressureEditDlg");
  setWindowTitle(env_.Text(710));
  auto* top = new QVBoxLayout(this);
  ChanelBox = AddChannelGroup(this, top, env_.Text(960), "ChanelBox");
  AddValueGroup(this, top, env_.Text(681), WarTrk, WarEdt);
  top->addWidget(MakeButtons(env_.Text(412)));
  war_ = new TValueMirror(WarEdt, WarTrk, nullptr, this);
  connect(war_, &TValueMirror::Changed, this, [this](int v) {
    // The status is 0xD0 plus the combo row, so channel row 3 at pressure 64 previews bytes D3 40
    // hex.
    if (!loading_) env_.Preview({static_cast<uint8_t>(0xD0 + ChanelBox->currentIndex()), static_cast<uint8_t>(v)});
  });
}

void TChannelPressureEditDlg::Load() {
  const TMidiSong& s = song();
  // Records with fewer than three cells are left alone, so e[2] is always in range below.
  if (!s.ValidIndex(EventIndex) || s.SongEvents[static_cast<size_t>(EventIndex)].size() < 3) return;
  loading_ = true;
  const TEventTab& e = s.SongEvents[static_cast<size_t>(EventIndex)];
  ChanelBox->setCurrentIndex(cell::Channel(e));
  war_->SetValue(e[2]);
  loading_ = false;
}

void TChannelPressureEditDlg::Apply() {
  TMidiSong& s = song();
  if (!s.ValidIndex(EventIndex) || s.SongEvents[static_cast<size_t>(EventIndex)].size() < 3) return;
  const TEventTab& e = s.SongEvents[static_cast<size_t>(EventIndex)];
  // Only the low four bits of cell 1 are replaced and the rest of the status is kept, e.g. 0xD5
  // with row 2 becomes 0xD2.
  WriteValues({{EventIndex, 1, (e[1] & 0xFFF0) + ChanelBox->currentIndex()}, {EventIndex, 2, WarTrk->value()}});
}
