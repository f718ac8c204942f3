// The fixed MIDI name tables and the filling of message texts.
#include <gtest/gtest.h>

#include <cstring>

#include "Format.h"
#include "gs/Names.h"

namespace {

// All 128 names are exactly 19 characters with the number in brackets at the end, so they line up
// in a column; CC 3 shows the unknown form.
TEST(Names, ControllersAreNineteenCharacters) {
  for (int i = 0; i < 128; ++i) EXPECT_EQ(std::strlen(ControllerNames[i]), 19u) << i;
  struct Case { int number; const char* text; };
  for (const Case& c : {Case{0, "Bank Select MSB [0]"}, Case{3, "CC (unknown)    [3]"}, Case{7, "Main Volume     [7]"},
                        Case{10, "Panorama       [10]"}, Case{84, "Portamento Ctrl[84]"},
                        Case{100, "RPN LSB       [100]"}, Case{121, "Reset AllCtrl.[121]"},
                        Case{127, "Poly Mode On  [127]"}})
    EXPECT_STREQ(ControllerNames[c.number], c.text);
}

// Octaves count from -2 (key / 12 - 2): key 0 is C-2, 24 is C0, 60 is C3; keys outside 0..127 give
// an empty string.
TEST(Names, Notes) {
  struct Case { int key; const char* name; };
  for (const Case& c : {Case{0, "C-2"}, Case{1, "C#-2"}, Case{23, "B-1"}, Case{24, "C0"}, Case{60, "C3"},
                        Case{61, "C#3"}, Case{127, "G8"}, Case{128, ""}, Case{-1, ""}})
    EXPECT_STREQ(NoteName(c.key), c.name) << c.key;
}

// Each name carries its program number from 1, so index 0 reads 1=.
TEST(Names, GmPrograms) {
  EXPECT_STREQ(GmProgramNames[0], "1=GrandPiano");
  EXPECT_STREQ(GmProgramNames[27], "28=Clean Guitar");
  EXPECT_STREQ(GmProgramNames[87], "88=Bass&Lead");
  EXPECT_STREQ(GmProgramNames[127], "128=Gunshot");
}

TEST(Format, FillsMessageTexts) {
  EXPECT_EQ(Format("too much NoteOn ( %d ) - range: %s, channel: %d", 3, std::string("SInt"), 5),
            "too much NoteOn ( 3 ) - range: SInt, channel: 5");
  // A precision on %d pads with zeros: 12 under %03.3d gives 012.
  EXPECT_EQ(Format("%03.3d:%02.2d:%03.3d", 12, 3, 120), "012:03:120");
  EXPECT_EQ(Format("%5s|%-4d|%x|%%|%c", "ab", 7, 255, 'z'), "   ab|7   |ff|%|z");
  // 1 << 40 is 1099511627776; %ld and %lld both take int64_t.
  EXPECT_EQ(Format("%ld %lld %u", int64_t{-4}, int64_t{1} << 40, 9u), "-4 1099511627776 9");
}

TEST(Format, MismatchedTranslationsDoNotCrash) {
  // A translation may carry the wrong conversion or too many of them.
  EXPECT_EQ(Format("%s and %d", 42, "text"), "42 and text");
  EXPECT_EQ(Format("%d %s %d", 1), "1  ");
  EXPECT_EQ(Format("100%"), "100%");
  EXPECT_EQ(Format("%q", 1), "%q");
}

}  // namespace
