// Songs written in the world's code pages: told from their bytes, shown as
// the words they are, saved as they came, converted to UTF-8 exactly.
#include <gtest/gtest.h>

#include "SongBuilder.h"
#include "TempDir.h"
#include "TestEngine.h"
#include "text/Lyrics.h"
#include "text/SongText.h"
#include "text/TextEncoding.h"

namespace {

using E = TTextEncoding;

// Words split at blanks, one lyric each, the last ending the line.
std::vector<std::string> Words(const std::string& text) {
  // Each piece runs from start to the next blank; the blank stays on its word and the last word
  // gets "\r" instead, so "a b" gives "a " and "b\r", and joining the pieces gives the text plus
  // "\r", which the conversion check relies on.
  std::vector<std::string> out;
  size_t start = 0;
  while (start < text.size()) {
    size_t blank = text.find(' ', start);
    if (blank == std::string::npos) blank = text.size();
    out.push_back(text.substr(start, blank - start) + (blank < text.size() ? " " : "\r"));
    start = blank + 1;
  }
  return out;
}

// A failed EncodeText only marks the test failed, naming the encoding and the part it could not
// hold in bad; out is returned either way.
std::string Encoded(E e, const std::string& utf8) {
  std::string out, bad;
  EXPECT_TRUE(EncodeText(e, utf8, out, &bad)) << EncodingName(e) << " lacks " << bad;
  return out;
}

// One song text in UTF-8 and the encoding its lyrics are stored in.
struct Known {
  const char* language;
  E encoding;
  std::string text;
};
const Known kKnown[] = {
    {"Spanish", E::Cp1252, "¿Cómo te diré que soñaré contigo? Mañana será otro día, corazón."},
    {"Portuguese", E::Cp1252, "Não há nada como o coração, a canção da saudade e a ilusão."},
    {"German", E::Cp1252, "Über den Wolken muss die Freiheit wohl grenzenlos sein. Grüße aus Köln, schön."},
    {"French", E::Iso8859_15, "À la claire fontaine, m'en allant promener, j'ai trouvé l'eau si belle. Cœur."},
    {"Russian", E::Cp1251, "Калинка, калинка, калинка моя! В саду ягода малинка, малинка моя!"},
    {"Russian", E::Koi8R, "Калинка, калинка, калинка моя! В саду ягода малинка, малинка моя!"},
    {"Russian", E::Iso8859_5, "Калинка, калинка, калинка моя! В саду ягода малинка."},
    {"Ukrainian", E::Cp1251, "Ніч яка місячна, зоряна, ясная! Видно, хоч голки збирай."},
    {"Ukrainian", E::Koi8U, "Ніч яка місячна, зоряна, ясная! Видно, хоч голки збирай. Ґанок і їжак."},
    {"Greek", E::Cp1253, "Σαν πας στον πηγαιμό για την Ιθάκη, να εύχεσαι νάναι μακρύς ο δρόμος."},
    {"Turkish", E::Cp1254, "Üsküdar'a gider iken aldı da bir yağmur. Kâtibimin setresi uzun, eteği çamur."},
    {"Vietnamese", E::Cp1258, "Nhìn sao trời, lòng em nhớ anh. Đêm nay trăng sáng quá."},
    {"Japanese", E::ShiftJis, "さくら さくら やよいの空は 見わたす限り かすみか雲か 匂いぞ出ずる"},
    {"Chinese simplified", E::Gb18030, "月亮代表我的心。你问我爱你有多深，我爱你有几分。"},
    {"Chinese traditional", E::Big5, "月亮代表我的心。你問我愛你有多深，我愛你有幾分。"},
    {"Korean", E::EucKr, "아리랑 아리랑 아라리요 아리랑 고개로 넘어간다"},
    {"Thai", E::Tis620, "ช้างน้อยน้อย ช้าง ช้าง ช้าง น้องเคยเห็นช้างหรือเปล่า"},
    {"Polish", E::Cp1250, "Zażółć gęślą jaźń. Wśród nocnej ciszy głos się rozchodzi."},
    {"Polish", E::Iso8859_2, "Wśród nocnej ciszy głos się rozchodzi: wstańcie, pasterze."},
    {"Polish", E::Utf8, "Wśród nocnej ciszy głos się rozchodzi."},
};

// Each entry is stored as encoded lyrics, then checked four ways: detection from the bytes,
// display as UTF-8, a byte-exact save and reload, and conversion of every lyric to UTF-8.
TEST(TextEncoding, SongsInEachEncodingAreToldShownSavedAndConverted) {
  TempDir dir;
  // One TempDir serves every entry, so k.mid, saved.mid and utf8.mid are rewritten for each one.
  for (const Known& k : kKnown) {
    const std::string name = std::string(k.language) + " in " + EncodingName(k.encoding);
    SongBuilder b;
    b.text(0, 0x03, "Song");
    std::vector<std::string> stored;
    // Every word becomes its own lyric event followed by a note, so the lyric bytes are spread
    // over many events, as in a karaoke file.
    for (const std::string& w : Words(k.text)) {
      stored.push_back(Encoded(k.encoding, w));
      b.lyric(120, stored.back()).note(0, 60, 100, 100);
    }
    TestEngine song;
    song.LoadSmf(dir.file("k.mid", b.smf0()));
    ASSERT_TRUE(song.IsValid) << name;
    // The texts are long enough to be told apart, so the source must be Detected and not Guessed.
    EXPECT_EQ(song.TextEncodingSource, TTextEncodingSource::Detected) << name;
    std::string shown;
    // The joined lines must equal k.text exactly, so they must not carry the "\r" that Words put
    // on the last word.
    for (const std::string& l : lyrics::LyricTextLines(song)) shown += SongTextToUtf8(song, l);
    EXPECT_EQ(shown, k.text) << name;
    // German words read the same in code page 1250, and the default is then named.
    const E told = k.encoding == E::Cp1252 && std::string(k.language) == "German" ? E::Cp1250 : k.encoding;
    // Names are compared instead of enum values, so a mismatch prints readable encoding names.
    EXPECT_EQ(EncodingName(song.TextEncoding), std::string(EncodingName(told))) << name;

    // Saved as read: every text byte for byte.
    ASSERT_TRUE(song.SaveSmf(dir.path("saved.mid"))) << name;
    TestEngine saved;
    saved.LoadSmf(dir.path("saved.mid"));
    // The whole event lists are compared, so any byte changed by re-encoding on save makes this
    // fail.
    EXPECT_EQ(saved.SongEvents, song.SongEvents) << name;

    // Converted: the words are the known text in UTF-8, and read as such.
    ASSERT_TRUE(ConvertSongText(song, E::Utf8)) << name;
    EXPECT_EQ(song.TextEncoding, E::Utf8);
    std::string converted;
    // Only Lyric events are joined; the text event written before the words is left out, so the
    // result is the words plus the "\r" from Words.
    for (const TEventTab& e : song.SongEvents)
      if (e[1] == status::Lyric) converted += EventTextBytes(e);
    EXPECT_EQ(converted, k.text + "\r") << name;
    EXPECT_TRUE(song.SaveSmf(dir.path("utf8.mid"))) << name;
    TestEngine reread;
    reread.LoadSmf(dir.path("utf8.mid"));
    // After conversion the saved file must be read back as UTF-8 from its bytes alone.
    EXPECT_EQ(reread.TextEncoding, E::Utf8) << name;
  }
}

// Known bytes, not only what the converter makes of the known text.
TEST(TextEncoding, KnownBytesReadAsTheirWords) {
  // Fixed bytes in an encoding, paired with the UTF-8 text they must decode to.
  struct Case {
    E encoding;
    std::string bytes, utf8;
  } cases[] = {
      {E::Cp1252, "\xBF" "C\xF3mo so\xF1" "ar\xE9", "¿Cómo soñaré"},
      {E::Cp1258, "Nhi\xCCn sao tr\xF5\xCCi", "Nhìn sao trời"},  // tone marks after their letters
      {E::Cp1251, "\xCA\xE0\xEB\xE8\xED\xEA\xE0", "Калинка"},
      {E::Koi8R, "\xEB\xC1\xCC\xC9\xCE\xCB\xC1", "Калинка"},
      {E::Gb18030, "\xD4\xC2\xC1\xC1", "月亮"},
      {E::Big5, "\xA4\xEB\xAB" "G", "月亮"},
      {E::ShiftJis, "\x82\xB3\x82\xAD\x82\xE7", "さくら"},
      {E::EucKr, "\xBE\xC6\xB8\xAE\xB6\xFB", "아리랑"},
      {E::Cp1250, "Za\xBF\xF3\xB3\xE6", "Zażółć"},
  };
  // Each case goes three ways: strict decoding, display decoding, and encoding back, which must
  // give exactly the input bytes; for Cp1258 the encoder must therefore put the marks after their
  // letters, in the order given.
  for (const Case& c : cases) {
    std::string utf8;
    // ASSERT ends the whole test at the first failed decode, so later cases are not run.
    ASSERT_TRUE(DecodeStrict(c.encoding, c.bytes, utf8)) << EncodingName(c.encoding);
    EXPECT_EQ(utf8, c.utf8) << EncodingName(c.encoding);
    EXPECT_EQ(SongTextToUtf8(c.encoding, c.bytes), c.utf8) << EncodingName(c.encoding);
    std::string back;
    ASSERT_TRUE(Utf8ToSongText(c.encoding, c.utf8, back)) << EncodingName(c.encoding);
    EXPECT_EQ(back, c.bytes) << EncodingName(c.encoding);
  }
}

TEST(TextEncoding, WhatAnEncodingCannotHoldIsRefusedByName) {
  struct Case {
    E encoding;
    std::string utf8, bad;
  } cases[] = {
      {E::Cp1250, "Калинка", "К"},
      {E::Cp1251, "la 日本", "日"},
      {E::Cp1252, "łza", "ł"},
      {E::ShiftJis, "한", "한"},
      {E::Tis620, "ñ", "ñ"},
      {E::Utf8, "a\xFF", "\xFF"},  // not UTF-8 at all
  };
  // Encoding must fail, and bad must hold only the first character the encoding cannot hold: for
  // "la 日本" that is "日" alone.
  for (const Case& c : cases) {
    std::string out, bad;
    EXPECT_FALSE(Utf8ToSongText(c.encoding, c.utf8, out, &bad)) << EncodingName(c.encoding);
    EXPECT_EQ(bad, c.bad) << EncodingName(c.encoding);
  }
  // TextEncoding is set by hand on the next line, so the conversions below start from Cp1251.
  TestEngine song;
  SongBuilder().lyric(0, "\xCA\xE0\xEB\xE8\xED\xEA\xE0").note(0, 60, 100, 480).build(song);
  song.TextEncoding = E::Cp1251;
  const TEventList before = song.SongEvents;
  std::string bad;
  // FirstCharNotHeld reports the same character that the failing conversion then names.
  EXPECT_EQ(FirstCharNotHeld(song, E::Cp1252), "К");
  EXPECT_FALSE(ConvertSongText(song, E::Cp1252, &bad));
  EXPECT_EQ(bad, "К");
  // A failed conversion changes nothing: both the events and the recorded encoding stay as they
  // were.
  EXPECT_EQ(song.SongEvents, before);
  EXPECT_EQ(song.TextEncoding, E::Cp1251);
  // Koi8R holds every character, so this conversion succeeds; the new bytes equal those of the
  // Koi8R case in KnownBytesReadAsTheirWords.
  EXPECT_TRUE(ConvertSongText(song, E::Koi8R));
  EXPECT_EQ(EventTextBytes(song.SongEvents[0]), "\xEB\xC1\xCC\xC9\xCE\xCB\xC1");
}

TEST(TextEncoding, NamesAsPeopleWriteThem) {
  struct Case {
    const char* written;
    bool known;
    E encoding;
  } cases[] = {
      {"utf-8", true, E::Utf8},           {"UTF8", true, E::Utf8},
      {"cp1252", true, E::Cp1252},        {"Windows-1252", true, E::Cp1252},
      {"1250", true, E::Cp1250},          {"latin1", true, E::Iso8859_1},
      {"ISO-8859-15", true, E::Iso8859_15}, {"koi8-u", true, E::Koi8U},
      {"sjis", true, E::ShiftJis},        {"GBK", true, E::Gb18030},
      {"big5", true, E::Big5},            {"euc-kr", true, E::EucKr},
      {"tis-620", true, E::Tis620},       {"klingon", false, E::Cp1250},
      {"", false, E::Cp1250},
  };
  // e starts as Cp1250 for each name; for unknown names its value afterwards is not checked.
  for (const Case& c : cases) {
    E e = E::Cp1250;
    EXPECT_EQ(ParseEncodingName(c.written, e), c.known) << c.written;
    if (c.known) {
      EXPECT_EQ(e, c.encoding) << c.written;
    }
  }
  // The name EncodingName gives for any encoding must parse back to that same encoding.
  for (E e : AllTextEncodings()) {
    E back = E::Cp1250;
    EXPECT_TRUE(ParseEncodingName(EncodingName(e), back)) << EncodingName(e);
    EXPECT_EQ(back, e);
  }
}

// Too few bytes to tell: the default is named as a guess, with the others;
// a language tag or the interface's language tips it.
TEST(TextEncoding, AmbiguousBytesAreAGuessTheHintsCanTip) {
  struct Case {
    const char* name;
    std::string tag;   // an "@L" text, or none
    std::string ui;    // the interface's language
    std::string bytes;
    E encoding;
    TTextEncodingSource source;
  } cases[] = {
      {"one word, no hint", "", "", "\xEA\xE0\xEB", E::Cp1250, TTextEncodingSource::Guessed},
      {"the same in every Latin code page", "", "", "caf\xE9", E::Cp1250, TTextEncodingSource::Detected},
      {"one accent, Russian tag", "@LRUS", "", "\xEA\xE0\xEB", E::Cp1251, TTextEncodingSource::Guessed},
      {"one accent, Russian interface", "", "ru", "\xEA\xE0\xEB", E::Cp1251, TTextEncodingSource::Guessed},
      {"plain ASCII", "", "", "la la", E::Cp1250, TTextEncodingSource::Detected},
      {"the same in every Latin code page", "", "", "Gr\xFC\xDF" "e", E::Cp1250, TTextEncodingSource::Detected},
  };
  for (const Case& c : cases) {
    SetInterfaceLanguage(c.ui);
    SongBuilder b;
    // The tag text is written before the lyric only when the case has one.
    if (!c.tag.empty()) b.text(0, 0x01, c.tag);
    b.lyric(0, c.bytes).note(0, 60, 100, 480);
    TempDir dir;
    TestEngine song;
    song.LoadSmf(dir.file("a.mid", b.smf0()));
    EXPECT_EQ(EncodingName(song.TextEncoding), std::string(EncodingName(c.encoding))) << c.name;
    EXPECT_EQ(song.TextEncodingSource, c.source) << c.name;
    // Only guessed cases are checked against DetectSongEncoding directly: not Sure, with at least
    // two candidates left.
    if (c.source == TTextEncodingSource::Guessed) {
      const TEncodingGuess g = DetectSongEncoding(song.SongEvents);
      EXPECT_FALSE(g.Sure) << c.name;
      EXPECT_GE(g.Candidates.size(), 2u) << c.name;
    }
  }
  // The loop uses only EXPECTs, so this reset is always reached.
  SetInterfaceLanguage("");
}

TEST(TextEncoding, LanguageOfTagsAndLocales) {
  struct Case {
    const char* written;
    const char* code;
  } cases[] = {{"@LENGL", "en"}, {"@LPOLSKI", "pl"}, {"@LRUS", "ru"}, {"pl_PL.UTF-8", "pl"},
               {"de", "de"},     {"C", ""},          {"@LKLINGON", ""}, {"ja_JP", "ja"}};
  // "@L" tags and locale names both map to two-letter codes; "C" and an unknown tag give an empty
  // code.
  for (const Case& c : cases) EXPECT_EQ(LanguageCode(c.written), c.code) << c.written;
}

// A character is never cut in two, whatever the encoding.
TEST(TextEncoding, FirstCharactersKeepCharactersWhole) {
  struct Case {
    E encoding;
    std::string bytes;
    size_t chars;
    std::string first;
  } cases[] = {
      {E::ShiftJis, "\x82\xB3\x82\xAD\x82\xE7", 2, "\x82\xB3\x82\xAD"},
      {E::Gb18030, "a\xD4\xC2\xC1\xC1", 2, "a\xD4\xC2"},
      {E::Cp1251, "\xCA\xE0\xEB", 2, "\xCA\xE0"},
      {E::Utf8, "\xC3\xB6\xC3\xB6", 1, "\xC3\xB6"},
  };
  // The count is in characters, not bytes: "a" plus one two-byte Gb18030 character takes 3 bytes
  // for a count of 2.
  for (const Case& c : cases) EXPECT_EQ(FirstChars(c.encoding, c.bytes, c.chars), c.first) << EncodingName(c.encoding);
}

}  // namespace
