/*
 * Fills the two combo boxes of a voice choice from an instrument definition and turns their
 * selections back into program, MSB and LSB. FillFirst rebuilds the first list with its value and
 * drum-section tables. FillSecond reads the first list's current line, so it has to follow
 * FillFirst, and Chosen decodes both selections. Banks are packed as MSB * 256 + LSB, so MSB 8
 * with LSB 3 is 2051.
 */
#include "VoiceLists.h"

#include <QComboBox>
#include <QLabel>
#include <algorithm>

#include "CodePageText.h"
#include "gs/InstrumentDef.h"
#include "MessageIds.h"

namespace {
// Fills a list and selects the line whose value is `value` (none when absent).
void Fill(QComboBox* box, const QStringList& lines, const std::vector<int>& values, int value) {
  box->clear();
  box->addItems(lines);
  // A value listed twice selects its first line. An absent value sets -1, so the box shows no line
  // instead of the first line that addItems selected.
  const auto it = std::find(values.begin(), values.end(), value);
  box->setCurrentIndex(it == values.end() ? -1 : static_cast<int>(it - values.begin()));
}
}  // namespace

TVoiceLists::TVoiceLists(const InstrumentDefFile* voices, QComboBox* first, QComboBox* second, QLabel* firstLabel,
                         QLabel* secondLabel)
    : voices_(voices), first_(first), second_(second), firstLabel_(firstLabel), secondLabel_(secondLabel) {}

bool TVoiceLists::Valid() const { return voices_ && voices_->IsValid(); }

void TVoiceLists::FillFirst(const TDlgEnv& env, bool drum, int program, int msb, int lsb) {
  QStringList lines;
  firstValues_.clear();
  drumSections_.clear();
  firstLabel_->setText(env.Text(drum ? msg::DrumBanks : msg::GmFamily));
  secondLabel_->setText(env.Text(drum ? msg::DrumSets : msg::Variations));
  if (drum) {
    if (Valid()) {
      for (const InstrumentDefFile::Entry& e : voices_->DrumBanks()) {
        lines << FromCodePage(e.name);
        firstValues_.push_back(e.msb * 256 + e.lsb);
        // The raw section name is kept at the same index as the line so FillSecond can look up
        // that bank's drum sets.
        drumSections_.push_back(e.name);
      }
    }
    Fill(first_, lines, firstValues_, msb * 256 + lsb);
  } else {
    if (Valid()) {
      for (const InstrumentDefFile::Entry& e : voices_->CapitalPrograms()) {
        // Programs are shown one-based, so program 0 reads [1].
        lines << QStringLiteral("[%1] %2").arg(e.number + 1).arg(FromCodePage(e.name));
        firstValues_.push_back(e.number);
      }
    }
    Fill(first_, lines, firstValues_, program);
  }
}

void TVoiceLists::FillSecond(bool drum, int program, int msb, int lsb) {
  const int first = first_->currentIndex();
  QStringList lines;
  secondValues_.clear();
  // With no line chosen in the first list, the second list comes out empty.
  if (first >= 0 && Valid()) {
    if (drum) {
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
  // Drum sets are matched by program, and melodic banks by the packed MSB and LSB.
  Fill(second_, lines, secondValues_, drum ? program : msb * 256 + lsb);
}

bool TVoiceLists::Chosen(bool drum, int& program, int& msb, int& lsb) const {
  const int first = first_->currentIndex(), second = second_->currentIndex();
  if (first < 0 || second < 0) return false;
  // The mode decides which list holds the bank and which the program. For example, bank 2051 gives
  // MSB 2051 >> 8 = 8 and LSB 2051 & 0xFF = 3.
  const int bank = drum ? firstValues_[static_cast<size_t>(first)] : secondValues_[static_cast<size_t>(second)];
  program = drum ? secondValues_[static_cast<size_t>(second)] : firstValues_[static_cast<size_t>(first)];
  msb = (bank >> 8) & 0xFF;
  lsb = bank & 0xFF;
  return true;
}
