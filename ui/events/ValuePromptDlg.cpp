/*
 * One prompt dialog with three groups, of which Load shows only the one for Mode: a "000-00"
 * target bar (1), a signed shift in ticks (2) or a lyric format choice (3). In mode 2 a
 * TValueMirror keeps WarEdit and UpDn in step, and the + and - buttons step UpDn by the checked
 * note value at the song's division. Keys typed into the bar field are diverted by eventFilter to
 * TargetBarKey, which rewrites the whole text on each key. Apply only completes the bar text; the
 * caller reads the controls afterwards.
 */
#include "ValuePromptDlg.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

#include "ChannelEditParts.h"
#include "MidiSong.h"

QString TValuePromptDlg::CompleteTargetBar(const QString& text) {
  QString out = QStringLiteral("000-00");
  // Positions 0-2 are the bar, 4-5 the beat, and the dash at 3 is kept as it is.
  for (int i = 0; i < 6; ++i) {
    if (i == 3) continue;
    const QChar c = i < text.size() ? text.at(i) : QChar(' ');
    // Only ASCII digits are kept; anything else, including a missing character, becomes the
    // default: "12" gives "121-01" and an empty text "001-01".
    if (c.isDigit() && c.unicode() < 128)
      out[i] = c;
    else
      out[i] = (i == 2 || i == 5) ? '1' : '0';
  }
  return out;
}

TValuePromptDlg::TValuePromptDlg(const TDlgEnv& env, QWidget* parent) : TEventEditDlgBase(env, parent) {
  setObjectName("TValuePromptDlg");
  auto* top = new QVBoxLayout(this);

  TaktGrp = new QGroupBox(env_.Text(605), this);
  TaktGrp->setObjectName("TaktGrp");
  auto* takt = new QHBoxLayout(TaktGrp);
  CelTaktMsk = new QLineEdit(TaktGrp);
  CelTaktMsk->setObjectName("CelTaktMsk");
  CelTaktMsk->setMaxLength(6);
  CelTaktMsk->setFixedWidth(90);
  CelTaktMsk->installEventFilter(this);
  takt->addWidget(CelTaktMsk);
  takt->addStretch(1);
  top->addWidget(TaktGrp);

  ShiftGrp = new QGroupBox(env_.Text(614), this);
  ShiftGrp->setObjectName("ShiftGrp");
  auto* shift = new QVBoxLayout(ShiftGrp);
  auto* row = new QHBoxLayout;
  MinusBtn = new QPushButton("-", ShiftGrp);
  MinusBtn->setObjectName("MinusBtn");
  MinusBtn->setFixedWidth(36);
  WarEdit = new QLineEdit(ShiftGrp);
  WarEdit->setObjectName("WarEdit");
  WarEdit->setAlignment(Qt::AlignRight);
  WarEdit->setFixedWidth(90);
  MakeNumberField(WarEdit, 7, [this] { NegateField(WarEdit); });
  UpDn = new QSpinBox(ShiftGrp);
  UpDn->setObjectName("UpDn");
  UpDn->setFixedWidth(24);  // arrows only; the number shows in WarEdit
  // Wide until shown, so that the caller's preset is not clamped before the
  // song's division sets the real range.
  UpDn->setRange(-10 * 0xFFFF, 10 * 0xFFFF);
  PlusBtn = new QPushButton("+", ShiftGrp);
  PlusBtn->setObjectName("PlusBtn");
  PlusBtn->setFixedWidth(36);
  row->addWidget(MinusBtn);
  row->addWidget(WarEdit);
  row->addWidget(UpDn);
  row->addWidget(PlusBtn);
  row->addStretch(1);
  shift->addLayout(row);
  auto* values = new QHBoxLayout;
  NoteValues = NoteValueButtons(ShiftGrp, values);
  shift->addLayout(values);
  top->addWidget(ShiftGrp);

  FormLyricGrp = new QGroupBox(env_.Text(593), this);
  FormLyricGrp->setObjectName("FormLyricGrp");
  auto* form = new QHBoxLayout(FormLyricGrp);
  TrybLyricCmb = new QComboBox(FormLyricGrp);
  TrybLyricCmb->setObjectName("TrybLyricCmb");
  TrybLyricCmb->addItems({env_.Text(594), env_.Text(595), env_.Text(596)});
  TrybLyricCmb->setCurrentIndex(0);
  form->addWidget(TrybLyricCmb);
  top->addWidget(FormLyricGrp);

  top->addWidget(MakeButtons(QStringLiteral("OK"), false));
  war_ = new TValueMirror(WarEdit, nullptr, UpDn, this);
  auto step = [this](int sign) {
    // The step is the signed tick length of the checked note value; setValue clamps the result to
    // the range Load set.
    UpDn->setValue(UpDn->value() + sign * NoteValueTicks(NoteValues->checkedId(), song().Division));
  };
  connect(PlusBtn, &QPushButton::clicked, this, [step] { step(1); });
  connect(MinusBtn, &QPushButton::clicked, this, [step] { step(-1); });
}

void TValuePromptDlg::Load() {
  // Ten times the division each way, e.g. division 480 gives -4800 to 4800.
  const int range = 10 * song().Division;
  // Keep the caller's preset: setting the range would clamp it first.
  const int preset = UpDn->value();
  UpDn->setRange(-range, range);
  war_->SetValue(preset);
  TaktGrp->setVisible(Mode == 1);
  ShiftGrp->setVisible(Mode == 2);
  FormLyricGrp->setVisible(Mode == 3);
  // Any mode other than 1-3 shows no group and only the base title.
  const int what = Mode == 1 ? 605 : Mode == 2 ? 614 : Mode == 3 ? 593 : 0;
  setWindowTitle(what ? env_.Text(600) + " - " + env_.Text(what) : env_.Text(600));
  if (Mode == 1) CelTaktMsk->setFocus();
  if (Mode == 2) WarEdit->setFocus();
  adjustSize();
}

void TValuePromptDlg::Apply() {
  // The caller then reads a full "000-00" even when fewer digits were typed.
  if (Mode == 1) CelTaktMsk->setText(CompleteTargetBar(CelTaktMsk->text()));
}

bool TValuePromptDlg::eventFilter(QObject* watched, QEvent* event) {
  // Only key presses on the bar field are diverted; all else goes to the base filter.
  if (watched != CelTaktMsk || event->type() != QEvent::KeyPress) return TEventEditDlgBase::eventFilter(watched, event);
  return TargetBarKey(CelTaktMsk, static_cast<QKeyEvent*>(event));
}

bool TValuePromptDlg::TargetBarKey(QLineEdit* field, QKeyEvent* key) {
  QString text = field->text();
  int pos = field->cursorPosition();
  const QString typed = key->text();
  if (key->key() == Qt::Key_Backspace) {
    // Backspace only moves the cursor back one place; no digit is removed.
    pos = std::max(0, pos - 1);
  } else if (typed == ".") {
    // "." moves forward one place, at most to the end (6).
    pos = std::min(6, pos + 1);
  } else if (typed.size() == 1 && typed.at(0).isDigit() && typed.at(0).unicode() < 128) {
    // A digit typed on the dash goes to the first beat digit.
    if (pos == 3) pos = 4;
    // Past the last beat digit the digit is swallowed.
    if (pos > 5) return true;
    // Padded to six characters so that text[pos] exists; CompleteTargetBar fills the blanks
    // afterwards.
    text = text.leftJustified(6, ' ');
    text[pos] = typed.at(0);
    // The cursor skips the dash: a digit at 2 leaves it at 4.
    pos = pos + 1 == 3 ? 4 : pos + 1;
  } else if (!typed.isEmpty() && typed.at(0).isPrint()) {
    return true;  // anything else is swallowed
  } else {
    return false;  // arrows, Enter, Esc, Tab
  }
  // E.g. "121-01" with the cursor at 0 and "3" typed becomes "321-01" with the cursor at 1.
  field->setText(CompleteTargetBar(text));
  field->setCursorPosition(pos);
  return true;
}
