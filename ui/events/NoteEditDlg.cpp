/*
 * Edits a note as a note-on and its note-off together. Load finds the partner of the selected
 * record, whichever of the two it is, and shows channel, key, velocity and the tick distance
 * between the two records as gate time. Apply writes channel and key into both records and
 * velocity into the note-on, then moves the note-off by the change in gate time as a structural
 * edit. Key and velocity changes play a short preview, gate changes swap the note picture, and
 * loading_ silences previews during Load.
 */
#include "NoteEditDlg.h"

#include "range/NoteOffFinder.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSlider>
#include <QTimer>
#include <QVBoxLayout>
#include <algorithm>
#include <climits>

#include "ChannelEditParts.h"
#include "MidiSong.h"
#include "gs/Names.h"
#include "NotePictures.h"
#include "MessageIds.h"

QStringList ChannelItems() {
  QStringList items;
  // Two-digit, zero-padded numbers, e.g. 3 gives "Channel 03".
  for (int c = 1; c <= 16; ++c) items << QStringLiteral("Channel %1").arg(c, 2, 10, QChar('0'));
  return items;
}


TNoteEditDlg::TNoteEditDlg(const TDlgEnv& env, QWidget* parent) : TEventEditDlgBase(env, parent) {
  setObjectName("TNoteEditDlg");
  setWindowTitle(env_.Text(580));
  auto* top = new QVBoxLayout(this);

  auto* chanGrp = new QGroupBox(env_.Text(960), this);
  chanGrp->setObjectName("ChanelGrp");
  auto* chanLay = new QHBoxLayout(chanGrp);
  ChanelCmb = new QComboBox(chanGrp);
  ChanelCmb->setObjectName("ChanelCmb");
  ChanelCmb->addItems(ChannelItems());
  chanLay->addWidget(ChanelCmb);
  chanLay->addStretch(1);
  top->addWidget(chanGrp);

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

  auto* velGrp = new QGroupBox(env_.Text(msg::VelocityCaption), this);
  velGrp->setObjectName("VelocGrp");
  auto* velLay = new QHBoxLayout(velGrp);
  // Velocity starts at 1 because Load takes a record with velocity below 1 as the note-off.
  VelocTrk = ValueTrack(velGrp, "VelocTrk", 1, 127);
  VelocEdt = ValueField(velGrp, "VelocEdt", 3);
  velLay->addWidget(VelocTrk, 1);
  velLay->addWidget(VelocEdt);
  top->addWidget(velGrp);

  auto* gateGrp = new QGroupBox(env_.Text(msg::GateTime), this);
  gateGrp->setObjectName("GateTimeGrp");
  auto* gateLay = new QGridLayout(gateGrp);
  // 1920 is only the initial maximum; Load resets it from the song's division.
  GateTimeTrk = ValueTrack(gateGrp, "GateTimeTrk", 1, 1920);
  GateTimeEdt = ValueField(gateGrp, "GateTimeEdt", 6);
  NutaImg = new QLabel(gateGrp);
  NutaImg->setObjectName("NutaImg");
  NutaImg->setFixedSize(48, 60);
  NutaImg->setAlignment(Qt::AlignCenter);
  gateLay->addWidget(GateTimeTrk, 0, 0, 1, 6);
  gateLay->addWidget(GateTimeEdt, 0, 6);
  gateLay->addWidget(NutaImg, 0, 7, 2, 1);
  const char* names[6] = {"CalaBtn", "PolBtn", "CwiercBtn", "OsiemBtn", "SzesnBtn", "TrzyDwaBtn"};
  const char* labels[6] = {"1/1", "1/2", "1/4", "1/8", "1/16", "1/32"};
  QPushButton** buttons[6] = {&CalaBtn, &PolBtn, &CwiercBtn, &OsiemBtn, &SzesnBtn, &TrzyDwaBtn};
  for (int i = 0; i < 6; ++i) {
    auto* b = new QPushButton(labels[i], gateGrp);
    b->setObjectName(names[i]);
    b->setFixedWidth(44);
    gateLay->addWidget(b, 1, i);
    *buttons[i] = b;
    connect(b, &QPushButton::clicked, this, [this, i] {
      // 90 % of the nominal length, each division truncating.
      const int d = song().Division;
      // With division 480: whole 1728, half 864, quarter 432, eighth 216, 16th 108 and 32nd 54.
      const int nominal[6] = {d * 36 / 10, d * 18 / 10, d * 9 / 10, (d / 2) * 9 / 10, (d / 4) * 9 / 10,
                              (d / 8) * 9 / 10};
      gate_->SetValue(nominal[i]);
    });
  }
  top->addWidget(gateGrp);
  top->addWidget(MakeButtons(env_.Text(412)));

  note_ = new TValueMirror(NoteEdt, NoteTrk, nullptr, this);
  veloc_ = new TValueMirror(VelocEdt, VelocTrk, nullptr, this);
  gate_ = new TValueMirror(GateTimeEdt, GateTimeTrk, nullptr, this);
  connect(note_, &TValueMirror::Changed, this, [this](int v) {
    NoteLbl->setText(QString::fromLatin1(NoteName(v)));
    PreviewNote();
  });
  connect(veloc_, &TValueMirror::Changed, this, [this] { PreviewNote(); });
  connect(gate_, &TValueMirror::Changed, this, [this](int v) {
    // The picture follows every gate change, including those made during Load.
    NutaPicture = NotePictureName(v, song().Division);
    NutaImg->setPixmap(NotePicture(NutaPicture));
  });
}

void TNoteEditDlg::Load() {
  loading_ = true;
  GateTicks = 0;
  NoteOnIndex = -1;
  NoteOffIndex = -1;
  TMidiSong& s = song();
  int64_t gate = 0;
  if (s.IsValid && s.ValidIndex(EventIndex) && s.SongEvents[static_cast<size_t>(EventIndex)].size() >= 4) {
    const TEventTab& ev = s.SongEvents[static_cast<size_t>(EventIndex)];
    const int32_t st = ev[1], key = ev[2];
    ChanelCmb->setCurrentIndex(cell::ChannelOf(st));
    note_->SetValue(key);
    // A record with velocity below 1 is taken as the note-off, and its note-on is searched for
    // before it; otherwise the note-off is searched for after it.
    NoteOnIndex = ev[3] < 1 ? NoteOnBefore(s.SongEvents, EventIndex) : EventIndex;
    NoteOffIndex = ev[3] < 1 ? EventIndex : NoteOffAfter(s.SongEvents, EventIndex);
    if (NoteOnIndex >= 0) veloc_->SetValue(s.SongEvents[static_cast<size_t>(NoteOnIndex)][3]);
    // The gate is the tick distance between the two records; it stays 0 if either partner is
    // missing.
    if (NoteOnIndex >= 0 && NoteOffIndex >= 0) gate = s.TickOf(NoteOffIndex) - s.TickOf(NoteOnIndex);
  }
  // Half the int range keeps 2 x GateTicks within a track bar.
  GateTicks = static_cast<int>(std::min<int64_t>(gate, INT_MAX / 2));
  const int fourBeats = 4 * s.Division;
  // For example, with division 480 and a gate of 3000, 1920 is not above 3000, so the maximum
  // becomes 6000.
  GateTimeTrk->setMaximum(fourBeats > GateTicks ? fourBeats : 2 * GateTicks);
  gate_->SetValue(GateTicks);
  NutaPicture = NotePictureName(GateTimeTrk->value(), s.Division);
  NutaImg->setPixmap(NotePicture(NutaPicture));
  NoteLbl->setText(QString::fromLatin1(NoteName(NoteTrk->value())));
  // Without both partners OK stays disabled, and Apply would return early anyway.
  OkBtn->setEnabled(NoteOnIndex >= 0 && NoteOffIndex >= 0);
  loading_ = false;
}

void TNoteEditDlg::Apply() {
  TMidiSong& s = song();
  if (!s.ValidIndex(NoteOnIndex) || !s.ValidIndex(NoteOffIndex)) return;
  const int newGate = GateTimeTrk->value();
  // Keeps the note-on's high four bits and puts the chosen channel in the low four.
  const int32_t st = (s.SongEvents[static_cast<size_t>(NoteOnIndex)][1] & 0xF0) + ChanelCmb->currentIndex();
  const int key = NoteTrk->value();
  // Key, channel and velocity in place (a sounding note is ended first).
  WriteValues({{NoteOnIndex, 1, st}, {NoteOffIndex, 1, st}, {NoteOnIndex, 2, key}, {NoteOffIndex, 2, key},
               {NoteOnIndex, 3, VelocTrk->value()}});
  // Moving the note-off reorders the list: the player stops first.
  if (newGate != GateTicks) {
    // by is the tick change, e.g. a gate going from 432 to 216 gives -216.
    const int on = NoteOnIndex, off = NoteOffIndex, by = newGate - GateTicks;
    ChangeStructure([on, off, by](TSongEngine& song) {
      song.MoveNoteOff(off, by, on);
      return true;
    });
  }
}

void TNoteEditDlg::PreviewNote() {
  // Nothing is sent while loading or when env_.Send is empty.
  if (loading_ || !env_.Send) return;
  const auto st = static_cast<uint8_t>(0x90 + ChanelCmb->currentIndex());
  const auto key = static_cast<uint8_t>(NoteTrk->value());
  env_.Preview({st, key, static_cast<uint8_t>(VelocTrk->value())});
  // A velocity-0 message with the same status and key follows 300 ms later. The captured status
  // and key keep it matching even if the fields change in between.
  QTimer::singleShot(300, this, [this, st, key] { env_.Preview({st, key, 0}); });
}
