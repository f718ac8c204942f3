// Any bytes as a timed lyrics file (LRC, enhanced LRC, UltraStar), read and
// imported into a small song: nothing may crash or hang, a refusal names a
// line inside the file and leaves the song untouched, and what is imported
// sits in song order within the song.
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "MidiSong.h"
#include "karaoke/TimedLyrics.h"

namespace {
void BuildSong(TMidiSong& song) {
  song.Reset();
  song.Division = 480;
  song.SmfFormat = 0;
  song.TrackCount = 1;
  song.HeaderLength = 6;
  song.IsValid = true;
  song.SongEvents.push_back({0, status::Tempo, 3, 0x07, 0xA1, 0x20});
  song.SongEvents.push_back({0, 0x90, 60, 100});
  song.SongEvents.push_back({960, 0x90, 60, 0});
  song.SongEvents.push_back({0, status::Tempo, 3, 0x03, 0xD0, 0x90});
  song.SongEvents.push_back({0, status::Lyric, 3, 'o', 'l', 'd'});
  song.SongEvents.push_back({57600, status::EndOfTrack, 0});
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  std::string utf8;
  const timedlyrics::TReadResult decoded = timedlyrics::DecodeText(bytes, utf8);
  const timedlyrics::TReadResult read = timedlyrics::ReadTimedLyricsFile(bytes);
  if (!decoded.Ok()) {
    if (read.Ok()) std::abort();
  } else {
    // Both readers on the same text, whichever it looks like.
    (void)timedlyrics::ReadLrc(utf8);
    (void)timedlyrics::ReadUltraStar(utf8);
  }
  size_t lines = 1;
  for (char c : bytes) lines += c == '\n' || c == '\r';
  if (!read.Ok() && (read.Line < 0 || static_cast<size_t>(read.Line) > lines)) std::abort();
  if (!read.Ok()) return 0;

  TMidiSong song;
  BuildSong(song);
  const TEventList before = song.SongEvents;
  timedlyrics::TImportOptions options;
  options.Snap = size % 2 == 1;
  const timedlyrics::TImportResult r = timedlyrics::ImportTimedLyrics(song, read.Lyrics, options);
  if (!r.Check.Ok()) {
    if (!(song.SongEvents == before)) std::abort();
    return 0;
  }
  if (song.SongLength() != 57600 + 960) std::abort();
  int64_t last = -1;
  for (int i : timedlyrics::SyllableEvents(song)) {
    const int64_t t = song.TickOf(i);
    if (t < last) std::abort();
    last = t;
  }
  (void)timedlyrics::LyricsToUltraStar(song);
  (void)timedlyrics::LyricsToAss(song);
  return 0;
}
