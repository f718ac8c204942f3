/*
 * Edits a control change record: the channel comes from the record's status, the controller number
 * from cell 2 and the value from cell 3. The list gets one row per entry of ControllerNames, so a
 * row number is used directly as the controller number, both when loading and when writing. A
 * change to the value or to the chosen row sends a preview through Preview, which loading_
 * silences while Load fills the fields.
 */
#include "ControllerEditDlg.h"

#include <QComboBox>
#include <QFontDatabase>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

#include "ChannelEditParts.h"
#include "MidiSong.h"
#include "gs/Names.h"

TControllerEditDlg::TControllerEditDlg(const TDlgEnv& env, QWidget* parent) : TEventEditDlgBase(env, parent) {
  setObjectName("TControllerEditDlg");
  setWindowTitle(env_.Text(680));
  auto* top = new QVBoxLayout(this);
  ChanelBox = AddChannelGroup(this, top, env_.Text(960), "ChanelBox");
  ListaCCBox = new QListWidget(this);
  ListaCCBox->setObjectName("ListaCCBox");
  ListaCCBox->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
  for (const char* name : ControllerNames) {
    // A tab before "[n]" keeps the numbers in one column.
    QString text = QString::fromLatin1(name);
    // Only the first bracket gets a tab; names without one are added unchanged.
    const int bracket = text.indexOf('[');
    if (bracket >= 0) text.insert(bracket, '\t');
    ListaCCBox->addItem(text);
  }
  ListaCCBox->setMinimumHeight(220);
  top->addWidget(ListaCCBox, 1);
  AddValueGroup(this, top, env_.Text(681), WarTrk, WarEdt);
  top->addWidget(MakeButtons(env_.Text(412)));
  war_ = new TValueMirror(WarEdt, WarTrk, nullptr, this);
  connect(war_, &TValueMirror::Changed, this, [this] { Preview(); });
  connect(ListaCCBox, &QListWidget::currentRowChanged, this, [this] { Preview(); });
}

void TControllerEditDlg::Load() {
  const TMidiSong& s = song();
  if (!s.ValidIndex(EventIndex) || s.SongEvents[static_cast<size_t>(EventIndex)].size() < 4) return;
  loading_ = true;
  const TEventTab& e = s.SongEvents[static_cast<size_t>(EventIndex)];
  ChanelBox->setCurrentIndex(cell::Channel(e));
  // The mask keeps the controller number within 0-127 before it is used as a row.
  ListaCCBox->setCurrentRow(e[2] & 0x7F);
  war_->SetValue(e[3]);
  loading_ = false;
}

void TControllerEditDlg::Apply() {
  TMidiSong& s = song();
  if (!s.ValidIndex(EventIndex) || s.SongEvents[static_cast<size_t>(EventIndex)].size() < 4) return;
  const TEventTab& e = s.SongEvents[static_cast<size_t>(EventIndex)];
  // With no row chosen, the old controller number in cell 2 is kept.
  WriteValues({{EventIndex, 1, (e[1] & 0xFFF0) + ChanelBox->currentIndex()},
               {EventIndex, 2, ListaCCBox->currentRow() >= 0 ? ListaCCBox->currentRow() : e[2]},
               {EventIndex, 3, WarTrk->value()}});
}

void TControllerEditDlg::Preview() {
  // Nothing is sent while loading or with no row chosen, because a row of -1 would go out as
  // controller byte 255.
  if (loading_ || ListaCCBox->currentRow() < 0) return;
  env_.Preview({static_cast<uint8_t>(0xB0 + ChanelBox->currentIndex()), static_cast<uint8_t>(ListaCCBox->currentRow()),
                static_cast<uint8_t>(WarTrk->value())});
}
