// The code page 1250 table at the edges of the program.
#include <gtest/gtest.h>

#include "text/Cp1250.h"

namespace {

TEST(Cp1250, PolishLettersBothWays) {
  const std::string utf8 = "Zażółć gęślą jaźń ŁÓDŹ €";
  std::string cp;
  // The converter returns false when a character has no place in the code page; here every
  // character fits.
  ASSERT_TRUE(Utf8ToCp1250(utf8, cp));
  EXPECT_EQ(cp, "Za\xBF\xF3\xB3\xE6 g\xEA\x9C\x6C\xB9 ja\x9F\xF1 \xA3\xD3\x44\x8F \x80");
  EXPECT_EQ(Cp1250ToUtf8(cp), utf8);
}

TEST(Cp1250, EveryByteRoundTrips) {
  // Each of the 256 bytes must survive the trip to UTF-8 and back, so no two bytes may decode to
  // the same character.
  for (int b = 0; b < 256; ++b) {
    const std::string one(1, static_cast<char>(b));
    std::string back;
    ASSERT_TRUE(Utf8ToCp1250(Cp1250ToUtf8(one), back)) << b;
    EXPECT_EQ(back, one) << b;
  }
}

TEST(Cp1250, ReportsWhatItCannotHold) {
  struct Case {
    const char* utf8;
    const char* bad;
  } cases[] = {{"abc 日本", "日"}, {"ok \xC3", "\xC3"}, {"x\xFFy", "\xFF"}, {"ñ", "ñ"}};
  for (const Case& c : cases) {
    std::string out, bad;
    EXPECT_FALSE(Utf8ToCp1250(c.utf8, out, &bad)) << c.utf8;
    EXPECT_EQ(bad, c.bad);
  }
  EXPECT_TRUE(IsValidUtf8("żółw"));
  // These single bytes are not valid UTF-8 sequences.
  EXPECT_FALSE(IsValidUtf8("\xB3\xF3"));
}

}  // namespace
