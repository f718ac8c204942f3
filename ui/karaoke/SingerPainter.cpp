#include "SingerPainter.h"

#include <QFontMetrics>
#include <QPainter>
#include <algorithm>
#include <cmath>

#include "MidiSong.h"
#include "gs/Names.h"

TSingerPainter::TSingerPainter(const TMidiSong& song, TSingerSettings settings)
    : settings_(std::move(settings)),
      view_(singer::BuildSingerSong(song, settings_.Lines, settings_.MelodyChannel)) {
  settings_.Lines = view_.LinesPerPage;
}

QFont TSingerPainter::BaseFont(int pixelSize) const {
  QFont f;
  if (!settings_.FontFamily.isEmpty()) f.setFamily(settings_.FontFamily);
  else f.setStyleHint(QFont::SansSerif);
  f.setBold(settings_.Bold);
  f.setPixelSize(std::max(4, pixelSize));
  return f;
}

bool TSingerPainter::ShowsPitchBars() const {
  return settings_.PitchBars != TSingerSettings::NoPitchBars && view_.HasLyrics && !view_.Melody.empty();
}

namespace {
int PitchBandHeight(const QRect& area) { return area.height() * 30 / 100; }
}  // namespace

QRect TSingerPainter::LyricArea(const QRect& area) const {
  if (!ShowsPitchBars()) return area;
  const int h = PitchBandHeight(area);
  return settings_.PitchBars == TSingerSettings::PitchBarsAbove ? area.adjusted(0, h, 0, 0)
                                                                 : area.adjusted(0, 0, 0, -h);
}

QRect TSingerPainter::PitchBarArea(const QRect& area) const {
  if (!ShowsPitchBars()) return {};
  const int h = PitchBandHeight(area);
  const QRect band = settings_.PitchBars == TSingerSettings::PitchBarsAbove
                         ? QRect(area.left(), area.top(), area.width(), h)
                         : QRect(area.left(), area.bottom() + 1 - h, area.width(), h);
  // Room for the scale's note names on the left, a margin all round, and a
  // wider one at the view's edge (where the window writes the key and tempo).
  const int dx = area.width() * 7 / 100, near = h * 8 / 100, edge = h * 22 / 100;
  const bool above = settings_.PitchBars == TSingerSettings::PitchBarsAbove;
  return band.adjusted(dx, above ? edge : near, -area.width() * 4 / 100, above ? -near : -edge);
}

std::vector<TSingerPainter::TBarBox> TSingerPainter::BarBoxes(const QRect& band, const singer::TPitchBars& bars,
                                                             int& lowKey, int& highKey) const {
  std::vector<TBarBox> out;
  if (bars.Bars.empty() || band.isEmpty()) return out;
  // The scale spans the page's keys, at least this many rows, so that a
  // page of one or two keys does not stretch its steps over the band.
  constexpr int kMinRows = 8;
  lowKey = bars.LowKey;
  highKey = bars.HighKey;
  if (const int rows = highKey - lowKey + 1; rows < kMinRows) {
    lowKey -= (kMinRows - rows) / 2;
    highKey = lowKey + kMinRows - 1;
  }
  const double rowH = band.height() / static_cast<double>(highKey - lowKey + 1);
  const double span = std::max(1.0, bars.ToMs - bars.FromMs);
  const int barH = std::max(2, static_cast<int>(rowH * 0.8));
  for (const singer::TPitchBar& b : bars.Bars) {
    const int x0 = band.left() + static_cast<int>(std::lround((b.StartMs - bars.FromMs) / span * band.width()));
    const int x1 = band.left() + static_cast<int>(std::lround((b.EndMs - bars.FromMs) / span * band.width()));
    const double mid = band.top() + (highKey - b.Key + 0.5) * rowH;
    // A small gap between notes that follow each other.
    const int w = std::max(2, x1 - x0 - std::max(1, band.width() / 400));
    out.push_back({QRect(x0, static_cast<int>(std::lround(mid - barH / 2.0)), w, barH), b.Key, b.Fill, b.Lit});
  }
  return out;
}

std::vector<TSingerPainter::TBarBox> TSingerPainter::PitchBarBoxes(const QRect& area, double songMs) const {
  if (!ShowsPitchBars()) return {};
  const singer::TFrame frame = singer::FrameAt(view_, songMs);
  int low = 0, high = 0;
  return BarBoxes(PitchBarArea(area), singer::PitchBarsAt(view_, frame, songMs, keyShift_), low, high);
}

void TSingerPainter::PaintPitchBars(QPainter& p, const QRect& area, const singer::TFrame& frame, double songMs) {
  const QRect band = PitchBarArea(area);
  const singer::TPitchBars bars = singer::PitchBarsAt(view_, frame, songMs, keyShift_);
  int low = 0, high = 0;
  const std::vector<TBarBox> boxes = BarBoxes(band, bars, low, high);
  if (boxes.empty()) return;
  // The scale: a line at every C with its name, else the lowest key named.
  const double rowH = band.height() / static_cast<double>(high - low + 1);
  const int fontPx = std::clamp(static_cast<int>(rowH * 1.6), 9, std::max(9, area.height() / 30));
  if (scaleFontHeight_ != fontPx) {
    scaleFont_ = BaseFont(fontPx);
    scaleFont_.setBold(false);
    scaleFontHeight_ = fontPx;
  }
  p.setFont(scaleFont_);
  QColor grid = settings_.ToSing;
  grid.setAlpha(60);
  QColor label = settings_.ToSing;
  label.setAlpha(150);
  // The scale: a line at every C; the page's lowest and highest keys named,
  // and every C not too near them.
  const int rowsApart = std::max(2, static_cast<int>(std::ceil(fontPx / std::max(1.0, rowH))));
  auto name = [&](int key) {
    const int y = band.top() + static_cast<int>(std::lround((high - key + 0.5) * rowH));
    if (key % 12 == 0) p.fillRect(QRect(band.left(), y, band.width(), 1), grid);
    const bool named = key == bars.LowKey || key == bars.HighKey ||
                       (std::abs(key - bars.LowKey) >= rowsApart && std::abs(key - bars.HighKey) >= rowsApart);
    if (!named) return;
    p.setPen(label);
    p.drawText(QRect(area.left(), y - fontPx, band.left() - area.left() - fontPx / 2, 2 * fontPx),
               Qt::AlignRight | Qt::AlignVCenter, QString::fromLatin1(NoteName(key)));
  };
  for (int key = (std::max(0, low) + 11) / 12 * 12; key <= std::min(127, high); key += 12) name(key);
  if (bars.LowKey % 12 != 0) name(bars.LowKey);
  if (bars.HighKey != bars.LowKey && bars.HighKey % 12 != 0) name(bars.HighKey);
  QColor toSing = settings_.ToSing;
  toSing.setAlpha(110);
  for (const TBarBox& b : boxes) {
    QRect r = b.Box;
    if (b.Lit) r.adjust(0, -r.height() / 4, 0, r.height() / 4);
    p.fillRect(r, b.Lit ? settings_.ToSing : toSing);
    if (b.Fill > 0) {
      QRect sung = r;
      sung.setWidth(std::max(1, static_cast<int>(std::lround(r.width() * b.Fill))));
      p.fillRect(sung, settings_.Sung);
    }
  }
  // Where the song is now, across the bars.
  if (songMs >= bars.FromMs && songMs <= bars.ToMs) {
    const double span = std::max(1.0, bars.ToMs - bars.FromMs);
    const int x = band.left() + static_cast<int>(std::lround((songMs - bars.FromMs) / span * band.width()));
    QColor now = settings_.Sung;
    now.setAlpha(170);
    p.fillRect(QRect(x, band.top() - band.height() / 20, std::max(2, area.width() / 640), band.height() + band.height() / 10), now);
  }
}

QRect TSingerPainter::BandRect(const QRect& area, int line) const {
  // The lines share the height with half a line's margin above and below.
  const int n = view_.LinesPerPage;
  const double h = area.height() / (n + 1.0);
  const int top = area.top() + static_cast<int>(std::lround(h / 2 + line * h));
  return QRect(area.left(), top, area.width(), static_cast<int>(std::lround(h)));
}

const QFont& TSingerPainter::PageFont(const QRect& area, int page) {
  // One size for the whole song at this size of the view: the largest that
  // fits every page, so that no line changes size from page to page or when
  // the other line of its page changes.
  (void)page;
  if (fontPage_ >= 0 && area.size() == fontSize_) return font_;
  fontPage_ = 0;
  fontSize_ = area.size();
  const int lineHeight = BandRect(area, 0).height();
  QFont f = BaseFont(lineHeight * 62 / 100);
  const int room = std::max(1, area.width() * 92 / 100);
  int widest = 0;
  const QFontMetrics fm(f);
  int lastPage = 1;
  for (const lyrics::TLyricLine& r : view_.Records) lastPage = std::max(lastPage, r.Page);
  for (int p = 1; p <= lastPage; ++p)
    for (const std::string& l : singer::FitLines(view_, p))
      widest = std::max(widest, fm.horizontalAdvance(QString::fromStdString(l)));
  if (widest > room) f.setPixelSize(std::max(4, static_cast<int>(f.pixelSize() * static_cast<double>(room) / widest)));
  font_ = f;
  return font_;
}

void TSingerPainter::Layout(const QRect& area, const singer::TFrame& frame, std::vector<TSyllableBox>& boxes) {
  const QFont& f = PageFont(area, frame.Page);
  const QFontMetrics fm(f);
  for (size_t line = 0; line < frame.Lines.size(); ++line) {
    const singer::TFrameLine& l = frame.Lines[line];
    if (l.Syllables.empty()) continue;
    const QRect band = BandRect(area, static_cast<int>(line));
    std::vector<QString> texts;
    int width = 0;
    for (const singer::TFrameSyllable& s : l.Syllables) {
      texts.push_back(QString::fromStdString(s.Text));
      width += fm.horizontalAdvance(texts.back());
    }
    // The line is centred on its letters: the spaces after its last word
    // take no room (they would pull it to the left).
    const QString& last = texts.back();
    qsizetype kept = last.size();
    while (kept > 0 && last[kept - 1].isSpace()) --kept;
    width -= fm.horizontalAdvance(last) - fm.horizontalAdvance(last.left(kept));
    int x = area.left() + (area.width() - width) / 2;
    const int y = band.top() + (band.height() - fm.height()) / 2;
    for (size_t i = 0; i < texts.size(); ++i) {
      const int w = fm.horizontalAdvance(texts[i]);
      boxes.push_back({QRect(x, y, w, fm.height()), l.Syllables[i].Fill, texts[i], static_cast<int>(line), l.Preview});
      x += w;
    }
  }
}

std::vector<TSingerPainter::TSyllableBox> TSingerPainter::SyllableBoxes(const QRect& area, double songMs) {
  std::vector<TSyllableBox> boxes;
  const singer::TFrame frame = singer::FrameAt(view_, songMs);
  if (!frame.TitleCard) Layout(LyricArea(area), frame, boxes);
  return boxes;
}

void TSingerPainter::PaintTitle(QPainter& p, const QRect& area, bool noLyrics) {
  std::vector<std::pair<QString, double>> lines;  // text, share of the height
  for (size_t i = 0; i < view_.Title.size(); ++i)
    lines.push_back({QString::fromStdString(view_.Title[i]), i == 0 ? 0.12 : 0.06});
  // "@L" (the language) is the song's data for the tools, never shown.
  if (noLyrics) lines.push_back({settings_.NoLyricsText, 0.05});
  if (lines.empty()) return;
  const int room = std::max(1, area.width() * 9 / 10);
  std::vector<QFont> fonts;
  int total = 0;
  for (const auto& [text, share] : lines) {
    QFont f = BaseFont(static_cast<int>(area.height() * share));
    const int w = QFontMetrics(f).horizontalAdvance(text);
    if (w > room) f.setPixelSize(std::max(4, static_cast<int>(f.pixelSize() * static_cast<double>(room) / w)));
    fonts.push_back(f);
    total += QFontMetrics(f).height() * 13 / 10;
  }
  int y = area.top() + (area.height() - total) / 2;
  for (size_t i = 0; i < lines.size(); ++i) {
    const QFontMetrics fm(fonts[i]);
    p.setFont(fonts[i]);
    // The title in the colour of sung text, the rest in that of text to come.
    p.setPen(i == 0 ? settings_.Sung : settings_.ToSing);
    p.drawText(QRect(area.left(), y, area.width(), fm.height()), Qt::AlignCenter | Qt::TextDontClip, lines[i].first);
    y += fm.height() * 13 / 10;
  }
}

void TSingerPainter::Paint(QPainter& p, const QRect& area, double songMs) {
  p.save();
  p.fillRect(area, settings_.Background);
  p.setClipRect(area);
  const singer::TFrame frame = singer::FrameAt(view_, songMs);
  if (frame.TitleCard) {
    PaintTitle(p, area, frame.NoLyrics);
    p.restore();
    return;
  }
  if (ShowsPitchBars()) PaintPitchBars(p, area, frame, songMs);
  const QRect lyricArea = LyricArea(area);
  std::vector<TSyllableBox> boxes;
  Layout(lyricArea, frame, boxes);
  // Large glyphs are drawn as paths, too slow for every frame: each line is
  // drawn once into an image in either colour, and a frame shows the sung
  // image up to the fill over the other.
  for (size_t from = 0; from < boxes.size();) {
    size_t to = from;
    while (to < boxes.size() && boxes[to].Line == boxes[from].Line) ++to;
    const TLineImages& im = LineImages(boxes, from, to);
    const int left = boxes[from].Box.left() - im.Pad;
    p.drawImage(QPoint(left, boxes[from].Box.top()), im.ToSing);
    int sungRight = left - 1;
    for (size_t i = from; i < to; ++i) {
      const TSyllableBox& b = boxes[i];
      if (b.Fill <= 0) continue;
      // Glyphs may reach a little past their advance: a syllable sung whole
      // owns its overhang too.
      const int right = b.Fill >= 1 ? b.Box.right() + (i + 1 == to ? im.Pad : 0)
                                    : b.Box.left() + static_cast<int>(std::lround(b.Box.width() * b.Fill)) - 1;
      sungRight = std::max(sungRight, right);
    }
    if (sungRight >= left) {
      p.save();
      p.setClipRect(QRect(QPoint(left, area.top()), QPoint(sungRight, area.bottom())), Qt::IntersectClip);
      p.drawImage(QPoint(left, boxes[from].Box.top()), im.Sung);
      p.restore();
    }
    from = to;
  }
  // The count-in: dots running down over the line, one a beat.
  for (size_t line = 0; line < frame.Lines.size(); ++line) {
    const int dots = frame.Lines[line].CountIn;
    if (dots <= 0) continue;
    int left = area.right();
    for (const TSyllableBox& b : boxes)
      if (b.Line == static_cast<int>(line)) left = std::min(left, b.Box.left());
    const QRect band = BandRect(lyricArea, static_cast<int>(line));
    const int d = std::max(4, band.height() / 8);
    p.setPen(Qt::NoPen);
    p.setBrush(settings_.Sung);
    p.setRenderHint(QPainter::Antialiasing, true);
    for (int i = 0; i < dots; ++i) p.drawEllipse(QRect(left + i * d * 2, band.top(), d, d));
  }
  p.restore();
}

const TSingerPainter::TLineImages& TSingerPainter::LineImages(const std::vector<TSyllableBox>& boxes, size_t from,
                                                             size_t to) {
  QString key = QString::number(font_.pixelSize()) + QLatin1Char('|');
  for (size_t i = from; i < to; ++i) key += boxes[i].Text + QLatin1Char('|');
  if (const auto it = lines_.find(key); it != lines_.end()) return it->second;
  if (lines_.size() > 32) lines_.clear();
  TLineImages im;
  const int h = boxes[from].Box.height();
  im.Pad = std::max(2, h / 4);
  const int width = boxes[to - 1].Box.right() - boxes[from].Box.left() + 1 + 2 * im.Pad;
  for (QImage* image : {&im.Sung, &im.ToSing}) {
    *image = QImage(std::max(1, width), std::max(1, h), QImage::Format_ARGB32_Premultiplied);
    image->fill(Qt::transparent);
    QPainter p(image);
    p.setFont(font_);
    p.setPen(image == &im.Sung ? settings_.Sung : settings_.ToSing);
    for (size_t i = from; i < to; ++i) {
      const QRect r = boxes[i].Box.translated(im.Pad - boxes[from].Box.left(), -boxes[from].Box.top());
      p.drawText(r, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextDontClip, boxes[i].Text);
    }
  }
  return lines_.emplace(key, std::move(im)).first->second;
}

QImage TSingerPainter::RenderImage(const QSize& size, double songMs) {
  QImage image(size, QImage::Format_RGB32);
  QPainter p(&image);
  Paint(p, image.rect(), songMs);
  return image;
}
