// Reading Standard MIDI Files (format 0 and 1) and style files into the song.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <new>

#include "MessageIds.h"
#include "Rdzen.h"
#include "SongText.h"

namespace {

uint32_t Be32(const uint8_t* p) {
  return (uint32_t{p[0]} << 24) | (uint32_t{p[1]} << 16) | (uint32_t{p[2]} << 8) | uint32_t{p[3]};
}

bool IdAt(const TDaneMidi& b, size_t p, const char* id) { return std::memcmp(b.data() + p, id, 4) == 0; }

std::string BaseName(const std::string& path) {
  const size_t slash = path.find_last_of('/');
  return slash == std::string::npos ? path : path.substr(slash + 1);
}

enum class ReadResult { Ok, NoAccess, TooLarge };

// Reads a whole regular file of at most `limit` bytes.
ReadResult ReadWholeFile(const std::string& path, uint64_t limit, TDaneMidi& out) {
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return ReadResult::NoAccess;
  struct stat st {};
  bool ok = ::fstat(fd, &st) == 0 && S_ISREG(st.st_mode);
  if (ok && static_cast<uint64_t>(st.st_size) > limit) {
    ::close(fd);
    return ReadResult::TooLarge;
  }
  if (ok) {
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

// One parsed track: cell 0 of each event holds its delta within the track
// (at most 28 bits); the merge adds them up in 64 bits, so a track longer than
// 2^31 ticks cannot overflow a cell.
struct ParsedTrack {
  TEventList events;
};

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
void GuardedOpen(TRdzen& song, const std::string& name, Read read) {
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

void TRdzen::LoadSmf(const std::string& path) {
  GuardedOpen(*this, BaseName(path), [&] {
    TDaneMidi file;
    switch (ReadWholeFile(path, kMaxSongFileBytes, file)) {
      case ReadResult::Ok: return ParseSmf(file);
      case ReadResult::NoAccess: return AddReport(Msg(msg::NoAccess));
      case ReadResult::TooLarge: return AddReport(Msg(msg::FileTooLarge));
    }
  });
}

void TRdzen::LoadSmf(const uint8_t* data, size_t size, const std::string& name) {
  GuardedOpen(*this, name, [&] {
    if (size > kMaxSongFileBytes) return AddReport(Msg(msg::FileTooLarge));
    ParseSmf(TDaneMidi(data, data + size));
  });
}

void TRdzen::ParseSmf(const TDaneMidi& file) {
  std::string outcome = Msg(msg::OpenError);
  bool trackSeen = false;
  auto finish = [&] {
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

  // Walk the chunks; the style chunks are cut out of what is kept.
  const uint8_t* in = file.data() + start;
  const size_t len = size - start;
  TDaneMidi& kept = Track.FileBytes;
  kept.reserve(len);
  size_t i = 0;
  // Every chunk whose 8-byte head is in the file is looked at, so that a tiny
  // style chunk written last is found again when the saved style is reopened.
  while (i + 8 <= len) {
    TDaneMidi* style = nullptr;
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
        kept.insert(kept.end(), in + i, in + i + 8);
        i += 8;
      }
    } else if (std::memcmp(in + i, "MTrk", 4) == 0) {
      const uint64_t next = std::min<uint64_t>(len, i + 8 + uint64_t{Be32(in + i + 4)});
      kept.insert(kept.end(), in + i, in + next);
      i = next;
      outcome = Msg(102) + FileName;
      trackSeen = true;
    } else {
      kept.push_back(in[i++]);
    }
  }
  if (i < len) kept.insert(kept.end(), in + i, in + len);
  kept.shrink_to_fit();
  finish();
}

bool TRdzen::LoadSmfKeepingSong(const std::string& path) {
  TRdzen fresh;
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
  Report = std::move(fresh.Report);
  FileName = std::move(fresh.FileName);
  return true;
}

namespace {

// Parses one MTrk payload.  Returns the result code of the track.
int ParseOnePayload(const uint8_t* data, size_t size, ParsedTrack& track) {
  if (size == 0) return 3;
  const size_t last = size - 1;
  size_t pos = 0;
  int64_t t = 0;      // delta gathered since the last recorded event
  int running = -1;
  // Every event takes at least two bytes; reserving address space touches no memory.
  track.events.reserve(size / 2 + 1);
  auto varLen = [&]() -> uint32_t {
    uint32_t v = data[pos] & 0x7F;
    while ((data[pos] & 0x80) && pos != last) {
      ++pos;
      v = ((v << 7) + (data[pos] & 0x7F)) & 0x0FFFFFFF;
    }
    ++pos;
    return v;
  };
  // Data length of a SysEx or meta event, cut so that it never takes the
  // payload's last byte.
  auto cutLength = [&](uint32_t n) -> size_t {
    if (pos >= last) return 0;
    return std::min<size_t>(n, last - pos);
  };
  auto record = [&](TEventTab&& e) {
    e[0] = static_cast<int32_t>(std::min<int64_t>(t, TRdzen::kMaxVarLen));
    t = 0;
    track.events.push_back(std::move(e));
  };

  while (pos < last) {
    t += varLen();
    if (pos >= size) return 3;
    int b = data[pos++];
    if (b < 0x80) {
      --pos;
      b = running < 0 ? 0 : running;
    }
    if (b >= 0x80 && b <= 0x8F) {
      running = b;
      if (pos + 2 > size) return 3;
      record({0, b + 0x10, data[pos] & 0x7F, 0});
      pos += 2;
    } else if ((b >= 0x90 && b <= 0xBF) || (b >= 0xE0 && b <= 0xEF)) {
      running = b;
      if (pos + 2 > size) return 3;
      record({0, b, data[pos] & 0x7F, data[pos + 1] & 0x7F});
      pos += 2;
    } else if (b >= 0xC0 && b <= 0xDF) {
      running = b;
      if (pos + 1 > size) return 3;
      record({0, b, data[pos] & 0x7F});
      pos += 1;
    } else if (b == 0xF0) {
      if (pos >= size) return 3;
      const size_t n = cutLength(varLen());
      TEventTab e;
      e.reserve(3 + n);
      e.push_back(0);
      e.push_back(status::SysEx);
      e.push_back(static_cast<int32_t>(n));
      for (size_t k = 0; k < n; ++k) e.push_back(data[pos + k]);
      pos += n;
      record(std::move(e));
    } else if (b == 0xFF) {
      if (pos >= size) return 3;
      const int type = data[pos++];
      if (pos >= size) return 3;
      if (type == 0x2F) {
        const uint32_t n = varLen();
        int result = n != 0 ? 2 : 0;
        if (pos < size && size - pos >= 2) result = 1;
        return result;
      }
      const size_t n = cutLength(varLen());
      TEventTab e;
      e.reserve(3 + n);
      e.push_back(0);
      e.push_back(status::Meta + type);
      e.push_back(static_cast<int32_t>(n));
      for (size_t k = 0; k < n; ++k) e.push_back(data[pos + k]);
      pos += n;
      record(std::move(e));
    } else {
      return 4;
    }
  }
  return 3;
}

// True when the MTrk chunk whose payload starts at `begin` runs past the end
// of the file without another chunk inside it: the file was cut short.  A
// chunk that swallows a later MTrk has a wrong length instead, and its bytes
// are not taken as a track, so that the later tracks are still found.
bool CutByEndOfFile(const TDaneMidi& bytes, size_t begin) {
  for (size_t q = begin; q + 8 < bytes.size(); ++q)
    if (IdAt(bytes, q, "MTrk")) return false;
  return true;
}

}  // namespace

void TRdzen::ParseTracks() {
  int goodTracks = 0;
  std::string errors;
  const TDaneMidi& bytes = Track.FileBytes;
  const size_t len = bytes.size();
  std::vector<ParsedTrack> tracks;
  size_t lastBegin = 0, lastEnd = 0;  // payload of the last MTrk chunk handled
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
      errors += Msg(101) + "\r\n";
      continue;
    }
    if (available < n) {
      // The file ends inside this chunk: what is there is the track up to
      // the cut, kept like the events before any other damage.
      ParsedTrack track;
      if (available > 0) ParseOnePayload(bytes.data() + p, available, track);
      p += available;
      tracks.push_back(std::move(track));
      errors += Msg(101) + "\r\n";
      continue;
    }
    ParsedTrack track;
    const int result = ParseOnePayload(bytes.data() + p, static_cast<size_t>(n), track);
    p += static_cast<size_t>(n);
    tracks.push_back(std::move(track));
    switch (result) {
      case 0: ++goodTracks; break;
      case 1: errors += Msg(125) + "\r\n"; break;
      case 2: errors += Msg(127) + "\r\n"; break;
      case 3: errors += Msg(126) + "\r\n"; break;
      default: errors += Msg(115) + "\r\n"; break;
    }
  }

  // Merging the tracks one after another in file order puts, at equal ticks,
  // a later track's events first.  Each track is in tick order already, so a
  // k-way merge over all of them (later track first on ties) gives that order
  // without re-walking the song once per track.
  size_t total = 0;
  for (const ParsedTrack& tr : tracks) total += tr.events.size();
  SongEvents.clear();
  SongEvents.reserve(total + 1);
  struct Head {
    int64_t tick;
    size_t track;
    size_t next;
  };
  auto later = [](const Head& a, const Head& b) { return a.tick != b.tick ? a.tick > b.tick : a.track < b.track; };
  std::vector<Head> heap;
  for (size_t k = 0; k < tracks.size(); ++k)
    if (!tracks[k].events.empty()) heap.push_back({tracks[k].events[0][0], k, 0});
  std::make_heap(heap.begin(), heap.end(), later);
  int64_t prev = 0;
  while (!heap.empty()) {
    std::pop_heap(heap.begin(), heap.end(), later);
    Head& h = heap.back();
    ParsedTrack& tr = tracks[h.track];
    TEventTab& e = tr.events[h.next];
    e[0] = static_cast<int32_t>(h.tick - prev);
    prev = h.tick;
    SongEvents.push_back(std::move(e));
    if (++h.next < tr.events.size()) {
      h.tick += tr.events[h.next][0];
      std::push_heap(heap.begin(), heap.end(), later);
    } else {
      heap.pop_back();
    }
  }
  SongEvents.push_back({0, status::EndOfTrack, 0});

  Track.WorkBuffer.assign(bytes.begin() + lastBegin, bytes.begin() + lastEnd);
  Track.FileBytes = std::move(Track.WorkBuffer);
  Track.WorkBuffer.clear();
  TrackErrors = !errors.empty();
  TextEncoding = DetectTextEncoding(SongEvents);
  if (TrackCount != goodTracks) AddReport(errors + Msg(128));
  IsValid = true;
}

void TRdzen::MergeEvents(const TEventList& list, int64_t startTick) {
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
