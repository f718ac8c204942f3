/*
 * Edits one tempo, time signature or key signature meta event, with one group per kind; Load shows
 * only the group that matches the record's status. Load remembers that status in kind_ and fills
 * the group from cells 3 onward, reading a missing cell as 0. Apply checks that the record still
 * has that status and builds the new data cells. It writes them in place, or replaces the event
 * through the song engine when the record has too few cells. The key label is rebuilt whenever the
 * count or the mode changes.
 */
#include "MetaEventEditDlg.h"

#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

#include "text/EventListText.h"
#include "MidiSong.h"
#include "MessageIds.h"

namespace {
// A spin box with a given range and a minimum width, used for every number in the dialog.
QSpinBox* UpDown(QWidget* parent, const char* name, int lo, int hi) {
  auto* s = new QSpinBox(parent);
  s->setObjectName(name);
  s->setRange(lo, hi);
  s->setMinimumWidth(80);
  return s;
}

}  // namespace

bool TMetaEventEditDlg::Edits(int32_t s) {
  return s == status::Tempo || s == status::TimeSignature || s == status::KeySignature;
}

TMetaEventEditDlg::TMetaEventEditDlg(const TDlgEnv& env, QWidget* parent) : TEventEditDlgBase(env, parent) {
  setObjectName("TMetaEventEditDlg");
  auto* top = new QVBoxLayout(this);

  MetruGrp = new QGroupBox(env_.Text(733), this);
  MetruGrp->setObjectName("MetruGrp");
  auto* me = new QHBoxLayout(MetruGrp);
  meUpDn = UpDown(MetruGrp, "meUpDn", 1, 255);
  meMianBox = new QComboBox(MetruGrp);
  meMianBox->setObjectName("meMianBox");
  // The row index is the power of two of the denominator, e.g. row 3 means /8, and cell 4 stores
  // it the same way.
  meMianBox->addItems({"1", "2", "4", "8", "16", "32"});
  me->addWidget(meUpDn);
  me->addWidget(new QLabel("/", MetruGrp));
  me->addWidget(meMianBox);
  me->addStretch(1);
  top->addWidget(MetruGrp);

  TonacGrp = new QGroupBox(env_.Text(731), this);
  TonacGrp->setObjectName("TonacGrp");
  auto* to = new QHBoxLayout(TonacGrp);
  // Negative counts are flats and positive counts sharps, as in a standard key signature.
  toUpDn = UpDown(TonacGrp, "toUpDn", -7, 7);
  toTypBox = new QComboBox(TonacGrp);
  toTypBox->setObjectName("toTypBox");
  toTypBox->addItems({env_.Text(msg::KeyMajor), env_.Text(msg::KeyMinor)});
  toWarLbl = new QLabel(TonacGrp);
  toWarLbl->setObjectName("toWarLbl");
  toWarLbl->setMinimumWidth(60);
  to->addWidget(toUpDn);
  to->addWidget(toTypBox);
  to->addWidget(toWarLbl);
  to->addStretch(1);
  top->addWidget(TonacGrp);

  TempoGrp = new QGroupBox(env_.Text(732), this);
  TempoGrp->setObjectName("TempoGrp");
  auto* te = new QHBoxLayout(TempoGrp);
  teUpDn = UpDown(TempoGrp, "teUpDn", 20, 300);
  te->addWidget(teUpDn);
  te->addWidget(new QLabel("BPM", TempoGrp));
  te->addStretch(1);
  top->addWidget(TempoGrp);
  top->addWidget(MakeButtons(env_.Text(412)));

  connect(toUpDn, qOverload<int>(&QSpinBox::valueChanged), this, [this] { ShowKey(); });
  connect(toTypBox, qOverload<int>(&QComboBox::currentIndexChanged), this, [this] { ShowKey(); });
}

void TMetaEventEditDlg::ShowKey() {
  // The count goes to the text as one byte, e.g. -3 as 253.
  toWarLbl->setText(QString::fromStdString(evlist::KeySignatureText(toUpDn->value() & 0xFF, toTypBox->currentIndex())));
}

void TMetaEventEditDlg::Load() {
  const TMidiSong& s = song();
  // An invalid index gives kind 0, which hides all three groups and leaves the fields unfilled.
  kind_ = s.ValidIndex(EventIndex) ? s.SongEvents[static_cast<size_t>(EventIndex)][1] : 0;
  MetruGrp->setVisible(kind_ == status::TimeSignature);
  TonacGrp->setVisible(kind_ == status::KeySignature);
  TempoGrp->setVisible(kind_ == status::Tempo);
  if (!Edits(kind_)) return;
  const TEventTab& e = s.SongEvents[static_cast<size_t>(EventIndex)];
  auto cell = [&e](size_t i) { return i < e.size() ? e[i] : 0; };
  // Picks the caption of the shown group for the window title.
  const int what = kind_ == status::TimeSignature ? 733 : kind_ == status::Tempo ? 732 : 731;
  setWindowTitle(env_.Text(730) + " - " + env_.Text(what));
  if (kind_ == status::TimeSignature) {
    meUpDn->setValue(cell(3));
    // A denominator exponent outside 0-5 shows as /4.
    meMianBox->setCurrentIndex(cell(4) >= 0 && cell(4) <= 5 ? cell(4) : 2);
  } else if (kind_ == status::KeySignature) {
    // Cell 3 holds the count as an unsigned byte and the casts read it as signed, e.g. 253 becomes
    // -3.
    toUpDn->setValue(static_cast<int8_t>(static_cast<uint8_t>(cell(3))));
    // Any nonzero mode shows as minor.
    toTypBox->setCurrentIndex(cell(4) == 0 ? 0 : 1);
    ShowKey();
  } else {
    // Tempo is microseconds per quarter note in three big-endian bytes, e.g. 07 A1 20 is 500000,
    // which shows as 120 BPM.
    const int us = ((cell(3) & 0xFF) << 16) | ((cell(4) & 0xFF) << 8) | (cell(5) & 0xFF);
    // A zero tempo (broken file) shows as the default 120 rather than dividing by it.
    teUpDn->setValue(us > 0 ? 60000000 / us : 120);
  }
  adjustSize();
}

void TMetaEventEditDlg::Apply() {
  TMidiSong& s = song();
  // Writes nothing if the record's status no longer matches the one Load saw.
  if (!s.ValidIndex(EventIndex) || s.SongEvents[static_cast<size_t>(EventIndex)][1] != kind_) return;
  std::vector<int32_t> values;
  if (kind_ == status::TimeSignature) {
    const TEventTab& e = s.SongEvents[static_cast<size_t>(EventIndex)];
    // Clocks per click and 32nds per quarter stay as they are (0 when missing).
    values = {meUpDn->value(), meMianBox->currentIndex(), e.size() > 5 ? e[5] : 0, e.size() > 6 ? e[6] : 0};
  } else if (kind_ == status::KeySignature) {
    // The count is stored back as one byte, e.g. -3 as 253.
    values = {toUpDn->value() & 0xFF, toTypBox->currentIndex()};
  } else if (kind_ == status::Tempo) {
    // For example, 120 BPM gives 500000 us, stored as 07 A1 20; the spin's minimum of 20 keeps the
    // divisor nonzero.
    const int us = 60000000 / teUpDn->value();
    values = {(us >> 16) & 0xFF, (us >> 8) & 0xFF, us & 0xFF};
  }
  const TEventTab& e = s.SongEvents[static_cast<size_t>(EventIndex)];
  if (values.empty()) return;
  // The data starts at cell 3, so the record needs 3 + count cells to be written in place.
  if (e.size() >= 3 + values.size()) {
    std::vector<TCellWrite> writes;
    for (size_t i = 0; i < values.size(); ++i) writes.push_back({EventIndex, static_cast<int>(3 + i), values[i]});
    WriteValues(writes);
    return;
  }
  // A record too short for its kind (a broken file) gets the cells it needs.
  std::vector<int32_t> data{static_cast<int32_t>(values.size())};
  // The data is its length followed by the values, e.g. {3, 7, 161, 32} for 120 BPM.
  data.insert(data.end(), values.begin(), values.end());
  const int index = EventIndex;
  const int32_t kind = kind_;
  ChangeStructure([&](TSongEngine& song) { return song.ReplaceEvent(index, kind, data); });
}
