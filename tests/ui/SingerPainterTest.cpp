// The singer's view rendered offscreen at chosen song times: the pixels a
// singer would see.
#include <QImage>
#include <QSet>
#include <QtTest>

#include "karaoke/KaraokeCheck.h"
#include "text/Lyrics.h"
#include "SingerPainter.h"
#include "SongBuilder.h"
#include "TestEngine.h"

namespace {

const QSize kSize(800, 400);

// Pure colours, so that a pixel tells which text it belongs to.
TSingerSettings Pure(int lines = 2) {
  TSingerSettings s;
  s.Lines = lines;
  s.Background = Qt::black;
  s.Sung = QColor(255, 0, 0);
  s.ToSing = QColor(0, 0, 255);
  return s;
}

bool IsSung(QRgb c) { return qRed(c) > 160 && qBlue(c) < 60; }
bool IsToSing(QRgb c) { return qBlue(c) > 160 && qRed(c) < 60; }

// Pixels of each kind in the columns from x0 to x1 (inclusive) of a box.
struct Count {
  int sung = 0, toSing = 0;
};
Count CountColumns(const QImage& img, const QRect& box, int x0, int x1) {
  Count n;
  for (int x = std::max(0, x0); x <= std::min(img.width() - 1, x1); ++x)
    for (int y = std::max(0, box.top()); y <= std::min(img.height() - 1, box.bottom()); ++y) {
      const QRgb c = img.pixel(x, y);
      n.sung += IsSung(c);
      n.toSing += IsToSing(c);
    }
  return n;
}

double TickMs(const singer::TSingerSong& v, int64_t tick) { return v.Tempo.TickToMs(tick); }

QStringList Texts(const std::vector<TSingerPainter::TSyllableBox>& boxes, int line) {
  QStringList out;
  for (const auto& b : boxes)
    if (b.Line == line) out << b.Text;
  return out;
}

}  // namespace

class SingerPainterTest : public QObject {
  Q_OBJECT
 private slots:
  void halfASyllableIsHalfSung_data() {
    QTest::addColumn<int>("lines");
    QTest::addColumn<int>("syllable");
    QTest::newRow("first of two lines") << 2 << 0;
    QTest::newRow("second syllable, three lines") << 3 << 1;
    QTest::newRow("last of the line, four lines") << 4 << 2;
  }
  void halfASyllableIsHalfSung() {
    QFETCH(int, lines);
    QFETCH(int, syllable);
    TestEngine song;
    SongBuilder b;
    const char* words[] = {"MMMM ", "WWWW ", "HHHH\r", "next\r"};
    for (int i = 0; i < 4; ++i) b.lyric(1920 + i * 480, words[i]).note(1920 + i * 480, 60 + i, 100, 480);
    b.build(song);
    TSingerPainter painter(song, Pure(lines));
    const int64_t start = 1920 + syllable * 480;
    const double ms = (TickMs(painter.View(), start) + TickMs(painter.View(), start + 480)) / 2;
    const QImage img = painter.RenderImage(kSize, ms);
    const auto boxes = painter.SyllableBoxes(QRect(QPoint(0, 0), kSize), ms);
    const auto& box = boxes[static_cast<size_t>(syllable)];
    QCOMPARE(box.Text, QString::fromLatin1(words[syllable]).trimmed() + (syllable < 2 ? " " : ""));
    QVERIFY2(box.Box.width() > 40, "the syllable is large enough to measure");
    const int w = box.Box.width(), x = box.Box.left();
    // The first half of the syllable in the sung colour only, the second
    // half in the colour of text to come only.
    const Count left = CountColumns(img, box.Box, x + w / 20, x + w / 2 - w / 20);
    const Count right = CountColumns(img, box.Box, x + w / 2 + w / 20, x + w * 19 / 20);
    QVERIFY(left.sung > 20);
    QCOMPARE(left.toSing, 0);
    QVERIFY(right.toSing > 20);
    QCOMPARE(right.sung, 0);
    // The syllables before are sung whole, those after not at all.
    for (int i = 0; i < static_cast<int>(boxes.size()) && boxes[static_cast<size_t>(i)].Line == 0; ++i) {
      if (i == syllable) continue;
      const auto& other = boxes[static_cast<size_t>(i)].Box;
      const Count c = CountColumns(img, other, other.left() + 2, other.right() - 2);
      QCOMPARE(c.sung > 0, i < syllable);
      QCOMPARE(c.toSing > 0, i > syllable);
    }
  }

  // One letter size for the whole song: a short line on one page is drawn
  // as large as a long line on another, and each line is centred on its
  // letters (the space after its last word takes no room).
  void oneSizeForTheSongAndCentredLines() {
    TestEngine song;
    SongBuilder b;
    const char* words[] = {"la \r", "li\r", "a much longer line to sing here \r", "lo\r"};
    for (int i = 0; i < 4; ++i) b.lyric(1920 + i * 1920, words[i]);
    b.build(song);
    TSingerPainter painter(song, Pure(2));
    const QRect area(QPoint(0, 0), kSize);
    QSet<int> heights;
    for (int i = 0; i < 4; ++i) {
      const auto boxes = painter.SyllableBoxes(area, TickMs(painter.View(), 1920 + i * 1920 + 10));
      QVERIFY(!boxes.empty());
      for (const auto& box : boxes) heights.insert(box.Box.height());
    }
    QCOMPARE(heights.size(), 1);
    const auto boxes = painter.SyllableBoxes(area, TickMs(painter.View(), 1920 + 10));
    for (const auto& box : boxes)
      if (box.Text == QStringLiteral("la ")) {
        const QFontMetrics fm(painter.SongFont(area));
        const int letters = fm.horizontalAdvance(QStringLiteral("la"));
        QVERIFY(std::abs(box.Box.left() + letters / 2 - area.center().x()) <= 1);
      }
  }

  // The checker's long-line limit is what the view fits: at the view's first
  // size (960x540, two lines a page) a song whose longest line has the
  // limit's characters is still drawn in letters at least a third of their
  // full height; a line a quarter longer shrinks the whole song below that.
  void theLongLineLimitIsWhatTheViewFits() {
    const int limit = karaoke::TCheckOptions{}.MaxLineChars;
    const QString lyric = QStringLiteral(
        "Twinkle twinkle little star, how I wonder what you are! Up above the world so high, like a diamond in the sky.");
    struct Case {
      int chars;
      bool readable;
    } cases[] = {{limit / 2, true}, {limit, true}, {limit * 5 / 4, false}};
    const QRect area(0, 0, 960, 540);
    for (const Case& c : cases) {
      TestEngine song;
      SongBuilder b;
      int64_t tick = 0;
      for (const QString& word : lyric.left(c.chars).split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        b.lyric(tick, (word + QLatin1Char(' ')).toStdString());
        tick += 240;
      }
      b.lyric(tick, "\r").build(song);
      TSingerPainter painter(song, TSingerSettings{});
      const int full = painter.LineRect(area, 0).height() * 62 / 100;
      const int letters = painter.SongFont(area).pixelSize();
      QVERIFY2((letters * 3 >= full) == c.readable, qPrintable(QStringLiteral("%1 characters: %2 of %3 px")
                                                                   .arg(c.chars).arg(letters).arg(full)));
    }
  }

  void pageTurnsAtTheKaraokePagesTick() {
    TestEngine song;
    SongBuilder b;
    const char* words[] = {"one\r", "two\r", "three\r", "four\r", "five\r"};
    for (int i = 0; i < 5; ++i) b.lyric(1920 + i * 960, words[i]);
    b.build(song);
    for (int lines = singer::kMinLines; lines <= singer::kMaxLines; ++lines) {
      TSingerPainter painter(song, Pure(lines));
      const auto& records = painter.View().Records;
      // The tick at which the karaoke page's current syllable becomes the
      // first of page 2.
      int first = 0;
      while (records[static_cast<size_t>(first)].Page < 2) ++first;
      int64_t turn = 0;
      while (lyrics::CurrentLyricAt(records, turn) < first) ++turn;
      const QRect area(QPoint(0, 0), kSize);
      const auto before = painter.SyllableBoxes(area, TickMs(painter.View(), turn - 1));
      const auto after = painter.SyllableBoxes(area, TickMs(painter.View(), turn));
      // Before the turn the last line of page 1 is still shown; after it the
      // second line of page 2 (or nothing, when page 2 has one line).
      const QString lastOfPage1 = QString::fromLatin1(words[first - 1]).trimmed();
      QVERIFY2(Texts(before, lines - 1).contains(lastOfPage1), qPrintable(QString::number(lines)));
      QVERIFY2(!Texts(after, lines - 1).contains(lastOfPage1), qPrintable(QString::number(lines)));
      QCOMPARE(Texts(after, 0), QStringList{QString::fromLatin1(words[first]).trimmed()});
      QVERIFY(painter.RenderImage(kSize, TickMs(painter.View(), turn - 1)) !=
              painter.RenderImage(kSize, TickMs(painter.View(), turn)));
    }
  }

  void countInAfterALongPauseOnly_data() {
    QTest::addColumn<int>("pauseBeats");
    QTest::addColumn<bool>("dots");
    QTest::newRow("pause of 3.5 s") << 7 << false;
    QTest::newRow("pause of 6 s") << 12 << true;
  }
  void countInAfterALongPauseOnly() {
    QFETCH(int, pauseBeats);
    QFETCH(bool, dots);
    TestEngine song;
    const int64_t second = 480 + pauseBeats * 480;
    SongBuilder().lyric(0, "first\r").note(0, 60, 100, 480).lyric(second, "second\r").note(second, 62, 100, 480).build(song);
    TSingerPainter painter(song, Pure(2));
    const double ms = TickMs(painter.View(), second) - 700;  // two beats to go
    const QImage img = painter.RenderImage(kSize, ms);
    // Nothing of the second line is sung yet: any pixel of the sung colour
    // in its band is a dot.
    const QRect band = painter.LineRect(QRect(QPoint(0, 0), kSize), 1);
    const Count c = CountColumns(img, band, 0, kSize.width() - 1);
    QCOMPARE(c.sung > 0, dots);
    QVERIFY(c.toSing > 0);
  }

  void atTagsAreNeverDrawn() {
    // The same song with and without "@" tags among its lyrics looks the same.
    TestEngine tagged, plain;
    SongBuilder()
        .text(0, 1, "@TTitle")
        .lyric(0, "@KMIDI KARAOKE FILE")
        .lyric(960, "la ")
        .lyric(1200, "@Linfo")
        .lyric(1440, "lo\r")
        .build(tagged);
    SongBuilder().text(0, 3, "Title").lyric(960, "la ").lyric(1440, "lo\r").build(plain);
    TSingerPainter a(tagged, Pure()), b(plain, Pure());
    for (double ms : {0.0, 600.0, 1100.0, 1250.0, 1400.0, 1600.0}) {
      QCOMPARE(a.View().TitleEndMs, b.View().TitleEndMs);
      QVERIFY2(a.RenderImage(kSize, ms) == b.RenderImage(kSize, ms), qPrintable(QString::number(ms)));
      for (const auto& box : a.SyllableBoxes(QRect(QPoint(0, 0), kSize), ms)) QVERIFY(!box.Text.contains('@'));
    }
  }

  void theLanguageTagIsNeverOnTheTitleCard() {
    // "@L" decides nothing drawn: the title card looks as without it.
    TestEngine tagged, plain;
    SongBuilder().text(0, 1, "@TTitle").text(0, 1, "@LENGL").lyric(1920 * 4, "la\r").build(tagged);
    SongBuilder().text(0, 1, "@TTitle").lyric(1920 * 4, "la\r").build(plain);
    TSingerPainter a(tagged, Pure()), b(plain, Pure());
    QCOMPARE(a.View().Language, std::string("ENGL"));
    QVERIFY(a.View().TitleEndMs > 100);
    QVERIFY(a.RenderImage(kSize, 100) == b.RenderImage(kSize, 100));
  }

  void utf8AndCodePage1250SongsAlike() {
    // "żółw" stored in either encoding draws the same.
    TestEngine utf8, cp;
    SongBuilder().lyric(0, "\xC5\xBC\xC3\xB3\xC5\x82w\r").build(utf8);
    utf8.TextEncoding = TTextEncoding::Utf8;
    SongBuilder().lyric(0, "\xBF\xF3\xB3w\r").build(cp);
    cp.TextEncoding = TTextEncoding::Cp1250;
    TSingerPainter a(utf8, Pure()), b(cp, Pure());
    QCOMPARE(a.SyllableBoxes(QRect(QPoint(0, 0), kSize), 0).front().Text, QString::fromUtf8("\xC5\xBC\xC3\xB3\xC5\x82w"));
    QVERIFY(a.RenderImage(kSize, 0) == b.RenderImage(kSize, 0));
  }

  void noLyricsShowsTheTitleCardAndSaysSo() {
    TestEngine song;
    SongBuilder().text(0, 3, "Instrumental").note(0, 60, 100, 480).build(song);
    TSingerSettings s = Pure();
    TSingerPainter painter(song, s);
    s.NoLyricsText.clear();
    TSingerPainter silent(song, s);
    const QImage img = painter.RenderImage(kSize, 100);
    QVERIFY(img != silent.RenderImage(kSize, 100));  // the line saying so
    const Count c = CountColumns(img, img.rect(), 0, kSize.width() - 1);
    QVERIFY(c.sung > 0);    // the title
    QVERIFY(c.toSing > 0);  // the line saying there are no lyrics
  }

  // The melody's notes of the page as bars beside the lines: sung up to the
  // moment, the one sounding lit (taller), on the key played.
  void pitchBarsFollowTheWipeAndTheKey_data() {
    QTest::addColumn<int>("place");
    QTest::addColumn<int>("shift");
    QTest::newRow("below, song's key") << int(TSingerSettings::PitchBarsBelow) << 0;
    QTest::newRow("above, key +5") << int(TSingerSettings::PitchBarsAbove) << 5;
    QTest::newRow("below, key -12") << int(TSingerSettings::PitchBarsBelow) << -12;
  }
  void pitchBarsFollowTheWipeAndTheKey() {
    QFETCH(int, place);
    QFETCH(int, shift);
    TestEngine song;
    SongBuilder b;
    const char* words[] = {"MMMM ", "WWWW ", "HHHH\r", "next\r"};
    const int keys[] = {60, 67, 64, 62};
    for (int i = 0; i < 4; ++i) b.lyric(1920 + i * 480, words[i]).note(1920 + i * 480, keys[i], 100, 480);
    b.build(song);
    TSingerSettings settings = Pure();
    settings.PitchBars = place;
    TSingerPainter painter(song, settings);
    painter.SetKeyShift(shift);
    const QRect area(QPoint(0, 0), kSize);
    const double ms = TickMs(painter.View(), 1920 + 480 + 240);  // half of "WWWW"
    const auto bars = painter.PitchBarBoxes(area, ms);
    QCOMPARE(int(bars.size()), 4);  // the page's notes: both its lines
    const QRect band = painter.PitchBarArea(area);
    for (const auto& syllable : painter.SyllableBoxes(area, ms))
      QVERIFY(place == TSingerSettings::PitchBarsBelow ? syllable.Box.bottom() < band.top()
                                                         : syllable.Box.top() > band.bottom());
    for (int i = 0; i < 4; ++i) {
      QCOMPARE(bars[size_t(i)].Key, keys[i] + shift);
      QVERIFY(band.contains(bars[size_t(i)].Box));
      QCOMPARE(bars[size_t(i)].Lit, i == 1);
    }
    QVERIFY(bars[1].Box.top() < bars[2].Box.top() && bars[2].Box.top() < bars[0].Box.top());  // higher keys higher
    const QImage img = painter.RenderImage(kSize, ms);
    auto row = [&](int i, double from, double to) {
      const QRect& r = bars[size_t(i)].Box;
      const QRect mid(r.left(), r.center().y(), r.width(), 1);
      return CountColumns(img, mid, r.left() + int(r.width() * from), r.left() + int(r.width() * to) - 1);
    };
    QCOMPARE(row(0, 0.05, 0.95).toSing, 0);  // sung whole
    QVERIFY(row(1, 0.05, 0.45).toSing == 0 && row(1, 0.55, 0.95).sung <= 1);  // half sung (the now line may cross)
    QCOMPARE(row(2, 0.05, 0.95).sung, 0);
    QCOMPARE(row(3, 0.05, 0.95).sung, 0);
    // The lit bar stands taller than the others.
    const auto tall = [&](int i) {
      const QRect& r = bars[size_t(i)].Box;
      int n = 0;
      for (int y = std::max(0, r.top() - r.height()); y <= std::min(kSize.height() - 1, r.bottom() + r.height()); ++y)
        n += IsSung(img.pixel(r.left() + 2, y)) || IsToSing(img.pixel(r.left() + 2, y));
      return n;
    };
    QVERIFY(tall(1) > tall(0));
    // Off: no bars, the lines take the whole view.
    settings.PitchBars = TSingerSettings::NoPitchBars;
    TSingerPainter off(song, settings);
    QVERIFY(off.PitchBarBoxes(area, ms).empty());
    QVERIFY(off.LineRect(area, 0).height() > painter.LineRect(area, 0).height());
  }
};

QTEST_MAIN(SingerPainterTest)
#include "SingerPainterTest.moc"
