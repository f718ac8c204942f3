#include "Player.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <limits>
#include <system_error>

#if defined(__linux__)
#include <pthread.h>
#include <sched.h>
#include <sys/resource.h>
#include <sys/syscall.h>
#include <unistd.h>
#endif

#include "TsanMutex.h"

namespace {
constexpr double kNever = std::numeric_limits<double>::infinity();

int TempoOf(const TEventTab& e) {
  if (e.size() < 6) return 0;
  return ((e[3] & 0xFF) << 16) | ((e[4] & 0xFF) << 8) | (e[5] & 0xFF);
}

// Microseconds per beat: the quarter note stretched or shrunk to the denominator.
double BeatUs(int tempo, int denominatorPower) {
  return static_cast<double>(tempo) * std::ldexp(1.0, 2 - denominatorPower);
}

int BeatTicks(int division, int denominatorPower) {
  if (denominatorPower < 2) return division << (2 - denominatorPower);
  if (denominatorPower > 2) return division >> (denominatorPower - 2);
  return division;
}

bool SongPlayable(const TSongContainer& song) {
  return song.IsValid && !song.SongEvents.empty() && song.Division > 0 && song.Division != 0xFFFF;
}
}  // namespace

TPlayer::TPlayer(const TSongContainer& song) : song_(song), clock_(SteadyMs) { channelOn_.fill(true); }

TPlayer::~TPlayer() {
  StopAndWait();
  JoinFinishedThread();
  ForgetMutex(&mutex_);
}

void TPlayer::SetNotify(PlayerNotify notify) {
  std::lock_guard<std::mutex> lock(mutex_);
  notify_ = std::move(notify);
}

void TPlayer::Notify(PlayerNote code, int param) {
  if (notify_) notify_(code, param);
}

bool TPlayer::ChannelOn(int channel) const {
  std::lock_guard<std::mutex> lock(mutex_);
  return channel >= 0 && channel < 16 && channelOn_[static_cast<size_t>(channel)];
}

// --- output ---------------------------------------------------------------------

void TPlayer::SetOutput(std::unique_ptr<MidiOut> out) {
  StopAndWait();
  ownedOut_ = std::move(out);
  out_ = ownedOut_.get();
}

void TPlayer::SetOutput(MidiOut* out) {
  StopAndWait();
  ownedOut_.reset();
  out_ = out;
}

void TPlayer::CloseOutput() {
  StopAndWait();
  if (out_) {
    SilenceAll();
    SoundOffAll();
  }
  ownedOut_.reset();
  out_ = nullptr;
}

void TPlayer::SilenceAll() {
  if (!out_) return;
  out_->ControllerAll(64, 0);
  out_->ControllerAll(66, 0);
  out_->ControllerAll(123, 0);
}

void TPlayer::SoundOffAll() {
  if (out_) out_->ControllerAll(120, 0);
}

bool TPlayer::SendEvent(const TEventTab& event) { return out_ && out_->SendEvent(event); }

// --- seek ------------------------------------------------------------------------

TSeekResult TPlayer::Seek(const TSongContainer& song, int bar) { return SeekTo(song, bar < 1 ? 1 : bar, -1); }

TSeekResult TPlayer::SeekTick(const TSongContainer& song, int64_t tick) { return SeekTo(song, 1, std::max<int64_t>(0, tick)); }

// From bar `bar`, or from `tick` when it is not negative: from the beat of
// the first event there, or with `exact` from that very tick.
TSeekResult TPlayer::SeekTo(const TSongContainer& song, int bar, int64_t startTick, bool exact) {
  TSeekResult r;
  if (!SongPlayable(song)) return r;
  const TEventList& ev = song.SongEvents;
  const int division = song.Division;
  int64_t beatLen = division;
  int64_t beatsPerBar = 4;
  int64_t meterStart = 0;  // tick where the current meter began
  int64_t meterBar = 0;    // bar number (from 0) at meterStart
  int numerator = 4, denominator = 2, tempo = 500000, lyrics = 0;
  int64_t tick = 0;
  const int last = static_cast<int>(ev.size()) - 1;
  int i = 0;
  for (; i <= last; ++i) {
    const TEventTab& e = ev[static_cast<size_t>(i)];
    if (e.size() < 2) continue;
    tick += e[0];
    const int64_t barLen = beatLen * beatsPerBar;
    const int64_t barNo = meterBar + (tick - meterStart) / barLen;
    const bool there = startTick >= 0 ? tick >= startTick : barNo >= bar - 1;
    if (there || e[1] == status::EndOfTrack || i == last) break;
    switch (e[1]) {
      case status::Tempo:
        if (const int t = TempoOf(e); t > 0) tempo = t;
        break;
      case status::Lyric: ++lyrics; break;
      case status::TimeSignature: {
        if (e.size() < 5 || e[3] <= 0 || e[4] < 0 || e[4] > 7) break;
        const int64_t offset = tick - meterStart;
        // Only a time signature on a bar line of the current meter counts.
        if (offset % beatLen != 0 || (offset / beatLen) % beatsPerBar != 0) break;
        const int64_t newBeat = BeatTicks(division, e[4]);
        if (newBeat <= 0) break;
        meterBar += offset / barLen;
        meterStart = tick;
        beatsPerBar = e[3];
        beatLen = newBeat;
        numerator = e[3];
        denominator = e[4];
        break;
      }
      default: break;
    }
  }
  // No event lies between an exact start and the first event, so the meter
  // and tempo found hold there too.
  const bool fromTick = exact && startTick >= meterStart && startTick <= tick;
  const int64_t at = fromTick ? startTick : tick;
  const int64_t inMeter = at - meterStart;
  const int64_t barLen = beatLen * beatsPerBar;
  const int64_t barNo = meterBar + inMeter / barLen;
  const int64_t beatNo = (inMeter % barLen) / beatLen;
  r.PendingStart = i;
  r.StartLyric = lyrics - 1;
  r.StartNumerator = numerator;
  r.StartDenominator = denominator;
  r.StartTempo = tempo;
  r.StartBarBeat = static_cast<int>(((barNo + 1) << 16) | (beatNo + 1));
  r.StartInBeat = fromTick ? static_cast<int>(inMeter % beatLen) : 0;
  r.StartOffset = static_cast<int>(inMeter % beatLen + (tick - at));
  r.StartTick = tick;
  return r;
}

// --- commands --------------------------------------------------------------------

void TPlayer::Command(PlayerCmd code, int param) {
  std::unique_lock<std::mutex> lock(mutex_);
  switch (code) {
    case PlayerCmd::Start: {
      const int bar = (param >> 16) & 0xFFFF;
      StartLocked(lock, param & 0xFFFF, [&] { return Seek(song_, bar); });
      break;
    }
    case PlayerCmd::Mute: {
      const int ch = param & 0xFFFF;
      if (ch < 0 || ch > 15) return;
      const bool on = ((param >> 16) & 0xFFFF) != 0;
      channelOn_[static_cast<size_t>(ch)] = on;
      if (!on && out_) out_->Short(static_cast<uint8_t>(0xB0 + ch), 123, 0);
      if (!on) sounding_[static_cast<size_t>(ch)] = {};
      int mask = 0;
      for (int c = 0; c < 16; ++c)
        if (channelOn_[static_cast<size_t>(c)]) mask |= 1 << c;
      Notify(PlayerNote::Unmuted, mask);
      break;
    }
    case PlayerCmd::Stop:
      StopLocked(lock);
      break;
    case PlayerCmd::Pause: {
      if (playTimer_.load() != 1) return;
      KillTimer(lock);
      if (playTimer_.load() != 1) return;  // the song ended meanwhile
      playTimer_ = -1;
      pauseMs_ = clock_();
      Notify(PlayerNote::State, playstate::Paused);
      if (MutePause.load()) {
        SilenceAll();
        sounding_ = {};
      }
      break;
    }
    case PlayerCmd::Resume: {
      if (playTimer_.load() != -1) return;
      JoinFinishedThread();
      if (!StartTimerLocked()) return;  // stays paused
      anchorWallMs_ += clock_() - pauseMs_;
      playTimer_ = 1;
      wake_.notify_all();
      Notify(PlayerNote::State, playstate::Resumed);
      break;
    }
    case PlayerCmd::Slow: speedRequested_ = 0.5; break;
    case PlayerCmd::Normal: speedRequested_ = 1.0; break;
    case PlayerCmd::Fast: speedRequested_ = 2.0; break;
    case PlayerCmd::Jump: {
      if (playTimer_.load() == 0 || pending_.PendingStart >= 0) return;
      pending_ = Seek(song_, param < 1 ? 1 : param);
      wake_.notify_all();
      break;
    }
  }
}

void TPlayer::StartLocked(std::unique_lock<std::mutex>& lock, int selector,
                               const std::function<TSeekResult()>& seek) {
  if (playTimer_.load() != 0) {
    // A second start while playing restarts: never two timers on one song.
    lock.unlock();
    StopAndWait();
    lock.lock();
  }
  JoinFinishedThread();
  int mask = 0;
  for (int ch = 0; ch < 16; ++ch) {
    channelOn_[static_cast<size_t>(ch)] = selector >= 16 || selector == ch;
    if (channelOn_[static_cast<size_t>(ch)]) mask |= 1 << ch;
  }
  if (!SongPlayable(song_)) return;
  speedRequested_ = 1.0;
  pending_ = seek();
  if (!StartTimerLocked()) {
    pending_ = TSeekResult{};
    return;
  }
  playTimer_ = 1;
  Notify(PlayerNote::Started, mask);
}

void TPlayer::PlayFromTick(int64_t tick) {
  std::unique_lock<std::mutex> lock(mutex_);
  StartLocked(lock, kAllChannels, [&] { return SeekTo(song_, 1, std::max<int64_t>(0, tick), true); });
}

double TPlayer::Speed() const {
  std::lock_guard<std::mutex> lock(mutex_);
  return speedActive_;
}

void TPlayer::StopLocked(std::unique_lock<std::mutex>& lock) {
  // A stop while paused is ignored: StopAndWait resumes first.
  if (playTimer_.load() != 1) return;
  const double now = clock_();
  KillTimer(lock);
  if (playTimer_.load() != 1) return;  // ended by itself meanwhile, already reported
  lastStop_ = pending_.PendingStart >= 0 ? PendingSongTimeLocked()
                                         : TSongTime{startBeatTick_, SongMsLocked(now)};
  playTimer_ = 0;
  pending_ = TSeekResult{};
  Notify(PlayerNote::State, playstate::Stopped);
  SoundOffAll();
  sounding_ = {};
}

void TPlayer::StopAndWait() {
  if (playTimer_.load() == -1) Command(PlayerCmd::Resume);
  if (playTimer_.load() == -1) {
    // The timer cannot be created again: end the paused play without it.
    std::lock_guard<std::mutex> lock(mutex_);
    if (playTimer_.load() == -1) {
      playTimer_ = 0;
      pending_ = TSeekResult{};
      Notify(PlayerNote::State, playstate::Stopped);
      SoundOffAll();
      sounding_ = {};
    }
  }
  Command(PlayerCmd::Stop);
  std::unique_lock<std::mutex> lock(mutex_);
  JoinFinishedThread();
}

// --- edits beside the playing thread ---------------------------------------------

void TPlayer::Exclusive(const std::function<void()>& edit) {
  std::lock_guard<std::mutex> lock(mutex_);
  edit();
}

void TPlayer::NoteSentLocked(const TEventTab& e) {
  if (!cell::IsNote(e)) return;
  uint8_t& n = sounding_[static_cast<size_t>(cell::Channel(e))][static_cast<size_t>(cell::Key(e) & 0x7F)];
  if (cell::IsNoteOn(e)) {
    if (n < 255) ++n;
  } else if (n > 0) {
    --n;
  }
}

void TPlayer::EndNoteLocked(int channel, int key) {
  if (channel < 0 || channel > 15 || key < 0 || key > 127) return;
  uint8_t& n = sounding_[static_cast<size_t>(channel)][static_cast<size_t>(key)];
  for (; n > 0; --n)
    if (out_) out_->Short(static_cast<uint8_t>(cell::NoteStatus(channel)), static_cast<uint8_t>(key), 0);
}

int64_t TPlayer::NextTickLocked() const {
  if (playTimer_.load() == 0) return -1;
  if (pending_.PendingStart >= 0) return pending_.StartTick;
  int64_t tick = 0;
  const TEventList& ev = song_.SongEvents;
  for (int i = 0; i <= currentEvent_ && i < static_cast<int>(ev.size()); ++i)
    if (!ev[static_cast<size_t>(i)].empty()) tick += ev[static_cast<size_t>(i)][0];
  return tick;
}

void TPlayer::ResyncLocked(int64_t tick) {
  if (playTimer_.load() == 0) return;
  pending_ = SeekTick(song_, tick);
  if (pending_.PendingStart < 0) pending_.PendingStart = static_cast<int>(song_.SongEvents.size()) - 1;
  wake_.notify_all();
}

TSongTime TPlayer::SongTimeAt(double clockMs) const {
  std::lock_guard<std::mutex> lock(mutex_);
  if (playTimer_.load() == 0) return {};
  // Started or jumped, not yet taken over by the playing thread: the song
  // starts at its next turn, which is now.
  if (pending_.PendingStart >= 0) return PendingSongTimeLocked();
  if (playTimer_.load() == -1) clockMs = std::min(clockMs, pauseMs_);
  return {startBeatTick_, SongMsLocked(clockMs)};
}

double TPlayer::SongMsLocked(double clockMs) const {
  // The playing thread moves the anchor at each beat; a beat it has not
  // reached yet starts a requested speed all the same.
  const double nextBeat = beatBaseMs_ + beatLengthMs_;
  const double beatWall = anchorWallMs_ + (nextBeat - anchorSongMs_) / speedActive_;
  const double songMs = clockMs <= beatWall ? anchorSongMs_ + (clockMs - anchorWallMs_) * speedActive_
                                            : nextBeat + (clockMs - beatWall) * speedRequested_;
  return std::max(0.0, songMs);
}

TSongTime TPlayer::PendingSongTimeLocked() const {
  // A start inside a beat begins that far into the beat.
  return {pending_.StartTick - pending_.StartOffset, pending_.StartInBeat * usPerTick_ / 1000.0};
}

TSongTime TPlayer::LastStop() const {
  std::lock_guard<std::mutex> lock(mutex_);
  return lastStop_;
}

// --- timer -----------------------------------------------------------------------

void TPlayer::SetClock(std::function<double()> clock) {
  std::lock_guard<std::mutex> lock(mutex_);
  clock_ = clock ? std::move(clock) : SteadyMs;
}

void TPlayer::SetManualTimer(bool manual) {
  std::lock_guard<std::mutex> lock(mutex_);
  manual_ = manual;
}

void TPlayer::SetTimerFailure(bool fail) {
  std::lock_guard<std::mutex> lock(mutex_);
  timerFails_ = fail;
}

bool TPlayer::StartTimerLocked() {
  if (timerFails_) return false;
  if (manual_) return true;
  quit_ = false;
  try {
    thread_ = std::thread(&TPlayer::ThreadMain, this);
  } catch (const std::system_error&) {
    return false;
  }
  return true;
}

void TPlayer::KillTimer(std::unique_lock<std::mutex>& lock) {
  if (manual_ || !thread_.joinable()) return;
  if (thread_.get_id() == std::this_thread::get_id()) return;
  quit_ = true;
  wake_.notify_all();
  std::thread t = std::move(thread_);
  lock.unlock();
  t.join();
  lock.lock();
}

void TPlayer::JoinFinishedThread() {
  // Only a thread that has left its loop (song ended) is still joinable here.
  if (thread_.joinable() && thread_.get_id() != std::this_thread::get_id()) {
    quit_ = true;
    wake_.notify_all();
    thread_.join();
  }
}

namespace {
// Events must leave on time even when the machine is busy: ask for real-time
// scheduling (the thread sleeps between events, so it never holds a core), or
// at least a higher priority.  Both may be refused; playback works anyway.
TThreadScheduling RaiseThreadPriority() {
#if defined(__linux__)
  sched_param param{};
  param.sched_priority = sched_get_priority_min(SCHED_FIFO) + 10;
  if (pthread_setschedparam(pthread_self(), SCHED_FIFO, &param) == 0) return TThreadScheduling::RealTime;
  if (setpriority(PRIO_PROCESS, static_cast<id_t>(syscall(SYS_gettid)), -10) == 0)
    return TThreadScheduling::RaisedPriority;
#endif
  return TThreadScheduling::Normal;
}
}  // namespace

TThreadScheduling TPlayer::ThreadScheduling() {
  static const TThreadScheduling granted = [] {
    TThreadScheduling s = TThreadScheduling::Normal;
    try {
      std::thread([&s] { s = RaiseThreadPriority(); }).join();
    } catch (const std::system_error&) {
    }
    return s;
  }();
  return granted;
}

void TPlayer::ThreadMain() {
  RaiseThreadPriority();
  std::unique_lock<std::mutex> lock(mutex_);
  while (!quit_ && playTimer_.load() != 0) {
    const double due = RunLocked(clock_());
    if (quit_ || playTimer_.load() == 0) break;
    if (due == kNever) {
      wake_.wait(lock);
    } else {
      // The clock is steady_clock in milliseconds: wake exactly when the next
      // event or beat is due instead of polling.
      const auto at = std::chrono::steady_clock::time_point(
          std::chrono::duration_cast<std::chrono::steady_clock::duration>(
              std::chrono::duration<double, std::milli>(due)));
      wake_.wait_until(lock, at);
    }
  }
}

double TPlayer::Tick() {
  std::lock_guard<std::mutex> lock(mutex_);
  if (playTimer_.load() != 1) return kNever;
  return RunLocked(clock_());
}

double TPlayer::BeatLengthMs() const { return BeatUs(tempo_, denominator_) / 1000.0; }

// New beat length from now on; the part of the beat already played keeps its
// share, so a tempo or meter change inside a beat does not shift the beats.
void TPlayer::SetBeatLength(double songMs) {
  const double next = BeatLengthMs();
  if (beatLengthMs_ > 0) {
    const double accum = songMs - beatBaseMs_;
    beatBaseMs_ = songMs - accum * next / beatLengthMs_;
  }
  beatLengthMs_ = next;
}

void TPlayer::TakeOverSeekLocked(double now) {
  usPerTick_ = static_cast<double>(pending_.StartTempo) / song_.Division;
  // The song clock counts from the start of the beat; a start inside a beat
  // begins with the part of it already gone.
  anchorWallMs_ = now;
  anchorSongMs_ = pending_.StartInBeat * usPerTick_ / 1000.0;
  startedAt_ = pending_.StartTick - pending_.StartOffset + pending_.StartInBeat;
  startBeatTick_ = pending_.StartTick - pending_.StartOffset;
  SilenceAll();
  sounding_ = {};
  Notify(PlayerNote::StartBarBeat, pending_.StartBarBeat);
  Notify(PlayerNote::StartLyric, pending_.StartLyric);
  tempo_ = pending_.StartTempo;
  usPerTick_ = static_cast<double>(tempo_) / song_.Division;
  speedActive_ = 1.0;
  nextEventMs_ = pending_.StartOffset * usPerTick_ / 1000.0;
  numerator_ = pending_.StartNumerator;
  denominator_ = pending_.StartDenominator;
  beatBaseMs_ = 0;
  beatLengthMs_ = BeatLengthMs();
  currentEvent_ = pending_.PendingStart;
  pending_.PendingStart = -1;
}

double TPlayer::RunLocked(double now) {
  if (pending_.PendingStart >= 0) TakeOverSeekLocked(now);
  const TEventList& ev = song_.SongEvents;
  const int count = static_cast<int>(ev.size());
  int activity = 0;
  // Song clock to wall clock; the same formula decides what is due and when
  // to wake, so rounding can never leave something due that is not sent.
  auto wall = [this](double songMs) { return anchorWallMs_ + (songMs - anchorSongMs_) / speedActive_; };
  for (;;) {
    const double nextBeat = beatBaseMs_ + beatLengthMs_;
    const double eventDue = currentEvent_ < count ? nextEventMs_ : kNever;
    const double next = std::min(eventDue, nextBeat);
    if (wall(next) > now) {
      if (activity) Notify(PlayerNote::Activity, activity);
      return wall(next);
    }
    // A beat that ends when an event is due is reported first: it still
    // belongs to the old tempo and meter.
    if (eventDue < nextBeat) {
      const TEventTab& e = ev[static_cast<size_t>(currentEvent_)];
      if (!HandleEventLocked(e, eventDue, activity)) {
        if (activity) Notify(PlayerNote::Activity, activity);
        EndOfSongLocked();
        return kNever;
      }
      ++currentEvent_;
      if (currentEvent_ < count && !ev[static_cast<size_t>(currentEvent_)].empty())
        nextEventMs_ += ev[static_cast<size_t>(currentEvent_)][0] * usPerTick_ / 1000.0;
    } else {
      Notify(PlayerNote::BeatNumerator, numerator_);
      Notify(PlayerNote::BeatDenominator, denominator_);
      // The wall clock meets the song clock at this beat; a requested speed
      // starts from here.
      anchorWallMs_ += (nextBeat - anchorSongMs_) / speedActive_;
      anchorSongMs_ = nextBeat;
      beatBaseMs_ = nextBeat;
      speedActive_ = speedRequested_;
    }
  }
}

// False at the End of Track.
bool TPlayer::HandleEventLocked(const TEventTab& e, double songMs, int& activity) {
  if (e.size() < 2) return true;
  const int32_t st = e[1];
  if (st == status::EndOfTrack) return false;
  if (cell::IsChannelStatus(st)) {
    const int ch = cell::ChannelOf(st);
    if (cell::IsNote(e) && !channelOn_[static_cast<size_t>(ch)]) return true;
    if (out_) out_->SendEvent(e);
    NoteSentLocked(e);
    if (cell::IsNoteOn(e)) activity |= 1 << ch;
    return true;
  }
  if (st == status::SysEx) {
    if (out_) out_->SendEvent(e);
    return true;
  }
  switch (st) {
    case status::Lyric: Notify(PlayerNote::Lyric, 0); break;
    case status::Tempo:
      if (const int t = TempoOf(e); t > 0) {
        tempo_ = t;
        usPerTick_ = static_cast<double>(tempo_) / song_.Division;
        SetBeatLength(songMs);
      }
      break;
    case status::TimeSignature:
      if (e.size() >= 5 && e[3] > 0 && e[4] >= 0 && e[4] <= 7) {
        numerator_ = e[3];
        denominator_ = e[4];
        SetBeatLength(songMs);
      }
      break;
    default: break;
  }
  return true;
}

void TPlayer::EndOfSongLocked() {
  lastStop_ = {startBeatTick_, nextEventMs_};
  playTimer_ = 0;
  quit_ = true;
  Notify(PlayerNote::State, playstate::Stopped);
  SoundOffAll();
  sounding_ = {};
}

// --- position ------------------------------------------------------------------


bool TPlayPosition::Apply(PlayerNote code, int param) {
  switch (code) {
    case PlayerNote::Started:
      Bar = 1, Beat = 1, BeatsPerBar = 4;
      return true;
    case PlayerNote::State:
      if (param == playstate::Stopped) {
        Bar = 1, Beat = 1;
        return true;
      }
      return false;
    case PlayerNote::BeatNumerator:
      if (param > 0) BeatsPerBar = param;
      if (++Beat > BeatsPerBar) Beat = 1, ++Bar;
      return true;
    case PlayerNote::StartBarBeat:
      Bar = (param >> 16) & 0xFFFF, Beat = param & 0xFFFF, BeatsPerBar = 4;
      return true;
    case PlayerNote::Lyric: ++Lyric; return false;
    case PlayerNote::StartLyric: Lyric = param; return false;
    default: return false;
  }
}

std::string TPlayPosition::Text() const {
  char buf[32];
  std::snprintf(buf, sizeof buf, "%03d-%02d", Bar, Beat);
  return buf;
}

std::vector<double> SongEventTimesMs(const TEventList& events, int division) {
  std::vector<double> times;
  times.reserve(events.size());
  if (division <= 0) division = 480;
  double ms = 0, usPerTick = 500000.0 / division;
  for (const TEventTab& e : events) {
    if (!e.empty()) ms += e[0] * usPerTick / 1000.0;
    times.push_back(ms);
    if (e.size() >= 2 && e[1] == status::Tempo)
      if (const int t = TempoOf(e); t > 0) usPerTick = static_cast<double>(t) / division;
  }
  return times;
}
