/*
 * Holds the pieces shared by the edit dialogs: a dialog base that loads before showing and runs
 * MayApply then Apply on OK, and number-only line edits. It also has a mirror that keeps a line
 * edit in step with a slider and/or spin box, a way to lay a line edit over a spin box's text
 * area, and caption padding for button pairs. Number fields filter keys through an event filter
 * and clean each user edit through textEdited. The mirror's busy_ flag stops its widgets from
 * echoing one another's changes.
 */
#include "DialogConventions.h"

#include <QEvent>
#include <QFontMetrics>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QSlider>
#include <QSpinBox>
#include <QStyle>
#include <QStyleOptionSpinBox>
#include <QWheelEvent>

TEventEditDlgBase::TEventEditDlgBase(const TDlgEnv& env, QWidget* parent) : QDialog(parent), env_(env) {
  setWindowFlag(Qt::WindowContextHelpButtonHint, false);
}

int TEventEditDlgBase::exec() {
  // Load runs at every showing, so the fields reflect the caller's values set just before.
  Load();
  return QDialog::exec();
}

QWidget* TEventEditDlgBase::MakeButtons(const QString& okCaption, bool padCaptions) {
  auto* row = new QWidget(this);
  auto* lay = new QHBoxLayout(row);
  lay->setContentsMargins(0, 0, 0, 0);
  lay->addStretch(1);
  OkBtn = new QPushButton(okCaption, row);
  OkBtn->setObjectName("OkBtn");
  AnulujBtn = new QPushButton(env_.Text(413), row);
  AnulujBtn->setObjectName("AnulujBtn");
  lay->addWidget(OkBtn);
  lay->addWidget(AnulujBtn);
  if (padCaptions) PadCaptions(OkBtn, AnulujBtn);
  // Only OK answers Enter: a focused note-value or plus button must not.
  for (QPushButton* b : findChildren<QPushButton*>()) b->setAutoDefault(false);
  OkBtn->setDefault(true);
  // MayApply can keep the dialog open; otherwise Apply writes the result before accept.
  connect(OkBtn, &QPushButton::clicked, this, [this] {
    if (!MayApply()) return;
    Apply();
    accept();
  });
  connect(AnulujBtn, &QPushButton::clicked, this, &QDialog::reject);
  return row;
}

void TEventEditDlgBase::keyPressEvent(QKeyEvent* event) {
  // Enter is accepted even when OK is disabled, so it never reaches QDialog's own default-button
  // handling.
  if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
    if (OkBtn && OkBtn->isEnabled()) OkBtn->click();
    event->accept();
    return;
  }
  QDialog::keyPressEvent(event);
}

// --- number fields ---------------------------------------------------------------

namespace {
class TNumberKeys : public QObject {
 public:
  TNumberKeys(QLineEdit* edit, std::function<void()> onMinus) : QObject(edit), onMinus_(std::move(onMinus)) {}

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() != QEvent::KeyPress) return false;
    auto* edit = static_cast<QLineEdit*>(watched);
    auto* key = static_cast<QKeyEvent*>(event);
    if (key->key() == Qt::Key_Backspace) {
      // Erasing the last character leaves 0 instead of an empty field. textEdited is emitted by
      // hand because setText emits only textChanged.
      if (edit->text().size() < 2) {
        edit->setText("0");
        emit edit->textEdited(edit->text());
        return true;
      }
      return false;
    }
    const QString t = key->text();
    if (t.isEmpty() || !t.at(0).isPrint() || (key->modifiers() & Qt::ControlModifier)) return false;  // navigation, Enter, Esc, Tab, shortcuts
    if (t.size() == 1 && t.at(0).isDigit() && t.at(0).unicode() < 128) {
      // A lone 0 gives way to the typed digit, so typing 5 over 0 gives 5, not 05.
      if (FieldNumber(edit) == 0 && !edit->hasSelectedText()) edit->clear();
      return false;
    }
    // A minus with no handler is dropped like any other character.
    if (t == "-" && onMinus_) onMinus_();
    return true;  // anything else never reaches the field
  }

 private:
  std::function<void()> onMinus_;
};
}  // namespace

int FieldNumber(const QLineEdit* edit) {
  bool ok = false;
  // Empty or unparsable text counts as 0.
  const int v = edit->text().trimmed().toInt(&ok);
  return ok ? v : 0;
}

void NegateField(QLineEdit* edit) {
  // For example, 12 becomes -12, and listeners react as they would to a typed edit.
  edit->setText(QString::number(-FieldNumber(edit)));
  emit edit->textEdited(edit->text());
}

void MakeNumberField(QLineEdit* edit, int maxChars, std::function<void()> onMinus) {
  edit->setMaxLength(maxChars);
  const bool negative = static_cast<bool>(onMinus);
  edit->installEventFilter(new TNumberKeys(edit, std::move(onMinus)));
  // Pastes, Delete and a replaced selection must not leave the field empty or
  // holding anything but a number.
  QObject::connect(edit, &QLineEdit::textEdited, edit, [edit, negative](const QString& text) {
    QString clean;
    for (int i = 0; i < text.size(); ++i) {
      const QChar c = text.at(i);
      // Only ASCII digits are kept, plus a leading minus when negatives are allowed. For example,
      // a pasted -1a2 becomes -12, or 12 in a field without negatives.
      if ((c.isDigit() && c.unicode() < 128) || (negative && c == '-' && clean.isEmpty())) clean += c;
    }
    if (clean.isEmpty() || clean == "-") clean = "0";
    if (clean != text) {
      edit->setText(clean);
      // The nested call finds nothing left to clean, so the recursion stops after one round.
      emit edit->textEdited(clean);
    }
  });
}

// --- mirrored value controls ------------------------------------------------------

TValueMirror::TValueMirror(QLineEdit* edit, QSlider* trk, QSpinBox* upDn, QObject* parent)
    : QObject(parent), edit_(edit), trk_(trk), upDn_(upDn) {
  connect(edit_, &QLineEdit::textChanged, this, [this] { FromEdit(); });
  if (trk_) connect(trk_, &QSlider::valueChanged, this, [this](int v) { FromControl(v); });
  if (upDn_) connect(upDn_, qOverload<int>(&QSpinBox::valueChanged), this, [this](int v) { FromControl(v); });
}

// Reads the slider when there is one, otherwise the spin box, so one of the two must exist.
int TValueMirror::Value() const { return trk_ ? trk_->value() : upDn_->value(); }

void TValueMirror::SetRange(int lo, int hi) {
  if (trk_) trk_->setRange(lo, hi);
  if (upDn_) upDn_->setRange(lo, hi);
}

void TValueMirror::SetValue(int v) {
  // A control that moves runs FromControl, which updates the field and emits Changed. The field
  // then shows Value(), so 200 on a 0–127 range shows 127.
  if (trk_) trk_->setValue(v);
  if (upDn_) upDn_->setValue(v);
  // Equal positions send no change; the field must still show the value.
  busy_ = true;
  edit_->setText(QString::number(Value()));
  busy_ = false;
}

void TValueMirror::FromEdit() {
  if (busy_) return;
  // busy_ keeps the controls' valueChanged from writing back into the field while it is being
  // typed in.
  busy_ = true;
  int v = FieldNumber(edit_);
  if (ClampTyped) {
    const int c = ClampTyped(v);
    if (c != v) edit_->setText(QString::number(c));
    v = c;
  }
  if (trk_) trk_->setValue(v);
  if (upDn_) upDn_->setValue(v);
  busy_ = false;
  // Changed carries the control's value, which its range may have clamped beyond ClampTyped.
  emit Changed(Value());
}

void TValueMirror::FromControl(int v) {
  if (busy_) return;
  busy_ = true;
  // With both controls present, the other one follows; setting the sender again changes nothing.
  if (trk_ && upDn_) {
    trk_->setValue(v);
    upDn_->setValue(v);
  }
  edit_->setText(QString::number(v));
  busy_ = false;
  emit Changed(Value());
}

namespace {
// Keeps the field over the up-down's text area and passes stepping keys on.
class TSpinJoint : public QObject {
 public:
  TSpinJoint(QLineEdit* edit, QSpinBox* upDn) : QObject(upDn), edit_(edit), upDn_(upDn) {}
  void Place() {
    QStyleOptionSpinBox opt;
    opt.initFrom(upDn_);
    opt.subControls = QStyle::SC_SpinBoxEditField | QStyle::SC_SpinBoxUp | QStyle::SC_SpinBoxDown;
    opt.frame = true;
    opt.buttonSymbols = upDn_->buttonSymbols();
    // The field covers the text area the style computes for the spin box and is raised above it.
    edit_->setGeometry(upDn_->style()->subControlRect(QStyle::CC_SpinBox, &opt, QStyle::SC_SpinBoxEditField, upDn_));
    edit_->raise();
  }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    // The field is placed again on every resize and show so that it follows the spin box.
    if (watched == upDn_ && (event->type() == QEvent::Resize || event->type() == QEvent::Show)) Place();
    if (watched == edit_ && event->type() == QEvent::KeyPress) {
      const int key = static_cast<QKeyEvent*>(event)->key();
      if (key == Qt::Key_Up || key == Qt::Key_Down) {
        upDn_->stepBy(key == Qt::Key_Up ? 1 : -1);
        return true;
      }
    }
    if (watched == edit_ && event->type() == QEvent::Wheel) {
      // Each wheel event steps once whatever its size, upward for a positive vertical delta.
      upDn_->stepBy(static_cast<QWheelEvent*>(event)->angleDelta().y() > 0 ? 1 : -1);
      return true;
    }
    return false;
  }

 private:
  QLineEdit* edit_;
  QSpinBox* upDn_;
};
}  // namespace

void JoinAsSpinBox(QLineEdit* edit, QSpinBox* upDn, int width) {
  upDn->setFixedWidth(width);
  // The field becomes a child of the spin box and takes the focus whenever the spin box is
  // focused.
  edit->setParent(upDn);
  edit->setFrame(false);
  edit->setMinimumWidth(0);
  edit->setMaximumWidth(QWIDGETSIZE_MAX);
  edit->setAutoFillBackground(true);
  upDn->setFocusProxy(edit);
  auto* joint = new TSpinJoint(edit, upDn);
  upDn->installEventFilter(joint);
  edit->installEventFilter(joint);
  joint->Place();
  edit->show();
}

void PadCaptions(QPushButton* ok, QPushButton* cancel) {
  auto width = [](QPushButton* b) { return b->fontMetrics().horizontalAdvance(b->text()); };
  // A space is added on each side of the narrower caption until it is at least as wide as the
  // other. This runs at most 40 times, so the loop ends even if the widths never meet.
  for (int i = 0; i < 40 && width(ok) < width(cancel); ++i) ok->setText(' ' + ok->text() + ' ');
  for (int i = 0; i < 40 && width(cancel) < width(ok); ++i) cancel->setText(' ' + cancel->text() + ' ');
}
