// The multi-editor's piano roll (`Ekran`) and its keyboard (`KlawImg`).
// The roll shows one channel: note heads by key, markers, one controller
// lane, the bar ruler and program changes.  A paint reads only the events of
// the visible span, found by tick through the song's position index.  Mouse
// actions go to the hooks, so that editing can be laid over the view
// without the view knowing about it.
#pragma once

#include <QPixmap>
#include <QWidget>
#include <cstdint>
#include <functional>

#include "SongEngine.h"
#include "range/PianoRoll.h"
#include "timing/SongPositionIndex.h"

class QPainter;

// What the roll shows.
struct TPianoRollState {
  int Channel = 0;
  int LaneController = 255;  // bit 7 set: pitch bend
  int64_t LeftTick = 0;
  int TicksPerPixel = 6;
  int Octave = -4;
  int64_t GridStep = 0;  // 0: no grid
  bool NoteOffs = false;

  bool PitchBendLane() const { return (LaneController & 0x80) != 0; }
  int VerticalOffset() const { return pianoroll::VerticalOffset(Octave); }
  int64_t RightTick(int width) const { return LeftTick + static_cast<int64_t>(TicksPerPixel) * width; }
  int X(int64_t tick) const { return static_cast<int>((tick - LeftTick) / TicksPerPixel); }
  int64_t TickAt(int x) const { return LeftTick + static_cast<int64_t>(x) * TicksPerPixel; }
};

// Draws the roll `width` pixels wide (pianoroll::kHeight high) from the
// song's events between the left and right ticks; the index must fit the song.
void DrawPianoRoll(QPainter& p, int width, const TSongEngine& song, const TSongPositionIndex& index,
                   const TPianoRollState& state);

// The note head ("NUTA") the roll draws for a note-on.
const QPixmap& PianoRollNoteHead();

class TPianoRollView : public QWidget {
  Q_OBJECT
 public:
  TPianoRollView(const TSongEngine& song, const TSongPositionIndex& index, TPianoRollState& state,
                 QWidget* parent = nullptr);
  QSize sizeHint() const override;
  int64_t RightTick() const { return state_.RightTick(width()); }

  // Mouse actions on the roll (editing fills these).
  std::function<void(QMouseEvent*)> Pressed, Moved, Released, DoubleClicked;
  // Drawn over the roll (a note or a controller being dragged).
  std::function<void(QPainter&)> Overlay;

  // What the mouse does in the band at a pixel row, as its tool tip says.
  static QString MouseActions(int y, bool pitchBendLane);

 protected:
  bool event(QEvent* e) override;
  void paintEvent(QPaintEvent*) override;
  void mousePressEvent(QMouseEvent* e) override;
  void mouseMoveEvent(QMouseEvent* e) override;
  void mouseReleaseEvent(QMouseEvent* e) override;
  void mouseDoubleClickEvent(QMouseEvent* e) override;

 private:
  const TSongEngine& song_;
  const TSongPositionIndex& index_;
  TPianoRollState& state_;
};

// The keyboard left of the roll: 36 keys of the shown octaves.  Pressing a
// key sends its Note On (velocity 100) on the roll's channel, releasing its
// Note Off; rows that hold no key 0-127 send nothing.
class TKeyboardView : public QWidget {
  Q_OBJECT
 public:
  TKeyboardView(TPianoRollState& state, QWidget* parent = nullptr);
  QSize sizeHint() const override { return {48, pianoroll::kNoteAreaBottom + 1}; }
  std::function<void(const std::vector<uint8_t>&)> Send;

 protected:
  void paintEvent(QPaintEvent*) override;
  void mousePressEvent(QMouseEvent* e) override;
  void mouseReleaseEvent(QMouseEvent* e) override;

 private:
  TPianoRollState& state_;
  int sounding_ = -1;  // key sent on the press, -1 none
  int channel_ = 0;
};
