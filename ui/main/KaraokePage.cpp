/*
 * Draws and drives the karaoke tab: TLyricBox paints the current page of lyric lines with the sung
 * syllable inverted, and TRolkaBox paints a zoomed timeline of beats, key signatures, notes and
 * syllables and turns clicks and drags on it into edits. TKaraokePage holds the controls, the
 * From–To working range and the recording state, and sends every song edit through Change to
 * Session.ChangeStructure. Zoom is ticks per pixel and SongPos's value is the first visible tick,
 * so x = (tick - FirstVisibleTick) / Zoom. Playback reaches the page as OnPlayerNote codes and a
 * 40 ms poll; real-time takes gather clock times until the memo runs out, then become syllables.
 */
#include "KaraokePage.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QInputDialog>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QShortcut>
#include <QStyle>
#include <QAction>
#include <algorithm>
#include <QTabWidget>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>
#include <chrono>

#include "BarBeatText.h"
#include "Cp1250.h"
#include "SongText.h"
#include "MainWindow.h"
#include "MessageIds.h"
#include "MiniDaneDlg.h"
#include "PlayerStrip.h"
#include "sylabix.h"

namespace {

// Colours of the timeline are written as 0x00BBGGRR values (blue in the high byte).
QColor Bgr(uint32_t v) { return QColor(v & 0xFF, (v >> 8) & 0xFF, (v >> 16) & 0xFF); }
// Fill of the syllable boxes and of the lyric drag marker, and the pen of key names.
const QColor kCream(0xFF, 0xFB, 0xF0);


// Bar and beat numbers of a "bbb-bb" text.
void ParseBarBeat(const QString& text, int& bar, int& beat) {
  // Both out-parameters are always overwritten with what the parser returns, so the callers'
  // starting values of 1 do not survive.
  const TBarBeatText p = ParseBarBeatText(text.toStdString());
  bar = static_cast<int>(p.Bar);
  beat = static_cast<int>(p.Beat);
}

// Indexed by the count of sharps or flats plus 7: -7 gives "Cb", 0 gives "C", +7 gives "C#".
const char* const kKeyNames[] = {"Cb", "Gb", "Db", "Ab", "Eb", "Bb", "F", "C", "G", "D", "A", "E", "B", "F#", "C#"};

// Key name of a key signature event: "C", "Am", ...
QString KeyName(const TEventTab& e) {
  // A record shorter than five bytes gives "?".
  if (e.size() < 5) return QStringLiteral("?");
  // Byte 3 is read as a signed count, flats negative: a stored 0xFE becomes -2, index 5, "Bb".
  const int sf = static_cast<int8_t>(static_cast<uint8_t>(e[3]));
  if (sf < -7 || sf > 7) return QStringLiteral("?");
  // A zero in byte 4 picks the major name; any other value picks the minor table at the same
  // index, so 2 sharps give "Bm".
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

void TLyricBox::paintEvent(QPaintEvent*) {
  QPainter p(this);
  // The colours are read from the window's settings on every paint, so a colour change shows at
  // the next repaint.
  const TSettings& s = page_.Window().Settings;
  // The event list's colours, kept as 0xRRGGBB.
  const QColor bg = QColor::fromRgb(s.KolorTla & 0xFFFFFF), fg = QColor::fromRgb(s.KolorCzcionki & 0xFFFFFF);
  p.fillRect(rect(), bg);
  // The height is shared into kLinesPerPage rows, and the font starts at four fifths of a row,
  // never under one pixel.
  const int lineHeight = std::max(1, height() / lyrics::kLinesPerPage);
  QFont f = font();
  f.setPixelSize(std::max(1, lineHeight * 4 / 5));
  // The font fits the page's longest line (the next page's first line
  // included, as it is previewed) into the width, so that no line is cut
  // and the size holds still while the page is sung.
  const auto& records = page_.LyricLines;
  // CurrentLyric -1, before anything is sung, leaves current negative and shows page 1; a value
  // past the records is cut down to the last one.
  const int current = std::min(page_.CurrentLyric, static_cast<int>(records.size()) - 1);
  const int pageNo = current >= 0 ? records[static_cast<size_t>(current)].Page : 1;
  QStringList longest;
  for (const std::string& l : lyrics::PageLines(records, pageNo)) longest << page_.ToScreen(l);
  longest << page_.ToScreen(lyrics::PageLines(records, pageNo + 1).front());
  // Lines start 50 pixels in (x is filled with 50 below), and 8 more pixels are kept free at the
  // right.
  const int room = std::max(1, width() - 50 - 8);
  // Each step shrinks the font in proportion but by at least one pixel, never below 6, for at most
  // 64 steps: at 30 px with 600 px wide text and 400 px of room, the next size is min(29, 20) =
  // 20.
  for (int guard = 0; guard < 64 && f.pixelSize() > 6; ++guard) {
    const QFontMetrics fm(f);
    int widest = 0;
    for (const QString& l : longest) widest = std::max(widest, fm.horizontalAdvance(l));
    if (widest <= room) break;
    f.setPixelSize(std::max(6, std::min(f.pixelSize() - 1, f.pixelSize() * room / widest)));
  }
  p.setFont(f);
  const QFontMetrics fm(f);
  // The next free x of each line; pieces of a line are placed one after another from the left.
  std::array<int, lyrics::kLinesPerPage> x;
  x.fill(50);
  for (const lyrics::TViewPiece& piece : lyrics::LyricViewPieces(records, page_.CurrentLyric)) {
    const QString text = page_.ToScreen(piece.Text);
    const int w = fm.horizontalAdvance(text);
    int& at = x[static_cast<size_t>(piece.Line)];
    const QRect r(at, piece.Line * lineHeight + 1, w, lineHeight);
    // The current piece is drawn inverted: a box in the background's opposite colour with its text
    // in the background colour, so white turns into a black box with white text.
    if (piece.Current) {
      const QColor inv(bg.red() ^ 0xFF, bg.green() ^ 0xFF, bg.blue() ^ 0xFF);
      p.fillRect(r, inv);
      p.setPen(bg);
    } else {
      p.setPen(fg);
    }
    p.drawText(r, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextDontClip, text);
    at += w;
  }
}

// ---- timeline ------------------------------------------------------------------

TRolkaBox::TRolkaBox(TKaraokePage& page, QWidget* parent) : QWidget(parent), page_(page) {
  setObjectName("RolkaBox");
  // The fixed height is what RowHeight splits into the timeline's rows.
  setFixedHeight(75);
  setMouseTracking(false);
}

void TRolkaBox::paintEvent(QPaintEvent*) {
  QPainter p(this);
  // Rows by h: key names and notes near the top, syllables at 2h, beat labels at 3h and the range
  // bar at the bottom edge; mousePressEvent reads the same rows.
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

  TGSmid& song = page_.Window().SongEngine;
  // Without a valid song, or with a division of zero, only the background is drawn.
  if (!song.IsValid || song.Division == 0) return;
  const int zoom = page_.Zoom;
  const int64_t first = page_.FirstVisibleTick();
  // The last tick in view: Zoom 4 across 800 pixels shows 3200 ticks after first.
  const int64_t last = first + static_cast<int64_t>(zoom) * width();

  // Beats: walk by bar and beat so that meter changes are honoured.
  struct Beat {
    int x, bar, beat;
  };
  std::vector<Beat> beats;
  // The walk starts at the beat at or before first and steps by bar and beat text, so a meter
  // change moves the next beat; it stops when the next tick does not advance or after 4096 beats.
  int64_t t = song.BeatFloor(first);
  for (int guard = 0; t >= 0 && t <= last && guard < 4096; ++guard) {
    int bar = 1, beat = 1;
    ParseBarBeat(QString::fromStdString(song.TickToBarBeatText(t)), bar, beat);
    // Beats before first are skipped; at first 480 and Zoom 4, a beat at tick 960 lands at x 120.
    if (t >= first) beats.push_back({static_cast<int>((t - first) / zoom), bar, beat});
    const int64_t next = song.BarBeatToTick(bar, beat + 1);
    if (next <= t) break;
    t = next;
  }
  for (const Beat& b : beats) {
    // Bar starts are drawn red and the other beats in the second colour.
    p.setPen(b.beat == 1 ? QColor(Qt::red) : Bgr(0xDF5400));
    p.drawLine(b.x, 0, b.x, 100);
  }
  // Labels that do not fit beside their neighbours are left out, bar labels
  // keeping their place before beat labels.
  const QFontMetrics fm(f);
  std::vector<std::pair<int, int>> taken;  // x spans of the labels drawn
  p.setPen(Qt::black);
  // Two passes: bar labels claim their place first and beat labels fill the gaps; a label that
  // would overlap any drawn span is skipped, and bar 12 beat 3 reads "012-03".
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

  // Syllables get a font whose whole line (accents above capitals included)
  // fits their row.
  QFont syllableFont = f;
  // The syllable font starts from the label font and loses a pixel at a time until its line height
  // fits a row, stopping at 6 px.
  while (syllableFont.pixelSize() > 6 && QFontMetrics(syllableFont).height() > h)
    syllableFont.setPixelSize(syllableFont.pixelSize() - 1);
  const QFontMetrics sfm(syllableFont);

  // Events in view; syllable boxes are drawn once the next one's place is known.
  struct Syllable {
    int x;
    QString text;
  };
  std::vector<Syllable> syllables;
  const int shown = page_.ShownChannel();
  // Events come with their ticks in song order; the loop breaks at the first event past the view.
  for (const auto& [i, tick, e] : cell::WithTicks(song.SongEvents)) {
    if (tick < first) continue;
    if (tick > last) break;
    const int x = static_cast<int>((tick - first) / zoom);
    // Only note-ons of the shown channel are marked; key signatures and lyrics are drawn whatever
    // their channel.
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
    } else if (e[1] == status::Lyric) {
      std::string text;
      // The lyric text is the bytes from index 3 on; a "\r" syllable, as inserted by a right click
      // in the syllable row, shows as a bullet.
      for (size_t i = 3; i < e.size(); ++i) text.push_back(static_cast<char>(e[i]));
      syllables.push_back({x, page_.ToScreen(text).replace('\r', QChar(0x2022))});
    }
  }
  // Each box stays at its syllable's tick and ends before the next box, so the
  // start of every syllable can be read.
  for (size_t i = 0; i < syllables.size(); ++i) {
    // Of the syllables on one pixel the last one shows, up to the next one elsewhere.
    if (i + 1 < syllables.size() && syllables[i + 1].x <= syllables[i].x) continue;
    // Of syllables on one pixel only the last is drawn: at x 100, 100 and 130 the first is skipped
    // and the second is drawn.
    int width = sfm.horizontalAdvance(syllables[i].text) + 2;
    size_t next = i + 1;
    while (next < syllables.size() && syllables[next].x <= syllables[i].x) ++next;
    // The box ends a pixel before the next syllable at another x, and is never narrower than 3:
    // with the next at 130 and this one at 100 it is at most 29 wide.
    if (next < syllables.size()) width = std::min(width, std::max(3, syllables[next].x - syllables[i].x - 1));
    // The box is as tall as the font's whole line, so the accents of
    // capitals ("Ś") stay inside it.
    const QRect r(syllables[i].x, 2 * h + (h - sfm.height()) / 2, width, sfm.height());
    p.fillRect(r, kCream);
    p.setPen(Qt::black);
    // The syllable font is set only for this text and f is put back after it.
    p.setFont(syllableFont);
    p.drawText(r, Qt::AlignLeft | Qt::AlignVCenter, syllables[i].text);
    p.setFont(f);
  }
  // The working range along row 3.
  const int64_t from = page_.FromTick(), to = page_.ToTick();
  // The range bar is drawn only when the range meets the view, clipped to the view, at least one
  // pixel wide and 3 pixels tall along the bottom.
  if (to > first && from < last) {
    const int x0 = static_cast<int>(std::max<int64_t>(0, from - first) / zoom);
    const int x1 = static_cast<int>(std::min(last, to) - first) / zoom;
    p.fillRect(QRect(x0, height() - 3, std::max(1, x1 - x0), 3), QColor(0x00, 0x80, 0x00));
  }
  // While a syllable is dragged, a 24-pixel marker follows the pointer in the syllable row;
  // dragging a key signature draws no marker.
  if (drag_ == Drag::Lyric) {
    p.setPen(Qt::black);
    p.fillRect(QRect(dragX_, 2 * h, 24, h), kCream);
    p.drawRect(QRect(dragX_, 2 * h, 24, h));
  }
}

void TRolkaBox::mousePressEvent(QMouseEvent* ev) {
  T_MainWindow& w = page_.Window();
  TGSmid& song = w.SongEngine;
  if (!song.IsValid) return;
  // A click while playing stops the player and puts the bar it had reached into the player strip's
  // from-bar field.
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
  // Clicks below the third row count as row 3; T is the tick under the pointer.
  const int row = std::min(3, y / h);
  const int64_t T = page_.FirstVisibleTick() + static_cast<int64_t>(x) * page_.Zoom;
  const bool left = ev->button() == Qt::LeftButton, right = ev->button() == Qt::RightButton;
  const bool shift = ev->modifiers() & Qt::ShiftModifier;
  // The press position is kept so that the release can turn the pointer's travel into ticks.
  pressX_ = dragX_ = x;
  drag_ = Drag::None;

  if (row <= 1) {
    // A note of the shown channel just before the pointer sounds while held.
    const int shown = page_.ShownChannel();
    // The last note-on of the shown channel at or before T and within 8 pixels (8 × Zoom ticks) is
    // taken; its note-off, the same bytes with velocity 0, waits for the release.
    int note = -1;
    for (const auto& [i, tick, e] : cell::WithTicks(song.SongEvents)) {
      if (tick > T) break;
      if (cell::IsNoteOn(e) && cell::Channel(e) == shown && T - tick <= 8LL * page_.Zoom) note = static_cast<int>(i);
    }
    // A note under the pointer wins over a key signature in the same rows.
    if (note >= 0) {
      const TEventTab& e = song.SongEvents[note];
      if (w.SendMidi) {
        w.SendMidi({static_cast<uint8_t>(e[1]), static_cast<uint8_t>(e[2]), static_cast<uint8_t>(e[3])});
        noteOff_ = {static_cast<uint8_t>(e[1]), static_cast<uint8_t>(e[2]), 0};
      }
      drag_ = Drag::Note;
      return;
    }
    // Key signatures are looked for within 42 pixels of T.
    int64_t distance = 42LL * page_.Zoom;
    const int key = song.FindKeySignatureNear(T, distance);
    if (key >= 0) {
      // Shift with the left button deletes it, the left button alone starts a drag, the right
      // button opens the event editor.
      if (left && shift) {
        page_.Change([key](TGSmid& song) { return song.DeleteEvent(key); });
      } else if (left) {
        drag_ = Drag::KeySignature;
        dragIndex_ = key;
      } else if (right && w.EditEvent) {
        w.EditEvent(key);
      }
    } else if (right) {
      // A right click with no key signature near inserts a new one before event 0 and moves it by
      // the difference to the beat at or before T.
      const int64_t at = song.BeatFloor(T);
      page_.Change([at](TGSmid& song) {
        if (!song.InsertEventBefore(0, status::KeySignature, {2, 0, 0})) return false;
        song.MoveEvent(0, at - song.TickOf(0));
        return true;
      });
    }
    return;
  }
  if (row == 2) {
    int lyric = -1;
    int64_t tick = 0;
    // Ticks are built by adding each event's delta in byte 0; the last lyric at or before T within
    // 32 pixels is taken.
    for (int i = 0; i < static_cast<int>(song.SongEvents.size()); ++i) {
      tick += song.SongEvents[i][0];
      if (tick > T) break;
      if (song.SongEvents[i][1] == status::Lyric && T - tick <= 32LL * page_.Zoom) lyric = i;
    }
    if (lyric >= 0) {
      if (left && shift) {
        page_.Change([lyric](TGSmid& song) { return song.DeleteEvent(lyric); });
      } else if (left) {
        drag_ = Drag::Lyric;
        dragIndex_ = lyric;
      } else if (right && w.EditEvent) {
        w.EditEvent(lyric);
      }
    } else if (right) {
      // A right click with no syllable near inserts a "\r" syllable at T, drawn as a bullet.
      page_.Change([T](TGSmid& song) { return lyrics::InsertSyllablesAt(song, {"\r"}, {T}) > 0; });
    }
    return;
  }
  // In row 3 the left button sets From and the right button sets To, both as the bar-beat text of
  // T.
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

void TRolkaBox::mouseMoveEvent(QMouseEvent* ev) {
  // Mouse tracking is off, so moves arrive only with a button held; only key-signature and
  // syllable drags follow the pointer.
  if (drag_ == Drag::KeySignature || drag_ == Drag::Lyric) {
    dragX_ = static_cast<int>(ev->position().x());
    update();
  }
}

void TRolkaBox::mouseReleaseEvent(QMouseEvent* ev) {
  T_MainWindow& w = page_.Window();
  // The pointer's travel in pixels times Zoom: 10 pixels right at Zoom 4 moves the event 40 ticks
  // later.
  const int64_t ticks = static_cast<int64_t>(static_cast<int>(ev->position().x()) - pressX_) * page_.Zoom;
  const Drag was = drag_;
  drag_ = Drag::None;
  if (was == Drag::Note) {
    if (w.SendMidi && !noteOff_.empty()) w.SendMidi(noteOff_);
    noteOff_.clear();
  } else if (was == Drag::KeySignature && w.SongEngine.ValidIndex(dragIndex_)) {
    const int index = dragIndex_;
    page_.Change([index, ticks](TGSmid& song) {
      lyrics::DragKeySignature(song, index, ticks);
      return true;
    });
  } else if (was == Drag::Lyric && w.SongEngine.ValidIndex(dragIndex_)) {
    const int index = dragIndex_;
    // A MoveEvent result of 0 or more counts as a change.
    page_.Change([index, ticks](TGSmid& song) { return song.MoveEvent(index, ticks) >= 0; });
  }
  update();
}

// ---- the page ------------------------------------------------------------------------

TKaraokePage::TKaraokePage(T_MainWindow& window, QWidget* parent) : QWidget(parent), window_(window) {
  setObjectName("KaraokePage");
  // Milliseconds on a steady clock; the takes and the speed changes are timed with it.
  Clock = [] {
    using namespace std::chrono;
    return duration<double, std::milli>(steady_clock::now().time_since_epoch()).count();
  };
  // Without a player strip the position reads as "001-01".
  PlayerBarBeat = [this] {
    return window_.PlayerStrip ? window_.PlayerStrip->MetronomLbl->text() : QStringLiteral("001-01");
  };
  BuildControls();
  SetCaptions();
  // Space, while this page shows, belongs to real-time recording.
  qApp->installEventFilter(this);
  poll_ = new QTimer(this);
  // The poll runs every 40 ms from construction, and PollPlayer returns at once while nothing
  // plays.
  poll_->setInterval(40);
  connect(poll_, &QTimer::timeout, this, [this] { PollPlayer(); });
  poll_->start();
}

void TKaraokePage::BuildControls() {
  auto* root = new QVBoxLayout(this);
  root->setContentsMargins(2, 2, 2, 2);
  root->setSpacing(2);
  LyricBox = new TLyricBox(*this, this);
  root->addWidget(LyricBox, 1);
  RolkaBox = new TRolkaBox(*this, this);
  root->addWidget(RolkaBox);
  SongPos = new QScrollBar(Qt::Horizontal, this);
  SongPos->setObjectName("SongPos");
  // Steps are in ticks, since the bar's value is the first visible tick.
  SongPos->setSingleStep(48);
  SongPos->setPageStep(480);
  root->addWidget(SongPos);
  // Scrolling recomputes the current lyric from the new view unless the song is playing.
  connect(SongPos, &QScrollBar::valueChanged, this, [this] { RecomputeView(); });

  auto tool = [this](QWidget* parent, const char* name, QStyle::StandardPixmap icon = QStyle::SP_CustomBase) {
    auto* b = new QToolButton(parent);
    b->setObjectName(name);
    if (icon != QStyle::SP_CustomBase) b->setIcon(style()->standardIcon(icon));
    return b;
  };

  auto* bottom = new QHBoxLayout;
  root->addLayout(bottom);

  // The chord tool's controls exist for the chord work to come; they stay
  // hidden and do nothing.
  for (const char* name : {"CChordBtn", "SChordBtn", "UChordBtn"}) tool(this, name)->hide();
  auto* chordLabel = new QLabel(QStringLiteral("< chord tool"), this);
  chordLabel->setObjectName("AkdTulLbl");
  chordLabel->hide();

  // Tools of the working range.
  auto* left = new QVBoxLayout;
  bottom->addLayout(left);
  auto* rangeRow = new QHBoxLayout;
  left->addLayout(rangeRow);
  OdLbl = new QLabel(this);
  DoLbl = new QLabel(this);
  OdTaktMsk = new QLineEdit(QStringLiteral("002-01"), this);
  DoTaktMsk = new QLineEdit(QStringLiteral("003-01"), this);
  OdTaktMsk->setObjectName("OdTaktMsk");
  DoTaktMsk->setObjectName("DoTaktMsk");
  for (QLineEdit* e : {OdTaktMsk, DoTaktMsk}) {
    // The mask allows digits only; Backspace and Delete are taken over in eventFilter.
    e->setInputMask(QStringLiteral("000-00"));
    e->setMaximumWidth(70);
    e->installEventFilter(this);
    // Editing a range field repaints the timeline's range bar.
    connect(e, &QLineEdit::textChanged, this, [this] { RolkaBox->update(); });
  }
  rangeRow->addWidget(OdLbl);
  rangeRow->addWidget(OdTaktMsk);
  rangeRow->addWidget(DoLbl);
  rangeRow->addWidget(DoTaktMsk);
  rangeRow->addStretch();

  auto* toolRow = new QHBoxLayout;
  left->addLayout(toolRow);
  TextTulLbl = new QLabel(this);
  CopyBtn = tool(this, "CopyBtn", QStyle::SP_FileDialogNewFolder);
  ShiftBtn = tool(this, "ShiftBtn", QStyle::SP_ArrowRight);
  UsunBtn = tool(this, "UsunBtn", QStyle::SP_TrashIcon);
  CofnijBtn = tool(this, "CofnijBtn", QStyle::SP_ArrowBack);
  CopyBtn->setText(QStringLiteral("Copy"));
  toolRow->addWidget(TextTulLbl);
  for (QToolButton* b : {CopyBtn, ShiftBtn, UsunBtn, CofnijBtn}) toolRow->addWidget(b);
  toolRow->addStretch();
  connect(CopyBtn, &QToolButton::clicked, this, [this] { CopyClick(); });
  connect(ShiftBtn, &QToolButton::clicked, this, [this] { ShiftClick(); });
  connect(UsunBtn, &QToolButton::clicked, this, [this] { DeleteClick(); });
  connect(CofnijBtn, &QToolButton::clicked, this, [this] { UndoClick(); });

  auto* viewRow = new QHBoxLayout;
  left->addLayout(viewRow);
  ChanelCmb = new QComboBox(this);
  ChanelCmb->setObjectName("ChanelCmb");
  for (int c = 1; c <= 16; ++c) ChanelCmb->addItem(QString::asprintf("Channel %02d", c));
  connect(ChanelCmb, &QComboBox::currentIndexChanged, this, [this] { RecomputeView(); });
  LupaUpBtn = tool(this, "LupaUpBtn");
  LupaDnBtn = tool(this, "LupaDnBtn");
  LupaUpBtn->setText(QStringLiteral("+"));
  LupaDnBtn->setText(QStringLiteral("-"));
  // The page's buttons stop Zoom at 16 ticks per pixel; a smaller Zoom zooms in.
  connect(LupaUpBtn, &QToolButton::clicked, this, [this] { SetZoom(Zoom - 1, 16); });
  connect(LupaDnBtn, &QToolButton::clicked, this, [this] { SetZoom(Zoom + 1, 16); });
  viewRow->addWidget(ChanelCmb);
  viewRow->addWidget(LupaUpBtn);
  viewRow->addWidget(LupaDnBtn);
  viewRow->addStretch();
  left->addStretch();

  // Recording panels.
  auto* rec = new QVBoxLayout;
  bottom->addLayout(rec);
  auto* tabs = new QHBoxLayout;
  rec->addLayout(tabs);
  RecTabBtn = tool(this, "RecTabBtn");
  QuiTabBtn = tool(this, "QuiTabBtn");
  for (QToolButton* b : {RecTabBtn, QuiTabBtn}) {
    b->setCheckable(true);
    // The two tab buttons are exclusive, and toggling RecTabBtn swaps the visible group.
    b->setAutoExclusive(true);
    b->setToolButtonStyle(Qt::ToolButtonTextOnly);
    tabs->addWidget(b);
  }
  RecTabBtn->setChecked(true);
  RecTabGrp = new QGroupBox(this);
  RecTabGrp->setObjectName("RecTabGrp");
  QuiTabGrp = new QGroupBox(this);
  QuiTabGrp->setObjectName("QuiTabGrp");
  rec->addWidget(RecTabGrp);
  rec->addWidget(QuiTabGrp);
  rec->addStretch();
  QuiTabGrp->hide();
  connect(RecTabBtn, &QToolButton::toggled, this, [this](bool on) {
    RecTabGrp->setVisible(on);
    QuiTabGrp->setVisible(!on);
  });
  auto* recLayout = new QVBoxLayout(RecTabGrp);
  RealTimeRecBtn = tool(RecTabGrp, "RealTimeRecBtn", QStyle::SP_DialogApplyButton);
  RealTimeRecBtn->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
  RealTimeRecBtn->setMinimumWidth(110);
  // Real-time recording stays off until a start at normal speed arrives through OnPlayerNote.
  RealTimeRecBtn->setEnabled(false);
  recLayout->addWidget(RealTimeRecBtn);
  // One take per press: the time of pressing is what counts.
  connect(RealTimeRecBtn, &QToolButton::pressed, this, [this] { Take(); });
  auto* quiLayout = new QVBoxLayout(QuiTabGrp);
  OdBtn = tool(QuiTabGrp, "OdBtn");
  DoBtn = tool(QuiTabGrp, "DoBtn");
  UsunChck = new QCheckBox(QuiTabGrp);
  UsunChck->setObjectName("UsunChck");
  SylabyChck = new QCheckBox(QuiTabGrp);
  SylabyChck->setObjectName("SylabyChck");
  SylabyChck->setChecked(true);
  for (QWidget* wdg : std::initializer_list<QWidget*>{OdBtn, DoBtn, UsunChck, SylabyChck}) quiLayout->addWidget(wdg);
  DoBtn->hide();
  // The quick-insert buttons wait for playback, and To appears only after From is pressed.
  OdBtn->setEnabled(false);
  DoBtn->setEnabled(false);
  connect(OdBtn, &QToolButton::clicked, this, [this] { OdClick(); });
  connect(DoBtn, &QToolButton::clicked, this, [this] { DoClick(); });

  // The memo and its text tools.
  InsertGrp = new QGroupBox(this);
  InsertGrp->setObjectName("InsertGrp");
  bottom->addWidget(InsertGrp, 1);
  auto* ins = new QHBoxLayout(InsertGrp);
  InsertMemo = new QPlainTextEdit(InsertGrp);
  InsertMemo->setObjectName("InsertMemo");
  QPalette pal = InsertMemo->palette();
  pal.setColor(QPalette::Base, QColor(0xD3, 0xD3, 0xD3));
  pal.setColor(QPalette::Text, Qt::black);
  InsertMemo->setPalette(pal);
  QFont mf = InsertMemo->font();
  mf.setPixelSize(16);
  InsertMemo->setFont(mf);
  InsertMemo->setMinimumHeight(110);
  ins->addWidget(InsertMemo, 1);
  auto* side = new QVBoxLayout;
  ins->addLayout(side);
  OpenBtn = tool(InsertGrp, "OpenBtn", QStyle::SP_DialogOpenButton);
  WstawTxtBtn = tool(InsertGrp, "WstawTxtBtn", QStyle::SP_ArrowDown);
  side->addWidget(OpenBtn);
  side->addWidget(WstawTxtBtn);
  SylabyGrp = new QGroupBox(InsertGrp);
  SylabyGrp->setObjectName("SylabyGrp");
  auto* syl = new QVBoxLayout(SylabyGrp);
  LangCmb = new QComboBox(SylabyGrp);
  LangCmb->setObjectName("LangCmb");
  LangCmb->addItems({QStringLiteral("polski"), QStringLiteral("english")});
  LangCmb->setCurrentIndex(window_.LanguageBase == 1000 ? 0 : 1);
  PodzielBtn = tool(SylabyGrp, "PodzielBtn");
  PodzielBtn->setToolButtonStyle(Qt::ToolButtonTextOnly);
  syl->addWidget(LangCmb);
  syl->addWidget(PodzielBtn);
  side->addWidget(SylabyGrp);
  side->addStretch();
  connect(OpenBtn, &QToolButton::clicked, this, [this] { OpenTextClick(); });
  connect(WstawTxtBtn, &QToolButton::clicked, this, [this] { InsertText(); });
  connect(PodzielBtn, &QToolButton::clicked, this, [this] { DivideClick(); });
}

void TKaraokePage::SetCaptions() {
  const auto& w = window_;
  // The captions come from message ids and can be set again after the language changes.
  OdLbl->setText(w.Msg(551));
  DoLbl->setText(w.Msg(552));
  TextTulLbl->setText(w.Msg(597));
  CopyBtn->setToolTip(w.Msg(626));
  ShiftBtn->setToolTip(w.Msg(627));
  UsunBtn->setToolTip(w.Msg(639));
  CofnijBtn->setToolTip(w.Msg(556));
  RecTabBtn->setText(w.Msg(636));
  QuiTabBtn->setText(w.Msg(631));
  RealTimeRecBtn->setText(w.Msg(599));
  OdBtn->setText(w.Msg(632));
  DoBtn->setText(w.Msg(633));
  UsunChck->setText(w.Msg(637));
  SylabyChck->setText(w.Msg(638));
  SylabyGrp->setTitle(w.Msg(634));
  PodzielBtn->setText(w.Msg(635));
  OpenBtn->setToolTip(w.Msg(623));
  WstawTxtBtn->setToolTip(w.Msg(741));
}

int64_t TKaraokePage::FromTick() const {
  // The fields are converted to ticks on every call; nothing is cached.
  return lyrics::RangeTextToTick(window_.SongEngine, OdTaktMsk->text().toStdString());
}
int64_t TKaraokePage::ToTick() const {
  return lyrics::RangeTextToTick(window_.SongEngine, DoTaktMsk->text().toStdString());
}
int TKaraokePage::FirstVisibleTick() const { return SongPos->value(); }
// With no item chosen currentIndex is -1, which counts as channel 0.
int TKaraokePage::ShownChannel() const { return std::max(0, ChanelCmb->currentIndex()); }

void TKaraokePage::Refresh() {
  TGSmid& song = window_.SongEngine;
  LyricLines = lyrics::BuildLyricLines(song);
  // The scroll bar holds an int, so the song length is capped at INT32_MAX; without a valid song
  // the maximum is 0.
  SongPos->setMaximum(song.IsValid ? static_cast<int>(std::min<int64_t>(song.SongLength(), INT32_MAX)) : 0);
  // While playing only the lyric view repaints, and the current lyric is left to the player.
  if (!window_.IsPlaying()) RecomputeView();
  else LyricBox->update();
  CofnijBtn->setEnabled(song.CanUndo());
  // Every refresh turns real-time recording off until the next start.
  RealTimeRecBtn->setEnabled(false);
}

void TKaraokePage::SongOpened() {
  // Takes, the memo cursor and the current lyric start over for the new song.
  takes_.clear();
  cursor_ = 0;
  CurrentLyric = -1;
  LyricLines = lyrics::BuildLyricLines(window_.SongEngine);
  // Signals are blocked so setting the value does not recompute the view a second time.
  const QSignalBlocker quiet(SongPos);
  SongPos->setValue(0);
  RecomputeView();
}

void TKaraokePage::RecomputeView() {
  // The current lyric follows the first visible tick only while stopped.
  if (!window_.IsPlaying()) CurrentLyric = lyrics::CurrentLyricAt(LyricLines, FirstVisibleTick());
  LyricBox->update();
  RolkaBox->update();
}

void TKaraokePage::SetZoom(int zoom, int maxZoom) {
  // Zoom is kept in 2..maxZoom: at 16, the page button's +1 stays at 16 and the shortcut's gives
  // 17.
  Zoom = std::clamp(zoom, 2, maxZoom);
  RecomputeView();
}

void TKaraokePage::SelectAllRange() {
  // Ctrl+A spans bar 2 beat 1 to bar 999 beat 1.
  OdTaktMsk->setText(QStringLiteral("002-01"));
  DoTaktMsk->setText(QStringLiteral("999-01"));
}

TMiniDaneDlg& TKaraokePage::Prompt(int mode) {
  // The dialog is made once and reused; the callers set Mode 1 for the target bar, 2 for the shift
  // and 3 for the lyric case.
  if (!prompt_) {
    TDlgEnv env;
    env.Session = &window_.Session;
    env.Msg = [this](int n) { return window_.Msg(n); };
    env.Send = [this](const std::vector<uint8_t>& bytes) {
      if (window_.SendMidi) window_.SendMidi(bytes);
    };
    env.IsPlaying = [this] { return window_.IsPlaying(); };
    env.StopAndWait = [this] { window_.StopAndWait(); };
    prompt_ = new TMiniDaneDlg(env, this);
  }
  prompt_->Mode = mode;
  return *prompt_;
}

// The result of Session.ChangeStructure comes back to the caller unchanged.
bool TKaraokePage::Change(const std::function<bool(TGSmid&)>& edit) { return window_.Session.ChangeStructure(edit); }

// ---- range tools --------------------------------------------------------------------

void TKaraokePage::CopyClick() {
  TGSmid& song = window_.SongEngine;
  if (!song.IsValid) return;
  const int64_t from = FromTick(), to = ToTick();
  // An empty range gets a message and nothing is asked.
  if (lyrics::LyricsInRange(song, from, to).empty()) {
    window_.Box(window_.Msg(587), window_.Msg(957));
    return;
  }
  QString target = OdTaktMsk->text();
  bool ok;
  // The AskTargetBar hook replaces the dialog and starts from the From text; the dialog's value is
  // read from its own field.
  if (AskTargetBar) {
    ok = AskTargetBar(target);
  } else {
    TMiniDaneDlg& dlg = Prompt(1);
    ok = dlg.exec() == QDialog::Accepted;
    target = dlg.CelTaktMsk->text();
  }
  if (!ok) return;
  // The question names the target bar and needs Yes.
  if (window_.Box(window_.Msg(574).replace(QStringLiteral("%s"), target), window_.Msg(403),
                  QMessageBox::Yes | QMessageBox::No) != QMessageBox::Yes)
    return;
  const int64_t at = lyrics::RangeTextToTick(song, target.toStdString());
  // The copy counts as a change only when at least one syllable was copied.
  Change([&](TGSmid& s) { return lyrics::CopyLyrics(s, from, to, at) > 0; });
  // The undo button is read again after each change.
  CofnijBtn->setEnabled(song.CanUndo());
}

void TKaraokePage::ShiftClick() {
  TGSmid& song = window_.SongEngine;
  if (!song.IsValid) return;
  const int64_t from = FromTick(), to = ToTick();
  if (lyrics::LyricsInRange(song, from, to).empty()) {
    window_.Box(window_.Msg(588), window_.Msg(957));
    return;
  }
  int ticks = 0;
  bool ok;
  if (AskShift) {
    ok = AskShift(ticks);
  } else {
    TMiniDaneDlg& dlg = Prompt(2);
    dlg.UpDn->setValue(0);
    ok = dlg.exec() == QDialog::Accepted;
    ticks = dlg.UpDn->value();
  }
  if (!ok) return;
  // A shift of zero returns after the question, changing nothing.
  if (window_.Box(window_.Msg(589).replace(QStringLiteral("%d"), QString::number(ticks)), window_.Msg(403),
                  QMessageBox::Yes | QMessageBox::No) != QMessageBox::Yes || ticks == 0)
    return;
  Change([&](TGSmid& s) { return lyrics::ShiftLyrics(s, from, to, ticks) > 0; });
  CofnijBtn->setEnabled(song.CanUndo());
}

void TKaraokePage::DeleteClick() {
  TGSmid& song = window_.SongEngine;
  if (!song.IsValid) return;
  const int64_t from = FromTick(), to = ToTick();
  // Delete asks nothing and does not check the range first; the change counts only when something
  // was deleted.
  Change([&](TGSmid& s) { return lyrics::DeleteLyrics(s, from, to) > 0; });
  CofnijBtn->setEnabled(song.CanUndo());
}

void TKaraokePage::UndoClick() {
  // Undo goes through the session, and the button follows SongEngine.CanUndo afterwards.
  window_.Session.Undo();
  CofnijBtn->setEnabled(window_.SongEngine.CanUndo());
}

// ---- memo and text tools ----------------------------------------------------------

QString TKaraokePage::ToScreen(const std::string& songText) const {
  // Song text is decoded by the song's own encoding.
  return QString::fromStdString(SongTextToUtf8(window_.SongEngine, songText));
}

bool TKaraokePage::MemoLines(std::vector<std::string>& lines, TTextEncoding encoding) {
  lines.clear();
  // An empty memo splits into one empty line, which is cleared below; "a\n" keeps two lines, "a"
  // and "".
  for (const QString& l : InsertMemo->toPlainText().split('\n')) {
    std::string cp, bad;
    // The first line that cannot be encoded stops the read with a message naming the bad
    // characters.
    if (!Utf8ToSongText(encoding, l.toStdString(), cp, &bad)) {
      window_.Box(window_.Msg(msg::UnwritableCharacter).replace(QStringLiteral("%s"), QString::fromStdString(bad)), window_.Msg(957));
      return false;
    }
    lines.push_back(std::move(cp));
  }
  // A memo's text without a final line end still has its last line; an empty memo has none.
  if (lines.size() == 1 && lines[0].empty()) lines.clear();
  return true;
}

bool TKaraokePage::InsertText(bool takeUndo) {
  TGSmid& song = window_.SongEngine;
  std::vector<std::string> lines;
  if (!song.IsValid || !MemoLines(lines, song.TextEncoding)) return false;
  // A memo with no syllables returns false without a message.
  const auto syllables = lyrics::CutSyllables(lines);
  if (syllables.empty()) return false;
  const int64_t from = FromTick(), to = ToTick();
  auto result = lyrics::InsertResult::NothingToInsert;
  Change([&](TGSmid& s) {
    // takeUndo is passed through; DoClick passes false when it has already taken a snapshot.
    result = lyrics::InsertSyllables(s, syllables, from, to, takeUndo);
    return result == lyrics::InsertResult::Done;
  });
  // result is set inside the change and read here; each failure gets its own message.
  switch (result) {
    case lyrics::InsertResult::NoRoom: window_.Box(window_.Msg(586), window_.Msg(957)); return false;
    case lyrics::InsertResult::BadSyllable: window_.Box(window_.Msg(msg::SyllableTooLong), window_.Msg(957)); return false;
    case lyrics::InsertResult::NothingToInsert: return false;
    case lyrics::InsertResult::Done: break;
  }
  return true;
}

void TKaraokePage::DivideClick() {
  std::vector<std::string> lines;
  // The splitter reads code page 1250, whatever the song's texts are in.
  if (!MemoLines(lines, TTextEncoding::Cp1250)) return;
  std::vector<int> failed;
  // The language list's first entry picks _Alhedo235, any other the second; failed receives the
  // indexes of lines that could not be divided.
  const auto out = lyrics::DivideLines(lines, LangCmb->currentIndex() == 0 ? _Alhedo235 : _Alhedo335, &failed);
  QStringList text;
  for (const std::string& l : out) text << QString::fromStdString(Cp1250ToUtf8(l));
  InsertMemo->setPlainText(text.join('\n'));
  if (!failed.empty()) {
    QStringList named;
    // Each failed line is shown up to 60 characters, with "..." when it is longer.
    for (int i : failed) named << text.value(i).left(60) + (text.value(i).size() > 60 ? "..." : "");
    window_.Box(window_.Msg(msg::LinesNotDivided).replace(QStringLiteral("%s"), named.join('\n')), window_.Msg(957));
  }
}

void TKaraokePage::OpenTextClick() {
  const QString path = AskOpenText ? AskOpenText()
                                   : QFileDialog::getOpenFileName(this, window_.Msg(623), QString(),
                                                                  QStringLiteral("Text files (*.txt)"));
  if (path.isEmpty()) return;
  QFile f(path);
  if (!f.open(QIODevice::ReadOnly)) {
    window_.Box(window_.Msg(msg::CannotReadFile).replace(QStringLiteral("%s"), path), window_.Msg(957));
    return;
  }
  const QByteArray bytes = f.readAll();
  // The file's bytes become UTF-8 text, are split into lines and replace the memo.
  const std::string text = lyrics::TextFileToUtf8(std::string_view(bytes.constData(), bytes.size()));
  QStringList lines;
  for (const std::string& l : lyrics::SplitLines(text)) lines << QString::fromStdString(l);
  InsertMemo->setPlainText(lines.join('\n'));
}

void TKaraokePage::SaveTextClick() {
  TGSmid& song = window_.SongEngine;
  // A song with no lyric text leaves memo and files alone.
  const std::string text = lyrics::LyricText(song);
  if (text.empty()) return;
  QStringList lines;
  for (const std::string& l : lyrics::LyricTextLines(song)) lines << ToScreen(l);
  // The memo is filled before the path is asked, so it keeps the lyrics even when the dialog is
  // cancelled.
  InsertMemo->setPlainText(lines.join('\n'));
  QString path;
  if (AskSaveText) {
    path = AskSaveText();
  } else {
    const QFileInfo info(QString::fromStdString(song.FileName));
    // The suggestion is the song's file with ".txt" as its suffix.
    path = QFileDialog::getSaveFileName(this, window_.Msg(624), info.path() + "/" + info.completeBaseName() + ".txt",
                                        QStringLiteral("Text files (*.txt)"));
  }
  if (path.isEmpty()) return;
  if (QFileInfo(path).suffix().isEmpty()) path += QStringLiteral(".txt");
  std::vector<std::string> utf8;
  for (const QString& l : lines) utf8.push_back(l.toStdString());
  const std::string bytes = lyrics::LinesToFile(utf8);
  QFile f(path);
  // A failed open, a short write or a failed flush each show the cannot-write box.
  if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate) ||
      f.write(bytes.data(), static_cast<qint64>(bytes.size())) != static_cast<qint64>(bytes.size()) || !f.flush()) {
    window_.Box(window_.Msg(msg::CannotWriteFile).replace(QStringLiteral("%s"), path), window_.Msg(957));
  }
}

void TKaraokePage::TextToLyricClick() {
  if (!window_.SongEngine.IsValid) return;
  // Any count of 0 or more counts as a change.
  Change([](TGSmid& s) { return lyrics::TextToLyric(s) >= 0; });
}

void TKaraokePage::RemoveDiacriticsClick() {
  if (!window_.SongEngine.IsValid) return;
  Change([](TGSmid& s) { return lyrics::RemoveDiacritics(s) >= 0; });
}

void TKaraokePage::FormatLyricClick() {
  if (!window_.SongEngine.IsValid) return;
  int mode = 0;
  bool ok;
  if (AskFormatMode) {
    ok = AskFormatMode(mode);
  } else {
    TMiniDaneDlg& dlg = Prompt(3);
    ok = dlg.exec() == QDialog::Accepted;
    mode = dlg.TrybLyricCmb->currentIndex();
  }
  if (!ok || mode < 0 || mode > 2) return;
  // Mode 0 keeps the case, 1 lowers it and 2 raises it; any other value was rejected above.
  const lyrics::LyricCase lyricCase = mode == 1   ? lyrics::LyricCase::Lower
                                      : mode == 2 ? lyrics::LyricCase::Upper
                                                  : lyrics::LyricCase::Keep;
  Change([lyricCase](TGSmid& s) {
    lyrics::FormatLyrics(s, lyricCase);
    return true;
  });
}

// ---- quick insert and real-time recording -------------------------------------------------

void TKaraokePage::OdClick() {
  // From takes the player's position, and the player strip's from-bar is set two bars earlier but
  // not before bar 1: bar 7 gives 5, bar 2 gives 1.
  const QString at = PlayerBarBeat();
  OdTaktMsk->setText(at);
  int bar = 1, beat = 1;
  ParseBarBeat(at, bar, beat);
  if (window_.PlayerStrip) window_.PlayerStrip->OdTaktEdit->setText(QString::number(std::max(1, bar - 2)));
  OdBtn->hide();
  DoBtn->show();
}

void TKaraokePage::DoClick() {
  DoBtn->hide();
  OdBtn->show();
  DoTaktMsk->setText(PlayerBarBeat());
  // Playback is stopped before the question, and No keeps only the range that was set.
  window_.StopAndWait();
  if (window_.Box(window_.Msg(585), window_.Msg(403), QMessageBox::Yes | QMessageBox::No) != QMessageBox::Yes) return;
  // With the syllable box checked, the memo is divided before it is inserted.
  if (SylabyChck->isChecked()) DivideClick();
  const bool cleared = UsunChck->isChecked();
  if (cleared) {
    const int64_t from = FromTick(), to = ToTick();
    // One snapshot before the range is cleared: Undo brings back the old words.
    Change([from, to](TGSmid& s) {
      // The snapshot is taken inside the change, ahead of the deletion; the change counts only
      // when something was deleted.
      s.SaveUndo();
      return s.DeleteMetaRange(from, to, 5) > 0;
    });
  }
  // After a cleared range InsertText takes no snapshot of its own, so one Undo brings back the old
  // words.
  InsertText(!cleared);
}

void TKaraokePage::SpeedRequested(double speed) {
  // The button turns on only while recording at normal speed.
  requestedSpeed_ = speed;
  // A take goes on after Fast is released, converted at the speeds it was sung at.
  RealTimeRecBtn->setEnabled(recording_ && speed == 1);
}

bool TKaraokePage::SpaceTakes() const { return RealTimeRecBtn->isEnabled() && RecTabGrp->isVisible(); }

void TKaraokePage::Take() {
  if (!RealTimeRecBtn->isEnabled()) return;
  // Each take records the time; the memo cursor then passes the next space, hyphen or line end: in
  // "la-la la" from 0 it stops at the hyphen at 2 and moves to 3.
  takes_.push_back(Clock());
  const QString text = InsertMemo->toPlainText();
  int pos = cursor_;
  while (pos < text.size() && text[pos] != '\n' && text[pos] != ' ' && text[pos] != '-') ++pos;
  cursor_ = std::min<int>(static_cast<int>(text.size()), pos + 1);
  QTextCursor c = InsertMemo->textCursor();
  c.setPosition(cursor_);
  InsertMemo->setTextCursor(c);
  // Until the cursor reaches the memo's end a take only moves it; the last take disables the
  // button and places the syllables.
  if (cursor_ < text.size()) return;

  RealTimeRecBtn->setEnabled(false);
  std::vector<std::string> lines;
  const bool ok = MemoLines(lines, window_.SongEngine.TextEncoding);
  const auto syllables = ok ? lyrics::CutSyllables(lines) : std::vector<std::string>{};
  if (!syllables.empty()) {
    // Take times are first brought to normal speed from the start speed and the logged changes,
    // then turned into ticks from the start bar.
    const auto ticks = lyrics::TakesToTicks(
        window_.SongEngine, lyrics::TakesAtNormalSpeed(takes_, startClock_, startSpeed_, speedChanges_), startClock_,
        startBar_);
    Change([&](TGSmid& s) { return lyrics::InsertSyllablesAt(s, syllables, ticks) > 0; });
  }
  // Takes and cursor start over whether or not anything was inserted.
  takes_.clear();
  cursor_ = 0;
}

void TKaraokePage::OnPlayerNote(int code, int param) {
  switch (code) {
    // Codes: 10 play started, 29 beat ended, 31 started or jumped, 20 stopped, paused or resumed,
    // 32 next lyric, 33 lyric index in param.
    case 10:  // play started, always at normal speed
      requestedSpeed_ = activeSpeed_ = 1;
      WstawTxtBtn->setEnabled(false);
      OdBtn->setEnabled(true);
      DoBtn->setEnabled(true);
      break;
    case 29:  // a beat ended: a requested speed takes effect here
      if (requestedSpeed_ != activeSpeed_) {
        activeSpeed_ = requestedSpeed_;
        // Each speed change is logged with its time for TakesAtNormalSpeed.
        speedChanges_.push_back({Clock(), activeSpeed_});
      }
      break;
    case 31:  // play started or jumped: bar << 16 | beat
      startClock_ = Clock();
      // param is bar << 16 | beat: 0x00050002 is bar 5 beat 2; the bar is at least 1.
      startBar_ = std::max(1, param >> 16);
      startSpeed_ = activeSpeed_;
      speedChanges_.clear();
      // Takes of an earlier start no longer match the new clock.
      takes_.clear();
      cursor_ = 0;
      recording_ = true;
      RealTimeRecBtn->setEnabled(requestedSpeed_ == 1);
      OdBtn->setEnabled(true);
      DoBtn->setEnabled(true);
      WstawTxtBtn->setEnabled(false);
      break;
    case 20:  // stopped, paused or resumed
      // param 2 only re-enables the quick buttons.
      if (param == 2) {
        OdBtn->setEnabled(true);
        DoBtn->setEnabled(true);
        break;
      }
      // Paused or stopped: the quick insert starts over from "From bar".
      recording_ = false;
      // Any param other than 2 ends recording and resets the quick buttons to From.
      RealTimeRecBtn->setEnabled(false);
      OdBtn->setEnabled(false);
      DoBtn->setEnabled(false);
      DoBtn->hide();
      OdBtn->show();
      // Only param 0 enables text insertion again and resets the speeds.
      if (param == 0) {
        WstawTxtBtn->setEnabled(true);
        // The player starts the next play at normal speed.
        requestedSpeed_ = activeSpeed_ = 1;
      }
      break;
    case 32:
      // The current lyric moves one line on but not past the last.
      if (CurrentLyric + 1 < static_cast<int>(LyricLines.size())) ++CurrentLyric;
      LyricBox->update();
      break;
    case 33:
      CurrentLyric = param;
      LyricBox->update();
      break;
    default: break;
  }
}

// Follows the player through the window's playing hook, the bar-beat label
// and the lyric count of the player strip.
void TKaraokePage::PollPlayer() {
  const bool playing = window_.IsPlaying();
  // Nothing is done while idle; wasPlaying_ lets one more pass see the stop.
  if (!playing && !wasPlaying_) return;
  int bar = 1, beat = 1;
  ParseBarBeat(PlayerBarBeat(), bar, beat);
  // With the player strip the start, jump and stop reach the page as the
  // player's own notifications, on time; without it the poll stands in.
  const TPlayerStrip* strip = window_.PlayerStrip;
  if (!strip) {
    // Without a strip, a first playing poll, a bar earlier than the last or more than one bar
    // ahead counts as a start or jump: from bar 8 to bar 10 is a jump.
    if (playing && (!wasPlaying_ || bar < lastBar_ || bar > lastBar_ + 1)) OnPlayerNote(31, (bar << 16) | beat);
    // Sent once at the stop, since the next poll returns early.
    if (!playing) OnPlayerNote(20, 0);
  }
  wasPlaying_ = playing;
  lastBar_ = bar;
  if (!playing || !isVisible()) return;
  const int64_t tick = window_.SongEngine.BarBeatToTick(bar, beat);
  // The player counts the lyrics it sends; without it, the beat tells.
  const int current = strip ? std::min(strip->Position().Lyric, static_cast<int>(LyricLines.size()) - 1)
                            : lyrics::CurrentLyricAt(LyricLines, tick);
  // The strip's lyric count is cut down to the last line before it is compared.
  if (current != CurrentLyric) {
    CurrentLyric = current;
    LyricBox->update();
  }
  // Keep the played beat in view.
  const int64_t span = static_cast<int64_t>(Zoom) * RolkaBox->width();
  // The view jumps to the beat when it lies left of the view or past three quarters of it: at Zoom
  // 4 and 800 pixels the span is 3200, so from 0 a beat at tick 2500 moves the view.
  if (tick < SongPos->value() || tick > SongPos->value() + span * 3 / 4) SongPos->setValue(static_cast<int>(tick));
}

void TKaraokePage::RangeFieldLeft(bool fromField) {
  int fb = 0, fk = 0, tb = 0, tk = 0;
  ParseBarBeat(OdTaktMsk->text(), fb, fk);
  ParseBarBeat(DoTaktMsk->text(), tb, tk);
  // The range is kept in order: leaving From at 010-01 with To at 008-02 sets To to 010-01, and
  // leaving To copies To into From.
  if (tb < fb || (tb == fb && tk < fk)) {
    if (fromField) DoTaktMsk->setText(OdTaktMsk->text());
    else OdTaktMsk->setText(DoTaktMsk->text());
  }
}

bool TKaraokePage::eventFilter(QObject* watched, QEvent* event) {
  if (watched == OdTaktMsk || watched == DoTaktMsk) {
    auto* field = static_cast<QLineEdit*>(watched);
    // Focus-out only checks the range and is passed on.
    if (event->type() == QEvent::FocusOut) RangeFieldLeft(watched == OdTaktMsk);
    if (event->type() == QEvent::KeyPress) {
      // The fields never lose a digit: Backspace and Delete only move.
      const int key = static_cast<QKeyEvent*>(event)->key();
      if (key == Qt::Key_Backspace) {
        // The cursor moves without selecting, and the key is consumed, so no digit is removed.
        field->cursorBackward(false);
        return true;
      }
      if (key == Qt::Key_Delete) {
        field->cursorForward(false);
        return true;
      }
    }
  }
  // The filter sees key presses of the whole application; a plain, non-repeated Space is taken
  // only while this page shows, the window is active and SpaceTakes holds, and it is consumed
  // there.
  if (event->type() == QEvent::KeyPress && isVisible() && window_.isActiveWindow()) {
    auto* key = static_cast<QKeyEvent*>(event);
    if (key->key() == Qt::Key_Space && key->modifiers() == Qt::NoModifier && !key->isAutoRepeat() &&
        SpaceTakes()) {
      Take();
      return true;
    }
  }
  return QWidget::eventFilter(watched, event);
}

// ---- the window's side --------------------------------------------------------------

void T_MainWindow::ConnectKaraoke() {
  // Builds the page into KarTab like TMainWindow::ConnectKaraoke, without setting the recording
  // panel's input.
  auto* layout = new QVBoxLayout(KarTab);
  layout->setContentsMargins(0, 0, 0, 0);
  KaraokePage = new TKaraokePage(*this, KarTab);
  layout->addWidget(KaraokePage);
  TKaraokePage* page = KaraokePage;

  for (QAction* a : {SaveTxtMnu, TextToLyricMnu, UsunZnakiMnu, FormatLyricMnu}) a->setEnabled(true);
  connect(SaveTxtMnu, &QAction::triggered, page, [page] { page->SaveTextClick(); });
  connect(TextToLyricMnu, &QAction::triggered, page, [page] { page->TextToLyricClick(); });
  connect(UsunZnakiMnu, &QAction::triggered, page, [page] { page->RemoveDiacriticsClick(); });
  connect(FormatLyricMnu, &QAction::triggered, page, [page] { page->FormatLyricClick(); });

  // The same window shortcuts: Ctrl+A selects the whole range, and Ctrl+= and Ctrl+- change Zoom
  // within 2..32.
  auto shortcut = [this](QKeySequence key, std::function<void()> run) {
    auto* s = new QShortcut(key, this);
    connect(s, &QShortcut::activated, this, std::move(run));
  };
  shortcut(QKeySequence(Qt::CTRL | Qt::Key_A), [page] { page->SelectAllRange(); });
  shortcut(QKeySequence(Qt::CTRL | Qt::Key_Equal), [page] { page->SetZoom(page->Zoom - 1, 32); });
  shortcut(QKeySequence(Qt::CTRL | Qt::Key_Minus), [page] { page->SetZoom(page->Zoom + 1, 32); });
}
