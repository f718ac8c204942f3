/*
 * Shows a dialog with two voice lists and previews each complete choice on the MIDI output without
 * touching the song. The base's exec calls Load, which sets the caption and mode label and fills
 * the first list. A change of the first list refills the second, and a change of the second sends
 * bank select and program change. OK copies the selection into Program, Msb and Lsb through Apply.
 */
#include "VoiceSelectDlg.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>
#include <algorithm>

#include "MessageIds.h"
#include "VoiceLists.h"

TVoiceSelectDlg::TVoiceSelectDlg(const TDlgEnv& env, const InstrumentDefFile* voices, QWidget* parent)
    : TEventEditDlgBase(env, parent) {
  setObjectName("TVoiceSelectDlg");
  auto* top = new QVBoxLayout(this);
  GroupBox = new QGroupBox(env_.Text(msg::Parameters), this);
  GroupBox->setObjectName("GroupBox");
  top->addWidget(GroupBox);
  auto* grid = new QGridLayout(GroupBox);
  ModeLbl = new QLabel(GroupBox);
  ModeLbl->setObjectName("ModeLbl");
  QFont bold = ModeLbl->font();
  bold.setBold(true);
  ModeLbl->setFont(bold);
  RodzinaLbl = new QLabel(GroupBox);
  RodzinaLbl->setObjectName("RodzinaLbl");
  WariacjeLbl = new QLabel(GroupBox);
  WariacjeLbl->setObjectName("WariacjeLbl");
  PGCmb = new QComboBox(GroupBox);
  PGCmb->setObjectName("PGCmb");
  MSBLSBCmb = new QComboBox(GroupBox);
  MSBLSBCmb->setObjectName("MSBLSBCmb");
  for (QComboBox* c : {PGCmb, MSBLSBCmb}) {
    c->setMaxVisibleItems(16);
    c->setMinimumWidth(240);
    c->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
  }
  // The lists object works on these combo boxes and labels, so they must exist before it is made.
  lists_ = std::make_unique<TVoiceLists>(voices, PGCmb, MSBLSBCmb, RodzinaLbl, WariacjeLbl);
  grid->addWidget(ModeLbl, 0, 0, 1, 2);
  grid->addWidget(RodzinaLbl, 1, 0);
  grid->addWidget(PGCmb, 1, 1);
  grid->addWidget(WariacjeLbl, 2, 0);
  grid->addWidget(MSBLSBCmb, 2, 1);
  grid->setColumnStretch(1, 1);
  top->addStretch(1);
  top->addWidget(MakeButtons(env_.Text(msg::Apply)));
  // filling_ mutes these handlers while a list is cleared and refilled, because clearing and
  // adding lines move the current index.
  connect(PGCmb, &QComboBox::currentIndexChanged, this, [this] {
    if (!filling_) FirstListChanged();
  });
  connect(MSBLSBCmb, &QComboBox::currentIndexChanged, this, [this] {
    if (!filling_) SecondListChanged();
  });
  resize(378, 192);
}

TVoiceSelectDlg::~TVoiceSelectDlg() = default;

void TVoiceSelectDlg::Load() {
  setWindowTitle(env_.Text(msg::VoiceSelectionCaption) + QString::number(Channel + 1) + CaptionSuffix);
  ModeLbl->setText(env_.Text(Drum ? msg::DrumModeCaption : msg::VoiceModeCaption));
  filling_ = true;
  lists_->FillFirst(env_, Drum, Program, Msb, Lsb);
  filling_ = false;
  // This is called by hand because the signal was muted during filling. It fills the second list
  // for the preselected first line and then previews.
  FirstListChanged();
}

void TVoiceSelectDlg::FirstListChanged() {
  filling_ = true;
  lists_->FillSecond(Drum, Program, Msb, Lsb);
  filling_ = false;
  SecondListChanged();
}

void TVoiceSelectDlg::SecondListChanged() {
  int program = 0, msb = 0, lsb = 0;
  // Nothing is sent while either list has no selection.
  if (!lists_->Chosen(Drum, program, msb, lsb)) return;
  const auto c = static_cast<uint8_t>(Channel & 0xF);
  // Bank MSB (controller 0) and LSB (controller 32) go before the program change, which takes the
  // bank last selected. The data bytes are masked to 7 bits and the channel to 0–15.
  env_.Preview({static_cast<uint8_t>(0xB0 + c), 0x00, static_cast<uint8_t>(msb & 0x7F)});
  env_.Preview({static_cast<uint8_t>(0xB0 + c), 0x20, static_cast<uint8_t>(lsb & 0x7F)});
  env_.Preview({static_cast<uint8_t>(0xC0 + c), static_cast<uint8_t>(program & 0x7F)});
}

// Chosen writes nothing when a list has no selection, so the input values stay.
void TVoiceSelectDlg::Apply() { lists_->Chosen(Drum, Program, Msb, Lsb); }
