/*
 * A dialog that inserts one default event of a chosen kind before the song event at EventIndex.
 * Load clears the choice each time the dialog is shown. The radio group's id is the item number,
 * and Apply passes it with the channel combo's row to InsertDefault, which builds the event's
 * bytes.
 */
#include "WstawDlg.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "EditNoteDlg.h"
#include "Midi.h"

TWstawDlg::TWstawDlg(const TDlgEnv& env, QWidget* parent) : TEditDlgBase(env, parent) {
  setObjectName("TWstawDlg");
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
    // Six rows per column: items 0 to 5, the channel events, fill the first column and items 6 to
    // 10 the second.
    grid->addWidget(r, i % 6, i / 6);
  }
  top->addWidget(EventGrp);
  ChanelCmb = new QComboBox(this);
  ChanelCmb->setObjectName("ChanelCmb");
  ChanelCmb->addItems(ChannelItems());
  top->addWidget(ChanelCmb);
  top->addWidget(MakeButtons(env_.Text(741)));
  connect(EventItems, &QButtonGroup::idToggled, this, [this] {
    const int id = EventItems->checkedId();
    // The channel matters only for items 0 to 5; with nothing checked the id is -1 and the combo
    // stays disabled.
    ChanelCmb->setEnabled(id >= 0 && id <= 5);
  });
}

void TWstawDlg::Load() {
  // Nothing chosen when shown.
  EventItems->setExclusive(false);
  for (QAbstractButton* b : EventItems->buttons()) b->setChecked(false);
  EventItems->setExclusive(true);
  ChanelCmb->setEnabled(false);
}

bool TWstawDlg::InsertDefault(TMidi& s, int index, int item, int channel) {
  if (!s.IsValid || !s.ValidIndex(index)) return false;
  // Only the low four bits are kept, so the channel fits the status byte's channel nibble; items 6
  // to 10 ignore it.
  const int32_t c = channel & 0x0F;
  switch (item) {
    case 0: {
      // The note-off first, then its note-on in front of it, then two ticks of
      // length (fewer when the same key starts again sooner).
      const bool atEnd = index == s.LastIndex();
      // A note-on with velocity 0 serves as the note-off here.
      if (!s.InsertEventBefore(index, 0x90 + c, {64, 0})) return false;
      // Inserted before the same index, the note-on lands in front of the note-off. If that insert
      // fails, the note-off already at index is removed, so the song is left as it was.
      if (!s.InsertEventBefore(index, 0x90 + c, {64, 64})) {
        s.DeleteEvent(index);
        return false;
      }
      // In front of the End of Track the note could not get its length at
      // all: the song grows by the two ticks rather than keep a silent note.
      if (atEnd) {
        TEventTab& end = s.SongEvents[static_cast<size_t>(s.LastIndex())];
        // The End of Track's delta gets the two ticks unless that would pass the variable-length
        // limit.
        if (end[0] <= TRdzen::kMaxVarLen - 2) end[0] += 2;
      }
      // After the two inserts, the note-on is at index and its note-off at index + 1.
      s.MoveNoteOff(index + 1, 2, index);
      return true;
    }
    case 1: return s.InsertEventBefore(index, 0xC0 + c, {0});
    case 2: return s.InsertEventBefore(index, 0xD0 + c, {0});
    case 3: return s.InsertEventBefore(index, 0xA0 + c, {64, 0});
    case 4: return s.InsertEventBefore(index, 0xB0 + c, {0, 8});
    case 5: return s.InsertEventBefore(index, 0xE0 + c, {0, 64});
    // In the meta and system exclusive items, the first data byte is the count of bytes that
    // follow, for example 5 before the five letters of the text.
    case 6: return s.InsertEventBefore(index, status::Tempo, {3, 0x07, 0xA1, 0x20});
    case 7: return s.InsertEventBefore(index, status::TimeSignature, {4, 4, 2, 24, 8});
    case 8: return s.InsertEventBefore(index, status::Text, {5, 'T', 'E', 'K', 'S', 'T'});
    case 9: return s.InsertEventBefore(index, status::SysEx, {4, 0x41, 0x10, 0x42, 0xF7});
    case 10: return s.InsertEventBefore(index, status::KeySignature, {2, 0, 0});
    default: return false;
  }
}

void TWstawDlg::Apply() {
  const int item = EventItems->checkedId();
  if (item < 0) return;  // OK with nothing chosen inserts nothing
  // The combo's row is passed even for items that carry no channel.
  InsertDefault(song(), EventIndex, item, ChanelCmb->currentIndex());
}
