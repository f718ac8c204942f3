/*
 * Edits one program change as a channel box and a list of 128 voice names. Load fills the list
 * from DrumSetNames when that gives exactly 128 names, otherwise with the General MIDI names, then
 * selects the event's channel and program. Apply writes both back through WriteValues. Picking a
 * row sends the program and a short note to the preview output, except while Load is filling the
 * controls.
 */
#include "ProgramEditDlg.h"

#include <QComboBox>
#include <QListWidget>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

#include "ChannelEditParts.h"
#include "MidiSong.h"
#include "gs/Names.h"

TProgramEditDlg::TProgramEditDlg(const TDlgEnv& env, QWidget* parent) : TEventEditDlgBase(env, parent) {
  setObjectName("TProgramEditDlg");
  setWindowTitle(env_.Text(700));
  auto* top = new QVBoxLayout(this);
  ChanelBox = AddChannelGroup(this, top, env_.Text(960), "ChanelBox");
  ListaPGBox = new QListWidget(this);
  ListaPGBox->setObjectName("ListaPGBox");
  // The General MIDI names are only a starting list; each Load clears and refills it.
  for (const char* name : GmProgramNames) ListaPGBox->addItem(QString::fromLatin1(name));
  ListaPGBox->setMinimumHeight(240);
  top->addWidget(ListaPGBox, 1);
  top->addWidget(MakeButtons(env_.Text(412)));
  // The chosen voice is heard at once: the program, then a short middle C.
  connect(ListaPGBox, &QListWidget::currentRowChanged, this, [this](int row) {
    // loading_ keeps Load's own row changes silent; row -1 comes when the list is cleared or
    // empty.
    if (loading_ || row < 0) return;
    const auto c = static_cast<uint8_t>(ChanelBox->currentIndex());
    // 0xC0 plus the channel is the program-change status byte, e.g. channel 9 gives 0xC9.
    env_.Preview({static_cast<uint8_t>(0xC0 + c), static_cast<uint8_t>(row)});
    env_.Preview({static_cast<uint8_t>(0x90 + c), 60, 100});
    // After 300 ms the same note with velocity 0 ends it; the channel is captured so a later
    // channel change does not redirect the note off.
    QTimer::singleShot(300, this, [this, c] { env_.Preview({static_cast<uint8_t>(0x90 + c), 60, 0}); });
  });
}

void TProgramEditDlg::Load() {
  const TMidiSong& s = song();
  if (!s.ValidIndex(EventIndex) || s.SongEvents[static_cast<size_t>(EventIndex)].size() < 3) return;
  loading_ = true;
  const TEventTab& e = s.SongEvents[static_cast<size_t>(EventIndex)];
  QStringList names = DrumSetNames ? DrumSetNames(EventIndex) : QStringList();
  // Any other count, including an unset callback's empty list, falls back to the General MIDI
  // names.
  if (names.size() != 128) {
    names.clear();
    for (const char* name : GmProgramNames) names << QString::fromLatin1(name);
  }
  ListaPGBox->clear();
  ListaPGBox->addItems(names);
  ChanelBox->setCurrentIndex(cell::Channel(e));
  // Masked to 0-127 so the row always exists in the 128-name list.
  ListaPGBox->setCurrentRow(e[2] & 0x7F);
  loading_ = false;
}

void TProgramEditDlg::Apply() {
  TMidiSong& s = song();
  if (!s.ValidIndex(EventIndex) || s.SongEvents[static_cast<size_t>(EventIndex)].size() < 3) return;
  const TEventTab& e = s.SongEvents[static_cast<size_t>(EventIndex)];
  // Keeps every bit of cell 1 above the low four and replaces the channel nibble: 0xC3 with
  // channel 5 chosen becomes 0xC5; with no row selected the stored program stays.
  WriteValues({{EventIndex, 1, (e[1] & 0xFFF0) + ChanelBox->currentIndex()},
               {EventIndex, 2, ListaPGBox->currentRow() >= 0 ? ListaPGBox->currentRow() : e[2]}});
}
