// The two voice lists of the voice selection and the voice editor: programs
// (or drum banks) of the instrument definition, then the banks that name the
// chosen program (or the drum sets of the chosen drum bank).  Each line
// remembers the value it stands for; the caller keeps its own signals quiet
// while the lists are filled.
#pragma once

#include <string>
#include <vector>

#include "DialogConventions.h"

class InstrumentDefFile;
class QComboBox;
class QLabel;

class TVoiceLists {
 public:
  // `voices` may be null or invalid: the lists are then empty.
  TVoiceLists(const InstrumentDefFile* voices, QComboBox* first, QComboBox* second, QLabel* firstLabel,
              QLabel* secondLabel);

  // The first list for the kind of voice (and the labels' texts), with the
  // line of the voice given selected (none when it is not listed).
  void FillFirst(const TDlgEnv& env, bool drum, int program, int msb, int lsb);
  // The second list for the first list's selection, likewise.
  void FillSecond(bool drum, int program, int msb, int lsb);
  // The voice of the two selections; false while either list has none.
  bool Chosen(bool drum, int& program, int& msb, int& lsb) const;
  // What the second list's lines stand for: a program, or MSB * 256 + LSB.
  const std::vector<int>& SecondValues() const { return secondValues_; }

 private:
  bool Valid() const;
  const InstrumentDefFile* voices_;
  QComboBox *first_, *second_;
  QLabel *firstLabel_, *secondLabel_;
  std::vector<int> firstValues_, secondValues_;
  std::vector<std::string> drumSections_;
};
