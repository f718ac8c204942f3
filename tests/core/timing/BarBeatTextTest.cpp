// The text of a bar-beat field, as the karaoke page, the lyric tools and
// `solfex range` read it.
#include <gtest/gtest.h>

#include "timing/BarBeatText.h"

namespace {

TEST(BarBeatText, BarBeforeTheDashTwoBeatCharactersAfterIt) {
  struct Case {
    const char* text;
    int64_t bar, beat;
    bool exact;
  } cases[] = {
      {"005-01", 5, 1, true},
      {"012-03", 12, 3, true},
      {"7", 7, 1, true},
      {"000-01", 0, 1, true},
      {"003-xx", 3, 1, false},   // no number after the dash: beat 1
      {"003-", 3, 1, false},
      {"003-  ", 3, 1, false},   // an empty mask field
      {" 12-4 ", 12, 4, false},  // spaces of a mask field
      {"2-105", 2, 10, false},   // the beat is two characters
      {"5a-02", 5, 2, false},    // the bar stops at the first other character
      {"", 0, 1, false},
      {"-3", 0, 3, false},
      {"99999999-01", 1000000, 1, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    const TBarBeatText p = ParseBarBeatText(c.text);
    EXPECT_EQ(p.Bar, c.bar);
    EXPECT_EQ(p.Beat, c.beat);
    EXPECT_EQ(p.Exact, c.exact);
  }
}

}  // namespace
