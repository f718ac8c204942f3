// How late the player sends each event, measured from the recording sink's
// timestamps against the song's own time, at normal, double and half speed.
//
// Goal: p99 lateness under 2 ms, and no drift over a 5-minute song.  A real
// 5-minute song would take 5 + 2.5 + 10 minutes; instead the same song (the
// same ticks, beats and events: 2400 sixteenth notes and 600 beats with tempo
// changes) is played with every tempo 20 times faster, so that it lasts 15 s
// at normal speed.  Drift comes from how the player adds up times, per event
// and per beat, which the compression keeps; and the compressed song is
// denser than any real one.  SOLFEX_PLAYBACK_FULL=1 plays it uncompressed.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <thread>
#include <utility>
#include <vector>

#include "Player.h"
#include "SongSession.h"
#include "RecordingMidiOut.h"
#include "SongBuilder.h"

namespace {
int Compression() {
  const char* full = std::getenv("SOLFEX_PLAYBACK_FULL");
  return full && *full == '1' ? 1 : 20;
}

// 150 bars of 4/4 at 480 ticks: sixteenth notes on two channels, a tempo
// change every 16 bars (between 110 and 130 BPM, about 5 minutes in all).
SongBuilder FiveMinuteSong(int compression) {
  SongBuilder s;
  for (int bar = 0; bar < 150; ++bar) {
    if (bar % 16 == 0) {
      const int bpm = 110 + (bar / 16) % 3 * 10;
      s.tempo(bar * 1920, 60000000 / bpm / compression);
    }
    for (int i = 0; i < 16; ++i) s.note(bar * 1920 + i * 120, 60 + i % 12, 100, 60, bar % 2 ? 9 : 0);
  }
  return s;
}

void BM_PlaybackLateness(benchmark::State& state) {
  const double speed = static_cast<double>(state.range(0)) / 100.0;
  const int compression = Compression();
  TSongContainer engine;
  FiveMinuteSong(compression).build(engine);
  const std::vector<double> songMs = SongEventTimesMs(engine.SongEvents, engine.Division);
  // Beat length (song ms) of the first beat: the requested speed starts after it.
  const double firstBeat = 60000.0 / 110 / compression;

  std::vector<double> lateness;
  for (auto _ : state) {
    RecordingMidiOut out;
    TPlayer player(engine);
    player.SetOutput(&out);
    player.Play(1);
    if (speed > 1) player.Command(PlayerCmd::Fast);
    if (speed < 1) player.Command(PlayerCmd::Slow);
    while (player.IsPlaying()) std::this_thread::sleep_for(std::chrono::milliseconds(20));
    player.StopAndWait();

    // The first messages are the silencing at the start: they mark the song's time 0.
    const auto msgs = out.Messages();
    const double t0 = msgs.front().ms;
    size_t next = 0;
    lateness.clear();
    for (size_t i = 0; i < engine.SongEvents.size(); ++i) {
      const TEventTab& e = engine.SongEvents[i];
      if ((e[1] & 0xF0) != 0x90) continue;
      while (next < msgs.size() && !(msgs[next].bytes[0] == e[1] && msgs[next].bytes.size() == 3 &&
                                     msgs[next].bytes[1] == e[2] && msgs[next].bytes[2] == e[3]))
        ++next;
      if (next == msgs.size()) break;
      const double s = songMs[i];
      const double due = s <= firstBeat ? s : firstBeat + (s - firstBeat) / speed;
      lateness.push_back(msgs[next].ms - t0 - due);
      ++next;
    }
  }
  std::vector<double> sorted = lateness;
  std::sort(sorted.begin(), sorted.end());
  auto pct = [&](double p) { return sorted.empty() ? 0 : sorted[static_cast<size_t>(p * (sorted.size() - 1))]; };
  // Medians, so that a stall of the machine (other processes) does not pass for drift.
  auto median = [&](size_t from, size_t to) {
    if (to <= from) return 0.0;
    std::vector<double> part(lateness.begin() + static_cast<long>(from), lateness.begin() + static_cast<long>(to));
    std::nth_element(part.begin(), part.begin() + static_cast<long>(part.size() / 2), part.end());
    return part[part.size() / 2];
  };
  const size_t tenth = lateness.size() / 10;
  size_t over2 = 0;
  for (double l : lateness) over2 += l > 2.0;
  state.counters["events"] = static_cast<double>(lateness.size());
  state.counters["p50_ms"] = pct(0.50);
  state.counters["p99_ms"] = pct(0.99);
  state.counters["max_ms"] = sorted.empty() ? 0 : sorted.back();
  state.counters["min_ms"] = sorted.empty() ? 0 : sorted.front();
  state.counters["over2ms_pct"] = lateness.empty() ? 0 : 100.0 * static_cast<double>(over2) / static_cast<double>(lateness.size());
  // Median lateness of the last tenth of the song minus that of the first tenth.
  state.counters["drift_ms"] = median(lateness.size() - tenth, lateness.size()) - median(0, tenth);
  state.counters["song_s"] = songMs.back() / 1000.0;
  // What the system gave the playing thread: 2 real-time (SCHED_FIFO), 1 a
  // raised priority, 0 ordinary scheduling.
  const TThreadScheduling granted = TPlayer::ThreadScheduling();
  state.counters["scheduling"] = granted == TThreadScheduling::RealTime ? 2 : granted == TThreadScheduling::RaisedPriority ? 1 : 0;
}

// The same song at normal speed while a change of the list's length is made
// every 20 ms (an event inserted at the start, then deleted again), with a
// million more events far behind the song's end so that each edit moves a
// million events: how late the notes leave while the song is being edited.
void BM_PlaybackLatenessWhileEditing(benchmark::State& state) {
  const int compression = Compression();
  TSongSession session;
  TSongEngine& song = session.Song();
  FiveMinuteSong(compression).build(song);
  const TEventList played = song.SongEvents;
  const std::vector<double> songMs = SongEventTimesMs(played, song.Division);
  TEventTab filler = played[played.size() - 2];
  filler[0] = 0;
  TEventTab end = song.SongEvents.back();
  song.SongEvents.pop_back();
  filler[0] = 1 << 20;
  song.SongEvents.push_back(filler);
  filler[0] = 0;
  song.SongEvents.insert(song.SongEvents.end(), 1000000, filler);
  song.SongEvents.push_back(end);

  std::vector<double> lateness;
  int edits = 0;
  for (auto _ : state) {
    RecordingMidiOut out;
    session.Player().SetOutput(&out);
    session.Player().Play(1);
    const auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(static_cast<int>(songMs.back()) + 300);
    int inserted = -1;
    while (std::chrono::steady_clock::now() < until) {
      std::this_thread::sleep_for(std::chrono::milliseconds(20));
      session.ChangeStructure(
          [&](TSongEngine& g) {
            if (inserted >= 0) return g.DeleteEvent(std::exchange(inserted, -1));
            inserted = g.InsertEventAt(0, false, 0xB1, {10, 64});
            return inserted >= 0;
          },
          EditUndo::None, WhilePlaying::KeepPlaying);
      ++edits;
    }
    session.Player().StopAndWait();
    session.Player().SetOutput(nullptr);

    const auto msgs = out.Messages();
    const double t0 = msgs.front().ms;
    size_t next = 0;
    lateness.clear();
    for (size_t i = 0; i < played.size(); ++i) {
      const TEventTab& e = played[i];
      if ((e[1] & 0xF0) != 0x90) continue;
      while (next < msgs.size() && !(msgs[next].bytes[0] == e[1] && msgs[next].bytes.size() == 3 &&
                                     msgs[next].bytes[1] == e[2] && msgs[next].bytes[2] == e[3]))
        ++next;
      if (next == msgs.size()) break;
      lateness.push_back(msgs[next].ms - t0 - songMs[i]);
      ++next;
    }
  }
  std::vector<double> sorted = lateness;
  std::sort(sorted.begin(), sorted.end());
  auto pct = [&](double p) { return sorted.empty() ? 0 : sorted[static_cast<size_t>(p * (sorted.size() - 1))]; };
  size_t over2 = 0;
  for (double l : lateness) over2 += l > 2.0;
  state.counters["edits"] = edits;
  state.counters["events"] = static_cast<double>(lateness.size());
  state.counters["p50_ms"] = pct(0.50);
  state.counters["p99_ms"] = pct(0.99);
  state.counters["max_ms"] = sorted.empty() ? 0 : sorted.back();
  state.counters["over2ms_pct"] = lateness.empty() ? 0 : 100.0 * static_cast<double>(over2) / static_cast<double>(lateness.size());
}
}  // namespace

BENCHMARK(BM_PlaybackLatenessWhileEditing)->Iterations(1)->UseRealTime()->Unit(benchmark::kSecond);
BENCHMARK(BM_PlaybackLateness)->Arg(100)->Arg(200)->Arg(50)->Iterations(1)->UseRealTime()->Unit(benchmark::kSecond);
BENCHMARK_MAIN();
