// Writing the song as a format 0 Standard MIDI File.

#include <algorithm>
#include <cstdio>
#include <cstring>

#include "files/AtomicFile.h"
#include "EventCells.h"
#include "MessageIds.h"
#include "SongContainer.h"

namespace {

void Put32(TMidiBytes& out, uint32_t v) {
  for (int s = 24; s >= 0; s -= 8) out.push_back(static_cast<uint8_t>(v >> s));
}

void PutChunk(TMidiBytes& out, const char* id, const TMidiBytes& payload) {
  out.insert(out.end(), id, id + 4);
  Put32(out, static_cast<uint32_t>(payload.size()));
  out.insert(out.end(), payload.begin(), payload.end());
}

// Appends bytes to the track through a block on the stack, so that each byte
// costs a store and the track grows by whole blocks.
class BlockWriter {
 public:
  explicit BlockWriter(TMidiBytes& out) : out_(out) {}
  ~BlockWriter() { Flush(); }
  BlockWriter(const BlockWriter&) = delete;
  BlockWriter& operator=(const BlockWriter&) = delete;
  // Room for `n` more bytes at Put(); n at most kBlock.
  void Room(size_t n) {
    if (used_ + n > kBlock) Flush();
  }
  void Put(uint8_t b) { block_[used_++] = b; }
  // A variable-length quantity (Room(4) first); false for one the format cannot hold.
  bool PutVarLen(int64_t v) {
    if (v < 0 || v > TSongContainer::kMaxVarLen) return false;
    if (v >= 1 << 21) Put(static_cast<uint8_t>(0x80 | (v >> 21)));
    if (v >= 1 << 14) Put(static_cast<uint8_t>(0x80 | ((v >> 14) & 0x7F)));
    if (v >= 1 << 7) Put(static_cast<uint8_t>(0x80 | ((v >> 7) & 0x7F)));
    Put(static_cast<uint8_t>(v & 0x7F));
    return true;
  }
  void Flush() {
    out_.insert(out_.end(), block_, block_ + used_);
    used_ = 0;
  }
  static constexpr size_t kBlock = 1 << 14;

 private:
  TMidiBytes& out_;
  size_t used_ = 0;
  uint8_t block_[kBlock];
};

}  // namespace

bool TSongContainer::EncodeSmf0(const TEventList& events, int lastIndex) {
  TMidiBytes& out = Track.WorkBuffer;
  out.clear();
  const int count = std::min<int>(lastIndex + 1, static_cast<int>(events.size()));
  size_t reserved = (static_cast<size_t>(count < 0 ? 0 : count) + 1) * 7;
  out.reserve(reserved);
  song_memory::HintHuge(out.data(), out.capacity());
  bool ok = true;
  {
    BlockWriter w(out);
    for (int i = 0; i < count && ok; ++i) {
      const TEventTab& e = events[i];
      w.Room(4 + 3);
      if (e.size() < 2 || !w.PutVarLen(e[0])) {
        ok = false;
        break;
      }
      const int32_t st = e[1];
      if (cell::IsChannelStatus(st) && cell::KindOf(st) != cell::Kind::NoteOff) {  // 0x8n is never stored
        // A record of the wrong size would write a message of the wrong length.
        const int n = cell::DataBytes(st);
        if (static_cast<int>(e.size()) != 2 + n) {
          ok = false;
          break;
        }
        w.Put(static_cast<uint8_t>(st));
        for (int k = 0; k < n; ++k) w.Put(static_cast<uint8_t>(e[2 + k] & 0x7F));
      } else if (st == status::SysEx || cell::IsMetaStatus(st)) {
        // The length cell must describe the cells that follow it, or the file
        // would be unreadable from this event on.
        if (e.size() < 3 || e[2] != static_cast<int64_t>(e.size()) - 3) {
          ok = false;
          break;
        }
        reserved += static_cast<size_t>(e[2]);
        if (st == status::SysEx) {
          w.Put(0xF0);
        } else {
          w.Put(0xFF);
          w.Put(static_cast<uint8_t>(st & 0xFF));
        }
        w.Room(4);
        if (!w.PutVarLen(e[2])) {
          ok = false;
          break;
        }
        for (size_t k = 3; k < e.size(); ++k) {
          w.Room(1);
          w.Put(static_cast<uint8_t>(e[k]));
        }
      } else {
        // Note Off and system statuses are never stored in a song.
        ok = false;
      }
    }
  }
  if (ok && out.size() > reserved) {
    out.clear();
    IsValid = false;
    AddReport(Msg(122));
    return false;
  }
  if (!ok) {
    out.clear();
    out.shrink_to_fit();
    IsValid = false;
    AddReport(Msg(123));
    return false;
  }
  // No shrink: the reserve behind the track was never written, so it takes
  // no memory, and shrinking would copy the whole track.
  AddReport(Msg(121));
  return true;
}

bool TSongContainer::IsModified() {
  AlignSongEnd(false);
  if (!EncodeSmf0(SongEvents, LastIndex())) return false;
  const bool changed = Track.WorkBuffer != Track.FileBytes;
  Track.WorkBuffer.clear();
  Track.WorkBuffer.shrink_to_fit();
  return changed;
}

int64_t TSongContainer::AlignSongEnd(bool force) {
  if (!force && !IsStyle) return 0;
  if (SongEvents.empty() || Division == 0) return 0;
  int32_t beat = Division, perBar = 4;
  int64_t tick = 0;
  for (size_t i = 0; i + 1 < SongEvents.size(); ++i) {
    const TEventTab& e = SongEvents[i];
    tick += e[0];
    int32_t b, n;
    if (e[1] == status::TimeSignature && tick % beat == 0 && (tick / beat) % perBar == 0 &&
        TimeSignatureMeter(e, Division, b, n)) {
      beat = b;
      perBar = n;
    }
  }
  const int64_t length = tick + SongEvents.back()[0];
  const int64_t r = length % beat;
  if (r == 0) return length;
  TEventTab& last = SongEvents.back();
  if (last[1] == status::EndOfTrack) last[0] = static_cast<int32_t>(last[0] + (beat - r));
  return length + beat - r;
}

bool TSongContainer::EncodeSmfFile(TMidiBytes& file) {
  if (!IsValid) return false;
  AlignSongEnd(false);
  if (!EncodeSmf0(SongEvents, LastIndex())) return false;
  file.clear();
  file.reserve(Track.WorkBuffer.size() + 22 + Track.CasmChunk.size() + Track.OtscChunk.size() +
               Track.FnrcChunk.size() + 24);
  file.insert(file.end(), {'M', 'T', 'h', 'd', 0, 0, 0, 6, 0, 0, 0, 1});
  file.push_back(static_cast<uint8_t>(Division >> 8));
  file.push_back(static_cast<uint8_t>(Division));
  PutChunk(file, "MTrk", Track.WorkBuffer);
  if (IsStyle) {
    if (!Track.CasmChunk.empty()) PutChunk(file, "CASM", Track.CasmChunk);
    if (!Track.OtscChunk.empty()) PutChunk(file, "OTSc", Track.OtscChunk);
    if (!Track.FnrcChunk.empty()) PutChunk(file, "FNRc", Track.FnrcChunk);
  }
  return true;
}

bool TSongContainer::SaveSmf(const std::string& path) {
  TMidiBytes file;
  if (!EncodeSmfFile(file)) return false;

  // A failed save leaves the old file as it was.
  int failure = 0;
  switch (WriteFileAtomically(path, file.data(), file.size())) {
    case AtomicWriteResult::Ok: break;
    case AtomicWriteResult::NoAccess: failure = msg::SaveNoAccess; break;
    case AtomicWriteResult::Failed: failure = msg::SaveFailed; break;
    case AtomicWriteResult::Incomplete: failure = msg::SaveIncomplete; break;
  }
  if (failure) {
    Track.WorkBuffer.clear();
    AddReport(Msg(failure));
    return false;
  }
  Track.FileBytes = std::move(Track.WorkBuffer);
  Track.WorkBuffer.clear();
  // From now on the song is the saved file: the title names it, and the
  // status bar tells its header (one track of format 0).
  const size_t slash = path.find_last_of('/');
  FileName = slash == std::string::npos ? path : path.substr(slash + 1);
  SmfFormat = 0;
  TrackCount = 1;
  if (!IsStyle) AddReport(Msg(msg::SongSaved));
  else AddReport(Msg(Track.CasmChunk.empty() ? msg::StyleSavedWithoutCasm : msg::StyleSaved));
  return true;
}
