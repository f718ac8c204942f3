// The geometry of the multi-editor's piano roll, shared by the window, its
// later editing and the tests: where a key's row lies, which key a pixel row
// of the keyboard is, the grid steps.  Keys outside 0-127 and grids below
// one tick never come out of here.
#pragma once

#include <cstdint>

namespace pianoroll {

constexpr int kRowHeight = 10;
constexpr int kNoteAreaBottom = 360;  // rows y 0..350 are shown (36 keys)
constexpr int kLastRowY = 350;
constexpr int kMarkerY = 361;
constexpr int kLaneTop = 374;
constexpr int kLaneBottom = 443;
constexpr int kRulerTop = 444;
constexpr int kVoiceTop = 464;
constexpr int kVoiceBottom = 475;
constexpr int kHeight = 476;

constexpr int kMinOctave = -8;
constexpr int kMaxOctave = 0;
constexpr int kMinTicksPerPixel = 2;
constexpr int kMaxTicksPerPixel = 32;

constexpr int VerticalOffset(int octave) { return -120 * octave; }
// Pixel row of a key's row in the note area (may be outside 0..350).
constexpr int RowY(int key, int verticalOffset) { return (127 - key) * kRowHeight - verticalOffset; }
constexpr bool RowShown(int y) { return y >= 0 && y <= kLastRowY; }
// The key whose row holds pixel row y of the keyboard; -1 outside the note
// area or outside keys 0-127 (at the lowest octaves the bottom rows hold no key).
constexpr int KeyAtY(int y, int verticalOffset) {
  if (y < 0 || y > kNoteAreaBottom) return -1;
  const int key = 127 - (y + verticalOffset) / kRowHeight;
  return key >= 0 && key <= 127 ? key : -1;
}
constexpr int FloorDiv(int a, int b) { return a / b - (a % b != 0 && (a < 0) != (b < 0)); }
// The octave offset whose 36 rows show a channel's notes from `lowest` to
// `highest` key: centred on them, and when they do not fit, the lowest ones.
// (Octave o shows keys 92 + 12o to 127 + 12o.)
constexpr int OctaveShowing(int lowest, int highest) {
  int octave = FloorDiv(lowest + highest - 219 + 12, 24);
  const int keepsLowest = FloorDiv(lowest - 92, 12);
  const int keepsHighest = -FloorDiv(127 - highest, 12);
  if (octave < keepsHighest) octave = keepsHighest;
  if (octave > keepsLowest) octave = keepsLowest;
  return octave < kMinOctave ? kMinOctave : octave > kMaxOctave ? kMaxOctave : octave;
}
// Key of the C row labels: the three Cs of the shown octaves, lowest first.
constexpr int CLabelKey(int octave, int which) { return 12 * octave + 96 + 12 * which; }
// Pixel row of a lane value 0-127.
constexpr int LaneY(int value) { return 375 + (127 - value) / 2; }

// Grid choices, in the order of the grid combo.
enum class Grid { Free = 0, Quarter, Eighth, Sixteenth, EighthTriplet, SixteenthTriplet };
// Grid step in ticks: 0 for free, otherwise at least one tick (a small
// division would make Division / 6 zero and a grid walk endless).
constexpr int64_t GridStep(int division, Grid grid) {
  int64_t step = 0;
  switch (grid) {
    case Grid::Free: return 0;
    case Grid::Quarter: step = division; break;
    case Grid::Eighth: step = division / 2; break;
    case Grid::Sixteenth: step = division / 4; break;
    case Grid::EighthTriplet: step = division / 3; break;
    case Grid::SixteenthTriplet: step = division / 6; break;
  }
  return step < 1 ? 1 : step;
}

}  // namespace pianoroll
