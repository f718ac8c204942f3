/*
 * Lets the user pick one of eleven event kinds and a channel, then asks the song engine to insert
 * an event of that kind with default values for the selected index. Load clears the choice each
 * time the dialog is shown. The channel combo is enabled only while one of the first six kinds is
 * chosen. Apply hands the kind id, index and channel to InsertDefaultEvent inside ChangeStructure.
 */
#include "InsertEventsDlg.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "NoteEditDlg.h"
#include "MidiSong.h"

TInsertEventsDlg::TInsertEventsDlg(const TDlgEnv& env, QWidget* parent) : TEventEditDlgBase(env, parent) {
  setObjectName("TInsertEventsDlg");
  setWindowTitle(env_.Text(740));
  auto* top = new QVBoxLayout(this);
  EventGrp = new QGroupBox(env_.Text(621), this);
  EventGrp->setObjectName("EventGrp");
  auto* grid = new QGridLayout(EventGrp);
  EventItems = new QButtonGroup(this);
  const QString items[11] = {"Note",  "Program Change",          "Channel After",   "Poli After",
                             "Control Change", "Pitch Bend",     "Tempo",           "Time Signature (metrum)",
                             env_.Text(742),   "System Exclusive", "Key Signature"};
  for (int i = 0; i < 11; ++i) {
    auto* r = new QRadioButton(items[i], EventGrp);
    r->setObjectName(QStringLiteral("EventItem%1").arg(i));
    EventItems->addButton(r, i);
    // Six rows per column: ids 0-5 fill the first column and ids 6-10 the second.
    grid->addWidget(r, i % 6, i / 6);
  }
  top->addWidget(EventGrp);
  ChanelCmb = new QComboBox(this);
  ChanelCmb->setObjectName("ChanelCmb");
  ChanelCmb->addItems(ChannelItems());
  top->addWidget(ChanelCmb);
  top->addWidget(MakeButtons(env_.Text(741)));
  // Only ids 0-5, the kinds from Note to Pitch Bend, use the channel.
  connect(EventItems, &QButtonGroup::idToggled, this, [this] {
    const int id = EventItems->checkedId();
    ChanelCmb->setEnabled(id >= 0 && id <= 5);
  });
}

void TInsertEventsDlg::Load() {
  // Nothing chosen when shown.
  EventItems->setExclusive(false);
  for (QAbstractButton* b : EventItems->buttons()) b->setChecked(false);
  EventItems->setExclusive(true);
  ChanelCmb->setEnabled(false);
}

void TInsertEventsDlg::Apply() {
  const int item = EventItems->checkedId();
  if (item < 0) return;  // OK with nothing chosen inserts nothing
  const int index = EventIndex, channel = ChanelCmb->currentIndex();
  // The lambda holds copies of index, item and channel.
  ChangeStructure([=](TSongEngine& song) { return song.InsertDefaultEvent(index, item, channel); });
}
