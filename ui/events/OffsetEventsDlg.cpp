/*
 * Edits the delta of one event, which is cell 0 of its record, in a number field that the plus and
 * minus buttons step by the ticks of the chosen note value. Load shows the current delta and sets
 * how far the field may grow. Step refuses any step that would go below zero or past that limit.
 * Apply writes the typed number only when it parses and lies between 0 and kMaxVarLen.
 */
#include "OffsetEventsDlg.h"

#include <QButtonGroup>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>
#include <algorithm>

#include "ChannelEditParts.h"
#include "MidiSong.h"

TOffsetEventsDlg::TOffsetEventsDlg(const TDlgEnv& env, QWidget* parent) : TEventEditDlgBase(env, parent) {
  setObjectName("TOffsetEventsDlg");
  setWindowTitle(env_.Text(715));
  auto* top = new QVBoxLayout(this);
  auto* row = new QHBoxLayout;
  MinusBtn = new QPushButton("-", this);
  MinusBtn->setObjectName("MinusBtn");
  MinusBtn->setFixedWidth(36);
  WarEdit = new QLineEdit(this);
  WarEdit->setObjectName("WarEdit");
  WarEdit->setAlignment(Qt::AlignRight);
  WarEdit->setFixedWidth(100);
  MakeNumberField(WarEdit, 6);
  PlusBtn = new QPushButton("+", this);
  PlusBtn->setObjectName("PlusBtn");
  PlusBtn->setFixedWidth(36);
  row->addStretch(1);
  row->addWidget(MinusBtn);
  row->addWidget(WarEdit);
  row->addWidget(PlusBtn);
  row->addStretch(1);
  top->addLayout(row);
  auto* values = new QHBoxLayout;
  NoteValues = NoteValueButtons(this, values);
  top->addLayout(values);
  top->addWidget(MakeButtons(env_.Text(412)));
  connect(PlusBtn, &QPushButton::clicked, this, [this] { Step(1); });
  connect(MinusBtn, &QPushButton::clicked, this, [this] { Step(-1); });
}

void TOffsetEventsDlg::Load() {
  const TMidiSong& s = song();
  if (!s.ValidIndex(EventIndex)) return;
  const int32_t delta = s.SongEvents[static_cast<size_t>(EventIndex)][0];
  // A delta longer than six digits must show whole, or OK would cut it.
  limit_ = std::max<int64_t>(999999, delta);
  WarEdit->setMaxLength(std::max(6, static_cast<int>(QString::number(delta).size())));
  WarEdit->setText(QString::number(delta));
  WarEdit->setFocus();
}

void TOffsetEventsDlg::Step(int sign) {
  const int64_t step = NoteValueTicks(NoteValues->checkedId(), song().Division);
  const int64_t v = FieldNumber(WarEdit);
  // For example, with v at 100 and a quarter of 480 ticks, minus does nothing rather than go
  // negative.
  if (sign < 0 && v < step) return;
  // Past the field's width the number could not be shown nor stored whole.
  if (sign > 0 && v + step > limit_) return;
  // sign is 1 or -1, so the field gains or loses exactly one step.
  WarEdit->setText(QString::number(v + sign * step));
}

void TOffsetEventsDlg::Apply() {
  TMidiSong& s = song();
  if (!s.ValidIndex(EventIndex)) return;
  bool ok = false;
  const qlonglong v = WarEdit->text().toLongLong(&ok);
  if (!ok || v < 0 || v > TSongContainer::kMaxVarLen) return;  // not a number: the old delta stays
  WriteValues({{EventIndex, 0, static_cast<int32_t>(v)}});
}
