/*
 * Draws a MIDI piano roll for one channel of a song, with a keyboard strip beside it, and passes
 * mouse input on to callbacks. DrawPianoRoll paints fixed background bands first, then beat lines
 * and grid from a meter walk, then walks the events from the first one at or after the left tick
 * until it passes the right edge. TPianoRollView keeps references to the song, the position index
 * and a TPianoRollState it shares with TKeyboardView. It repaints through DrawPianoRoll and then
 * the optional Overlay, and forwards mouse events to the Pressed, Moved, Released and
 * DoubleClicked callbacks. TKeyboardView reads the same state's offset and channel and sends note
 * messages through Send.
 */
#include "PianoRollView.h"

#include <QHelpEvent>
#include <QToolTip>

#include <QMouseEvent>
#include <QPainter>
#include <algorithm>

#include "text/SongText.h"

using namespace pianoroll;

namespace {
const QColor kBackground(154, 157, 163);
const QColor kBlackKeyRow(144, 147, 153);
const QColor kThinLine(134, 137, 143);
const QColor kBeatLine(0, 84, 223);

// The black keys' rows: the offset is always whole octaves, so they never move.
constexpr int kBlackRows[] = {14, 44, 64, 94, 114, 134, 164, 184, 214, 234, 254, 284, 304, 334, 354};

// "NUTA": a note head filling one key row.
const QPixmap& NoteHead() {
  // Built once on first use and kept for the rest of the program: a tilted ellipse with a small
  // highlight, on a transparent ground so the row colour shows round it.
  static const QPixmap pic = [] {
    QPixmap p(10, 10);
    p.fill(Qt::transparent);
    QPainter g(&p);
    g.setRenderHint(QPainter::Antialiasing);
    g.setPen(QPen(QColor(10, 10, 40), 1));
    g.setBrush(QColor(20, 30, 90));
    g.translate(5, 5);
    g.rotate(-25);
    g.drawEllipse(QRectF(-4.6, -3.3, 9.2, 6.6));
    g.setPen(Qt::NoPen);
    g.setBrush(QColor(140, 160, 255));
    g.drawEllipse(QRectF(-2.6, -1.8, 2.6, 1.8));
    return p;
  }();
  return pic;
}

// "PROGRAM": the mark of a program change in the voice row.
const QPixmap& ProgramMark() {
  // Built once on first use, like the note head: a filled square with a bold "P".
  static const QPixmap pic = [] {
    QPixmap p(10, 10);
    p.fill(Qt::transparent);
    QPainter g(&p);
    g.setPen(QColor(80, 0, 0));
    g.setBrush(QColor(230, 190, 40));
    g.drawRect(0, 0, 9, 9);
    g.setPen(QColor(80, 0, 0));
    QFont f = g.font();
    f.setPixelSize(9);
    f.setBold(true);
    g.setFont(f);
    g.drawText(QRect(0, 0, 10, 10), Qt::AlignCenter, QStringLiteral("P"));
    return p;
  }();
  return pic;
}

QFont SmallFont(int pixels) {
  QFont f;
  f.setPixelSize(pixels);
  return f;
}

// The black-key stripes are 7 px tall, centred on each kBlackRows value. The green line is drawn
// only when the pitch bend lane is shown.
void DrawBackground(QPainter& p, int width, bool pitchBend) {
  p.fillRect(0, 0, width, kHeight, kBackground);
  for (int y : kBlackRows) p.fillRect(0, y - 3, width, 7, kBlackKeyRow);
  auto line = [&](int y, const QColor& c) { p.fillRect(0, y, width, 1, c); };
  line(kLaneTop, kThinLine);
  line(kNoteAreaBottom, Qt::black);
  line(kLaneBottom, Qt::black);
  line(kVoiceTop, QColor(128, 0, 0));
  line(kVoiceBottom, QColor(128, 0, 0));
  if (pitchBend) line(408, QColor(0, 128, 0));
}

// Beat lines, bar-beat labels and grid lines over the span, following the
// meter (time signatures on bar lines change it).
void DrawBeats(QPainter& p, int width, const TSongEngine& song, const TSongPositionIndex& index,
               const TPianoRollState& s) {
  const TEventList& events = song.SongEvents;
  const int64_t left = s.LeftTick, right = s.RightTick(width);
  // MeterAt gives the meter in force at the left tick, so only time signatures after it still need
  // applying. The upper_bound call finds the first signature whose Tick is greater than left.
  TMeterWalk meter = index.MeterAt(events, left);
  const auto& sigs = index.TimeSignatures();
  auto next = std::upper_bound(sigs.begin(), sigs.end(), left,
                               [](int64_t t, const TSongPositionIndex::TTimeSig& ts) { return t < ts.Tick; });
  const QFont font = SmallFont(10);
  p.setFont(font);
  const QFontMetrics fm(font);
  int labelsEnd = -1000;
  int lastGridX = -1;
  // The first beat can lie before the left edge; it is still walked so that grid lines between it
  // and the edge get drawn.
  for (int64_t beat = meter.BeatFloor(left); beat <= right; beat += meter.BeatLength()) {
    // Applies every signature reached by this beat before the beat is labelled, so a new meter
    // takes effect from its own tick.
    for (; next != sigs.end() && next->Tick <= beat; ++next) meter.Apply(events[next->Index], next->Tick);
    const int64_t step = s.GridStep;
    if (step > 0) {
      // Grid lines stop at the next beat, or one tick past the right edge if that comes sooner.
      const int64_t beatEnd = std::min(beat + meter.BeatLength(), right + 1);
      int64_t t = beat + step;
      // Moves t to the first grid point at or after left. Example: beat 0, step 120, left 1000
      // gives t = 120, then (1000 - 120 + 119) / 120 = 8 and t = 120 + 960 = 1080.
      if (t < left) t += (left - t + step - 1) / step * step;
      for (; t < beatEnd; t += step) {
        // A grid finer than a pixel would draw the same line many times.
        const int x = s.X(t);
        if (x != lastGridX) p.fillRect(x, 0, 1, kNoteAreaBottom, kThinLine);
        lastGridX = x;
      }
    }
    // A beat before the left edge was only needed for its grid; its line and label are not drawn.
    if (beat < left) continue;
    const TBarBeat at = meter.At(beat);
    const int x = s.X(beat);
    // The first beat of a bar gets a red line.
    p.fillRect(x, 0, 1, kVoiceTop, at.Beat == 1 ? QColor(Qt::red) : kBeatLine);
    const TPosText text = TMeterWalk::BarBeatText(at);
    const QString label = QString::fromLatin1(text.c_str(), static_cast<int>(text.Length));
    // Labels that would run into the one before are left out at small zooms.
    if (x + 2 >= labelsEnd) {
      p.setPen(at.Beat == 1 ? QColor(110, 0, 0) : QColor(Qt::black));
      p.drawText(x + 2, kRulerTop + 3 + fm.ascent(), label);
      // Adds a 4 px gap after the label, so the next label must start past it.
      labelsEnd = x + 2 + fm.horizontalAdvance(label) + 4;
    }
  }
}
}  // namespace

void DrawPianoRoll(QPainter& p, int width, const TSongEngine& song, const TSongPositionIndex& index,
                   const TPianoRollState& s) {
  // The background is painted even when the song cannot be drawn, because the widget is marked
  // opaque and Qt does not clear it first.
  DrawBackground(p, width, s.PitchBendLane());
  const TEventList& events = song.SongEvents;
  // Nothing more is drawn for an invalid song, an index that does not fit the events, or an empty
  // list.
  if (!song.IsValid || !index.Fits(events) || events.empty()) return;
  DrawBeats(p, width, song, index, s);

  const int64_t right = s.RightTick(width);
  const int offset = s.VerticalOffset();
  const QPixmap& head = NoteHead();
  const QPixmap& program = ProgramMark();
  const QFont markerFont = SmallFont(10);
  const QFontMetrics markerMetrics(markerFont);
  const QColor laneColour = s.PitchBendLane() ? QColor(0, 150, 0) : QColor(Qt::yellow);
  // The index gives both the first event's position and its absolute tick. Later ticks are found
  // by adding each event's first cell.
  TSongPositionIndex::TPos at = index.FirstAtOrAfter(events, s.LeftTick);
  int64_t tick = at.Tick;
  for (size_t i = at.Index; i < events.size(); ++i) {
    const TEventTab& e = events[i];
    if (i != at.Index) tick += e[0];
    // Events are walked in tick order, so the first one past the right edge ends the walk.
    if (tick > right) break;
    const int x = s.X(tick);
    if (cell::IsChannel(e)) {
      // Channel events on other channels are skipped, but markers are shown whatever channel is
      // selected.
      if (cell::Channel(e) != s.Channel) continue;
      if (cell::IsNoteOn(e)) {
        const int y = RowY(cell::Key(e), offset);
        if (RowShown(y)) p.drawPixmap(x, y, head);
      } else if (cell::IsNoteOff(e)) {
        const int y = RowY(cell::Key(e), offset);
        // A note-off is drawn as a 2 px bar, and only when the NoteOffs option is on.
        if (s.NoteOffs && RowShown(y)) p.fillRect(x, y, 2, kRowHeight, QColor(20, 30, 90));
      } else if (s.PitchBendLane() ? cell::Is(e, cell::Kind::PitchBend)
                                   : cell::Is(e, cell::Kind::Controller) && cell::Key(e) == s.LaneController) {
        // Only cell 3 sets the height, clamped to 0..127, for both pitch bends and controllers.
        const int v = std::clamp<int>(e[3], 0, 127);
        p.fillRect(x, LaneY(v), 20, 5, laneColour);
        p.fillRect(x, LaneY(v), 1, 5, laneColour.darker(170));
      } else if (cell::Is(e, cell::Kind::Program)) {
        p.drawPixmap(x, kVoiceTop + 1, program);
      }
    } else if (e.size() >= 2 && e[1] == status::Marker) {
      const QString text = QString::fromStdString(SongTextToUtf8(song, cell::TextBytes(e)));
      // The box is as wide as the text plus 4 px and reaches from kMarkerY down to the lane top.
      const QRect box(x + 1, kMarkerY, markerMetrics.horizontalAdvance(text) + 4, kLaneTop - kMarkerY);
      p.fillRect(box, kBlackKeyRow);
      p.setFont(markerFont);
      p.setPen(Qt::black);
      p.drawText(box.adjusted(2, 0, 0, 0), Qt::AlignVCenter | Qt::AlignLeft, text);
    }
  }
}

// ---- the roll ----------------------------------------------------------------------

TPianoRollView::TPianoRollView(const TSongEngine& song, const TSongPositionIndex& index, TPianoRollState& state,
                               QWidget* parent)
    : QWidget(parent), song_(song), index_(index), state_(state) {
  setObjectName("Ekran");
  setFixedHeight(kHeight);
  setMinimumWidth(200);
  // DrawPianoRoll always fills the whole widget first, so no background erase is needed.
  setAttribute(Qt::WA_OpaquePaintEvent);
  setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
  // A click on the roll takes the focus from a range field, so that the
  // window's keys reach the window.
  setFocusPolicy(Qt::ClickFocus);
}

QSize TPianoRollView::sizeHint() const { return {800, kHeight}; }

// Picks the help text by band, testing from top to bottom. Anything at or below kVoiceTop falls
// through to the voices text.
QString TPianoRollView::MouseActions(int y, bool pitchBendLane) {
  if (y <= kNoteAreaBottom)
    return QStringLiteral(
        "Notes\n"
        "Right click on empty space: insert a note one grid step long\n"
        "Right click on a note: edit it\n"
        "Left click on a note: select and sound it; drag it to change its pitch or time\n"
        "Shift + left click on a note: delete it\n"
        "Left drag on empty space: scroll");
  if (y < kLaneTop)
    return QStringLiteral(
        "Markers\n"
        "Right click on empty space: insert a marker\n"
        "Click on a marker: edit its text\n"
        "Shift + left click on a marker: delete it");
  if (y <= kLaneBottom)
    return pitchBendLane ? QStringLiteral(
                               "Pitch bend\n"
                               "Right click: insert a pitch bend (centre)\n"
                               "Left click on a pitch bend: edit it\n"
                               "Shift + left click on a pitch bend: delete it")
                         : QStringLiteral(
                               "Controller lane\n"
                               "Right click: insert a value at the mouse\n"
                               "Left drag on a value: change it (or move it in time)\n"
                               "Shift + left click on a value: delete it");
  if (y < kVoiceTop)
    return QStringLiteral(
        "Bar ruler\n"
        "Left click: range from here\n"
        "Right click: range thru here");
  return QStringLiteral(
      "Voices\n"
      "Right click: insert a voice (bank select and program change)\n"
      "Left click on a voice: change it\n"
      "Shift + left click on a voice: delete it with its bank select");
}

bool TPianoRollView::event(QEvent* e) {
  if (e->type() == QEvent::ToolTip) {
    auto* help = static_cast<QHelpEvent*>(e);
    QToolTip::showText(help->globalPos(), MouseActions(help->pos().y(), state_.PitchBendLane()), this);
    return true;
  }
  return QWidget::event(e);
}

void TPianoRollView::paintEvent(QPaintEvent*) {
  QPainter p(this);
  DrawPianoRoll(p, width(), song_, index_, state_);
  // The overlay is painted after the roll so that it lies on top.
  if (Overlay) Overlay(p);
}

const QPixmap& PianoRollNoteHead() { return NoteHead(); }

void TPianoRollView::mousePressEvent(QMouseEvent* e) {
  if (Pressed) Pressed(e);
}
void TPianoRollView::mouseMoveEvent(QMouseEvent* e) {
  if (Moved) Moved(e);
}
void TPianoRollView::mouseReleaseEvent(QMouseEvent* e) {
  if (Released) Released(e);
}
// With no double-click handler, a fast second click still counts as a press.
void TPianoRollView::mouseDoubleClickEvent(QMouseEvent* e) {
  if (DoubleClicked) DoubleClicked(e);
  else if (Pressed) Pressed(e);
}

// ---- the keyboard ----------------------------------------------------------------

TKeyboardView::TKeyboardView(TPianoRollState& state, QWidget* parent) : QWidget(parent), state_(state) {
  setObjectName("KlawImg");
  // The size is fixed to the widget's own size hint.
  setFixedSize(sizeHint());
}

void TKeyboardView::paintEvent(QPaintEvent*) {
  QPainter p(this);
  const int w = width();
  p.fillRect(rect(), QColor(120, 120, 120));
  const int offset = state_.VerticalOffset();
  // Rows whose key is out of range (KeyAtY gives a negative value) are left in the grey fill.
  for (int y = 0; y <= kLastRowY; y += kRowHeight) {
    const int key = KeyAtY(y, offset);
    if (key < 0) continue;
    const int pc = key % 12;
    // Pitch classes 1, 3, 6, 8 and 10 are the black keys.
    const bool black = pc == 1 || pc == 3 || pc == 6 || pc == 8 || pc == 10;
    if (black) {
      p.fillRect(0, y, w, kRowHeight, QColor(250, 250, 245));
      // The black key covers three fifths of the width, leaving a light strip on its right.
      p.fillRect(0, y + 1, w * 3 / 5, kRowHeight - 2, QColor(25, 25, 25));
    } else {
      p.fillRect(0, y, w, kRowHeight, QColor(250, 250, 245));
      // A line between two white keys (E-F and B-C meet without a black key).
      if (pc == 4 || pc == 11) p.fillRect(0, y, w, 1, QColor(150, 150, 150));
      if (pc == 5 || pc == 0) p.fillRect(0, y + kRowHeight - 1, w, 1, QColor(150, 150, 150));
    }
    // Each C is labelled with its octave, key / 12 - 2; key 60 gives 3.
    if (pc == 0) {
      QFont f;
      f.setPixelSize(9);
      p.setFont(f);
      p.setPen(QColor(60, 60, 60));
      p.drawText(QRect(w * 3 / 5, y, w * 2 / 5 - 2, kRowHeight), Qt::AlignRight | Qt::AlignVCenter,
                 QString::number(key / 12 - 2));
    }
  }
  p.fillRect(w - 1, 0, 1, height(), QColor(60, 60, 60));
  // Marks the key currently held down on this strip.
  if (sounding_ >= 0) {
    const int y = RowY(sounding_, offset);
    p.fillRect(0, y + 2, 4, kRowHeight - 4, QColor(220, 40, 40));
  }
}

void TKeyboardView::mousePressEvent(QMouseEvent* e) {
  if (e->button() != Qt::LeftButton) return;
  const int key = KeyAtY(e->position().toPoint().y(), state_.VerticalOffset());
  if (key < 0) return;
  sounding_ = key;
  // The channel is remembered so that the release goes to the same channel even if the state's
  // channel changes while the key is held.
  channel_ = state_.Channel;
  // A MIDI note-on: status 0x90 with the channel, then the key, at velocity 100.
  if (Send) Send({static_cast<uint8_t>(0x90 | channel_), static_cast<uint8_t>(key), 100});
  update();
}

void TKeyboardView::mouseReleaseEvent(QMouseEvent* e) {
  // A release with nothing sounding, or with another button, does nothing.
  if (e->button() != Qt::LeftButton || sounding_ < 0) return;
  // A note-on with velocity 0 ends the note, as MIDI allows.
  if (Send) Send({static_cast<uint8_t>(0x90 | channel_), static_cast<uint8_t>(sounding_), 0});
  sounding_ = -1;
  update();
}
