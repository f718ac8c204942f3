#include <dlfcn.h>
#include <gtest/gtest.h>

#include <cstring>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "text/Cp1250.h"
#include "sylabix.h"

namespace {

using SplitFn = int32_t (*)(const char*, char**, uint16_t);

// Cases are written in UTF-8 for reading; the library sees code page 1250.
std::string ToCp(const char* utf8) {
  std::string out;
  EXPECT_TRUE(Utf8ToCp1250(utf8, out)) << utf8;
  return out;
}

// The split line in UTF-8, or "<failed>" when the call returned 0.
std::string Split(SplitFn fn, const std::string& cpLine, uint16_t size = 512) {
  std::vector<char> buf(size + 1, 0);
  char* p = buf.data();
  if (fn(cpLine.c_str(), &p, size) != -1) return "<failed>";
  EXPECT_EQ(p, buf.data());
  return Cp1250ToUtf8(buf.data());
}

struct Case {
  const char* in;
  const char* out;
};

constexpr Case kPolish[] = {
    {"mama", "ma-ma"},
    {"marta", "mar-ta"},
    {"morze", "mo-rze"},  // "rz" pulls the break back
    {"niebo", "nie-bo"},  // "ie" is one vowel unit
    {"szkoła", "szko-ła"},
    {"siostra", "sios-tra"},
    {"jeździć", "jeź-dzić"},
    {"wiedźma", "wie-dźma"},
    {"dzień dobry", "dzień dob-ry"},
    {"kot, w dom", "kot, w_dom"},
    {"szachy", "sza-chy"},            // "ch" undoes the consonant pair
    {"przyjaciel", "przy-ja-ciel"},
    {"dżdżownica", "dżdżow-ni-ca"},
    {"Ala ma kota.", "A-la ma ko-ta."},
    {"Mama", "Ma-ma"},
    {"MAMA", "MA-MA"},
    {"moRze", "moR-ze"},              // digraphs match small letters only
    {"Oooooooh", "Oooooooh"},
    {"ręką góra", "rę-ką gó-ra"},     // Polish vowels, both cases
    {"RĘKĄ GÓRA", "RĘ-KĄ GÓ-RA"},
    {"kąę", "kąę"},                   // ą and ę make one vowel unit
    {"ab1cd", "ab1cd"},               // a digit ends a word
    {"mama2mama", "ma-ma2ma-ma"},
    {"ma\x1Fma", "ma-\x1Fma"},        // 14-31 do not separate in Polish
    {"ma[ma", "ma-[ma"},
    {"", ""},
    // Lone consonant words.
    {"i w domu", "i w_do-mu"},
    {"a b c", "a b_c"},
    {"w domu", "w_do-mu"},
    {"kot,w dom", "kot,w_dom"},
    {"tak;w dom", "tak;w_dom"},
    {"tak:z domu", "tak:z_do-mu"},
    {"tak.z domu", "tak.z_do-mu"},
    {"tak-z domu", "tak-z do-mu"},
    {"ż domu", "ż do-mu"},            // only ASCII consonants tie
    {"i a o dom", "i a o dom"},
    {"Y dom", "Y dom"},
    {"ab c", "ab c"},
    {"W Z", "W_Z"},
    {"b c d", "b c_d"},               // of lone consonants in a row, the later ties
};

constexpr Case kEnglish[] = {
    {"beautiful", "beau-ti-ful"},
    {"summer", "sum-mer"},
    {"mother", "mo-ther"},
    {"water", "wa-ter"},
    {"make", "make"},                 // silent final e
    {"little", "little"},
    {"maybe", "maybe"},               // "ay" is one unit
    {"the end", "the end"},
    {"agree", "ag-ree"},
    {"hello world", "hel-lo world"},
    {"MAKE", "MAKE"},
    {"these", "these"},               // only the final e is silent
    {"free", "free"},                 // a run ending in e stays a vowel unit
    {"make9x", "make9x"},             // a digit ends the word for the e too
    {"fishing", "fi-shing"},
    {"kitchen", "kit-chen"},
    {"Oooooooh", "Oooooooh"},
    {"ma\x1Fma", "ma\x1Fma"},         // 4-64 all separate in English
    {"", ""},
    {"a b c", "a b_c"},
    {"I saw a b c d", "I saw a b c_d"},
};

TEST(Sylabix, PolishCases) {
  for (const Case& c : kPolish) EXPECT_EQ(Split(_Alhedo235, ToCp(c.in)), c.out) << c.in;
}

TEST(Sylabix, EnglishCases) {
  for (const Case& c : kEnglish) EXPECT_EQ(Split(_Alhedo335, ToCp(c.in)), c.out) << c.in;
}

TEST(Sylabix, LanguagesDiffer) {
  EXPECT_EQ(Split(_Alhedo235, "make"), "ma-ke");
  EXPECT_EQ(Split(_Alhedo335, "make"), "make");
}

// A result as long as the buffer fails and leaves buffer and variable alone;
// one character shorter fits.
TEST(Sylabix, BufferSizeBoundary) {
  struct SizeCase {
    const char* in;
    uint16_t size;
    bool fits;
  };
  const SizeCase cases[] = {
      {"mama", 6, true},   // "ma-ma" + NUL
      {"mama", 5, false},  // the line fits, its hyphen does not
      {"mama", 4, false},
      {"", 1, true},
      {"", 0, false},
      {"dom", 4, true},
      {"dom", 3, false},
  };
  for (const SizeCase& c : cases) {
    for (SplitFn fn : {_Alhedo235, _Alhedo335}) {
      std::vector<char> buf(c.size + 2, '#');
      char* p = buf.data();
      const int32_t r = fn(c.in, &p, c.size);
      EXPECT_EQ(p, buf.data());
      if (c.fits) {
        EXPECT_EQ(r, -1) << c.in << " in " << c.size;
        EXPECT_EQ(std::strlen(buf.data()), c.size - 1u);
        EXPECT_EQ(buf[c.size], '#') << "wrote past the buffer";
      } else {
        EXPECT_EQ(r, 0) << c.in << " in " << c.size;
        EXPECT_EQ(std::string(buf.begin(), buf.end()), std::string(c.size + 2, '#'));
      }
    }
  }
}

TEST(Sylabix, LongestLines) {
  // Lines past the small work buffers, up to the largest buffer size.
  std::string line, expected;
  for (int i = 0; i < 3000; ++i) {
    line += "mama ";
    expected += "ma-ma ";
  }
  EXPECT_EQ(Split(_Alhedo235, line, 65535), expected);

  const std::string full(65534, 'x');
  EXPECT_EQ(Split(_Alhedo235, full, 65535), full);
  EXPECT_EQ(Split(_Alhedo335, full + "x", 65535), "<failed>");
}

TEST(Sylabix, BufferMayHoldTheLineItself) {
  char buf[64] = "mama i tata";
  char* p = buf;
  ASSERT_EQ(_Alhedo235(buf, &p, sizeof buf), -1);
  EXPECT_STREQ(buf, "ma-ma i ta-ta");
}

TEST(Sylabix, MissingPointersFail) {
  char buf[8] = "x";
  char* p = buf;
  char* none = nullptr;
  EXPECT_EQ(_Alhedo235(nullptr, &p, sizeof buf), 0);
  EXPECT_EQ(_Alhedo235("mama", nullptr, sizeof buf), 0);
  EXPECT_EQ(_Alhedo335("mama", &none, sizeof buf), 0);
  EXPECT_STREQ(buf, "x");
}

// Whatever the line, the result is the line with hyphens added and spaces
// turned into underscores, never two hyphens together and none at either end.
TEST(Sylabix, OnlyAddsHyphensAndTies) {
  const std::string alphabet = ToCp("aeiouyąęóAEIOUY bcdfghjklmnprstwzćłńśźż  ,.;:1![]~") + "\x1F\x09\x80\xFF";
  std::mt19937 rng(1250);
  for (int n = 0; n < 20000; ++n) {
    std::string line(rng() % 40, ' ');
    for (char& c : line) c = alphabet[rng() % alphabet.size()];
    for (SplitFn fn : {_Alhedo235, _Alhedo335}) {
      char buf[128];
      char* p = buf;
      ASSERT_EQ(fn(line.c_str(), &p, sizeof buf), -1);
      std::string back;
      const size_t len = std::strlen(buf);
      for (size_t i = 0; i < len; ++i) {
        if (buf[i] == '-') {
          ASSERT_TRUE(i > 0 && i + 1 < len && buf[i + 1] != '-') << line << " -> " << buf;
          continue;
        }
        back += buf[i] == '_' ? ' ' : buf[i];
      }
      ASSERT_EQ(back, line);
    }
  }
}

TEST(Sylabix, CallsFromSeveralThreadsAgree) {
  std::vector<std::thread> threads;
  std::vector<int> wrong(4, 0);
  std::vector<std::string> lines;
  for (const Case& c : kPolish) lines.push_back(ToCp(c.in));
  for (int t = 0; t < 4; ++t)
    threads.emplace_back([&, t] {
      for (int round = 0; round < 300; ++round)
        for (size_t i = 0; i < lines.size(); ++i) {
          char buf[128];
          char* p = buf;
          if (_Alhedo235(lines[i].c_str(), &p, sizeof buf) != -1 ||
              Cp1250ToUtf8(buf) != kPolish[i].out)
            ++wrong[t];
        }
    });
  for (std::thread& th : threads) th.join();
  for (int w : wrong) EXPECT_EQ(w, 0);
}

// The program loads the library and looks the exports up by name.
TEST(Sylabix, ExportsLoadByName) {
  void* lib = dlopen(SYLABIX_LIBRARY, RTLD_NOW | RTLD_LOCAL);
  ASSERT_NE(lib, nullptr) << dlerror();
  auto pl = reinterpret_cast<SplitFn>(dlsym(lib, "_Alhedo235"));
  auto en = reinterpret_cast<SplitFn>(dlsym(lib, "_Alhedo335"));
  ASSERT_NE(pl, nullptr);
  ASSERT_NE(en, nullptr);
  EXPECT_EQ(Split(pl, ToCp("dzień dobry")), "dzień dob-ry");
  EXPECT_EQ(Split(en, "hello world"), "hel-lo world");
  EXPECT_EQ(Split(pl, "make"), "ma-ke");
  EXPECT_EQ(Split(en, "make"), "make");
  EXPECT_EQ(dlsym(lib, "_ZN7sylabix5SplitERKNS_8LanguageEPKcPPct"), nullptr) << "internals are exported";
  dlclose(lib);
}

}  // namespace
