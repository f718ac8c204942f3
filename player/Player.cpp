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

TPlayer::TPlayer(const TSongContainer& song) : song_(song), list_(&song.SongEvents), clock_(SteadyMs) {
  channelOn_.fill(true);
}

TPlayer::~TPlayer() {
  StopAndWait();
  JoinFinishedThread();
  if (noticeThread_.joinable()) {
    noticeQuit_ = true;
    noticeBell_.fetch_add(1, std::memory_order_release);
    noticeBell_.notify_one();
    noticeThread_.join();
  }
  ForgetMutex(&mutex_);
  ForgetMutex(&noticeMutex_);
}

void TPlayer::SetNotify(PlayerNotify notify) {
  std::lock_guard<std::mutex> lock(noticeMutex_);
  notify_ = std::move(notify);
}

// Always called under mutex_, so the ring has one writer at a time.
void TPlayer::Notify(PlayerNote code, int param) {
  position_.Apply(code, param);
  if (!noticeThread_.joinable()) {
    // No thread has played yet (or the timer is manual): nothing else
    // notifies, the caller hands it on itself.
    std::lock_guard<std::mutex> lock(noticeMutex_);
    if (notify_) notify_(code, param);
    return;
  }
  notices_.Push(static_cast<int>(code), param);
  noticeBell_.fetch_add(1, std::memory_order_release);
  noticeBell_.notify_one();
}

void TPlayer::StartNoticeThread() {
  if (noticeThread_.joinable() || manual_) return;
  try {
    noticeThread_ = std::thread(&TPlayer::NoticeMain, this);
  } catch (const std::system_error&) {
  }
}

void TPlayer::NoticeMain() {
  for (;;) {
    const uint32_t seen = noticeBell_.load(std::memory_order_acquire);
    TNoticeQueue<8192>::TNotice n;
    while (notices_.Pop(n)) {
      {
        std::lock_guard<std::mutex> lock(noticeMutex_);
        if (notify_) notify_(static_cast<PlayerNote>(n.Code), n.Param);
      }
      noticesHanded_.fetch_add(1, std::memory_order_release);
      noticesHanded_.notify_all();
    }
    if (noticeQuit_.load()) return;
    noticeBell_.wait(seen, std::memory_order_acquire);
  }
}

void TPlayer::FlushNotifications() {
  if (!noticeThread_.joinable() || std::this_thread::get_id() == noticeThread_.get_id()) return;
  const uint64_t written = notices_.Written();
  for (uint64_t handed = noticesHanded_.load(std::memory_order_acquire); handed < written;
       handed = noticesHanded_.load(std::memory_order_acquire))
    noticesHanded_.wait(handed, std::memory_order_acquire);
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
    case PlayerCmd::Slow: speedButton_ = 0.5; break;
    case PlayerCmd::Normal: speedButton_ = 1.0; break;
    case PlayerCmd::Fast: speedButton_ = 2.0; break;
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
  speedButton_ = 1.0;
  startScale_ = tempoScale_;
  division_ = song_.Division;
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

void TPlayer::SetTempoScale(double scale) {
  std::lock_guard<std::mutex> lock(mutex_);
  tempoScale_ = std::clamp(scale, 0.25, 4.0);
}

double TPlayer::TempoScale() const {
  std::lock_guard<std::mutex> lock(mutex_);
  return tempoScale_;
}

void TPlayer::SetPlaybackSettings(const TPlaybackSettings& settings) {
  std::lock_guard<std::mutex> lock(mutex_);
  settings_ = settings;
  settings_.Key = std::clamp(settings.Key, TPlaybackSettings::kMinKey, TPlaybackSettings::kMaxKey);
  settings_.TempoPercent = std::clamp(settings.TempoPercent, TPlaybackSettings::kMinTempo, TPlaybackSettings::kMaxTempo);
}

TPlaybackSettings TPlayer::PlaybackSettings() const {
  std::lock_guard<std::mutex> lock(mutex_);
  return settings_;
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
  {
    std::unique_lock<std::mutex> lock(mutex_);
    JoinFinishedThread();
  }
  FlushNotifications();
}

// --- edits beside the playing thread ---------------------------------------------

void TPlayer::Exclusive(const std::function<void()>& edit) {
  std::lock_guard<std::mutex> lock(mutex_);
  edit();
}

void TPlayer::NoteSentLocked(int32_t status, int key, int velocity) {
  const cell::Kind kind = cell::KindOf(status);
  if (kind != cell::Kind::NoteOn && kind != cell::Kind::NoteOff) return;
  uint8_t& n = sounding_[static_cast<size_t>(cell::ChannelOf(status))][static_cast<size_t>(key & 0x7F)];
  if (kind == cell::Kind::NoteOn && velocity > 0) {
    if (n < 255) ++n;
  } else if (n > 0) {
    --n;
  }
}

void TPlayer::EndNoteLocked(int channel, int key) {
  if (channel < 0 || channel > 15 || key < 0 || key > 127) return;
  if (const int sent = shaper_.SentKey(channel, key); sent >= 0) key = sent;
  uint8_t& n = sounding_[static_cast<size_t>(channel)][static_cast<size_t>(key)];
  for (; n > 0; --n)
    if (out_) out_->Short(static_cast<uint8_t>(cell::NoteStatus(channel)), static_cast<uint8_t>(key), 0);
}

void TPlayer::EndOneNoteLocked(int channel, int key) {
  if (const int sent = shaper_.SentKey(channel, key); sent >= 0) key = sent;
  uint8_t& n = sounding_[static_cast<size_t>(channel)][static_cast<size_t>(key & 0x7F)];
  if (n == 0) return;
  --n;
  if (out_) out_->Short(static_cast<uint8_t>(cell::NoteStatus(channel)), static_cast<uint8_t>(key & 0x7F), 0);
}

int64_t TPlayer::NextTickLocked() const {
  if (playTimer_.load() == 0) return -1;
  if (pending_.PendingStart >= 0) return pending_.StartTick;
  return nextTick_;
}

void TPlayer::ResyncLocked(int64_t tick) {
  if (playTimer_.load() == 0) return;
  pending_ = SeekTick(song_, tick);
  if (pending_.PendingStart < 0) pending_.PendingStart = static_cast<int>(song_.SongEvents.size()) - 1;
  division_ = song_.Division;
  wake_.notify_all();
}

void TPlayer::PlayOnCopy(TEventList copy) {
  std::lock_guard<std::mutex> lock(mutex_);
  held_.swap(copy);
  list_ = &held_;
  // `copy` now holds what the copy replaced (nothing): freed off the lock.
}

void TPlayer::TakeEditedSong(bool known, size_t start, size_t removed, size_t count) {
  TEventList copy;
  {
    std::lock_guard<std::mutex> lock(mutex_);
    if (list_ == &held_ && playTimer_.load() != 0) {
      if (pending_.PendingStart >= 0 || !known) {
        // Not yet under way, or an edit that did not say what it changed.
        list_ = &song_.SongEvents;
        ResyncLocked(pending_.PendingStart >= 0 ? pending_.StartTick : nextTick_);
      } else {
        FollowEditLocked(start, removed, count);
      }
    }
    list_ = &song_.SongEvents;
    division_ = song_.Division;
    copy.swap(held_);
    wake_.notify_all();
  }
}

// The playing thread stands at currentEvent_ of the copy (held_): the events
// before it were sent.  Finds the event of the edited song to play next and
// moves the song clock by the ticks between them; the bar and beat stay.
void TPlayer::FollowEditLocked(size_t start, size_t removed, size_t count) {
  const TEventList& was = held_;
  const TEventList& now = song_.SongEvents;
  auto delta = [](const TEventList& list, size_t i) -> int64_t { return list[i].empty() ? 0 : list[i][0]; };
  auto isLyric = [](const TEventTab& e) { return e.size() >= 2 && e[1] == status::Lyric; };
  if (start + removed > was.size() || start + count > now.size()) {
    // The edit's report does not fit the lists: play on from the same tick.
    list_ = &song_.SongEvents;
    ResyncLocked(nextTick_);
    return;
  }
  const size_t c = static_cast<size_t>(currentEvent_);
  size_t next = c;          // the edited song's next event
  int64_t nextTick = nextTick_;
  size_t oldUnsent = std::max(c, start);    // the copy's span events not yet sent from here
  size_t newUnsent = start;                 // the edited song's span events to send from here
  int lyrics = 0;                           // lyrics before the position, edited minus sent
  if (c > start + removed) {
    // The whole span was sent: the same event plays next, the ticks between
    // moved by what the span gained or lost.
    int64_t gained = 0;
    for (size_t i = start; i < start + removed; ++i) {
      gained -= delta(was, i);
      if (isLyric(was[i])) --lyrics;
    }
    for (size_t i = start; i < start + count; ++i) {
      gained += delta(now, i);
      if (isLyric(now[i])) ++lyrics;
    }
    next = c - removed + count;
    nextTick = nextTick_ + gained;
    newUnsent = start + count;
  } else if (c >= start) {
    // Inside the span: the events of the edited song before the last tick
    // sent, and as many at that tick as were sent there, count as sent.
    int64_t before = nextTick_;  // tick of the event before the span
    for (size_t i = start; i <= c && i < was.size(); ++i) before -= delta(was, i);
    int64_t last = before, tick = before;
    int sentAtLast = 0;
    for (size_t i = start; i < c; ++i) {
      tick += delta(was, i);
      if (tick != last) last = tick, sentAtLast = 0;
      ++sentAtLast;
      if (isLyric(was[i])) --lyrics;
    }
    if (c == start) sentAtLast = 0, last = start == 0 ? -1 : before;
    tick = before;
    next = start + count;
    for (size_t j = start; j < start + count; ++j) {
      tick += delta(now, j);
      if (tick < last || (tick == last && sentAtLast-- > 0)) {
        if (isLyric(now[j])) ++lyrics;
        continue;
      }
      next = j;
      break;
    }
    if (next == start + count) tick += next < now.size() ? delta(now, next) : 0;
    nextTick = tick;
    newUnsent = next;
  }
  // A note sounding now whose note-off was ahead in the span and is gone
  // would hang: it ends here.
  std::array<std::array<int, 128>, 16> offs{};
  auto countOffs = [&offs](const TEventList& list, size_t from, size_t to, int sign) {
    for (size_t i = from; i < to; ++i)
      if (cell::IsNoteOff(list[i]))
        offs[static_cast<size_t>(cell::Channel(list[i]))][static_cast<size_t>(cell::Key(list[i]) & 0x7F)] += sign;
  };
  countOffs(was, oldUnsent, start + removed, 1);
  countOffs(now, std::max(newUnsent, start), start + count, -1);
  for (int ch = 0; ch < 16; ++ch)
    for (int key = 0; key < 128; ++key)
      for (int n = offs[static_cast<size_t>(ch)][static_cast<size_t>(key)]; n > 0; --n) EndOneNoteLocked(ch, key);

  nextEventMs_ += static_cast<double>(nextTick - nextTick_) * usPerTick_ / 1000.0;
  nextTick_ = nextTick;
  currentEvent_ = static_cast<int>(std::min(next, now.empty() ? 0 : now.size() - 1));
  // Where the song is, told again as after a jump: the lyric count may have moved.
  Notify(PlayerNote::StartBarBeat, (position_.Bar << 16) | position_.Beat);
  Notify(PlayerNote::StartLyric, position_.Lyric + lyrics);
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
                                            : nextBeat + (clockMs - beatWall) * RequestedSpeedLocked();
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
  StartNoticeThread();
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
  usPerTick_ = static_cast<double>(pending_.StartTempo) / division_;
  // The song clock counts from the start of the beat; a start inside a beat
  // begins with the part of it already gone.
  anchorWallMs_ = now;
  anchorSongMs_ = pending_.StartInBeat * usPerTick_ / 1000.0;
  startedAt_ = pending_.StartTick - pending_.StartOffset + pending_.StartInBeat;
  startBeatTick_ = pending_.StartTick - pending_.StartOffset;
  SilenceAll();
  sounding_ = {};
  // The rhythm parts as the song has made them before the start.
  shaper_.Reset();
  for (int i = 0; i < pending_.PendingStart && i < static_cast<int>(list_->size()); ++i)
    shaper_.Follow((*list_)[static_cast<size_t>(i)]);
  Notify(PlayerNote::StartBarBeat, pending_.StartBarBeat);
  Notify(PlayerNote::StartLyric, pending_.StartLyric);
  tempo_ = pending_.StartTempo;
  usPerTick_ = static_cast<double>(tempo_) / division_;
  // The first beat at the normal speed; a requested one follows from the next.
  speedActive_ = PlaybackSpeedLocked(1.0);
  nextEventMs_ = pending_.StartOffset * usPerTick_ / 1000.0;
  numerator_ = pending_.StartNumerator;
  denominator_ = pending_.StartDenominator;
  beatBaseMs_ = 0;
  beatLengthMs_ = BeatLengthMs();
  currentEvent_ = pending_.PendingStart;
  nextTick_ = pending_.StartTick;
  pending_.PendingStart = -1;
}

double TPlayer::RunLocked(double now) {
  if (pending_.PendingStart >= 0) TakeOverSeekLocked(now);
  const TEventList& ev = *list_;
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
      if (currentEvent_ < count && !ev[static_cast<size_t>(currentEvent_)].empty()) {
        nextEventMs_ += ev[static_cast<size_t>(currentEvent_)][0] * usPerTick_ / 1000.0;
        nextTick_ += ev[static_cast<size_t>(currentEvent_)][0];
      }
    } else {
      Notify(PlayerNote::BeatNumerator, numerator_);
      Notify(PlayerNote::BeatDenominator, denominator_);
      // The wall clock meets the song clock at this beat; a requested speed
      // starts from here.
      anchorWallMs_ += (nextBeat - anchorSongMs_) / speedActive_;
      anchorSongMs_ = nextBeat;
      beatBaseMs_ = nextBeat;
      speedActive_ = RequestedSpeedLocked();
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
    const TShapedMessage m = shaper_.Shape(e, settings_);
    if (!m.Send) return true;
    if (m.Changed) {
      if (out_) out_->Short(m.Status, m.Data1, m.Data2);
      NoteSentLocked(m.Status, m.Data1, m.Data2);
    } else {
      if (out_) out_->SendEvent(e);
      if (cell::IsNote(e)) NoteSentLocked(e[1], e[2], e[3]);
    }
    if (cell::IsNoteOn(e)) activity |= 1 << ch;
    return true;
  }
  if (st == status::SysEx) {
    shaper_.Follow(e);
    if (out_) out_->SendEvent(e);
    return true;
  }
  switch (st) {
    case status::Lyric: Notify(PlayerNote::Lyric, 0); break;
    case status::Tempo:
      if (const int t = TempoOf(e); t > 0) {
        tempo_ = t;
        usPerTick_ = static_cast<double>(tempo_) / division_;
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
  // Told before IsPlaying() turns false: FlushNotifications() then hands it on.
  Notify(PlayerNote::State, playstate::Stopped);
  playTimer_ = 0;
  quit_ = true;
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
