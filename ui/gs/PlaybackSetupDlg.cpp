/*
 * Builds a setup dialog from three groups: the instrument definition, the MIDI output and input
 * with a note on playback thread scheduling, and the jump-back bars with mute-pause. Each exec
 * first runs Load, which fills the controls from the shared TSettings and from the device-list
 * hooks. The apply button and Return both run Apply and then accept, writing the controls back
 * into the same settings. The constructor gives defaults for ListDevices, ListInputs and
 * ShowMessage, while DeviceInUse and SetMutePause stay empty unless the caller sets them.
 */
#include "PlaybackSetupDlg.h"

#include "InstrumentImport.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

#include "DialogConventions.h"
#include "files/IniFile.h"
#include "MessageIds.h"
#include "MidiDevices.h"
#include "Player.h"

TPlaybackSetupDlg::TPlaybackSetupDlg(TSettings& settings, std::string programDir, std::function<QString(int)> msg,
                         QWidget* parent)
    : QDialog(parent), settings_(settings), programDir_(std::move(programDir)), msg_(std::move(msg)) {
  setWindowTitle(Text(660));
  auto* root = new QVBoxLayout(this);

  InstrumentGrp = new QGroupBox(Text(661), this);
  auto* g1 = new QGridLayout(InstrumentGrp);
  MapaLbl = new QLabel(Text(662), InstrumentGrp);
  MapaCmb = new QComboBox(InstrumentGrp);
  MapaCmb->setMinimumWidth(220);
  g1->addWidget(MapaLbl, 0, 0);
  g1->addWidget(MapaCmb, 0, 1);
  root->addWidget(InstrumentGrp);

  DeviceGrp = new QGroupBox(Text(663), this);
  auto* g2 = new QGridLayout(DeviceGrp);
  PortLbl = new QLabel(Text(664), DeviceGrp);
  MidiDevCmb = new QComboBox(DeviceGrp);
  MidiDevCmb->setObjectName("MidiDevCmb");
  MidiDevCmb->setMinimumWidth(220);
  g2->addWidget(PortLbl, 0, 0);
  g2->addWidget(MidiDevCmb, 0, 1);
  PortInLbl = new QLabel(Text(1400), DeviceGrp);
  MidiInCmb = new QComboBox(DeviceGrp);
  MidiInCmb->setObjectName("MidiInCmb");
  MidiInCmb->setMinimumWidth(220);
  g2->addWidget(PortInLbl, 1, 0);
  g2->addWidget(MidiInCmb, 1, 1);
  SchedulingLbl = new QLabel(DeviceGrp);
  SchedulingLbl->setObjectName("SchedulingLbl");
  SchedulingLbl->setWordWrap(true);
  // The label depends only on the scheduling TPlayer reports; a value outside the three listed
  // cases leaves it empty.
  switch (TPlayer::ThreadScheduling()) {
    case TThreadScheduling::RealTime: SchedulingLbl->setText(Text(msg::PlayerRealTime)); break;
    case TThreadScheduling::RaisedPriority: SchedulingLbl->setText(Text(msg::PlayerRaisedPriority)); break;
    case TThreadScheduling::Normal: SchedulingLbl->setText(Text(msg::PlayerNormalPriority)); break;
  }
  g2->addWidget(SchedulingLbl, 2, 0, 1, 2);
  root->addWidget(DeviceGrp);

  ControlGrp = new QGroupBox(Text(665), this);
  auto* g3 = new QGridLayout(ControlGrp);
  PetlaLbl = new QLabel(Text(666), ControlGrp);
  SkokEdit = new QLineEdit(ControlGrp);
  SkokEdit->setObjectName("SkokEdit");
  SkokEdit->setAlignment(Qt::AlignRight);
  UpDn = new QSpinBox(ControlGrp);
  UpDn->setObjectName("UpDn");
  // The 2..28 range of UpDn bounds the jump-back; SkokEdit is joined to it as one spin field and
  // skok_ mirrors the value between them, so Load sets it through skok_ while Apply reads UpDn.
  UpDn->setRange(2, 28);
  MakeNumberField(SkokEdit, 2);
  JoinAsSpinBox(SkokEdit, UpDn, 70);
  skok_ = new TValueMirror(SkokEdit, nullptr, UpDn, this);
  MutePauseChck = new QCheckBox(Text(667), ControlGrp);
  g3->addWidget(PetlaLbl, 0, 0);
  g3->addWidget(UpDn, 0, 1, 1, 2, Qt::AlignLeft);
  g3->addWidget(MutePauseChck, 1, 0, 1, 3);
  root->addWidget(ControlGrp);

  ZastosujBtn = new QPushButton(Text(412), this);
  ZastosujBtn->setDefault(true);
  root->addWidget(ZastosujBtn, 0, Qt::AlignRight);
  connect(ZastosujBtn, &QPushButton::clicked, this, [this] {
    // Apply runs before accept, so the settings are written even though its result is not used
    // here; Apply shows its own messages.
    Apply();
    accept();
  });

  // These defaults query the system; a caller may replace them before exec, since Load calls them
  // again at every opening.
  ListDevices = [] { return ListMidiOutputs().names; };
  ListInputs = [] { return ListMidiInputs().names; };
  ShowMessage = [this](int n) { QMessageBox::information(this, Text(957), Text(n)); };
}

void TPlaybackSetupDlg::Load() {
  MapaCmb->clear();
  // The program's own definitions, and each instrument of the .ins and
  // .midnam files beside them ("FILE#INSTRUMENT" as the setting).
  const QString current = QFileInfo(settings_.InstrumentDef).fileName();
  // programDir_ must end with a separator, as nothing is inserted before "instrdef"; the entries
  // come sorted by name.
  QDir dir(QString::fromStdString(programDir_ + "instrdef"));
  const QStringList files = dir.entryList({"*.def", "*.ins", "*.midnam", "*.midnm"}, QDir::Files, QDir::Name);
  int chosen = -1;
  for (const QString& f : files) {
    // A file that cannot be imported is listed as it is, with its file name as data; an importable
    // one adds one entry per instrument, and one that fails to read adds nothing.
    if (!instruments::IsImportable(f.toStdString())) {
      MapaCmb->addItem(f, f);
    } else {
      instruments::TImport import;
      if (!instruments::ReadFile(QFile::encodeName(dir.filePath(f)).toStdString(), import)) continue;
      for (const instruments::TInstrument& i : import.Instruments) {
        const QString name = QString::fromStdString(i.Name);
        MapaCmb->addItem(f + QStringLiteral(": ") + name, f + '#' + name);
      }
    }
  }
  // The stored path is reduced to its file name and compared case-insensitively with each item's
  // data, e.g. ".../instrdef/GS.ins#Piano" gives "GS.ins#Piano"; the last match wins, and no match
  // leaves -1 with nothing selected.
  for (int k = 0; k < MapaCmb->count(); ++k)
    if (MapaCmb->itemData(k).toString().compare(current, Qt::CaseInsensitive) == 0) chosen = k;
  MapaCmb->setCurrentIndex(chosen);

  MidiDevCmb->clear();
  const std::vector<std::string> devices = ListDevices ? ListDevices() : std::vector<std::string>{};
  for (const std::string& d : devices) MidiDevCmb->addItem(QString::fromStdString(d));
  // Exact comparison: "GS" does not select "GS Wavetable".  A stored name
  // that no device has leaves the player on another one: show that one.
  int shown = MidiDevCmb->findText(settings_.midiNameOut, Qt::MatchExactly | Qt::MatchCaseSensitive);
  // DeviceInUse is consulted only when the stored name is not listed; if neither is found, the
  // index stays -1 and Apply leaves midiNameOut alone.
  if (shown < 0 && DeviceInUse)
    shown = MidiDevCmb->findText(DeviceInUse(), Qt::MatchExactly | Qt::MatchCaseSensitive);
  MidiDevCmb->setCurrentIndex(shown);

  MidiInCmb->clear();
  MidiInCmb->addItem(Text(1401));
  const std::vector<std::string> inputs = ListInputs ? ListInputs() : std::vector<std::string>{};
  for (const std::string& d : inputs) MidiInCmb->addItem(QString::fromStdString(d));
  // A keyboard switched off shows "none" but stays chosen until another is.
  loadedInput_ = settings_.midiNameIn.isEmpty()
                     ? 0
                     : std::max(0, MidiInCmb->findText(settings_.midiNameIn, Qt::MatchExactly | Qt::MatchCaseSensitive));
  MidiInCmb->setCurrentIndex(loadedInput_);

  skok_->SetValue(settings_.JumpBackBars);
  MutePauseChck->setChecked(settings_.MutePause);
}

bool TPlaybackSetupDlg::Apply() {
  // Jump-back and mute-pause are always written and never count as a change needing a restart.
  settings_.JumpBackBars = UpDn->value();
  settings_.MutePause = MutePauseChck->isChecked();
  if (SetMutePause) SetMutePause(settings_.MutePause);

  bool changed = false;
  // With no definition selected, the stored one is kept.
  if (MapaCmb->currentIndex() >= 0) {
    const QString path = QString::fromStdString(programDir_ + "instrdef/") + MapaCmb->currentData().toString();
    // The comparison ignores case, so the same path in another case is not a change.
    if (path.compare(settings_.InstrumentDef, Qt::CaseInsensitive) != 0) {
      const std::string file = instruments::SplitSetting(QFile::encodeName(path).toStdString()).first;
      TIniFile ini;
      instruments::TImport import;
      // An importable file must read; any other must load as an ini file whose MAIN TEST value is
      // true. Otherwise message 669 is shown and the old setting stays.
      const bool usable = instruments::IsImportable(file) ? instruments::ReadFile(file, import)
                                                          : (ini.Load(file), ini.ReadBool("MAIN", "TEST", false));
      if (usable) {
        settings_.InstrumentDef = path;
        changed = true;
      } else if (ShowMessage) {
        ShowMessage(669);
      }
    }
  }
  if (MidiDevCmb->currentIndex() >= 0 && MidiDevCmb->currentText() != settings_.midiNameOut) {
    settings_.midiNameOut = MidiDevCmb->currentText();
    changed = true;
  }
  // The input is opened when recording starts: no restart needed.
  if (MidiInCmb->currentIndex() != loadedInput_)
    settings_.midiNameIn = MidiInCmb->currentIndex() <= 0 ? QString() : MidiInCmb->currentText();
  if (changed && ShowMessage) ShowMessage(668);
  return changed;
}

int TPlaybackSetupDlg::exec() {
  // Load runs before every exec so the controls match the current settings and device lists.
  Load();
  return QDialog::exec();
}

void TPlaybackSetupDlg::keyPressEvent(QKeyEvent* event) {
  if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
    // Return and Enter go through the button click, so they run Apply and accept exactly as a
    // mouse click does.
    ZastosujBtn->click();
    return;
  }
  QDialog::keyPressEvent(event);  // Esc rejects
}
