#include "KaraokeViews.h"

#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>
#include <algorithm>

#include "timing/BarBeatText.h"
#include "EventCells.h"
#include "KaraokePage.h"
#include "MainWindowLink.h"
#include "PlayerStrip.h"

namespace {

// Colours of the timeline are written as 0x00BBGGRR values (blue in the high byte).
QColor Bgr(uint32_t v) { return QColor(v & 0xFF, (v >> 8) & 0xFF, (v >> 16) & 0xFF); }
const QColor kCream(0xFF, 0xFB, 0xF0);
const QColor kLit(0xFF, 0xD8, 0x50);  // the syllable under the mouse


// Bar and beat numbers of a "bbb-bb" text.
void ParseBarBeat(const QString& text, int& bar, int& beat) {
  const TBarBeatText p = ParseBarBeatText(text.toStdString());
  bar = static_cast<int>(p.Bar);
  beat = static_cast<int>(p.Beat);
}

const char* const kKeyNames[] = {"Cb", "Gb", "Db", "Ab", "Eb", "Bb", "F", "C", "G", "D", "A", "E", "B", "F#", "C#"};

// Key name of a key signature event: "C", "Am", ...
QString KeyName(const TEventTab& e) {
  if (e.size() < 5) return QStringLiteral("?");
  const int sf = static_cast<int8_t>(static_cast<uint8_t>(e[3]));
  if (sf < -7 || sf > 7) return QStringLiteral("?");
  if (e[4] == 0) return QString::fromLatin1(kKeyNames[sf + 7]);
  static const char* const minor[] = {"Ab", "Eb", "Bb", "F", "C", "G", "D", "A", "E", "B", "F#", "C#", "G#", "D#", "A#"};
  return QString::fromLatin1(minor[sf + 7]) + QStringLiteral("m");
}

}  // namespace

// ---- lyric view -----------------------------------------------------------------

TLyricBox::TLyricBox(TKaraokePage& page, QWidget* parent) : QWidget(parent), page_(page) {
  setObjectName("LyricBox");
  setMinimumHeight(150);
}

std::vector<TLyricBox::TPlacedPiece> TLyricBox::Layout(QFont& f) const {
  const int lineHeight = std::max(1, height() / lyrics::kLinesPerPage);
  f = font();
  f.setPixelSize(std::max(1, lineHeight * 4 / 5));
  // The font fits the page's longest line (the next page's first line
  // included, as it is previewed) into the width, so that no line is cut
  // and the size holds still while the page is sung.
  const auto& records = page_.LyricLines;
  const int current = std::min(page_.CurrentLyric, static_cast<int>(records.size()) - 1);
  const int pageNo = current >= 0 ? records[static_cast<size_t>(current)].Page : 1;
  QStringList longest;
  for (const std::string& l : lyrics::PageLines(records, pageNo)) longest << page_.ToScreen(l);
  longest << page_.ToScreen(lyrics::PageLines(records, pageNo + 1).front());
  const int room = std::max(1, width() - 50 - 8);
  for (int guard = 0; guard < 64 && f.pixelSize() > 6; ++guard) {
    const QFontMetrics fm(f);
    int widest = 0;
    for (const QString& l : longest) widest = std::max(widest, fm.horizontalAdvance(l));
    if (widest <= room) break;
    f.setPixelSize(std::max(6, std::min(f.pixelSize() - 1, f.pixelSize() * room / widest)));
  }
  const QFontMetrics fm(f);
  std::array<int, lyrics::kLinesPerPage> x;
  x.fill(50);
  std::vector<TPlacedPiece> out;
  for (const lyrics::TViewPiece& piece : lyrics::LyricViewPieces(records, page_.CurrentLyric)) {
    const QString text = page_.ToScreen(piece.Text);
    const int w = fm.horizontalAdvance(text);
    int& at = x[static_cast<size_t>(piece.Line)];
    out.push_back({QRect(at, piece.Line * lineHeight + 1, w, lineHeight), piece.Record, piece.Current, text});
    at += w;
  }
  return out;
}

void TLyricBox::paintEvent(QPaintEvent*) {
  QPainter p(this);
  const TSettings& s = page_.Window().Settings;
  // The event list's colours, kept as 0xRRGGBB.
  const QColor bg = QColor::fromRgb(s.BackgroundColour & 0xFFFFFF), fg = QColor::fromRgb(s.FontColour & 0xFFFFFF);
  p.fillRect(rect(), bg);
  QFont f;
  const std::vector<TPlacedPiece> pieces = Layout(f);
  p.setFont(f);
  for (const TPlacedPiece& piece : pieces) {
    if (piece.Current) {
      const QColor inv(bg.red() ^ 0xFF, bg.green() ^ 0xFF, bg.blue() ^ 0xFF);
      p.fillRect(piece.Area, inv);
      p.setPen(bg);
    } else {
      p.setPen(fg);
    }
    p.drawText(piece.Area, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextDontClip, piece.Text);
  }
}

int TLyricBox::RecordAt(QPoint at) const {
  QFont f;
  for (const TPlacedPiece& piece : Layout(f))
    if (piece.Area.contains(at)) return piece.Record;
  return -1;
}

void TLyricBox::mousePressEvent(QMouseEvent* e) {
  const int record = RecordAt(e->position().toPoint());
  if (record >= 0 && e->button() == Qt::LeftButton) page_.SelectLyric(record);
  QWidget::mousePressEvent(e);
}

// ---- timeline ------------------------------------------------------------------

TLyricTimeline::TLyricTimeline(TKaraokePage& page, QWidget* parent) : QWidget(parent), page_(page) {
  setObjectName("RolkaBox");
  // Four rows of 23 pixels: the lyric row is tall enough to aim at.
  setFixedHeight(92);
  // The syllable under the mouse is lit, before any button is pressed.
  setMouseTracking(true);
  page.Window().OnSongChanged(this, [this] {
    indexStale_ = true;
    hover_ = -1;
  });
}

QFont TLyricTimeline::SyllableFont() const {
  // A font whose whole line (accents above capitals included) fits the row.
  QFont f = font();
  f.setPixelSize(std::max(1, height() / 5));
  const int h = RowHeight();
  while (f.pixelSize() > 6 && QFontMetrics(f).height() > h) f.setPixelSize(f.pixelSize() - 1);
  return f;
}

std::vector<TLyricTimeline::TSyllableMark> TLyricTimeline::SyllableMarks() {
  std::vector<TSyllableMark> marks;
  TSongEngine& song = page_.Window().SongEngine;
  if (!song.IsValid || song.Division == 0) return marks;
  const int zoom = std::max(1, page_.Zoom);
  const int64_t first = page_.FirstVisibleTick();
  const int64_t last = first + static_cast<int64_t>(zoom) * width();
  if (indexStale_ || !index_.Fits(song.SongEvents)) {
    index_.Build(song.SongEvents, song.Division);
    indexStale_ = false;
  }
  struct Syllable {
    int x, event;
    QString text;
  };
  std::vector<Syllable> syllables;
  const TSongPositionIndex::TPos at = index_.FirstAtOrAfter(song.SongEvents, first);
  int64_t tick = at.Tick;
  const bool textWords = lyrics::WordsInTextEvents(song);
  for (size_t i = at.Index; i < song.SongEvents.size(); ++i) {
    const TEventTab& e = song.SongEvents[i];
    if (i != at.Index) tick += e[0];
    if (tick > last) break;
    if (!lyrics::IsSyllableEvent(e, textWords)) continue;
    // A line end as a dot; a page end (LF) as a dot too.
    const std::string text = lyrics::SyllableBytes(e, textWords);
    syllables.push_back({static_cast<int>((tick - first) / zoom), static_cast<int>(i),
                         page_.ToScreen(text).replace('\r', QChar(0x2022)).replace('\n', QChar(0x2022))});
  }
  const QFontMetrics sfm(SyllableFont());
  const int h = RowHeight();
  // Each box stays at its syllable's tick and ends before the next box, so the
  // start of every syllable can be read.
  for (size_t i = 0; i < syllables.size(); ++i) {
    // Of the syllables on one pixel the last one shows, up to the next one elsewhere.
    if (i + 1 < syllables.size() && syllables[i + 1].x <= syllables[i].x) continue;
    int width = sfm.horizontalAdvance(syllables[i].text) + 2;
    size_t next = i + 1;
    while (next < syllables.size() && syllables[next].x <= syllables[i].x) ++next;
    if (next < syllables.size()) width = std::min(width, std::max(3, syllables[next].x - syllables[i].x - 1));
    // The box is as tall as the font's whole line, so the accents of
    // capitals ("Ś") stay inside it.
    TSyllableMark m;
    m.Event = syllables[i].event;
    m.Box = QRect(syllables[i].x, 2 * h + (h - sfm.height()) / 2, width, sfm.height());
    const int left = m.Box.left() - kTargetMargin;
    const int right = std::max(m.Box.right() + kTargetMargin, m.Box.left() + kTargetWidth - 1);
    m.Target = QRect(QPoint(left, 2 * h), QPoint(right, 3 * h - 1));
    m.Text = syllables[i].text;
    marks.push_back(std::move(m));
  }
  return marks;
}

int TLyricTimeline::SyllableAt(QPoint at) {
  int best = -1, bestDistance = 0;
  for (const TSyllableMark& m : SyllableMarks()) {
    if (!m.Target.contains(at)) continue;
    const int distance = at.x() < m.Box.left() ? m.Box.left() - at.x() : std::max(0, at.x() - m.Box.right());
    // On equal distance the later syllable wins: its box starts where the pointer is.
    if (best < 0 || distance <= bestDistance) {
      best = m.Event;
      bestDistance = distance;
    }
  }
  return best;
}

void TLyricTimeline::SetHover(int event) {
  if (event == hover_) return;
  hover_ = event;
  if (event >= 0) setCursor(Qt::SizeHorCursor);  // a syllable is dragged along the row
  else unsetCursor();
  update();
}

void TLyricTimeline::leaveEvent(QEvent* ev) {
  if (drag_ != Drag::Lyric) SetHover(-1);
  QWidget::leaveEvent(ev);
}

void TLyricTimeline::paintEvent(QPaintEvent*) {
  QPainter p(this);
  const int h = RowHeight();
  const int fontHeight = std::max(1, height() / 5);
  QFont f = font();
  f.setPixelSize(fontHeight);
  p.setFont(f);
  p.fillRect(rect(), Bgr(0xA39D9A));
  p.fillRect(QRect(0, h / 2, width(), h), Bgr(0x999390));
  p.fillRect(QRect(0, 2 * h + h / 2, width(), h), Bgr(0x999390));
  p.setPen(Qt::black);
  p.drawLine(0, 2 * h + h / 2 + h / 2, width(), 2 * h + h / 2 + h / 2);

  TSongEngine& song = page_.Window().SongEngine;
  if (!song.IsValid || song.Division == 0) return;
  const int zoom = page_.Zoom;
  const int64_t first = page_.FirstVisibleTick();
  const int64_t last = first + static_cast<int64_t>(zoom) * width();

  // Beats: walk by bar and beat so that meter changes are honoured.
  struct Beat {
    int x, bar, beat;
  };
  std::vector<Beat> beats;
  int64_t t = song.BeatFloor(first);
  for (int guard = 0; t >= 0 && t <= last && guard < 4096; ++guard) {
    int bar = 1, beat = 1;
    ParseBarBeat(QString::fromStdString(song.TickToBarBeatText(t)), bar, beat);
    if (t >= first) beats.push_back({static_cast<int>((t - first) / zoom), bar, beat});
    const int64_t next = song.BarBeatToTick(bar, beat + 1);
    if (next <= t) break;
    t = next;
  }
  for (const Beat& b : beats) {
    p.setPen(b.beat == 1 ? QColor(Qt::red) : Bgr(0xDF5400));
    p.drawLine(b.x, 0, b.x, 100);
  }
  // Labels that do not fit beside their neighbours are left out, bar labels
  // keeping their place before beat labels.
  const QFontMetrics fm(f);
  std::vector<std::pair<int, int>> taken;  // x spans of the labels drawn
  p.setPen(Qt::black);
  for (const bool bars : {true, false}) {
    for (const Beat& b : beats) {
      if ((b.beat == 1) != bars) continue;
      const QString label = QString::asprintf("%03d-%02d", b.bar, b.beat);
      const int left = b.x + 2, right = left + fm.horizontalAdvance(label) + 4;
      if (std::any_of(taken.begin(), taken.end(), [&](auto s) { return left < s.second && s.first < right; }))
        continue;
      taken.emplace_back(left, right);
      p.drawText(QPoint(left, 3 * h + fontHeight), label);
    }
  }

  // Events in view: notes of the shown channel and key signatures.
  const int shown = page_.ShownChannel();
  if (indexStale_ || !index_.Fits(song.SongEvents)) {
    index_.Build(song.SongEvents, song.Division);
    indexStale_ = false;
  }
  const TSongPositionIndex::TPos at = index_.FirstAtOrAfter(song.SongEvents, first);
  int64_t tick = at.Tick;
  for (size_t i = at.Index; i < song.SongEvents.size(); ++i) {
    const TEventTab& e = song.SongEvents[i];
    if (i != at.Index) tick += e[0];
    if (tick > last) break;
    const int x = static_cast<int>((tick - first) / zoom);
    if (cell::IsNoteOn(e) && cell::Channel(e) == shown) {
      // The note mark: a filled head with a stem.
      p.setPen(Qt::black);
      p.setBrush(Qt::black);
      p.drawEllipse(QRect(x, h + 5 + h / 2, 7, 5));
      p.drawLine(x + 6, h + 5 + h / 2 + 2, x + 6, h + 5);
      p.setBrush(Qt::NoBrush);
    } else if (e[1] == status::KeySignature) {
      p.setPen(kCream);
      p.drawText(QPoint(x, h + (h - fontHeight) / 2 + fontHeight), KeyName(e));
    }
  }
  // The syllables; the one under the mouse (or being dragged) lit and framed.
  p.setFont(SyllableFont());
  const int lit = drag_ == Drag::Lyric ? dragIndex_ : hover_;
  for (const TSyllableMark& m : SyllableMarks()) {
    p.fillRect(m.Box, m.Event == lit ? kLit : kCream);
    if (m.Event == lit) {
      p.setPen(Qt::black);
      p.drawRect(m.Box.adjusted(0, 0, -1, -1));
    }
    p.setPen(Qt::black);
    p.drawText(m.Box, Qt::AlignLeft | Qt::AlignVCenter, m.Text);
  }
  p.setFont(f);
  // The working range along row 3.
  const int64_t from = page_.FromTick(), to = page_.ToTick();
  if (to > first && from < last) {
    const int x0 = static_cast<int>(std::max<int64_t>(0, from - first) / zoom);
    const int x1 = static_cast<int>(std::min(last, to) - first) / zoom;
    p.fillRect(QRect(x0, height() - 3, std::max(1, x1 - x0), 3), QColor(0x00, 0x80, 0x00));
  }
  if (drag_ == Drag::Lyric) {
    p.setPen(Qt::black);
    p.fillRect(QRect(dragX_, 2 * h, 24, h), kCream);
    p.drawRect(QRect(dragX_, 2 * h, 24, h));
  }
}

void TLyricTimeline::mousePressEvent(QMouseEvent* ev) {
  TMainWindowLink& w = page_.Window();
  TSongEngine& song = w.SongEngine;
  if (!song.IsValid) return;
  if (w.IsPlaying()) {
    const QString at = page_.PlayerBarBeat ? page_.PlayerBarBeat() : QString();
    w.StopAndWait();
    int bar = 1, beat = 1;
    ParseBarBeat(at, bar, beat);
    if (w.PlayerStrip && bar > 0) w.PlayerStrip->OdTaktEdit->setText(QString::number(bar));
  }
  const int x = static_cast<int>(ev->position().x());
  const int y = static_cast<int>(ev->position().y());
  const int h = std::max(1, RowHeight());
  const int row = std::min(3, y / h);
  const int64_t T = page_.FirstVisibleTick() + static_cast<int64_t>(x) * page_.Zoom;
  const bool left = ev->button() == Qt::LeftButton, right = ev->button() == Qt::RightButton;
  const bool shift = ev->modifiers() & Qt::ShiftModifier;
  pressX_ = dragX_ = x;
  drag_ = Drag::None;

  if (row <= 1) {
    // A note of the shown channel just before the pointer sounds while held.
    const int shown = page_.ShownChannel();
    int note = -1;
    for (const auto& [i, tick, e] : cell::WithTicks(song.SongEvents)) {
      if (tick > T) break;
      if (cell::IsNoteOn(e) && cell::Channel(e) == shown && T - tick <= 8LL * page_.Zoom) note = static_cast<int>(i);
    }
    if (note >= 0) {
      const TEventTab& e = song.SongEvents[note];
      if (w.SendMidi) {
        w.SendMidi({static_cast<uint8_t>(e[1]), static_cast<uint8_t>(e[2]), static_cast<uint8_t>(e[3])});
        noteOff_ = {static_cast<uint8_t>(e[1]), static_cast<uint8_t>(e[2]), 0};
      }
      drag_ = Drag::Note;
      return;
    }
    int64_t distance = 42LL * page_.Zoom;
    const int key = song.FindKeySignatureNear(T, distance);
    if (key >= 0) {
      if (left && shift) {
        page_.Change([key](TSongEngine& song) { return song.DeleteEvent(key); });
      } else if (left) {
        drag_ = Drag::KeySignature;
        dragIndex_ = key;
      } else if (right && w.EditEvent) {
        w.EditEvent(key);
      }
    } else if (right) {
      const int64_t at = song.BeatFloor(T);
      page_.Change([at](TSongEngine& song) {
        if (!song.InsertEventBefore(0, status::KeySignature, {2, 0, 0})) return false;
        song.MoveEvent(0, at - song.TickOf(0));
        return true;
      });
    }
    return;
  }
  if (row == 2) {
    const int lyric = SyllableAt(QPoint(x, y));
    if (lyric >= 0) {
      if (left && shift) {
        page_.Change([lyric](TSongEngine& song) { return song.DeleteEvent(lyric); });
      } else if (left) {
        drag_ = Drag::Lyric;
        dragIndex_ = lyric;
      } else if (right && w.EditEvent) {
        w.EditEvent(lyric);
      }
    } else if (right) {
      page_.Change([T](TSongEngine& song) { return lyrics::InsertSyllablesAt(song, {"\r"}, {T}) > 0; });
    }
    return;
  }
  const QString text = QString::fromStdString(song.TickToBarBeatText(T));
  if (left) page_.OdTaktMsk->setText(text);
  if (right) page_.DoTaktMsk->setText(text);
  // The two clicks that confirm a range mark: the GS metronome bell for its
  // start, the metronome click for its end, on the rhythm channel.
  if (w.SendMidi && (left || right)) {
    const uint8_t key = left ? 34 : 33;
    w.SendMidi({0x99, key, 100});
    w.SendMidi({0x99, key, 0});
  }
  update();
}

void TLyricTimeline::mouseMoveEvent(QMouseEvent* ev) {
  if (drag_ == Drag::KeySignature || drag_ == Drag::Lyric) {
    dragX_ = static_cast<int>(ev->position().x());
    update();
  } else if (drag_ == Drag::None && ev->buttons() == Qt::NoButton) {
    SetHover(SyllableAt(ev->position().toPoint()));
  }
}

void TLyricTimeline::mouseReleaseEvent(QMouseEvent* ev) {
  TMainWindowLink& w = page_.Window();
  const int64_t ticks = static_cast<int64_t>(static_cast<int>(ev->position().x()) - pressX_) * page_.Zoom;
  const Drag was = drag_;
  drag_ = Drag::None;
  if (was == Drag::Note) {
    if (w.SendMidi && !noteOff_.empty()) w.SendMidi(noteOff_);
    noteOff_.clear();
  } else if (was == Drag::KeySignature && w.SongEngine.ValidIndex(dragIndex_)) {
    const int index = dragIndex_;
    page_.Change([index, ticks](TSongEngine& song) {
      lyrics::DragKeySignature(song, index, ticks);
      return true;
    });
  } else if (was == Drag::Lyric && w.SongEngine.ValidIndex(dragIndex_)) {
    const int index = dragIndex_;
    page_.Change([index, ticks](TSongEngine& song) { return song.MoveEvent(index, ticks) >= 0; });
  }
  // The events may have moved: the syllable under the mouse is found again.
  const QPoint at = ev->position().toPoint();
  hover_ = -1;
  unsetCursor();
  if (rect().contains(at)) SetHover(SyllableAt(at));
  update();
}

// ---- the page ------------------------------------------------------------------------
