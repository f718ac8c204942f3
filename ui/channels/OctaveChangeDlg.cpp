/*
 * Builds and runs the octave-move window for one channel. Two key bars pick a range, the arrow
 * buttons pick a move of up to two octaves either way, and the check box chooses between notes
 * inside the range and notes outside it. The caller fills Channel and KeyRange (as KeyRangeOf
 * packs it) and then calls Load, which resets the mode, the octave count and the bars from that
 * packed range. Apply hands the change to the session as one command with an undo snapshot; the
 * undo button instead rolls the session back, and both close with OK.
 */
#include "OctaveChangeDlg.h"

#include <algorithm>

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "channels/KeyStats.h"
#include "MessageIds.h"
#include "gs/Names.h"
#include "SelectionSlider.h"

TOctaveChangeDlg::TOctaveChangeDlg(const TDlgEnv& env, QWidget* parent) : TEventEditDlgBase(env, parent) {
  setObjectName("TOctaveChangeDlg");
  auto* top = new QVBoxLayout(this);
  TrybGrp = new QGroupBox(this);
  TrybGrp->setObjectName("TrybGrp");
  top->addWidget(TrybGrp);
  auto* grid = new QGridLayout(TrybGrp);
  TrybLbl = new QLabel(TrybGrp);
  TrybLbl->setObjectName("TrybLbl");
  QFont bold = TrybLbl->font();
  bold.setBold(true);
  TrybLbl->setFont(bold);
  RegulaChck = new QCheckBox(env_.Text(msg::RuleException), TrybGrp);
  RegulaChck->setObjectName("RegulaChck");
  grid->addWidget(TrybLbl, 0, 0, 1, 4);
  grid->addWidget(RegulaChck, 0, 4, 1, 2, Qt::AlignRight);

  // Builds one row of the range: a caption, a number field, a note-name label and a 0..127 bar
  // spanning two grid columns. The new widgets are written back through the reference parameters,
  // so the members are set when it returns.
  auto bound = [this, grid](int row, const char* labelName, int caption, QLabel*& label, const char* editName,
                            QLineEdit*& edit, const char* nameLblName, QLabel*& nameLbl, const char* trkName,
                            TSelectionSlider*& trk) {
    label = new QLabel(env_.Text(caption), TrybGrp);
    label->setObjectName(labelName);
    edit = new QLineEdit(QStringLiteral("0"), TrybGrp);
    edit->setObjectName(editName);
    edit->setFixedWidth(44);
    MakeNumberField(edit, 3);
    nameLbl = new QLabel(TrybGrp);
    nameLbl->setObjectName(nameLblName);
    nameLbl->setMinimumWidth(40);
    trk = new TSelectionSlider(Qt::Horizontal, TrybGrp);
    trk->setObjectName(trkName);
    trk->setRange(0, 127);
    trk->setMinimumWidth(220);
    grid->addWidget(label, row, 0);
    grid->addWidget(edit, row, 1);
    grid->addWidget(nameLbl, row, 2);
    grid->addWidget(trk, row, 3, 1, 2);
  };
  // The upper bound above the lower, as on a keyboard seen from the side.
  bound(1, "Label2", msg::Thru, Label2, "WysokieEdt", WysokieEdt, "WysokieLbl", WysokieLbl, "WysokieTrk", WysokieTrk);
  bound(2, "Label1", msg::From, Label1, "NiskieEdt", NiskieEdt, "NiskieLbl", NiskieLbl, "NiskieTrk", NiskieTrk);

  auto* octave = new QVBoxLayout;
  OctvUpBtn = new QPushButton(QStringLiteral("▲"), TrybGrp);
  OctvUpBtn->setObjectName("OctvUpBtn");
  OctvUpBtn->setProperty("Tag", 1);
  OctvDnBtn = new QPushButton(QStringLiteral("▼"), TrybGrp);
  OctvDnBtn->setObjectName("OctvDnBtn");
  OctvDnBtn->setProperty("Tag", -1);
  OctLbl = new QLabel(QStringLiteral("0"), TrybGrp);
  OctLbl->setObjectName("OctLbl");
  OctLbl->setAlignment(Qt::AlignCenter);
  QFont big = OctLbl->font();
  big.setBold(true);
  big.setPointSizeF(big.pointSizeF() * 1.4);
  OctLbl->setFont(big);
  for (QPushButton* b : {OctvUpBtn, OctvDnBtn}) b->setFixedSize(34, 24);
  octave->addWidget(OctvUpBtn, 0, Qt::AlignHCenter);
  octave->addWidget(OctLbl);
  octave->addWidget(OctvDnBtn, 0, Qt::AlignHCenter);
  grid->addLayout(octave, 1, 5, 2, 1);
  grid->setColumnStretch(3, 1);

  auto* buttons = new QHBoxLayout;
  CofnijBtn = new QPushButton(env_.Text(msg::Undo), this);
  CofnijBtn->setObjectName("CofnijBtn");
  OkBtn = new QPushButton(env_.Text(msg::Apply), this);
  OkBtn->setObjectName("OkBtn");
  AnulujBtn = new QPushButton(env_.Text(msg::CancelCaption), this);
  AnulujBtn->setObjectName("AnulujBtn");
  PadCaptions(OkBtn, AnulujBtn);
  buttons->addWidget(CofnijBtn);
  buttons->addStretch(1);
  buttons->addWidget(OkBtn);
  buttons->addWidget(AnulujBtn);
  top->addLayout(buttons);
  // No button takes Enter through auto-default; only OkBtn is the default, so Enter runs Apply.
  for (QPushButton* b : findChildren<QPushButton*>()) b->setAutoDefault(false);
  OkBtn->setDefault(true);

  connect(OkBtn, &QPushButton::clicked, this, [this] { Apply(); });
  connect(AnulujBtn, &QPushButton::clicked, this, &QDialog::reject);
  connect(CofnijBtn, &QPushButton::clicked, this, [this] {
    // The session stops the player, restores the snapshot and tells every
    // window; OK tells the caller to read the song again.
    env_.Session->Undo();
    accept();
  });
  connect(OctvUpBtn, &QPushButton::pressed, this, [this] { Step(1); });
  connect(OctvDnBtn, &QPushButton::pressed, this, [this] { Step(-1); });
  connect(RegulaChck, &QCheckBox::toggled, this, [this] { ShowMode(); });

  // Each bar pushes the other along; its field and note name follow it.
  auto* high = new TValueMirror(WysokieEdt, WysokieTrk, nullptr, this);
  auto* low = new TValueMirror(NiskieEdt, NiskieTrk, nullptr, this);
  connect(high, &TValueMirror::Changed, this, [this](int v) {
    WysokieLbl->setText(QString::fromLatin1(NoteName(v)));
    // If the upper bar drops below the lower one, the lower follows. With low at 60 and high
    // dragged to 55, low becomes 55; its own handler then finds 55 > 55 false and stops, so the
    // two bars never chase each other.
    if (v < NiskieTrk->value()) NiskieTrk->setValue(v);
  });
  connect(low, &TValueMirror::Changed, this, [this](int v) {
    NiskieLbl->setText(QString::fromLatin1(NoteName(v)));
    if (v > WysokieTrk->value()) WysokieTrk->setValue(v);
  });
  resize(413, 214);
}

// Scans every key from 0 to 127 for note-ons and packs the extremes as high * 256 + low: notes at
// keys 40 and 72 give 72 * 256 + 40 = 18472. With no note-ons, low stays 127 and high stays 0, so
// the result is 127.
int TOctaveChangeDlg::KeyRangeOf(const TMidiSong& song, int channel) {
  const auto keys = ChannelKeyStats(song.SongEvents, channel);
  int low = 127, high = 0;
  for (int k = 0; k < 128; ++k) {
    if (keys[static_cast<size_t>(k)].NoteOns == 0) continue;
    low = std::min(low, k);
    high = std::max(high, k);
  }
  return high * 256 + low;
}

void TOctaveChangeDlg::Load() {
  setWindowTitle(env_.Text(msg::OctaveCaption) + QString::number(Channel + 1));
  RegulaChck->setChecked(true);
  ShowMode();
  octaves_ = 0;
  OctLbl->setText(QStringLiteral("0"));
  // Unpacks the range the caller set, with each part clamped to 0..127: 18472 gives high 72 and
  // low 40, and 127 gives high 0 and low 127.
  const int high = std::clamp(KeyRange / 256, 0, 127), low = std::clamp(KeyRange % 256, 0, 127);
  // A channel without notes gives a range upside down: the bars take the full range.
  const bool none = low > high;
  // Both bars get the found span as their selection. With no notes they get the reversed pair 1, 0
  // instead, and their values go to 127 and 0.
  WysokieTrk->SetSelection(none ? 1 : low, none ? 0 : high);
  NiskieTrk->SetSelection(none ? 1 : low, none ? 0 : high);
  WysokieTrk->setValue(none ? 127 : high);
  NiskieTrk->setValue(none ? 0 : low);
  WysokieEdt->setText(QString::number(WysokieTrk->value()));
  NiskieEdt->setText(QString::number(NiskieTrk->value()));
  WysokieLbl->setText(QString::fromLatin1(NoteName(WysokieTrk->value())));
  NiskieLbl->setText(QString::fromLatin1(NoteName(NiskieTrk->value())));
  // Undo is offered only when the song has something to undo.
  CofnijBtn->setEnabled(song().CanUndo());
}

void TOctaveChangeDlg::ShowMode() {
  TrybLbl->setText(env_.Text(RegulaChck->isChecked() ? msg::OctaveRule : msg::OctaveException));
}

void TOctaveChangeDlg::Step(int by) {
  // Clamped to two octaves either way: pressing up three times from 0 gives 1, 2, 2.
  octaves_ = std::clamp(octaves_ + by, -2, 2);
  OctLbl->setText(QString::number(octaves_));
}

void TOctaveChangeDlg::Apply() {
  // With no octave chosen there is nothing to do, so the window closes as cancelled and the song
  // is not touched.
  if (octaves_ == 0) {
    reject();
    return;
  }
  // The stop hook runs only when an IsPlaying test is set, that test reports playback, and a
  // PlayerStopping handler is set.
  if (env_.IsPlaying && env_.IsPlaying() && PlayerStopping) PlayerStopping();
  // Widget values are read into locals and copied into the command by value, so the command
  // carries the range, count and mode as they stand at this moment.
  const int channel = Channel, low = NiskieTrk->value(), high = WysokieTrk->value(), octaves = octaves_;
  const bool rule = RegulaChck->isChecked();
  // A refused part leaves its report line (141) and the song as it was; the
  // window closes with OK all the same so that the caller reads the song again.
  env_.Session->RunCommand(
      [=](TSongEngine& song) { return song.ChangeOctave(channel, low, high, octaves, rule); }, EditUndo::Snapshot);
  accept();
}
