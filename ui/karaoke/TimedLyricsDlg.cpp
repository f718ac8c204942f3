/*
 * Builds the two lyrics dialogs as plain Qt widget trees. Each constructor creates named child
 * widgets and leaves them in public fields, so the caller reads the choices from them after the
 * dialog is accepted. Every text comes through the msg callback by message id. The shared Buttons
 * helper adds the closing OK and cancel row to both dialogs.
 */
#include "TimedLyricsDlg.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFileDialog>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

#include "MessageIds.h"

namespace {
// Stores the two new buttons in the caller's ok and cancel fields through the references. The
// stretch pushes both buttons to the right, and ok is the default button, so Enter accepts. The
// returned row has no parent until the caller's addLayout takes it.
QHBoxLayout* Buttons(QDialog* d, const std::function<QString(int)>& msg, QPushButton*& ok, QPushButton*& cancel) {
  auto* row = new QHBoxLayout;
  row->addStretch();
  ok = new QPushButton(msg(msg::OkCaption), d);
  ok->setObjectName("OkBtn");
  ok->setDefault(true);
  cancel = new QPushButton(msg(msg::CancelCaption), d);
  cancel->setObjectName("AnulujBtn");
  row->addWidget(ok);
  row->addWidget(cancel);
  QObject::connect(ok, &QPushButton::clicked, d, &QDialog::accept);
  QObject::connect(cancel, &QPushButton::clicked, d, &QDialog::reject);
  return row;
}
}  // namespace

TImportLyricsDlg::TImportLyricsDlg(const std::function<QString(int)>& msg, const QString& startDir, QWidget* parent)
    : QDialog(parent) {
  setObjectName("ImportLyricsDlg");
  setWindowTitle(msg(msg::ImportTimedLyrics));
  auto* top = new QVBoxLayout(this);
  auto* fileRow = new QHBoxLayout;
  PlikEdit = new QLineEdit(this);
  PlikEdit->setObjectName("PlikEdit");
  PlikEdit->setMinimumWidth(360);
  PrzegladajBtn = new QPushButton(msg(msg::Browse), this);
  PrzegladajBtn->setObjectName("PrzegladajBtn");
  auto* fileLabel = new QLabel(msg(msg::LyricsFileLabel), this);
  fileLabel->setObjectName("PlikLbl");
  fileLabel->setBuddy(PlikEdit);
  fileRow->addWidget(fileLabel);
  fileRow->addWidget(PlikEdit, 1);
  fileRow->addWidget(PrzegladajBtn);
  top->addLayout(fileRow);
  // msg and startDir are captured by value: the constructor only holds references to them, and the
  // button can be clicked long after the constructor returns. A cancelled file dialog gives an
  // empty path, which leaves the edit as it was.
  connect(PrzegladajBtn, &QPushButton::clicked, this, [this, msg, startDir] {
    const QString path = QFileDialog::getOpenFileName(this, msg(msg::ImportTimedLyrics), startDir, msg(msg::TimedLyricsFilter));
    if (!path.isEmpty()) PlikEdit->setText(path);
  });
  SnapChk = new QCheckBox(msg(msg::SnapToMelody), this);
  SnapChk->setObjectName("SnapChk");
  // Tolerance runs from 0 to 2000 in steps of 10 and starts at 120. It stays disabled until
  // SnapChk is ticked, and the toggled connection keeps it in step with the check box both ways.
  ToleranceSpn = new QSpinBox(this);
  ToleranceSpn->setObjectName("ToleranceSpn");
  ToleranceSpn->setRange(0, 2000);
  ToleranceSpn->setSingleStep(10);
  ToleranceSpn->setValue(120);
  ToleranceSpn->setEnabled(false);
  connect(SnapChk, &QCheckBox::toggled, ToleranceSpn, &QWidget::setEnabled);
  auto* form = new QFormLayout;
  form->addRow(SnapChk);
  form->addRow(msg(msg::SnapTolerance), ToleranceSpn);
  VoiceCmb = new QComboBox(this);
  VoiceCmb->setObjectName("VoiceCmb");
  // Two entries, whose message has its argument filled with 1 and 2, so index 0 is the first
  // voice.
  for (int v = 1; v <= 2; ++v) VoiceCmb->addItem(msg(4526).arg(v));
  form->addRow(msg(4525), VoiceCmb);
  top->addLayout(form);
  top->addLayout(Buttons(this, msg, OkBtn, AnulujBtn));
}

TShiftTimingDlg::TShiftTimingDlg(const std::function<QString(int)>& msg, const QString& from, QWidget* parent)
    : QDialog(parent) {
  setObjectName("ShiftTimingDlg");
  setWindowTitle(msg(msg::ShiftTiming));
  auto* top = new QVBoxLayout(this);
  auto* fromRow = new QHBoxLayout;
  auto* fromCaption = new QLabel(msg(msg::FromSyllable), this);
  fromCaption->setObjectName("FromCaptionLbl");
  FromLbl = new QLabel(from, this);
  FromLbl->setObjectName("FromLbl");
  fromRow->addWidget(fromCaption);
  fromRow->addWidget(FromLbl, 1);
  top->addLayout(fromRow);
  auto* row = new QHBoxLayout;
  row->addWidget(new QLabel(msg(msg::ShiftFromSelected), this));
  ShiftAmountSpn = new QSpinBox(this);
  ShiftAmountSpn->setObjectName("ShiftAmountSpn");
  // The same ±600000 limit applies whichever unit ShiftUnitCmb selects. The caller reads the
  // amount together with that combo's index.
  ShiftAmountSpn->setRange(-600000, 600000);
  ShiftAmountSpn->setSingleStep(10);
  ShiftUnitCmb = new QComboBox(this);
  ShiftUnitCmb->setObjectName("ShiftUnitCmb");
  ShiftUnitCmb->addItem(msg(msg::Milliseconds));
  ShiftUnitCmb->addItem(msg(msg::Ticks));
  row->addWidget(ShiftAmountSpn, 1);
  row->addWidget(ShiftUnitCmb);
  top->addLayout(row);
  top->addLayout(Buttons(this, msg, OkBtn, AnulujBtn));
}
