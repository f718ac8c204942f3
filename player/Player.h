// The player: plays SongEvents on the open MIDI output from a chosen bar, on a
// thread of its own, driven by commands and reporting through notifications.
// Commands and notifications carry numeric codes that windows store and compare.
#pragma once

#include <array>
#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>

#include "MidiOut.h"
#include "NoticeQueue.h"
#include "PlaybackShape.h"
#include "SongContainer.h"

// Commands to the player, with one integer parameter each.
enum class PlayerCmd : int {
  Start = 10,   // param: low 16 bits channel selector (0-15 one channel, 16+ all), high 16 bits bar
  Mute = 11,    // param: low 16 bits channel, high 16 bits 0 = mute, otherwise unmute
  Stop = 20,
  Pause = 30,
  Resume = 40,
  Slow = 50,    // speed 0.5
  Normal = 60,  // speed 1.0
  Fast = 70,    // speed 2.0
  Jump = 80,    // param: bar
};

// Notifications from the player, with one integer parameter each.
enum class PlayerNote : int {
  Started = 10,          // mask of the playing channels
  Unmuted = 11,          // mask of the unmuted channels
  Activity = 15,         // channels that got a sounding Note On since the last report
  State = 20,            // 0 stopped, 1 paused, 2 resumed
  BeatNumerator = 29,    // a beat ended; beats per bar
  BeatDenominator = 30,  // a beat ended; denominator as a power of two
  StartBarBeat = 31,     // play started or jumped: bar << 16 | beat, both from 1
  Lyric = 32,            // a lyric event was sent
  StartLyric = 33,       // lyric events before the start, minus 1
};

namespace playstate {
constexpr int Stopped = 0;
constexpr int Paused = 1;
constexpr int Resumed = 2;
}  // namespace playstate

// Called on a thread of the player's that hands the notifications on in their
// order (the playing thread only puts them in a ring: it never waits for the
// receiver nor allocates), or, before any play and with a manual timer, on
// the caller's thread.  It must only hand the notification on (post it),
// never call the player back.
using PlayerNotify = std::function<void(PlayerNote code, int param)>;

// Where a play starts: the result of a seek.
struct TSeekResult {
  int PendingStart = -1;  // event index, -1 when no seek is pending
  int StartLyric = -1;
  int StartNumerator = 4;
  int StartDenominator = 2;
  int StartTempo = 500000;
  int StartBarBeat = (1 << 16) | 1;
  int StartOffset = 0;  // ticks of the start event after the start of its beat
  int StartInBeat = 0;  // a start at a tick: ticks of that tick after the start of its beat
  int64_t StartTick = 0;
};

// Where the song was at a moment of the steady clock: the tick of the beat
// the play started from, and the song time since that beat in milliseconds
// at normal speed (a slower or faster play counted as it was heard).
struct TSongTime {
  int64_t BeatTick = -1;  // -1: the player was not playing
  double SongMs = 0;
};

// How the system lets the playing thread run: real-time (SCHED_FIFO, it
// runs before every ordinary process), at a raised priority, or as any
// other thread (it may then wait behind busy processes).
enum class TThreadScheduling { RealTime, RaisedPriority, Normal };

// Follows the notifications to know the bar and beat being played, as the main
// window and the terminal player show them.
struct TPlayPosition {
  int Bar = 1;
  int Beat = 1;
  int BeatsPerBar = 4;
  int Lyric = -1;
  // Returns true when the position changed.
  bool Apply(PlayerNote code, int param);
  // "%03.3d-%02.2d"
  std::string Text() const;
};

class TPlayer {
 public:
  static constexpr int kAllChannels = 16;

  // What the playing thread gets (it asks for real-time scheduling when it
  // starts and takes what the system allows): tried once on a thread of its
  // own, the answer kept.
  static TThreadScheduling ThreadScheduling();

  explicit TPlayer(const TSongContainer& song);
  ~TPlayer();
  TPlayer(const TPlayer&) = delete;
  TPlayer& operator=(const TPlayer&) = delete;

  void SetNotify(PlayerNotify notify);

  // --- output ------------------------------------------------------------------
  // Plays on the given output, stops the player first.  Which output (a
  // port, the built-in synth, a recording sink) is the caller's choice: the
  // player knows only the MidiOut interface.
  void SetOutput(std::unique_ptr<MidiOut> out);
  void SetOutput(MidiOut* out);  // not owned
  MidiOut* Output() const { return out_; }
  // Stops the player, silences and closes the output.
  void CloseOutput();

  // --- commands ----------------------------------------------------------------
  void Command(PlayerCmd code, int param = 0);
  // Start from a bar with all channels, as the play buttons do.
  void Play(int bar = 1) { Command(PlayerCmd::Start, (bar << 16) | kAllChannels); }
  // Start (or restart) with all channels at exactly `tick`, which may fall
  // inside a beat: the song clock starts there and the first event waits its
  // time.  The beats are still reported where they fall.
  void PlayFromTick(int64_t tick);
  // Tick at which the song clock stood at the last start or jump (the start
  // of its beat, or the tick of PlayFromTick); read it on StartBarBeat.
  int64_t StartedAtTick() const { return startedAt_.load(); }
  // The speed the song plays at now (1 normal, 2 fast, 0.5 slow), times the
  // tempo scale and the singer's tempo.
  double Speed() const;
  // Plays every tempo this many times as fast (0.75: three quarters of the
  // speed) from the next start on; Normal, Slow and Fast are taken times it.
  // Only the timing changes: every note sounds as written.
  void SetTempoScale(double scale);
  double TempoScale() const;
  // Resumes if paused, stops, and returns once no event can be sent any more.
  void StopAndWait();
  // Playing or paused.
  bool IsPlaying() const { return playTimer_.load() != 0; }
  bool IsPaused() const { return playTimer_.load() == -1; }
  // 0 stopped, -1 paused, 1 playing.
  int PlayTimer() const { return playTimer_.load(); }

  // Sustain, sostenuto and all notes off on all 16 channels.
  void SilenceAll();
  // All sound off on all 16 channels.
  void SoundOffAll();
  // Sends one song event now (audition from the event list); nothing for meta events.
  bool SendEvent(const TEventTab& event);

  // Key, tempo and guide melody of what is sent (the song stays as it is).
  // A new key sounds from the next note (sounding notes end at the key they
  // were sent with), a new tempo from the next beat.
  void SetPlaybackSettings(const TPlaybackSettings& settings);
  TPlaybackSettings PlaybackSettings() const;

  std::atomic<bool> MutePause{false};
  bool ChannelOn(int channel) const;

  // Where a play from bar `bar` (from 1) starts; PendingStart -1 when the song
  // is not valid or empty.
  static TSeekResult Seek(const TSongContainer& song, int bar);
  // Where a play from the first event at `tick` or later starts.
  static TSeekResult SeekTick(const TSongContainer& song, int64_t tick);

  // --- edits beside the playing thread --------------------------------------------
  // Runs `edit` while the playing thread is held off the song: values written
  // there are read at the player's next event.  From inside `edit` only the
  // *Locked calls below may be made.
  void Exclusive(const std::function<void()>& edit);
  // Ends a note that the player started on `channel` and `key` and has not ended.
  void EndNoteLocked(int channel, int key);
  // Tick of the next event the player sends; -1 when it is not playing.
  int64_t NextTickLocked() const;
  // After the list changed its length: play on from the first event at `tick`.
  void ResyncLocked(int64_t tick);

  // A change of the list's length while playing, without holding the playing
  // thread off for the edit: PlayOnCopy hands it `copy` (the song's events as
  // they are, copied by the caller) to play on while the song is edited;
  // TakeEditedSong then puts it back on the song, which is the copy with
  // its events [start, start + removed) replaced by `count` events (`known`
  // false when the edit did not tell: it then plays on from the same tick).
  // Both hold the player only for moments: the next event sent is the edited
  // song's first one not yet due, none is sent twice, and a sounding note
  // whose note-off the edit took away ahead of the player is ended.
  void PlayOnCopy(TEventList copy);
  void TakeEditedSong(bool known, size_t start, size_t removed, size_t count);

  // Waits until every notification made so far has been handed to the
  // notify callback.
  void FlushNotifications();

  // Where the song is at clock time `clockMs` (milliseconds of the player's
  // clock, steady_clock by default): a message played on a keyboard at that
  // moment belongs there.  Counted from the player's last start or jump at
  // the speeds it played; a moment before a change of speed that the player
  // has already passed is counted at the new speed.  BeatTick -1 when
  // stopped.  May be called from any thread.
  TSongTime SongTimeAt(double clockMs) const;
  // Where the song was when the player last stopped (by a command or at the
  // end of the song); BeatTick -1 before the first stop.
  TSongTime LastStop() const;

  // --- timer control (tests) -----------------------------------------------------
  // Milliseconds; steady_clock by default.  Set before playing.
  void SetClock(std::function<double()> clock);
  // With a manual timer no thread runs: the caller drives the play with Tick().
  void SetManualTimer(bool manual);
  // Makes creating the timer fail, as when the system has no timer to give.
  void SetTimerFailure(bool fail);
  // Manual timer: sends everything due at the clock's now; returns when the
  // next thing is due (clock ms), +inf when nothing is.
  double Tick();

 private:
  static TSeekResult SeekTo(const TSongContainer& song, int bar, int64_t tick, bool exact = false);
  void StartLocked(std::unique_lock<std::mutex>& lock, int selector, const std::function<TSeekResult()>& seek);
  void NoteSentLocked(int32_t status, int key, int velocity);
  double RequestedSpeedLocked() const { return PlaybackSpeedLocked(speedButton_); }
  bool StartTimerLocked();
  void KillTimer(std::unique_lock<std::mutex>& lock);
  void ThreadMain();
  double RunLocked(double now);
  void TakeOverSeekLocked(double now);
  bool HandleEventLocked(const TEventTab& e, double songMs, int& activity);
  void EndOfSongLocked();
  void StopLocked(std::unique_lock<std::mutex>& lock);
  void Notify(PlayerNote code, int param);
  void StartNoticeThread();
  void NoticeMain();
  void FollowEditLocked(size_t start, size_t removed, size_t count);
  void EndOneNoteLocked(int channel, int key);
  // Speed of the song clock for a speed button (0.5, 1, 2): times the tempo
  // scale and the singer's tempo, worked out here only.
  double PlaybackSpeedLocked(double button) const { return button * startScale_ * settings_.TempoPercent / 100.0; }
  double BeatLengthMs() const;
  void SetBeatLength(double songMs);
  void JoinFinishedThread();

  const TSongContainer& song_;
  // What the playing thread reads: the song's events, or a copy of them
  // while the song is edited (PlayOnCopy).  Guarded by mutex_.
  const TEventList* list_;
  TEventList held_;
  int division_ = 480;
  int64_t nextTick_ = 0;     // tick of currentEvent_
  TPlayPosition position_;   // bar, beat and lyric as the notifications tell them

  PlayerNotify notify_;
  std::mutex noticeMutex_;  // guards notify_; the playing thread never takes it
  TNoticeQueue<8192> notices_;
  std::atomic<uint32_t> noticeBell_{0};
  std::atomic<uint64_t> noticesHanded_{0};
  std::atomic<bool> noticeQuit_{false};
  std::thread noticeThread_;
  std::unique_ptr<MidiOut> ownedOut_;
  MidiOut* out_ = nullptr;

  std::function<double()> clock_;
  bool manual_ = false;
  bool timerFails_ = false;

  mutable std::mutex mutex_;
  std::condition_variable wake_;
  std::thread thread_;
  bool quit_ = false;
  std::atomic<int> playTimer_{0};
  std::atomic<int64_t> startedAt_{0};

  // Player state; guarded by mutex_.
  std::array<bool, 16> channelOn_{};
  // Notes sent and not yet ended, per channel and key.
  std::array<std::array<uint8_t, 128>, 16> sounding_{};
  TPlaybackSettings settings_;
  TPlaybackShaper shaper_;
  double speedButton_ = 1.0;   // Slow, Normal, Fast: 0.5, 1, 2
  double speedActive_ = 1.0;   // the song clock's speed now
  double tempoScale_ = 1.0;    // as requested; taken at the next start
  double startScale_ = 1.0;    // the tempo scale of this play
  TSeekResult pending_;
  double anchorWallMs_ = 0;  // clock time at which the song clock read anchorSongMs_
  double anchorSongMs_ = 0;  // song clock: ms at normal speed since the start beat
  int64_t startBeatTick_ = 0;  // tick of the beat where the song clock is 0
  TSongTime lastStop_;
  double SongMsLocked(double clockMs) const;
  TSongTime PendingSongTimeLocked() const;
  double pauseMs_ = 0;
  int currentEvent_ = 0;
  double nextEventMs_ = 0;   // song clock of currentEvent_
  int numerator_ = 4;
  int denominator_ = 2;
  int tempo_ = 500000;
  double usPerTick_ = 0;
  double beatBaseMs_ = 0;    // song clock of the last beat
  double beatLengthMs_ = 500;
};

// Milliseconds of every event of the song from its start, tempo changes
// honoured (normal speed).
std::vector<double> SongEventTimesMs(const TEventList& events, int division);
