/*
 * Helpers that build the controls the channel-event editors share: a channel combo in its own
 * group, a 0–127 slider paired with a three-digit number field, and a row of note-value buttons.
 * NoteValueTicks turns the ids of those buttons into lengths in ticks. The group helpers add what
 * they make to the given layout, and every control gets a fixed object name that callers can look
 * up.
 */
#include "ChannelEditParts.h"

#include <QBoxLayout>
#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QSlider>

#include "DialogConventions.h"
#include "NoteEditDlg.h"

QComboBox* AddChannelGroup(QWidget* dlg, QBoxLayout* into, const QString& caption, const char* comboName) {
  auto* grp = new QGroupBox(caption, dlg);
  grp->setObjectName("ChanelGrp");
  auto* lay = new QHBoxLayout(grp);
  auto* cmb = new QComboBox(grp);
  cmb->setObjectName(comboName);
  cmb->addItems(ChannelItems());
  lay->addWidget(cmb);
  lay->addStretch(1);
  into->addWidget(grp);
  return cmb;
}

QSlider* ValueTrack(QWidget* parent, const char* name, int lo, int hi) {
  auto* t = new QSlider(Qt::Horizontal, parent);
  t->setObjectName(name);
  t->setRange(lo, hi);
  t->setMinimumWidth(220);
  return t;
}

QLineEdit* ValueField(QWidget* parent, const char* name, int chars) {
  auto* e = new QLineEdit(parent);
  e->setObjectName(name);
  // The width grows by 9 px per digit over a 16 px base, so three digits give 43 px.
  e->setFixedWidth(16 + 9 * chars);
  MakeNumberField(e, chars);
  return e;
}

void AddValueGroup(QWidget* dlg, QBoxLayout* into, const QString& caption, QSlider*& trk, QLineEdit*& edt) {
  auto* grp = new QGroupBox(caption, dlg);
  grp->setObjectName("WarGrp");
  auto* lay = new QHBoxLayout(grp);
  // The slider and field come back through the reference arguments, and the slider takes the spare
  // width.
  trk = ValueTrack(grp, "WarTrk", 0, 127);
  edt = ValueField(grp, "WarEdt", 3);
  lay->addWidget(trk, 1);
  lay->addWidget(edt);
  into->addWidget(grp);
}

#include <QButtonGroup>
#include <QPushButton>

QButtonGroup* NoteValueButtons(QWidget* parent, QBoxLayout* into) {
  auto* group = new QButtonGroup(parent);
  const char* names[6] = {"CalaBtn", "PolBtn", "CwiercBtn", "OsiemBtn", "SzesnBtn", "TrzyDwaBtn"};
  const char* labels[6] = {"1/1", "1/2", "1/4", "1/8", "1/16", "1/32"};
  for (int i = 0; i < 6; ++i) {
    auto* b = new QPushButton(labels[i], parent);
    b->setObjectName(names[i]);
    b->setCheckable(true);
    b->setFixedWidth(44);
    group->addButton(b, i);
    into->addWidget(b);
  }
  // The group is exclusive by default, and it starts with the whole note, id 0, checked.
  group->button(0)->setChecked(true);
  return group;
}

int NoteValueTicks(int id, int division) {
  switch (id) {
    // division is the length of a quarter note (id 2). At 96 a whole note is 384 and a 1/32 is 12;
    // at 100 the 1/32 is truncated to 12. An unknown id gives 0.
    case 0: return 4 * division;
    case 1: return 2 * division;
    case 2: return division;
    case 3: return division / 2;
    case 4: return division / 4;
    case 5: return division / 8;
    default: return 0;
  }
}
