/*
 * Moves a song's melodic notes, respells its key signatures and scales its tempi in two passes.
 * The first pass walks the events, feeding the rhythm-part tracker and the bar counter and
 * counting the notes still held per channel and key, and collects each new key. A key that would
 * leave 0-127 returns the refusal before anything is written. The second pass writes the collected
 * keys, then rewrites key signatures and tempo events.
 */
#include "channels/KeyAndTempo.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <utility>
#include <vector>

#include "gs/RhythmParts.h"
#include "timing/MeterWalk.h"

namespace {
int Mod12(int v) { return ((v % 12) + 12) % 12; }
// Pitch class of the tonic of a key signature.
int Tonic(int sharps, bool minor) { return Mod12(sharps * 7 + (minor ? 9 : 0)); }

// The signed sharps/flats byte of a key signature event.
int SharpsOf(const TEventTab& e) {
  const int b = e[3] & 0xFF;
  // 0xFD reads as -3, meaning three flats.
  return b > 127 ? b - 256 : b;
}

int TempoOf(const TEventTab& e) { return ((e[3] & 0xFF) << 16) | ((e[4] & 0xFF) << 8) | (e[5] & 0xFF); }
bool IsTempo(const TEventTab& e) { return e[1] == status::Tempo && e.size() >= 6 && e[2] >= 3; }
bool IsKeySignature(const TEventTab& e) { return e[1] == status::KeySignature && e.size() >= 5 && e[2] >= 2; }
bool HasKey(const TEventTab& e) {
  return cell::Is(e, cell::Kind::NoteOn) || cell::Is(e, cell::Kind::PolyAftertouch);
}
}  // namespace

int MovedKeySignature(int sharps, bool minor, int semitones) {
  if (Mod12(semitones) == 0) return sharps;
  // Each sharp moves the tonic 7 semitones and minor adds 9, so 2 sharps give 2 and 2 sharps minor
  // give 11.
  const int tonic = Mod12(Tonic(sharps, minor) + semitones);
  int best = 99;
  for (int s = -7; s <= 7; ++s) {
    if (Tonic(s, minor) != tonic) continue;
    // C major moved up 6 gives tonic 6, which both 6 sharps and 6 flats spell; the upward move
    // picks 6 sharps.
    const bool better = std::abs(s) < std::abs(best) || (std::abs(s) == std::abs(best) && (semitones > 0) == (s > 0));
    if (better) best = s;
  }
  return best;
}

TKeyTempoResult ChangeKeyAndTempo(TMidiSong& song, int semitones, int tempoPercent) {
  song.TouchAll();
  TKeyTempoResult r;
  if (!song.IsValid || semitones < -127 || semitones > 127 || tempoPercent <= 0) return r;
  // When there is nothing to do, Done also stays false.
  if (semitones == 0 && tempoPercent == 100) return r;

  // Work every change out first: a refused move must leave the song as it was.
  std::vector<std::pair<size_t, int32_t>> keys;  // event, new key
  // Note-ons moved and not yet ended, per channel and old key: their
  // note-offs move with them even where the channel has since become drums.
  std::array<std::array<uint16_t, 128>, 16> open{};
  TRhythmParts rhythm;
  TMeterWalk walk(song.Division);
  const int last = song.LastIndex();
  for (int i = 0; semitones != 0 && i <= last; ++i) {
    const TEventTab& e = song.SongEvents[static_cast<size_t>(i)];
    walk.Step(e);
    if (rhythm.Feed(e) || !HasKey(e)) continue;
    const int c = cell::Channel(e);
    const int key = cell::Key(e);
    if (key < 0 || key > 127) continue;
    uint16_t& held = open[static_cast<size_t>(c)][static_cast<size_t>(key)];
    // A note-off whose note-on was not moved, such as a drum note, stays where it is. Poly
    // pressure on a melodic channel is moved without touching the count.
    if (cell::IsNoteOff(e)) {
      if (held == 0) continue;
      --held;
    } else if (rhythm.IsRhythm(c)) {
      continue;
    } else if (cell::IsNoteOn(e)) {
      ++held;
      ++r.Notes;
    }
    const int to = key + semitones;
    if (to < 0 || to > 127) {
      r.RefusedChannel = c;
      r.RefusedBar = walk.At(walk.Tick()).Bar;
      r.RefusedKey = to;
      r.Notes = 0;
      return r;
    }
    keys.emplace_back(static_cast<size_t>(i), to);
  }

  for (const auto& [index, key] : keys) song.SongEvents[index][2] = key;
  for (TEventTab& e : song.SongEvents) {
    if (semitones != 0 && IsKeySignature(e)) {
      // A nonzero cell 4 marks a minor key.
      const int now = MovedKeySignature(SharpsOf(e), (e[4] & 0xFF) != 0, semitones);
      if (now != SharpsOf(e)) ++r.KeySignatures;
      e[3] = now & 0xFF;
    } else if (tempoPercent != 100 && IsTempo(e)) {
      // The cells hold microseconds per quarter, so 500000 at 200 percent becomes 250000, kept
      // within 1..0xFFFFFF to fit three bytes.
      const int64_t us = std::llround(static_cast<double>(TempoOf(e)) * 100.0 / tempoPercent);
      const int now = static_cast<int>(std::clamp<int64_t>(us, 1, 0xFFFFFF));
      e[3] = (now >> 16) & 0xFF;
      e[4] = (now >> 8) & 0xFF;
      e[5] = now & 0xFF;
      ++r.Tempi;
    }
  }
  r.Done = true;
  return r;
}
