/*
 * Edits a pitch bend record as a signed value from -8192 to 8191, shown on a track bar, a number
 * field and a spin box joined by a TValueMirror. Load combines cell 2 (low 7 bits) and cell 3
 * (high 7 bits) and subtracts the center of 8192; Apply adds the center back and splits the value
 * again. Each change outside Load previews the bend on the record's channel. If any preview was
 * sent, done sends a centered bend before closing.
 */
#include "PitchBendEditDlg.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSlider>
#include <QSpinBox>
#include <QVBoxLayout>

#include "ChannelEditParts.h"
#include "MidiSong.h"

TPitchBendEditDlg::TPitchBendEditDlg(const TDlgEnv& env, QWidget* parent) : TEventEditDlgBase(env, parent) {
  setObjectName("TPitchBendEditDlg");
  setWindowTitle(env_.Text(590));
  auto* top = new QVBoxLayout(this);
  PBTrk = ValueTrack(this, "PBTrk", -8192, 8191);
  PBTrk->setMinimumWidth(320);
  PBTrk->setTickPosition(QSlider::TicksBelow);
  PBTrk->setTickInterval(2048);
  top->addWidget(PBTrk);
  auto* row = new QHBoxLayout;
  Label1 = new QLabel(env_.Text(591), this);
  Label1->setObjectName("Label1");
  WarEdit = new QLineEdit(this);
  WarEdit->setObjectName("WarEdit");
  WarEdit->setFixedWidth(70);
  // "-" flips the sign through the track bar, whose clamp turns -8192 into 8191.
  MakeNumberField(WarEdit, 5, [this] { PBTrk->setValue(-PBTrk->value()); });
  UpDn = new QSpinBox(this);
  UpDn->setObjectName("UpDn");
  UpDn->setRange(-8192, 8191);
  UpDn->setFixedWidth(24);  // arrows only; the number shows in WarEdit
  row->addWidget(Label1);
  row->addWidget(WarEdit);
  row->addWidget(UpDn);
  row->addStretch(1);
  top->addLayout(row);
  top->addWidget(MakeButtons(env_.Text(412), false));
  war_ = new TValueMirror(WarEdit, PBTrk, UpDn, this);
  // Typed values are clamped to the 14-bit signed range.
  war_->ClampTyped = [](int v) { return v > 8191 ? 8191 : v < -8192 ? -8192 : v; };
  connect(war_, &TValueMirror::Changed, this, [this](int v) {
    if (loading_) return;
    // For example, -1 becomes raw 8191, sent as data bytes 7F 3F.
    const int raw = v + 8192;
    previewed_ = true;
    env_.Preview({static_cast<uint8_t>(0xE0 + channel_), static_cast<uint8_t>(raw & 0x7F), static_cast<uint8_t>(raw >> 7)});
  });
}

void TPitchBendEditDlg::done(int result) {
  // A previewed bend must not stay on the module after the dialog.
  if (previewed_) env_.Preview({static_cast<uint8_t>(0xE0 + channel_), 0x00, 0x40});
  previewed_ = false;
  TEventEditDlgBase::done(result);
}

void TPitchBendEditDlg::Load() {
  const TMidiSong& s = song();
  if (!s.ValidIndex(EventIndex) || s.SongEvents[static_cast<size_t>(EventIndex)].size() < 4) return;
  loading_ = true;
  previewed_ = false;
  const TEventTab& e = s.SongEvents[static_cast<size_t>(EventIndex)];
  // The channel is only read here; Apply writes cells 2 and 3 only.
  channel_ = cell::Channel(e);
  // For example, cells 0 and 64 give 64 * 128 + 0 - 8192 = 0.
  war_->SetValue((e[3] * 128 + e[2]) - 8192);
  loading_ = false;
}

void TPitchBendEditDlg::Apply() {
  TMidiSong& s = song();
  if (!s.ValidIndex(EventIndex) || s.SongEvents[static_cast<size_t>(EventIndex)].size() < 4) return;
  const int v = PBTrk->value() + 8192;
  // For example, 8191 gives raw 16383, so the low cell and the high cell are both 127.
  WriteValues({{EventIndex, 2, v & 0x7F}, {EventIndex, 3, v >> 7}});
}
