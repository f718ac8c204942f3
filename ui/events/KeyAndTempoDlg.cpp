/*
 * Collects a shift in semitones and a tempo percentage and, on OK, runs ChangeKeyAndTempo on the
 * song as one session command. Load resets both spins to no change (0 and 100 %) each time the
 * dialog is shown. MayApply returns false when the change reports a refused channel. Before that
 * it shows the channel, counted from one, and the bar through Refused, which by default opens a
 * warning box.
 */
#include "KeyAndTempoDlg.h"

#include <QFormLayout>
#include <QLabel>
#include <QMessageBox>
#include <QSpinBox>
#include <QVBoxLayout>

#include "channels/KeyAndTempo.h"
#include "MessageIds.h"

TKeyAndTempoDlg::TKeyAndTempoDlg(const TDlgEnv& env, QWidget* parent) : TEventEditDlgBase(env, parent) {
  setObjectName("TKeyAndTempoDlg");
  setWindowTitle(env_.Text(msg::KeyAndTempo));
  auto* top = new QVBoxLayout(this);
  auto* form = new QFormLayout;
  KeySpin = new QSpinBox(this);
  KeySpin->setObjectName("KeySpin");
  KeySpin->setRange(-24, 24);
  TempoSpin = new QSpinBox(this);
  TempoSpin->setObjectName("TempoSpin");
  TempoSpin->setRange(kKeyTempoMinPercent, kKeyTempoMaxPercent);
  TempoSpin->setSuffix(QStringLiteral(" %"));
  form->addRow(env_.Text(msg::KeySemitonesLabel), KeySpin);
  form->addRow(env_.Text(msg::TempoPercentLabel), TempoSpin);
  top->addLayout(form);
  top->addWidget(MakeButtons(env_.Text(msg::Apply)));
  Refused = [this](const QString& text) { QMessageBox::warning(this, windowTitle(), text); };
}

void TKeyAndTempoDlg::Load() {
  KeySpin->setValue(0);
  TempoSpin->setValue(100);
  KeySpin->setFocus();
  KeySpin->selectAll();
}

bool TKeyAndTempoDlg::MayApply() {
  const int semitones = KeySpin->value(), percent = TempoSpin->value();
  // With no change at all the command is skipped and the dialog may close.
  if (semitones == 0 && percent == 100) return true;
  TKeyTempoResult r;
  env_.Session->RunCommand([&](TSongEngine& song) {
    r = ChangeKeyAndTempo(song, semitones, percent);
    return r.Done;
  });
  // Without a refused channel the dialog may close.
  if (r.RefusedChannel < 0) return true;
  if (Refused)
    Refused(env_.Text(msg::KeyTempoRefused).arg(r.RefusedChannel + 1).arg(static_cast<qlonglong>(r.RefusedBar)));
  return false;
}
