// The text encoding of a song: decided when it is read, used by every edge
// that shows or stores a text, and never changing the bytes of other texts.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "text/Cp1250.h"
#include "text/EventListText.h"
#include "text/Lyrics.h"
#include "SongBuilder.h"
#include "text/SongText.h"
#include "TempDir.h"
#include "TestEngine.h"

namespace {

using Bytes = std::vector<uint8_t>;

// "Königin der Nacht" and "ó pé" in UTF-8; "Zażółć" in code page 1250.
const std::string kKonigin = "K\xC3\xB6nigin der Nacht";
const std::string kOPe = "\xC3\xB3 p\xC3\xA9";
const std::string kZazolcCp = "Za\xBF\xF3\xB3\xE6";

TEST(SongText, EncodingOfTheTextsWhenRead) {
  struct Case {
    const char* name;
    std::vector<std::pair<int, std::string>> texts;  // meta type, bytes
    TTextEncoding encoding;
  } cases[] = {
      {"plain ASCII", {{0x03, "Song"}, {0x05, "la"}}, TTextEncoding::Cp1250},
      {"UTF-8 lyrics", {{0x03, "Song"}, {0x05, kOPe}}, TTextEncoding::Utf8},
      {"UTF-8 in a marker", {{0x06, kKonigin}}, TTextEncoding::Utf8},
      {"code page 1250", {{0x05, kZazolcCp}}, TTextEncoding::Cp1250},
      {"one text not UTF-8", {{0x05, kOPe}, {0x01, kZazolcCp}}, TTextEncoding::Cp1250},
      {"bytes above 127 outside texts", {{0x7F, "\xC3\xB6"}, {0x05, "la"}}, TTextEncoding::Cp1250},
  };
  TempDir dir;
  for (const Case& c : cases) {
    SongBuilder b;
    for (const auto& [type, bytes] : c.texts) b.text(0, type, bytes);
    TestEngine song;
    song.LoadSmf(dir.file("t.mid", b.note(0, 60, 100, 480).smf0()));
    ASSERT_TRUE(song.IsValid) << c.name;
    EXPECT_EQ(song.TextEncoding, c.encoding) << c.name;
  }
}

TEST(SongText, BothWaysInEachEncoding) {
  struct Case {
    TTextEncoding encoding;
    std::string stored, utf8;
  } cases[] = {
      {TTextEncoding::Cp1250, kZazolcCp, "Zażółć"},
      {TTextEncoding::Utf8, kKonigin, "Königin der Nacht"},
      {TTextEncoding::Utf8, "Gr\xFC\xC3\x9F", "Grüß"},  // a stray code page byte still shows
  };
  for (const Case& c : cases) {
    EXPECT_EQ(SongTextToUtf8(c.encoding, c.stored), c.utf8);
    std::string back;
    if (IsValidUtf8(c.stored) || c.encoding == TTextEncoding::Cp1250) {
      ASSERT_TRUE(Utf8ToSongText(c.encoding, c.utf8, back));
      EXPECT_EQ(back, c.stored);
    }
  }
  std::string out, bad;
  EXPECT_FALSE(Utf8ToSongText(TTextEncoding::Cp1250, "日本", out, &bad));
  EXPECT_EQ(bad, "日");
  EXPECT_TRUE(Utf8ToSongText(TTextEncoding::Utf8, "日本", out));
  EXPECT_EQ(out, "日本");
  EXPECT_EQ(FirstChars(TTextEncoding::Utf8, "\xC3\xB6\xC3\xB6\xC3\xB6", 2), "\xC3\xB6\xC3\xB6");
  EXPECT_EQ(FirstChars(TTextEncoding::Cp1250, kZazolcCp, 3), "Za\xBF");
}

// A UTF-8 song lists its umlauts and accents right, and saving it keeps every
// text byte for byte.
TEST(SongText, Utf8SongListsAndSavesItsTexts) {
  TempDir dir;
  SongBuilder b;
  b.text(0, 0x03, kKonigin).lyric(0, kOPe + "\r").lyric(240, "dos").note(0, 60, 100, 480);
  const std::string path = dir.file("u.mid", b.smf0());
  TestEngine song;
  song.LoadSmf(path);
  ASSERT_EQ(song.TextEncoding, TTextEncoding::Utf8);
  TEventListText list(song);
  std::vector<std::string> shown;
  for (int i = 0; i <= song.LastIndex(); ++i)
    if (IsTextEvent(song.SongEvents[static_cast<size_t>(i)])) shown.push_back(list.DataUtf8(i));
  EXPECT_EQ(shown, (std::vector<std::string>{"Königin der Nacht", "ó pé•", "dos"}));
  EXPECT_EQ(lyrics::BuildLyricLines(song).front().Text, kOPe + "\r");

  ASSERT_TRUE(song.SaveSmf(dir.path("saved.mid")));
  TestEngine saved;
  saved.LoadSmf(dir.path("saved.mid"));
  EXPECT_EQ(saved.SongEvents, song.SongEvents);
  EXPECT_EQ(saved.TextEncoding, TTextEncoding::Utf8);
}

// The song-wide text commands work on characters: in a UTF-8 song an accent
// is one character of two bytes, and a character the code page lacks stays.
TEST(SongText, TextCommandsKeepUtf8Whole) {
  struct Case {
    const char* name;
    std::string lyric;
    int command;  // 0 remove diacritics, 1 upper case, 2 lower case
    std::string result;
  } cases[] = {
      {"diacritics", "Zażółć Größe", 0, "Zazolc GroBe"},
      {"diacritics outside the code page", "ñandú 日", 0, "ñandu 日"},
      {"upper", "żółw é ñ", 1, "ŻÓŁW É ñ"},
      {"lower", "ŻÓŁW É 12!", 2, "żółw é 12!"},
  };
  for (const Case& c : cases) {
    TestEngine song;
    SongBuilder().lyric(0, c.lyric).note(0, 60, 100, 480).build(song);
    song.TextEncoding = TTextEncoding::Utf8;
    if (c.command == 0) lyrics::RemoveDiacritics(song);
    else lyrics::FormatLyrics(song, c.command == 1 ? lyrics::LyricCase::Upper : lyrics::LyricCase::Lower);
    EXPECT_EQ(EventTextBytes(song.SongEvents[0]), c.result) << c.name;
    EXPECT_EQ(song.SongEvents[0][2], static_cast<int32_t>(c.result.size())) << c.name;
  }
}

// The real UTF-8 karaoke song of the corpus.
TEST(SongText, NegraSombraReadsAsUtf8) {
  const char* corpus = std::getenv("SOLFEX_CORPUS");
  const std::string path = corpus ? std::string(corpus) + "/dmidiplayer-examples/examples/Negra_Sombra.kar" : "";
  if (path.empty() || !std::filesystem::exists(path)) GTEST_SKIP() << "no song corpus at SOLFEX_CORPUS";
  TestEngine song;
  song.LoadSmf(path);
  ASSERT_TRUE(song.IsValid);
  EXPECT_EQ(song.TextEncoding, TTextEncoding::Utf8);
  lyrics::TextToLyric(song);
  std::string text;
  for (const std::string& l : lyrics::LyricTextLines(song)) text += SongTextToUtf8(song, l) + "\n";
  EXPECT_NE(text.find("ó pé dos meus cabezales"), std::string::npos) << text;
  EXPECT_EQ(text.rfind("Cando penso que te fuches,", 0), 0u) << text;
}

}  // namespace
