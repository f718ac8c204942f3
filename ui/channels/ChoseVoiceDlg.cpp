/*
 * Lets the user pick a channel's voice from an instrument definition through two linked lists, and
 * plays each choice on the channel at once. In voice mode the first list holds programs and the
 * second holds the bank variations of the chosen program. In drum mode the first list holds drum
 * banks and the second holds the drum sets of the chosen bank. Banks are packed as msb * 256 +
 * lsb, so MSB 8 with LSB 3 is 2051. The caller sets Channel, Drum, Program, Msb and Lsb and calls
 * Load; after Apply it reads the three values back.
 */
#include "ChoseVoiceDlg.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>
#include <algorithm>

#include "CodePageText.h"
#include "InstrumentDef.h"
#include "MessageIds.h"

namespace {

// Fills a list and selects the line whose value is `value` (none when absent).
void Fill(QComboBox* box, const QStringList& lines, const std::vector<int>& values, int value) {
  // Clearing and refilling move the current index, so callers set filling_ around this call to
  // keep the index-changed handlers quiet.
  box->clear();
  box->addItems(lines);
  const auto it = std::find(values.begin(), values.end(), value);
  box->setCurrentIndex(it == values.end() ? -1 : static_cast<int>(it - values.begin()));
}
}  // namespace

TChoseVoiceDlg::TChoseVoiceDlg(const TDlgEnv& env, const InstrumentDefFile* voices, QWidget* parent)
    : TEditDlgBase(env, parent), voices_(voices) {
  setObjectName("TChoseVoiceDlg");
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
  grid->addWidget(ModeLbl, 0, 0, 1, 2);
  grid->addWidget(RodzinaLbl, 1, 0);
  grid->addWidget(PGCmb, 1, 1);
  grid->addWidget(WariacjeLbl, 2, 0);
  grid->addWidget(MSBLSBCmb, 2, 1);
  grid->setColumnStretch(1, 1);
  top->addStretch(1);
  top->addWidget(MakeButtons(env_.Text(msg::Apply)));
  // filling_ stops a refill from rebuilding the second list or sending a preview while the list is
  // only half built.
  connect(PGCmb, &QComboBox::currentIndexChanged, this, [this] {
    if (!filling_) FirstListChanged();
  });
  connect(MSBLSBCmb, &QComboBox::currentIndexChanged, this, [this] {
    if (!filling_) SecondListChanged();
  });
  resize(378, 192);
}

void TChoseVoiceDlg::Load() {
  setWindowTitle(env_.Text(msg::VoiceSelectionCaption) + QString::number(Channel + 1) + CaptionSuffix);
  const bool valid = voices_ && voices_->IsValid();
  QStringList lines;
  firstValues_.clear();
  drumSections_.clear();
  // No handler runs while the first list is refilled, so FirstListChanged is called once by hand
  // at the end instead.
  filling_ = true;
  if (Drum) {
    ModeLbl->setText(QStringLiteral("Drum Mode"));
    RodzinaLbl->setText(env_.Text(msg::DrumBanks));
    WariacjeLbl->setText(env_.Text(msg::DrumSets));
    if (valid) {
      for (const InstrumentDefFile::Entry& e : voices_->DrumBanks()) {
        lines << FromCodePage(e.name);
        firstValues_.push_back(e.msb * 256 + e.lsb);
        // The section names line up index for index with firstValues_, so FirstListChanged can ask
        // for the sets of the chosen bank by its name.
        drumSections_.push_back(e.name);
      }
    }
    Fill(PGCmb, lines, firstValues_, Msb * 256 + Lsb);
  } else {
    ModeLbl->setText(QStringLiteral("Voice Mode"));
    RodzinaLbl->setText(env_.Text(msg::GmFamily));
    WariacjeLbl->setText(env_.Text(msg::Variations));
    if (valid) {
      for (const InstrumentDefFile::Entry& e : voices_->CapitalPrograms()) {
        lines << QStringLiteral("[%1] %2").arg(e.number + 1).arg(FromCodePage(e.name));
        firstValues_.push_back(e.number);
      }
    }
    // If the stored program is not in the list, nothing is selected and FirstListChanged then
    // leaves the second list empty.
    Fill(PGCmb, lines, firstValues_, Program);
  }
  filling_ = false;
  FirstListChanged();
}

void TChoseVoiceDlg::FirstListChanged() {
  const int first = PGCmb->currentIndex();
  QStringList lines;
  secondValues_.clear();
  if (first >= 0 && voices_ && voices_->IsValid()) {
    if (Drum) {
      for (const InstrumentDefFile::Entry& e : voices_->DrumSets(drumSections_[static_cast<size_t>(first)])) {
        lines << QStringLiteral("[%1] %2").arg(e.number + 1).arg(FromCodePage(e.name));
        secondValues_.push_back(e.number);
      }
    } else {
      for (const InstrumentDefFile::Entry& e : voices_->Variations(firstValues_[static_cast<size_t>(first)])) {
        lines << QStringLiteral("[%1, %2] %3").arg(e.msb).arg(e.lsb).arg(FromCodePage(e.name));
        secondValues_.push_back(e.msb * 256 + e.lsb);
      }
    }
  }
  filling_ = true;
  // The second list selects the channel's stored choice, not the one last previewed. After the
  // user picks another program, the old variation is selected only if the new program offers it;
  // otherwise nothing is selected and no preview is sent.
  Fill(MSBLSBCmb, lines, secondValues_, Drum ? Program : Msb * 256 + Lsb);
  filling_ = false;
  SecondListChanged();
}

void TChoseVoiceDlg::SecondListChanged() {
  const int first = PGCmb->currentIndex(), second = MSBLSBCmb->currentIndex();
  if (first < 0 || second < 0) return;
  // Drum mode reads the bank from the first list and the program from the second; voice mode reads
  // them the other way round.
  const int bank = Drum ? firstValues_[static_cast<size_t>(first)] : secondValues_[static_cast<size_t>(second)];
  const int program = Drum ? secondValues_[static_cast<size_t>(second)] : firstValues_[static_cast<size_t>(first)];
  const auto c = static_cast<uint8_t>(Channel & 0xF);
  // Sends bank select MSB (controller 0), then bank select LSB (controller 32), then the program
  // change, so the program takes the bank just set. Each data byte is cut to 7 bits: bank 2051
  // sends MSB 8 and LSB 3.
  env_.Preview({static_cast<uint8_t>(0xB0 + c), 0x00, static_cast<uint8_t>((bank >> 8) & 0x7F)});
  env_.Preview({static_cast<uint8_t>(0xB0 + c), 0x20, static_cast<uint8_t>(bank & 0x7F)});
  env_.Preview({static_cast<uint8_t>(0xC0 + c), static_cast<uint8_t>(program & 0x7F)});
}

void TChoseVoiceDlg::Apply() {
  const int first = PGCmb->currentIndex(), second = MSBLSBCmb->currentIndex();
  // With either list unselected nothing changes, and the caller keeps the values it set.
  if (first < 0 || second < 0) return;
  const int bank = Drum ? firstValues_[static_cast<size_t>(first)] : secondValues_[static_cast<size_t>(second)];
  Program = Drum ? secondValues_[static_cast<size_t>(second)] : firstValues_[static_cast<size_t>(first)];
  Msb = bank >> 8;
  // Lsb keeps the whole low byte of the packed bank, while the preview sends only its low 7 bits.
  Lsb = bank & 0xFF;
}
