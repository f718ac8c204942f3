/*
 * Applies the singer's playback settings to events one at a time. Shape transposes melodic
 * channels and scales the melody channel's velocity. It also remembers, per channel and song key,
 * which key each sounding note went out on, so that the note's note-off and key pressure follow
 * it. The player calls it live, and ShapeSongForRender runs it over a whole list with a fresh
 * shaper.
 */
#include "PlaybackShape.h"

#include <algorithm>
#include <cmath>

#include "Player.h"

bool ParseMelodyLevel(const std::string& text, MelodyLevel& level) {
  static const std::pair<const char*, MelodyLevel> kNames[] = {
      {"off", MelodyLevel::Off}, {"soft", MelodyLevel::Soft}, {"normal", MelodyLevel::Normal}, {"strong", MelodyLevel::Strong}};
  // An exact, case-sensitive match; on no match `level` is left as it was.
  for (const auto& [name, l] : kNames)
    if (text == name) {
      level = l;
      return true;
    }
  return false;
}

const char* MelodyLevelName(MelodyLevel level) {
  switch (level) {
    case MelodyLevel::Off: return "off";
    case MelodyLevel::Soft: return "soft";
    case MelodyLevel::Strong: return "strong";
    default: return "normal";
  }
}

int MelodyVelocity(int velocity, MelodyLevel level) {
  // Values of 0 and below pass unchanged, so a note-off written as velocity 0 stays one.
  if (velocity <= 0) return velocity;
  switch (level) {
    case MelodyLevel::Off: return 0;
    // 100 becomes 50 and 101 becomes 51, never below 1. For strong, 80 becomes 113 and 100 is
    // capped at 127.
    case MelodyLevel::Soft: return std::max(1, static_cast<int>(std::lround(velocity * 0.5)));
    case MelodyLevel::Strong: return std::min(127, static_cast<int>(std::lround(velocity * std::sqrt(2.0))));
    default: return velocity;
  }
}

void TPlaybackShaper::Reset() {
  rhythm_.Reset();
  ForgetNotes();
}

void TPlaybackShaper::ForgetNotes() {
  for (auto& c : sent_) c.fill(-1);
  for (auto& c : count_) c.fill(0);
}

int TPlaybackShaper::SentKey(int channel, int key) const {
  if (channel < 0 || channel > 15 || key < 0 || key > 127) return -1;
  const int k = sent_[static_cast<size_t>(channel)][static_cast<size_t>(key)];
  return count_[static_cast<size_t>(channel)][static_cast<size_t>(key)] > 0 && k >= 0 ? k : -1;
}

TShapedMessage TPlaybackShaper::Shape(const TEventTab& e, const TPlaybackSettings& s) {
  TShapedMessage m;
  if (rhythm_.Feed(e)) return m;
  const cell::Kind kind = cell::KindOf(e);
  if (kind != cell::Kind::NoteOn && kind != cell::Kind::PolyAftertouch) return m;
  const int c = cell::Channel(e);
  const int key = cell::Key(e);
  if (key < 0 || key > 127) return m;
  const auto ci = static_cast<size_t>(c), ki = static_cast<size_t>(key);
  const bool melodic = !rhythm_.IsRhythm(c);
  const bool melody = c == s.MelodyChannel;
  // Only melodic channels are transposed: key 60 at +3 goes out as 63, but on a rhythm channel as
  // 60.
  int to = melodic ? key + s.Key : key;
  int value = cell::Value(e);
  if (cell::IsNoteOff(e)) {
    if (count_[ci][ki] > 0) {
      --count_[ci][ki];
      // Goes out at the key its note-on went out on, even if the key setting changed since.
      to = sent_[ci][ki];
      if (count_[ci][ki] == 0) sent_[ci][ki] = -1;
    }
    // A stored -2, or no note-on known with a transposed key outside 0-127, sends nothing.
    if (to < 0 || to > 127) {
      m.Send = false;  // its note-on never went out
      return m;
    }
  } else if (kind == cell::Kind::NoteOn) {
    if (melody) value = MelodyVelocity(value, s.Melody);
    const bool sent = value > 0 && to >= 0 && to <= 127;
    // Counted even when not sent, with -2 stored: key 120 at +12 would be 132, so neither the
    // note-on nor its later note-off goes out.
    if (count_[ci][ki] < 255) ++count_[ci][ki];
    sent_[ci][ki] = static_cast<int16_t>(sent ? to : -2);
    if (!sent) {
      m.Send = false;
      return m;
    }
  } else {  // key pressure of a sounding note goes where the note went
    const int k = SentKey(c, key);
    if (k >= 0) to = k;
    if (to < 0 || to > 127 || (melody && s.Melody == MelodyLevel::Off)) {
      m.Send = false;
      return m;
    }
  }
  if (to == key && value == cell::Value(e)) return m;
  m.Changed = true;
  m.Status = static_cast<uint8_t>(e[1]);
  m.Data1 = static_cast<uint8_t>(to);
  m.Data2 = static_cast<uint8_t>(value);
  return m;
}

void ShapeSongForRender(const TEventList& events, int division, const TPlaybackSettings& s, TEventList& outEvents,
                        std::vector<double>& outTimesMs) {
  const std::vector<double> times = SongEventTimesMs(events, division);
  // At 50 percent each time doubles (100 / 50); a percentage of 0 or below leaves the times as
  // they are.
  const double scale = s.TempoPercent > 0 ? 100.0 / s.TempoPercent : 1.0;
  TPlaybackShaper shaper;
  outEvents.clear();
  outTimesMs.clear();
  outEvents.reserve(events.size());
  outTimesMs.reserve(events.size());
  for (size_t i = 0; i < events.size(); ++i) {
    const TEventTab& e = events[i];
    const TShapedMessage m = shaper.Shape(e, s);
    // A dropped event loses its time too, so outEvents and outTimesMs stay parallel.
    if (!m.Send) continue;
    TEventTab out = e;
    if (m.Changed) {
      out[2] = m.Data1;
      out[3] = m.Data2;
    }
    outEvents.push_back(std::move(out));
    outTimesMs.push_back(times[i] * scale);
  }
}
