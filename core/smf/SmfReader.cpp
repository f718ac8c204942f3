// Reading Standard MIDI Files (format 0 and 1) and style files into the song.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <new>
#include <span>

#include "MessageIds.h"
#include "SongContainer.h"
#include "text/SongText.h"

namespace {

uint32_t Be32(const uint8_t* p) {
  return (uint32_t{p[0]} << 24) | (uint32_t{p[1]} << 16) | (uint32_t{p[2]} << 8) | uint32_t{p[3]};
}

bool IdAt(const TMidiBytes& b, size_t p, const char* id) { return std::memcmp(b.data() + p, id, 4) == 0; }

std::string BaseName(const std::string& path) {
  const size_t slash = path.find_last_of('/');
  return slash == std::string::npos ? path : path.substr(slash + 1);
}

enum class ReadResult { Ok, NoAccess, TooLarge };

// Reads a whole regular file of at most `limit` bytes.
ReadResult ReadWholeFile(const std::string& path, uint64_t limit, TMidiBytes& out) {
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return ReadResult::NoAccess;
  struct stat st {};
  bool ok = ::fstat(fd, &st) == 0 && S_ISREG(st.st_mode);
  if (ok && static_cast<uint64_t>(st.st_size) > limit) {
    ::close(fd);
    return ReadResult::TooLarge;
  }
  if (ok) {
    out.reserve(static_cast<size_t>(st.st_size));
    song_memory::HintHuge(out.data(), out.capacity());
    out.resize(static_cast<size_t>(st.st_size));
    size_t done = 0;
    while (done < out.size()) {
      const ssize_t n = ::read(fd, out.data() + done, out.size() - done);
      if (n < 0 && errno == EINTR) continue;
      if (n <= 0) break;
      done += static_cast<size_t>(n);
    }
    out.resize(done);  // a file that shrank while being read is taken as it was read
  }
  ::close(fd);
  return ok ? ReadResult::Ok : ReadResult::NoAccess;
}

// The song order of a merge: the newcomers before the events already at their
// tick, each list keeping its own order, End of Track last.  `incoming` must be
// in tick order.  Returns the merged events with deltas; the End of Track keeps
// its delta unless a newcomer ends up directly in front of it.
TEventList MergeInOrder(TEventList&& song, std::vector<std::pair<int64_t, TEventTab*>>& incoming) {
  TEventList out;
  out.reserve(song.size() + incoming.size());
  TEventTab endOfTrack = {0, status::EndOfTrack, 0};
  if (!song.empty()) {
    endOfTrack = std::move(song.back());
    song.pop_back();
  }
  int64_t prev = 0;   // absolute tick of the last event written
  int64_t songAt = 0; // absolute tick of the song event at i
  bool lastIsNew = false;
  size_t j = 0;
  auto emitNew = [&](int64_t tick, TEventTab&& e) {
    e[0] = static_cast<int32_t>(tick - prev);
    prev = tick;
    out.push_back(std::move(e));
    lastIsNew = true;
  };
  for (TEventTab& e : song) {
    songAt += e[0];
    while (j < incoming.size() && incoming[j].first <= songAt) {
      emitNew(incoming[j].first, std::move(*incoming[j].second));
      ++j;
    }
    e[0] = static_cast<int32_t>(songAt - prev);
    prev = songAt;
    out.push_back(std::move(e));
    lastIsNew = false;
  }
  for (; j < incoming.size(); ++j) emitNew(incoming[j].first, std::move(*incoming[j].second));
  if (lastIsNew) endOfTrack[0] = 0;
  out.push_back(std::move(endOfTrack));
  return out;
}

}  // namespace

namespace {

// Runs one open as LoadSmf promises: from a reset song named `name`, and
// running out of memory ends it with message 100, nothing half-read behind.
template <class Read>
void GuardedOpen(TSongContainer& song, const std::string& name, Read read) {
  try {
    song.Reset();
    song.FileName = name;
    read();
  } catch (const std::bad_alloc&) {
    song.Reset();
    song.FileName = name;
    song.Report.push_back(song.Msg(msg::OpenError));
  }
}

}  // namespace

void TSongContainer::LoadSmf(const std::string& path) {
  GuardedOpen(*this, BaseName(path), [&] {
    TMidiBytes file;
    switch (ReadWholeFile(path, kMaxSongFileBytes, file)) {
      case ReadResult::Ok: return ParseSmf(std::move(file));
      case ReadResult::NoAccess: return AddReport(Msg(msg::NoAccess));
      case ReadResult::TooLarge: return AddReport(Msg(msg::FileTooLarge));
    }
  });
}

void TSongContainer::LoadSmf(const uint8_t* data, size_t size, const std::string& name) {
  GuardedOpen(*this, name, [&] {
    if (size > kMaxSongFileBytes) return AddReport(Msg(msg::FileTooLarge));
    ParseSmf(TMidiBytes(data, data + size));
  });
}

void TSongContainer::ParseSmf(TMidiBytes&& bytes) {
  TouchAll();
  std::string outcome = Msg(msg::OpenError);
  bool trackSeen = false;
  // The bytes become Track.FileBytes and the kept bytes are moved down
  // within it, so that a big song never holds two copies of its file.
  Track.FileBytes = std::move(bytes);
  TMidiBytes& file = Track.FileBytes;
  bool walked = false;
  auto finish = [&] {
    if (!walked) TMidiBytes().swap(file);  // nothing of a file that is no song is kept
    AddReport(outcome);
    if (trackSeen) ParseTracks();
  };

  const uint64_t size = file.size();
  if (size < 4 || std::memcmp(file.data(), "MThd", 4) != 0) {
    outcome = Msg(106);
    return finish();
  }
  if (size < 8) {
    outcome = Msg(105);
    return finish();
  }
  const uint32_t headerLength = Be32(file.data() + 4);
  HeaderLength = static_cast<int32_t>(headerLength);
  // The header words are read even from a header that claims fewer than 6 bytes.
  if (size <= 8 + uint64_t{headerLength} || size < 14) {
    outcome = Msg(105);
    return finish();
  }
  SmfFormat = static_cast<uint16_t>((file[8] << 8) | file[9]);
  TrackCount = static_cast<uint16_t>((file[10] << 8) | file[11]);
  Division = static_cast<uint16_t>((file[12] << 8) | file[13]);
  // Formats 2+ are not songs; a division of 0 or in SMPTE form has no ticks per
  // quarter note, which every timing operation divides by.
  if (SmfFormat >= 2 || Division == 0 || (Division & 0x8000)) {
    outcome = Msg(104);
    return finish();
  }

  const size_t start = 8 + headerLength;
  outcome = Msg(103);
  if (size - start <= 8) return finish();

  // Walk the chunks; the style chunks are cut out of what is kept.  What is
  // kept is never longer than what has been read, so it moves down in place.
  walked = true;
  uint8_t* kept = file.data();
  size_t w = 0;  // bytes kept so far
  auto keep = [&](const uint8_t* from, size_t n) {
    std::memmove(kept + w, from, n);
    w += n;
  };
  const uint8_t* in = file.data() + start;
  const size_t len = size - start;
  size_t i = 0;
  // Every chunk whose 8-byte head is in the file is looked at, so that a tiny
  // style chunk written last is found again when the saved style is reopened.
  while (i + 8 <= len) {
    TMidiBytes* style = nullptr;
    if (std::memcmp(in + i, "CASM", 4) == 0) style = &Track.CasmChunk;
    else if (std::memcmp(in + i, "OTSc", 4) == 0) style = &Track.OtscChunk;
    else if (std::memcmp(in + i, "FNRc", 4) == 0) style = &Track.FnrcChunk;
    if (style) {
      const uint64_t n = Be32(in + i + 4);
      const uint64_t available = len - (i + 8);
      if (n <= available) {
        style->assign(in + i + 8, in + i + 8 + n);
        if (style == &Track.CasmChunk) {
          IsStyle = true;
          outcome = Msg(109) + FileName;
        }
        i += 8 + n;
      } else {
        style->clear();
        keep(in + i, 8);
        i += 8;
      }
    } else if (std::memcmp(in + i, "MTrk", 4) == 0) {
      const uint64_t next = std::min<uint64_t>(len, i + 8 + uint64_t{Be32(in + i + 4)});
      keep(in + i, next - i);
      i = next;
      outcome = Msg(102) + FileName;
      trackSeen = true;
    } else {
      keep(in + i, 1);
      ++i;
    }
  }
  if (i < len) keep(in + i, len - i);
  file.resize(w);
  finish();
}

bool TSongContainer::LoadSmfKeepingSong(const std::string& path) {
  TSongContainer fresh;
  fresh.ProgramDir = ProgramDir;
  fresh.Messages = Messages;
  fresh.LoadSmf(path);
  if (!fresh.IsValid) {
    AddReport(fresh.Report.back());
    return false;
  }
  // Everything LoadSmf sets; the engine's own settings stay.
  Reset();
  SongEvents = std::move(fresh.SongEvents);
  Track = std::move(fresh.Track);
  HeaderLength = fresh.HeaderLength;
  SmfFormat = fresh.SmfFormat;
  TrackCount = fresh.TrackCount;
  Division = fresh.Division;
  IsStyle = fresh.IsStyle;
  IsValid = fresh.IsValid;
  TrackErrors = fresh.TrackErrors;
  TextEncoding = fresh.TextEncoding;
  TextEncodingSource = fresh.TextEncodingSource;
  Report = std::move(fresh.Report);
  FileName = std::move(fresh.FileName);
  return true;
}

namespace {

// Reads one MTrk payload an event at a time, so that the tracks can be merged
// straight into the song without a list of their own.  Next() reads an event's
// delta and bytes; Emit() writes its cells.  A track ends with a result code:
// 0 End of Track where it belongs, 1 End of Track with more than a byte
// behind it, 2 End of Track with a non-zero length, 3 no End of Track (or a
// message cut short), 4 a byte that starts no event.  The events read before
// the end are the track's events either way.
class TrackReader {
 public:
  TrackReader(const uint8_t* data, size_t size) : data_(data), size_(size), last_(size ? size - 1 : 0) {}

  // Reads the next event; false at the end of the track (see Result()).
  bool Next() {
    if (size_ == 0 || pos_ >= last_) return Stop(3);
    tick_ += VarLen();  // at most 28 bits, so never clamped to the longest delta
    if (pos_ >= size_) return Stop(3);
    int b = data_[pos_++];
    if (b < 0x80) {
      --pos_;
      b = running_ < 0 ? 0 : running_;
    }
    if (b >= 0x80 && b <= 0xEF) {
      running_ = b;
      const size_t n = (b >= 0xC0 && b <= 0xDF) ? 1 : 2;
      if (pos_ + n > size_) return Stop(3);
      status_ = b < 0x90 ? b + 0x10 : b;  // Note Off becomes Note On with velocity 0
      d1_ = data_[pos_] & 0x7F;
      d2_ = n == 1 ? -1 : (b < 0x90 ? 0 : data_[pos_ + 1] & 0x7F);
      pos_ += n;
      return true;
    }
    if (b == 0xF0) {
      if (pos_ >= size_) return Stop(3);
      status_ = status::SysEx;
    } else if (b == 0xFF) {
      if (pos_ >= size_) return Stop(3);
      const int type = data_[pos_++];
      if (pos_ >= size_) return Stop(3);
      if (type == 0x2F) {
        const uint32_t n = VarLen();
        int result = n != 0 ? 2 : 0;
        if (pos_ < size_ && size_ - pos_ >= 2) result = 1;
        return Stop(result);
      }
      status_ = status::Meta + type;
    } else {
      return Stop(4);
    }
    // The data of a SysEx or meta event never takes the payload's last byte.
    const uint32_t n = VarLen();
    bytes_ = data_ + pos_;
    length_ = pos_ >= last_ ? 0 : std::min<size_t>(n, last_ - pos_);
    pos_ += length_;
    d2_ = -2;
    return true;
  }

  // Absolute tick (within the track) of the event Next() read.
  int64_t Tick() const { return tick_; }

  // The cells of the event Next() read, delta cell 0.
  void Emit(TEventTab& e) const {
    if (d2_ >= 0) {
      e = {0, status_, d1_, d2_};
    } else if (d2_ == -1) {
      e = {0, status_, d1_};
    } else {
      e.resize(3 + length_);
      int32_t* c = e.data();
      c[0] = 0;
      c[1] = status_;
      c[2] = static_cast<int32_t>(length_);
      for (size_t k = 0; k < length_; ++k) c[3 + k] = bytes_[k];
    }
  }

  int Result() const { return result_; }
  // The event Next() read is a text meta event (types 1 to 15).
  bool IsText() const { return d2_ == -2 && status_ >= status::Meta + 0x01 && status_ <= status::Meta + 0x0F; }

 private:
  uint32_t VarLen() {
    uint32_t v = data_[pos_] & 0x7F;
    while ((data_[pos_] & 0x80) && pos_ != last_) {
      ++pos_;
      v = ((v << 7) + (data_[pos_] & 0x7F)) & 0x0FFFFFFF;
    }
    ++pos_;
    return v;
  }
  bool Stop(int result) {
    result_ = result;
    return false;
  }

  const uint8_t* data_;
  size_t size_;
  size_t last_;
  size_t pos_ = 0;
  int64_t tick_ = 0;
  int running_ = -1;
  int result_ = 3;
  // The event last read: a channel message (d2_ >= 0 two data bytes, -1 one)
  // or a SysEx/meta event (-2) of length_ bytes at bytes_.
  int32_t status_ = 0;
  int32_t d1_ = 0;
  int32_t d2_ = 0;
  const uint8_t* bytes_ = nullptr;
  size_t length_ = 0;
};

// True when the MTrk chunk whose payload starts at `begin` runs past the end
// of the file without another chunk inside it: the file was cut short.  A
// chunk that swallows a later MTrk has a wrong length instead, and its bytes
// are not taken as a track, so that the later tracks are still found.
bool CutByEndOfFile(const TMidiBytes& bytes, size_t begin) {
  for (size_t q = begin; q + 8 < bytes.size(); ++q)
    if (IdAt(bytes, q, "MTrk")) return false;
  return true;
}

}  // namespace

void TSongContainer::ParseTracks() {
  TouchAll();
  int goodTracks = 0;
  const TMidiBytes& bytes = Track.FileBytes;
  const size_t len = bytes.size();
  std::vector<TrackReader> tracks;
  // What the report says of each chunk, in file order: a message of its own,
  // or (kTrackResult) the way its track ended, known once it has been read.
  constexpr int kTrackResult = -1;
  std::vector<std::pair<int, size_t>> notes;  // message or kTrackResult, track
  size_t lastBegin = 0, lastEnd = 0;  // payload of the last MTrk chunk handled
  size_t payloads = 0;
  size_t p = 0;
  while (len > 8 && p < len - 8) {
    if (!IdAt(bytes, p, "MTrk")) {
      ++p;
      continue;
    }
    const uint64_t n = Be32(bytes.data() + p + 4);
    p += 8;
    const size_t available = static_cast<size_t>(std::min<uint64_t>(n, len - p));
    lastBegin = p;
    lastEnd = p + available;
    if (n <= 3 || (available < n && !CutByEndOfFile(bytes, p))) {
      notes.emplace_back(101, 0);
      continue;
    }
    if (available < n) {
      // The file ends inside this chunk: what is there is the track up to
      // the cut, kept like the events before any other damage.
      tracks.emplace_back(bytes.data() + p, available);
      payloads += available;
      p += available;
      notes.emplace_back(101, 0);
      continue;
    }
    tracks.emplace_back(bytes.data() + p, static_cast<size_t>(n));
    payloads += static_cast<size_t>(n);
    notes.emplace_back(kTrackResult, tracks.size() - 1);
    p += static_cast<size_t>(n);
  }

  // The song is sized once, so that the merge below fills it without growing
  // it.  Every event takes at least two bytes of its track (a delta and a
  // data byte under running status), so half the payloads is always enough;
  // the pages of that block beyond the song are never touched.  A bigger song
  // is counted first instead, so that its block is not far larger than it.
  constexpr size_t kBoundEvents = size_t{4} << 20;
  size_t total = payloads / 2 + tracks.size();
  if (total > kBoundEvents) {
    total = 0;
    for (const TrackReader& t : tracks) {
      TrackReader count = t;
      while (count.Next()) ++total;
    }
  }

  // Merging the tracks one after another in file order puts, at equal ticks,
  // a later track's events first.  Each track is in tick order already, so a
  // k-way merge over all of them (later track first on ties) gives that order
  // without re-walking the song once per track.
  SongEvents.clear();
  SongEvents.reserve(total + 1);
  struct Head {
    int64_t tick;
    size_t track;
  };
  auto later = [](const Head& a, const Head& b) { return a.tick != b.tick ? a.tick > b.tick : a.track < b.track; };
  std::vector<Head> heap;
  for (size_t k = 0; k < tracks.size(); ++k)
    if (tracks[k].Next()) heap.push_back({tracks[k].Tick(), k});
  std::make_heap(heap.begin(), heap.end(), later);
  // The head whose event goes next is at the top; once its track has moved
  // on it sinks to its place in one pass (a pop and a push would take two).
  auto sinkTop = [&heap, &later] {
    const size_t size = heap.size();
    const Head moving = heap[0];
    size_t at = 0;
    for (;;) {
      size_t child = 2 * at + 1;
      if (child >= size) break;
      if (child + 1 < size && later(heap[child], heap[child + 1])) ++child;
      if (!later(moving, heap[child])) break;
      heap[at] = heap[child];
      at = child;
    }
    heap[at] = moving;
  };
  int64_t prev = 0;
  // The text events lie between these two (the encoding is told from them).
  size_t firstText = SIZE_MAX, endText = 0;
  while (!heap.empty()) {
    Head& h = heap[0];
    TrackReader& tr = tracks[h.track];
    TEventTab& e = SongEvents.emplace_back();
    tr.Emit(e);
    if (tr.IsText()) {
      endText = SongEvents.size();
      if (firstText == SIZE_MAX) firstText = endText - 1;
    }
    e[0] = static_cast<int32_t>(h.tick - prev);
    prev = h.tick;
    if (tr.Next()) {
      h.tick = tr.Tick();
    } else {
      h = heap.back();
      heap.pop_back();
      if (heap.empty()) break;
    }
    sinkTop();
  }
  SongEvents.push_back({0, status::EndOfTrack, 0});

  // From now on FileBytes is the payload of the last track, the reference a
  // save is compared with.  When that is most of the file (format 0) it moves
  // down in place instead of being copied.
  TMidiBytes& kept = Track.FileBytes;
  const size_t payload = lastEnd - lastBegin;
  if (payload == 0) {
    kept.clear();
  } else if (payload >= kept.size() / 2) {
    std::memmove(kept.data(), kept.data() + lastBegin, payload);
    kept.resize(payload);
  } else {
    TMidiBytes(kept.begin() + lastBegin, kept.begin() + lastEnd).swap(kept);
  }
  Track.WorkBuffer.clear();
  std::string errors;
  for (const auto& [message, track] : notes) {
    int id = message;
    if (message == kTrackResult) {
      switch (tracks[track].Result()) {
        case 0: ++goodTracks; continue;
        case 1: id = 125; break;
        case 2: id = 127; break;
        case 3: id = 126; break;
        default: id = 115; break;
      }
    }
    errors += Msg(id) + "\r\n";
  }
  TrackErrors = !errors.empty();
  {
    const TEncodingGuess guess =
        firstText == SIZE_MAX ? DetectSongEncoding(std::span<const TEventTab>())
                              : DetectSongEncoding(std::span<const TEventTab>(SongEvents.data() + firstText, endText - firstText));
    TextEncoding = guess.Encoding;
    TextEncodingSource = guess.Sure ? TTextEncodingSource::Detected : TTextEncodingSource::Guessed;
  }
  if (TrackCount != goodTracks) AddReport(errors + Msg(128));
  IsValid = true;
}

void TSongContainer::MergeEvents(const TEventList& list, int64_t startTick) {
  TouchAll();
  if (list.empty()) return;
  if (SongEvents.empty()) SongEvents.push_back({0, status::EndOfTrack, 0});
  TEventList copies = list;
  std::vector<std::pair<int64_t, TEventTab*>> incoming;
  incoming.reserve(copies.size());
  for (TEventTab& e : copies)
    if (e.size() >= 2) incoming.emplace_back(startTick + e[0], &e);  // a record without status is no event
  std::stable_sort(incoming.begin(), incoming.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
  SongEvents = MergeInOrder(std::move(SongEvents), incoming);
}
