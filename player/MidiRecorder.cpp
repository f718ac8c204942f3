/*
 * Records a take. Start hooks the recorder into a MIDI input, and Receive, on the input's thread
 * and under mutex_, stamps each channel message with the player's song time. Stop turns the stamps
 * into ticks over the song's tempo map and writes them as one structural change. The input is
 * always let go before mutex_ is taken, and the arrivals are swapped out under the lock so the
 * conversion runs without it.
 */
#include "MidiRecorder.h"

#include <algorithm>

#include "EventCells.h"

TMidiRecorder::~TMidiRecorder() { Cancel(); }

void TMidiRecorder::Detach() {
  // Not under mutex_: a delivery holds the input's lock and then ours.
  if (in_) in_->SetReceiver({});
  in_ = nullptr;
}

void TMidiRecorder::Start(MidiIn& in, const TTakeOptions& options, MidiOut* thru) {
  Cancel();
  {
    std::lock_guard<std::mutex> lock(mutex_);
    options_ = options;
    options_.Channel = std::clamp(options.Channel, 0, 15);
    thru_ = thru;
    arrivals_.clear();
    // A stopped player gives a negative BeatTick here; Receive then sets the start from the first
    // message heard while the song plays.
    start_ = session_.Player().SongTimeAt(SteadyMs());
    recording_ = true;
  }
  in_ = &in;
  // Installed after mutex_ is released, keeping the lock order that Detach describes.
  in.SetReceiver([this](const std::vector<uint8_t>& bytes, double ms) { Receive(bytes, ms); });
}

bool TMidiRecorder::Recording() const {
  std::lock_guard<std::mutex> lock(mutex_);
  return recording_;
}

size_t TMidiRecorder::Received() const {
  std::lock_guard<std::mutex> lock(mutex_);
  return arrivals_.size();
}

void TMidiRecorder::Receive(const std::vector<uint8_t>& bytes, double steadyMs) {
  if (bytes.empty() || !cell::IsChannelStatus(bytes[0])) return;
  std::lock_guard<std::mutex> lock(mutex_);
  if (!recording_) return;
  std::vector<uint8_t> onChannel = bytes;
  // Only the channel nibble is replaced, so thru and the take both use the take's channel: 0x93
  // with Channel 5 becomes 0x95.
  onChannel[0] = static_cast<uint8_t>((bytes[0] & 0xF0) | options_.Channel);
  if (thru_) {
    if (onChannel.size() >= 3) thru_->Short(onChannel[0], onChannel[1], onChannel[2]);
    else if (onChannel.size() == 2) thru_->Short(onChannel[0], onChannel[1]);
  }
  // Played while the song is stopped: heard, not written.
  const TSongTime at = session_.Player().SongTimeAt(steadyMs);
  if (at.BeatTick < 0) return;
  if (start_.BeatTick < 0) start_ = at;
  arrivals_.push_back({at, std::move(onChannel)});
}

void TMidiRecorder::Cancel() {
  Detach();
  std::lock_guard<std::mutex> lock(mutex_);
  recording_ = false;
  arrivals_.clear();
}

bool TMidiRecorder::Stop(const std::string& name, double stopClockMs) {
  Detach();
  std::vector<Arrival> arrivals;
  TSongTime start, stop;
  TTakeOptions options;
  {
    std::lock_guard<std::mutex> lock(mutex_);
    if (!recording_) return false;
    recording_ = false;
    arrivals.swap(arrivals_);
    start = start_;
    options = options_;
  }
  stop = session_.Player().SongTimeAt(stopClockMs);
  if (stop.BeatTick < 0) stop = session_.Player().LastStop();  // stopped before us: held notes end there
  // Nothing was played and the player never ran during the take, so there is nothing to write.
  if (arrivals.empty() && start.BeatTick < 0) return false;

  const TTempoMap tempo(session_.Song());
  std::vector<TPlayedMessage> played;
  played.reserve(arrivals.size());
  int64_t lastTick = 0;
  for (Arrival& a : arrivals) {
    played.push_back({tempo.TickOf(a.At), std::move(a.Bytes)});
    lastTick = std::max(lastTick, played.back().Tick);
  }
  const int64_t from = start.BeatTick >= 0 ? tempo.TickOf(start) : played.front().Tick;
  // The range always reaches the last message, even when the stop came earlier: a stop at tick
  // 3840 and a last message at 4000 give to = 4000. With no stop time known, the range ends one
  // tick after the last message.
  const int64_t to = stop.BeatTick >= 0 ? std::max(tempo.TickOf(stop), lastTick) : lastTick + 1;
  const std::vector<TTakeEvent> take = BuildTake(played, options, to);
  return session_.ChangeStructure(
      [&](TSongEngine& song) { return WriteTake(song, take, options, std::min(from, to), to); }, EditUndo::Snapshot,
      WhilePlaying::Stop, name);
}
