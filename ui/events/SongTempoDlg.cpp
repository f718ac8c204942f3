/*
 * Asks for a tempo change of -30 to 30 BPM and applies it to the whole song. The line edit and the
 * spin box are kept in step by a TValueMirror; Load resets them to 0 and selects the text so a
 * number can be typed at once. Apply sends the value to GlobalTempo as one session command.
 */
#include "SongTempoDlg.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

#include "MidiSong.h"

TSongTempoDlg::TSongTempoDlg(const TDlgEnv& env, QWidget* parent) : TEventEditDlgBase(env, parent) {
  setObjectName("TSongTempoDlg");
  setWindowTitle(env_.Text(705));
  auto* top = new QVBoxLayout(this);
  auto* grid = new QGridLayout;
  auto* faster = new QLabel(env_.Text(706), this);
  faster->setObjectName("FasterLbl");
  auto* slower = new QLabel(env_.Text(707), this);
  slower->setObjectName("SlowerLbl");
  WarEdt = new QLineEdit(this);
  WarEdt->setObjectName("WarEdt");
  WarEdt->setAlignment(Qt::AlignRight);
  MakeNumberField(WarEdt, 3, [this] { NegateField(WarEdt); });
  TempoUpDn = new QSpinBox(this);
  TempoUpDn->setObjectName("TempoUpDn");
  // The range bounds the change either way; the labels above and below the spin box mark the two
  // directions.
  TempoUpDn->setRange(-30, 30);
  JoinAsSpinBox(WarEdt, TempoUpDn, 80);
  grid->addWidget(faster, 0, 0, 1, 2, Qt::AlignHCenter);
  grid->addWidget(TempoUpDn, 1, 0, 1, 2, Qt::AlignHCenter);
  grid->addWidget(new QLabel("BPM", this), 1, 2);
  grid->addWidget(slower, 2, 0, 1, 2, Qt::AlignHCenter);
  top->addLayout(grid);
  top->addWidget(MakeButtons(env_.Text(412)));
  war_ = new TValueMirror(WarEdt, nullptr, TempoUpDn, this);
}

void TSongTempoDlg::Load() {
  // Every opening starts from 0, so OK without typing takes the no-change path in Apply.
  war_->SetValue(0);
  WarEdt->setFocus();
  WarEdt->selectAll();
}

void TSongTempoDlg::Apply() {
  // No change must leave the tempos alone: a round trip through whole BPM
  // would still round every tempo of the song.
  const int change = Change();
  // The command always reports true; GlobalTempo gets the signed number as it stands, e.g. -5 for
  // five BPM slower.
  if (change != 0) env_.Session->RunCommand([change](TSongEngine& song) {
    song.GlobalTempo(change);
    return true;
  });
}
