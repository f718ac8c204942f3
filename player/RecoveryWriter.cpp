/*
 * Keeps a recovery copy of the song being edited, written by a worker thread. SetSong records the
 * song's path, disk stamp and track as saved. Keep puts the current events into `incoming_` and
 * wakes the worker. The worker swaps them into `working_`, then encodes and writes outside the
 * lock. All shared fields are guarded by `mutex_`; `busy_` and `done_` let Discard and Flush wait
 * for a write in progress.
 */
#include "RecoveryWriter.h"

#include <filesystem>
#include <utility>

#include "files/AtomicFile.h"

TRecoveryWriter::TRecoveryWriter(std::string folder) : folder_(std::move(folder)) {
  // The thread starts after every other member exists, because `thread_` is declared last and Run
  // at once locks `mutex_`.
  thread_ = std::thread([this] { Run(); });
}

TRecoveryWriter::~TRecoveryWriter() {
  {
    std::lock_guard lock(mutex_);
    // Run checks `stop_` before taking a queued job, so a queued song is dropped and only a write
    // already under way finishes.
    stop_ = true;
  }
  wake_.notify_all();
  thread_.join();
}

std::string TRecoveryWriter::PathFor(const std::string& songPath) const {
  return (std::filesystem::path(folder_) / RecoveryFileName(songPath)).string();
}

void TRecoveryWriter::SetSong(const std::string& songPath, const TSongContainer& song) {
  std::lock_guard lock(mutex_);
  incoming_.SongPath = songPath;
  incoming_.Disk = DiskStampOf(songPath);
  incoming_.Chunks.FileBytes = song.Track.FileBytes;
  incoming_.Chunks.CasmChunk = song.Track.CasmChunk;
  incoming_.Chunks.OtscChunk = song.Track.OtscChunk;
  incoming_.Chunks.FnrcChunk = song.Track.FnrcChunk;
  // Events kept for the previous song are not written under the new path.
  queued_ = false;
  ++songSet_;
}

void TRecoveryWriter::Keep(const TSongContainer& song) {
  {
    std::lock_guard lock(mutex_);
    if (incoming_.SongPath.empty() || !song.IsValid) return;
    // The one copy made on the caller's thread: into the same buffer each
    // time, so that its memory is not handed out anew.
    incoming_.Events.assign(song.SongEvents.begin(), song.SongEvents.end());
    incoming_.Division = song.Division;
    incoming_.IsStyle = song.IsStyle;
    queued_ = true;
  }
  wake_.notify_all();
}

void TRecoveryWriter::Discard() {
  std::unique_lock lock(mutex_);
  queued_ = false;
  // A write under way finishes before its file is removed.
  done_.wait(lock, [this] { return !busy_; });
  if (incoming_.SongPath.empty()) return;
  std::error_code ec;
  std::filesystem::remove(PathFor(incoming_.SongPath), ec);
}

void TRecoveryWriter::Flush() {
  std::unique_lock lock(mutex_);
  done_.wait(lock, [this] { return !busy_ && !queued_; });
}

void TRecoveryWriter::Run() {
  std::unique_lock lock(mutex_);
  for (;;) {
    wake_.wait(lock, [this] { return stop_ || queued_; });
    if (stop_) return;
    // The queued song changes places with the worker's buffer: no copy.
    std::swap(incoming_.Events, working_.Events);
    working_.Division = incoming_.Division;
    working_.IsStyle = incoming_.IsStyle;
    // The worker recopies the path and chunks only after a new SetSong. For example, with
    // `songSet_` at 2 and `workingSong_` at 1, they are recopied and `workingSong_` becomes 2.
    if (songSet_ != workingSong_) {
      // A song opened or saved since: its file and track on disk.
      working_.SongPath = incoming_.SongPath;
      working_.Disk = incoming_.Disk;
      working_.Chunks = incoming_.Chunks;
      workingSong_ = songSet_;
    }
    queued_ = false;
    busy_ = true;
    // Unlocked so Keep can queue the next state while this one is written. Only this thread
    // touches `working_`.
    lock.unlock();
    Write(working_);
    lock.lock();
    busy_ = false;
    done_.notify_all();
  }
}

void TRecoveryWriter::Write(Job& job) {
  TSongContainer song;
  song.SongEvents.swap(job.Events);
  song.Division = job.Division;
  song.IsStyle = job.IsStyle;
  song.IsValid = true;
  song.Track.CasmChunk = job.Chunks.CasmChunk;
  song.Track.OtscChunk = job.Chunks.OtscChunk;
  song.Track.FnrcChunk = job.Chunks.FnrcChunk;
  TMidiBytes file;
  const bool encoded = song.EncodeSmfFile(file);
  // When the encoding equals the bytes on disk, the recovery file is removed rather than written.
  const bool unchanged = encoded && song.Track.WorkBuffer == job.Chunks.FileBytes;
  // Swapped back so the buffer's memory is reused by the next swap in Run.
  song.SongEvents.swap(job.Events);
  if (!encoded) return;
  const std::string path = PathFor(job.SongPath);
  std::error_code ec;
  if (unchanged) {
    std::filesystem::remove(path, ec);
    return;
  }
  std::filesystem::create_directories(folder_, ec);
  const TRecoveryHeader header{job.SongPath, job.Disk, CurrentPid(), CurrentBootId()};
  const std::vector<uint8_t> bytes = EncodeRecovery(header, file);
  WriteFileAtomically(path, bytes.data(), bytes.size());
}
