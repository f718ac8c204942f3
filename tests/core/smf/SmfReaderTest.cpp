// Opening files: header checks, chunk scan, track parsing and the merge.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <random>

#include "SongEngine.h"
#include "SongBuilder.h"
#include "TempDir.h"
#include "TestEngine.h"

namespace {

using Bytes = std::vector<uint8_t>;


using Engine = TestEngine;

// Joins the byte vectors end to end in the order given.
Bytes Concat(std::initializer_list<Bytes> parts) {
  Bytes out;
  for (const Bytes& p : parts) out.insert(out.end(), p.begin(), p.end());
  return out;
}

// A zero delta and an End of Track meta event with no data, used to close tracks.
const Bytes kEnd = {0x00, 0xFF, 0x2F, 0x00};

TEST(SmfReader, FormatZeroTrackGivesItsEventsAndOneEndOfTrack) {
  TempDir dir;
  // Note on, Note Off (0x80) with running status of its own, End of Track with a delta.
  const Bytes track = {0x00, 0x90, 0x3C, 0x64, 0x83, 0x60, 0x80, 0x3C, 0x40, 0x81, 0x00, 0xFF, 0x2F, 0x00};
  Engine e;
  e.LoadSmf(dir.file("a.mid", SongBuilder::File({track}, 0)));
  ASSERT_TRUE(e.IsValid);
  // The Note Off arrives as a Note On with velocity 0. The End of Track keeps no delta of its own:
  // it stands at 0 although the track gives it one.
  const TEventList expected = {{0, 0x90, 60, 100}, {480, 0x90, 60, 0}, {0, status::EndOfTrack, 0}};
  EXPECT_EQ(e.SongEvents, expected);
  EXPECT_EQ(e.FileName, "a.mid");
  EXPECT_EQ(e.Report.back(), "the midi file was opened: a.mid");
  EXPECT_EQ(e.Report.size(), 2u);
}

// Both tracks have an event at tick 0; the note from the second track comes before the tempo from
// the first, and the note-off keeps its delta of 0x60 after them.
TEST(SmfReader, LaterTrackGoesFirstAtEqualTicks) {
  TempDir dir;
  const Bytes t1 = Concat({{0x00, 0xFF, 0x51, 0x03, 0x07, 0xA1, 0x20}, kEnd});
  const Bytes t2 = Concat({{0x00, 0x91, 0x40, 0x50, 0x60, 0x91, 0x40, 0x00}, kEnd});
  Engine e;
  e.LoadSmf(dir.file("b.mid", SongBuilder::File({t1, t2}, 1)));
  ASSERT_TRUE(e.IsValid);
  ASSERT_EQ(e.SongEvents.size(), 4u);
  EXPECT_EQ(e.SongEvents[0], (TEventTab{0, 0x91, 0x40, 0x50}));
  EXPECT_EQ(e.SongEvents[1], (TEventTab{0, status::Tempo, 3, 0x07, 0xA1, 0x20}));
  EXPECT_EQ(e.SongEvents[2], (TEventTab{0x60, 0x91, 0x40, 0}));
  EXPECT_EQ(e.SongEvents[3], (TEventTab{0, status::EndOfTrack, 0}));
}

// Tracks are read side by side while they are merged: each keeps its own
// running status, and Note Off becomes Note On with velocity 0 in each.
TEST(SmfReader, InterleavedTracksKeepTheirOwnRunningStatus) {
  TempDir dir;
  const Bytes a = Concat({{0x00, 0x90, 60, 100, 0x0A, 62, 100, 0x0A, 0x80, 60, 64, 0x00, 62, 64}, kEnd});
  const Bytes b = Concat({{0x05, 0xB1, 7, 100, 0x0A, 7, 90, 0x00, 0xC1, 5, 0x05, 6}, kEnd});
  Engine e;
  e.LoadSmf(dir.file("r.mid", SongBuilder::File({a, b}, 1)));
  ASSERT_TRUE(e.IsValid);
  // Trace in absolute ticks: track a has note-ons at 0 and 10 and note-offs at 20; track b has
  // controllers at 5 and 15 and programs at 15 and 20. Merged deltas are 0,5,5,5,0,5,0,0. At 20
  // the program of the later track b stands before track a's note-offs, and at 15 b's controller
  // and program keep their own order.
  const TEventList expected = {{0, 0x90, 60, 100}, {5, 0xB1, 7, 100}, {5, 0x90, 62, 100},
                               {5, 0xB1, 7, 90},   {0, 0xC1, 5},       {5, 0xC1, 6},
                               {0, 0x90, 60, 0},   {0, 0x90, 62, 0},   {0, status::EndOfTrack, 0}};
  EXPECT_EQ(e.SongEvents, expected);
}

// Files that do not open as songs: the one report line and the state after.
TEST(SmfReader, RefusedFiles) {
  const Bytes track = Concat({{0x00, 0x90, 0x3C, 0x64}, kEnd});
  struct Case {
    const char* name;
    Bytes bytes;
    const char* line;
    int32_t headerLength;
  } cases[] = {
      {"not MThd", {'R', 'I', 'F', 'F', 0, 0, 0, 6, 0, 0, 0, 1, 1, 0xE0}, "incompatible file", -1},
      {"too short for its header", {'M', 'T', 'h', 'd', 0, 0, 0, 6, 0, 0, 0, 1, 1, 0xE0}, "the file is corrupted", 6},
      {"huge header length", {'M', 'T', 'h', 'd', 0xFF, 0xFF, 0xFF, 0xF0, 0, 0, 0, 1, 1, 0xE0, 0}, "the file is corrupted", -16},
      {"format 2", SongBuilder::File({track}, 2), "unsupported file format", 6},
      {"division 0", SongBuilder::File({track}, 0, 0), "unsupported file format", 6},
      {"SMPTE division", SongBuilder::File({track}, 0, 0xE728), "unsupported file format", 6},
      {"no bytes behind the header", Concat({SongBuilder::File({}, 0), {1, 2, 3, 4, 5, 6, 7, 8}}), "the midi file without of  midi track", 6},
      {"no MTrk chunk", Concat({SongBuilder::File({}, 0), {'X', 'Y', 'Z', 'W', 0, 0, 0, 4, 1, 2, 3, 4}}), "the midi file without of  midi track", 6},
  };
  TempDir dir;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Engine e;
    e.LoadSmf(dir.file("x.mid", c.bytes));
    EXPECT_FALSE(e.IsValid);
    EXPECT_TRUE(e.SongEvents.empty());
    ASSERT_EQ(e.Report.size(), 2u);
    EXPECT_EQ(e.Report[1], c.line);
    EXPECT_EQ(e.HeaderLength, c.headerLength);
  }
  Engine missing;
  // A missing file still sets FileName, without the directory part.
  missing.LoadSmf(dir.path("does-not-exist.mid"));
  EXPECT_EQ(missing.Report.back(), "no access to the file");
  EXPECT_EQ(missing.FileName, "does-not-exist.mid");
  Engine folder;
  // The directory itself cannot be opened as a file and gets the same line.
  folder.LoadSmf(dir.path(""));
  EXPECT_EQ(folder.Report.back(), "no access to the file");
}

// Bytes in memory open as the same bytes in a file do, and are held to the
// same size limit.
TEST(SmfReader, BytesInMemoryOpenAsTheirFile) {
  const Bytes track = Concat({{0x00, 0x90, 0x3C, 0x64, 0x60, 0x80, 0x3C, 0x00}, kEnd});
  const Bytes song = SongBuilder::File({track}, 0);
  struct Case {
    const char* name;
    Bytes bytes;
  } cases[] = {
      {"song", song},
      {"style with CASM", Concat({song, {'C', 'A', 'S', 'M', 0, 0, 0, 2, 7, 8}})},
      {"nothing", {}},
      {"not a song", {'R', 'I', 'F', 'F', 0, 0, 0, 0}},
      {"track cut short", Bytes(song.begin(), song.end() - 3)},
  };
  TempDir dir;
  // The same bytes go through the file path and the in-memory path, and every observable field
  // must match, including style detection and the CASM bytes.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Engine file, memory;
    file.LoadSmf(dir.file("m.mid", c.bytes));
    memory.LoadSmf(c.bytes.data(), c.bytes.size(), "m.mid");
    EXPECT_EQ(memory.IsValid, file.IsValid);
    EXPECT_EQ(memory.IsStyle, file.IsStyle);
    EXPECT_EQ(memory.SongEvents, file.SongEvents);
    EXPECT_EQ(memory.Report, file.Report);
    EXPECT_EQ(memory.FileName, file.FileName);
    EXPECT_EQ(memory.Track.FileBytes, file.Track.FileBytes);
    EXPECT_EQ(memory.Track.CasmChunk, file.Track.CasmChunk);
  }
  // A valid song padded with zeros past the limit, so only its size can be the reason it is
  // refused.
  Bytes big = song;
  big.resize(TSongContainer::kMaxSongFileBytes + 1);
  Engine e;
  e.LoadSmf(big.data(), big.size(), "big.mid");
  EXPECT_FALSE(e.IsValid);
  EXPECT_EQ(e.Report.back(), "the file is too large (over 64 MB), it was not opened");
  EXPECT_TRUE(e.Track.FileBytes.empty());
}

// A file far larger than any song is refused before anything is read: sparse
// files with a valid song at their start cost no disk and, read, gigabytes.
TEST(SmfReader, FileAboveTheSizeLimitIsRefusedUnread) {
  TempDir dir;
  const Bytes song = SongBuilder::File({Concat({{0x00, 0x90, 0x3C, 0x64}, kEnd})}, 0);
  struct Case {
    const char* name;
    uint64_t size;
    bool refused;
  } cases[] = {
      {"at the limit", TSongContainer::kMaxSongFileBytes, false},
      {"one byte more", TSongContainer::kMaxSongFileBytes + 1, true},
      {"three gigabytes", uint64_t{3} << 30, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string path = dir.file("big.mid", song);
    // resize_file pads the song with zero bytes up to the case's size.
    std::filesystem::resize_file(path, c.size);
    Engine e;
    e.LoadSmf(path);
    if (c.refused) {
      EXPECT_FALSE(e.IsValid);
      EXPECT_EQ(e.Report.back(), "the file is too large (over 64 MB), it was not opened");
      EXPECT_TRUE(e.Track.FileBytes.empty());
      // HeaderLength -1 shows the header was never parsed, so refusal comes before reading.
      EXPECT_EQ(e.HeaderLength, -1);
    } else {
      // The zeros behind the song are only stray bytes after its track.
      EXPECT_TRUE(e.IsValid) << e.Report.back();
      EXPECT_EQ(e.SongEvents.size(), 2u);
    }
    // Removing the file each round stops large files from piling up in the temporary directory.
    std::filesystem::remove(path);
  }
}

// Damaged tracks: the song opens with what could be read and one summary line.
TEST(SmfReader, DamagedTracks) {
  const Bytes good = Concat({{0x00, 0x90, 0x3C, 0x64, 0x10, 0x90, 0x3C, 0x00}, kEnd});
  struct Case {
    const char* name;
    std::vector<Bytes> tracks;
    int claimedTracks;
    const char* summary;  // nullptr: no summary line
    size_t events;        // including End of Track
  } cases[] = {
      {"3 claimed, 2 good", {good, good}, 3, "converter SMF to MTrk, errors occurred in the tracks", 5},
      {"one stray byte is fine", {Concat({good, {0x00}})}, 1, nullptr, 3},
      {"two stray bytes", {Concat({good, {0x00, 0x00}})}, 1,
       "the marker end of track appeared earlier than it should\r\nconverter SMF to MTrk, errors occurred in the tracks", 3},
      {"End of Track with data", {{0x00, 0x90, 0x3C, 0x64, 0x00, 0xFF, 0x2F, 0x01, 0x00}}, 1,
       "untypical end of track\r\nconverter SMF to MTrk, errors occurred in the tracks", 2},
      {"no End of Track", {{0x00, 0x90, 0x3C, 0x64, 0x00, 0x90, 0x3C, 0x00}}, 1,
       "lack the marker end of track\r\nconverter SMF to MTrk, errors occurred in the tracks", 3},
      {"running status first", {Concat({{0x00, 0x3C, 0x64}, kEnd})}, 1,
       "the midi track contains unknown or incorrect data\r\nconverter SMF to MTrk, errors occurred in the tracks", 1},
      {"F7 where a status belongs", {Concat({{0x00, 0x90, 0x3C, 0x64, 0x00, 0xF7, 0x00}, kEnd})}, 1,
       "the midi track contains unknown or incorrect data\r\nconverter SMF to MTrk, errors occurred in the tracks", 2},
      {"tiny track", {{0x00, 0xFF, 0x2F}}, 1,
       "track of the file is corrupted\r\nconverter SMF to MTrk, errors occurred in the tracks", 1},
      {"each damaged track told in file order",
       {Concat({good, {0x00, 0x00}}), good, {0x00, 0x90, 0x3C, 0x64, 0x00, 0xFF, 0x2F, 0x01, 0x00}}, 3,
       "the marker end of track appeared earlier than it should\r\nuntypical end of track\r\n"
       "converter SMF to MTrk, errors occurred in the tracks",
       6},
  };
  TempDir dir;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Engine e;
    // Format 1, division 480, and the track count to write into the header.
    e.LoadSmf(dir.file("d.mid", SongBuilder::File(c.tracks, 1, 480, c.claimedTracks)));
    ASSERT_TRUE(e.IsValid);
    EXPECT_EQ(e.SongEvents.size(), c.events);
    EXPECT_EQ(e.SongEvents.back()[1], status::EndOfTrack);
    if (c.summary) {
      ASSERT_EQ(e.Report.size(), 3u);
      EXPECT_EQ(e.Report[2], c.summary);
    } else {
      EXPECT_EQ(e.Report.size(), 2u);
    }
  }
}

// A track chunk that claims more bytes than the file has: cut short by the
// end of the file it keeps what is there; with a later chunk inside it, its
// length is wrong and the later tracks must not be lost to it.
TEST(SmfReader, TrackChunkLongerThanItsBytes) {
  const Bytes notes = {0x00, 0x90, 0x3C, 0x64, 0x10, 0x90, 0x3C, 0x00, 0x00, 0x90, 0x3E, 0x64};
  const Bytes other = Concat({{0x00, 0x91, 0x40, 0x50}, kEnd});
  // Adds `more` to the last of the four length bytes after the chunk tag at `chunkAt`; 14 is where
  // the first MTrk starts, right after the 14-byte MThd chunk.
  auto claim = [](Bytes file, size_t chunkAt, int more) {
    file[chunkAt + 7] = static_cast<uint8_t>(file[chunkAt + 7] + more);
    return file;
  };
  const Bytes one = SongBuilder::File({Concat({notes, kEnd})}, 0);
  const Bytes two = SongBuilder::File({Concat({notes, kEnd}), other}, 1);
  struct Case {
    const char* name;
    Bytes file;
    TEventList expected;
  } cases[] = {
      {"the last byte missing",
       Bytes(one.begin(), one.end() - 1),
       {{0, 0x90, 60, 100}, {16, 0x90, 60, 0}, {0, 0x90, 62, 100}, {0, status::EndOfTrack, 0}}},
      {"cut inside an event",
       Bytes(one.begin(), one.begin() + 22 + 10),
       {{0, 0x90, 60, 100}, {16, 0x90, 60, 0}, {0, status::EndOfTrack, 0}}},
      {"the only chunk claims 50 bytes more",
       claim(one, 14, 50),
       {{0, 0x90, 60, 100}, {16, 0x90, 60, 0}, {0, 0x90, 62, 100}, {0, status::EndOfTrack, 0}}},
      {"a wrong length swallows the next chunk",
       claim(two, 14, 100),
       {{0, 0x91, 64, 80}, {0, status::EndOfTrack, 0}}},
  };
  TempDir dir;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Engine e;
    e.LoadSmf(dir.file("t.mid", c.file));
    ASSERT_TRUE(e.IsValid);
    EXPECT_EQ(e.SongEvents, c.expected);
    EXPECT_TRUE(e.TrackErrors);
    // rfind with position 0 returns 0 only when the report starts with the given text.
    EXPECT_EQ(e.Report.back().rfind("track of the file is corrupted\r\n", 0), 0u) << e.Report.back();
  }
}

TEST(SmfReader, TrackErrorsMarkOnlyDamagedSongs) {
  const Bytes good = Concat({{0x00, 0x90, 0x3C, 0x64, 0x10, 0x90, 0x3C, 0x00}, kEnd});
  struct Case {
    const char* name;
    Bytes file;
    bool errors;
  } cases[] = {
      {"good", SongBuilder::File({good}, 0), false},
      {"header claims one track more", SongBuilder::File({good}, 1, 480, 2), false},
      {"no End of Track", SongBuilder::File({{0x00, 0x90, 0x3C, 0x64, 0x00, 0x90, 0x3C, 0x00}}, 0), true},
      {"bad status", SongBuilder::File({Concat({{0x00, 0xF4, 0x00}, kEnd})}, 0), true},
  };
  TempDir dir;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Engine e;
    e.LoadSmf(dir.file("e.mid", c.file));
    ASSERT_TRUE(e.IsValid);
    EXPECT_EQ(e.TrackErrors, c.errors);
  }
  // A new song starts clean.
  Engine e;
  // Loading a good file after a damaged one must clear TrackErrors.
  e.LoadSmf(dir.file("bad.mid", cases[2].file));
  e.LoadSmf(dir.file("good.mid", cases[0].file));
  EXPECT_FALSE(e.TrackErrors);
}

TEST(SmfReader, VariableLengthQuantityKeeps28Bits) {
  TempDir dir;
  const Bytes track = Concat({{0x81, 0x80, 0x80, 0x80, 0x00, 0x90, 0x3C, 0x64}, kEnd});
  Engine e;
  e.LoadSmf(dir.file("v.mid", SongBuilder::File({track}, 0)));
  ASSERT_TRUE(e.IsValid);
  // The delta's only set bit lies above the 28 bits kept, so it reads as 0.
  EXPECT_EQ(e.SongEvents[0][0], 0);
}

TEST(SmfReader, SysExLengthNeverTakesTheLastByte) {
  TempDir dir;
  // A SysEx claiming 100 bytes in a payload that ends 6 bytes later.
  const Bytes track = {0x00, 0xF0, 0x64, 0x41, 0x10, 0x42, 0x12, 0xF7, 0x00};
  Engine e;
  e.LoadSmf(dir.file("s.mid", SongBuilder::File({track}, 0)));
  ASSERT_TRUE(e.IsValid);
  ASSERT_GE(e.SongEvents.size(), 2u);
  // Whatever the SysEx claims, its data stops one byte short of the track's last byte: five data
  // bytes are kept, with 5 in the length cell.
  EXPECT_EQ(e.SongEvents[0], (TEventTab{0, status::SysEx, 5, 0x41, 0x10, 0x42, 0x12, 0xF7}));
}

TEST(SmfReader, StyleChunksAreKeptAside) {
  TempDir dir;
  const Bytes track = Concat({{0x00, 0x90, 0x3C, 0x64, 0x10, 0x90, 0x3C, 0x00}, kEnd});
  Bytes file = SongBuilder::File({track}, 0);
  // CASM, OTSc and FNRc are kept in Track while JUNK is passed over; the events are the two notes
  // plus End of Track.
  SongBuilder::Chunk(file, "CASM", {1, 2, 3});
  SongBuilder::Chunk(file, "OTSc", {4, 5});
  SongBuilder::Chunk(file, "JUNK", {9});
  SongBuilder::Chunk(file, "FNRc", {6, 7});
  Engine e;
  e.LoadSmf(dir.file("s.sty", file));
  ASSERT_TRUE(e.IsValid);
  EXPECT_TRUE(e.IsStyle);
  EXPECT_EQ(e.Report[1], "the style file was opened: s.sty");
  EXPECT_EQ(e.Track.CasmChunk, (Bytes{1, 2, 3}));
  EXPECT_EQ(e.Track.OtscChunk, (Bytes{4, 5}));
  EXPECT_EQ(e.Track.FnrcChunk, (Bytes{6, 7}));
  EXPECT_EQ(e.SongEvents.size(), 3u);
}

// A one-byte CASM chunk that ends the file must still be found.
TEST(SmfReader, TinyStyleChunkAtTheEndIsFound) {
  TempDir dir;
  Bytes file = SongBuilder().note(0, 60, 100, 480).smf0();
  SongBuilder::Chunk(file, "CASM", {1});
  Engine e;
  e.LoadSmf(dir.file("s.sty", file));
  EXPECT_TRUE(e.IsStyle);
  EXPECT_EQ(e.Track.CasmChunk, (Bytes{1}));
}

TEST(SmfReader, TruncatedStyleChunkIsDropped) {
  TempDir dir;
  const Bytes track = Concat({{0x00, 0x90, 0x3C, 0x64, 0x10, 0x90, 0x3C, 0x00}, kEnd});
  Bytes file = SongBuilder::File({track}, 0);
  SongBuilder::Chunk(file, "CASM", {1, 2, 3});
  // With three data bytes after it, size-4 is the last length byte, so CASM claims 200 bytes; the
  // seven zeros added still leave it short, so it is dropped and the file opens as a plain song.
  file[file.size() - 4] = 200;  // CASM claims 200 bytes
  file.insert(file.end(), {0, 0, 0, 0, 0, 0, 0});
  Engine e;
  e.LoadSmf(dir.file("s.sty", file));
  ASSERT_TRUE(e.IsValid);
  EXPECT_FALSE(e.IsStyle);
  EXPECT_TRUE(e.Track.CasmChunk.empty());
  EXPECT_EQ(e.Report[1], "the midi file was opened: s.sty");
}

// Opening a file that is no song keeps the song already open.
TEST(SmfReader, LoadSmfKeepingSong) {
  TempDir dir;
  const std::string first = dir.file("first.mid", SongBuilder().note(0, 60, 100, 480).smf0());
  struct Case {
    const char* name;
    Bytes bytes;
    bool opens;
    const char* line;
  } cases[] = {
      {"not a song", {'n', 'o', 't', ' ', 'a', ' ', 's', 'o', 'n', 'g'}, false, "incompatible file"},
      {"format 2", SongBuilder::File({Concat({{0x00, 0x90, 0x3C, 0x64}, kEnd})}, 2), false, "unsupported file format"},
      {"a song", SongBuilder().note(0, 62, 90, 240).smf0(), true, "the midi file was opened: next.mid"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Engine e;
    e.LoadSmf(first);
    e.SaveUndo();
    const TEventList before = e.SongEvents;
    EXPECT_EQ(e.LoadSmfKeepingSong(dir.file("next.mid", c.bytes)), c.opens);
    EXPECT_EQ(e.Report.back(), c.line);
    EXPECT_TRUE(e.IsValid);
    EXPECT_EQ(e.FileName, c.opens ? "next.mid" : "first.mid");
    EXPECT_EQ(e.SongEvents == before, !c.opens);
    EXPECT_EQ(e.CanUndo(), !c.opens);
  }
  Engine none;
  // Without an open song, a missing file returns false and leaves IsValid false.
  EXPECT_FALSE(none.LoadSmfKeepingSong(dir.path("missing.mid")));
  EXPECT_FALSE(none.IsValid);
  EXPECT_EQ(none.Report.back(), "no access to the file");
}

TEST(SmfReader, ReportsInPolish) {
  TempDir dir;
  // The engine's constructor picks the report language.
  TestEngine e(language::Polish);
  e.LoadSmf(dir.path("none.mid"));
  EXPECT_EQ(e.Report.back(), "brak dostępu do pliku");
}

// The merge as it was first written: every newcomer sinks from the front of
// the list.  Kept here as the reference the fast merge must agree with.
void SinkingMerge(TEventList& song, const TEventList& list, int64_t start) {
  if (list.empty()) return;
  const size_t k = list.size();
  song.insert(song.begin(), list.begin(), list.end());
  for (size_t j = k; j-- > 0;) {
    TEventTab rec = std::move(song[j]);
    int64_t t = start + rec[0];
    size_t slot = j;
    // The End of Track at the song's end is the only stop for this loop; a song without one would
    // run past its end.
    while (song[slot + 1][1] != status::EndOfTrack && t > song[slot + 1][0]) {
      song[slot] = std::move(song[slot + 1]);
      t -= song[slot][0];
      ++slot;
    }
    rec[0] = static_cast<int32_t>(t);
    song[slot] = std::move(rec);
    TEventTab& next = song[slot + 1];
    if (next[1] == status::EndOfTrack) next[0] = 0;
    else next[0] = static_cast<int32_t>(next[0] - t);
  }
}

TEST(MergeEvents, AgreesWithTheSinkingMergeOnRandomLists) {
  // A fixed seed makes every round repeatable; ASSERT stops at the first round that differs and
  // SCOPED_TRACE names it.
  std::mt19937 rng(12345);
  for (int round = 0; round < 400; ++round) {
    SCOPED_TRACE(round);
    const int songSize = rng() % 12;
    const int listSize = rng() % 10;
    const bool sorted = rng() % 2;
    const int spread = 1 + rng() % 20;  // small spreads give many ties
    TEventList song;
    // Song keys are their indices and list keys start at 100, so any misplaced event shows in the
    // comparison.
    for (int i = 0; i < songSize; ++i) song.push_back({static_cast<int32_t>(rng() % spread), 0x90, i, 1});
    song.push_back({static_cast<int32_t>(rng() % 3), status::EndOfTrack, 0});
    TEventList list;
    int32_t tick = 0;
    for (int i = 0; i < listSize; ++i) {
      // Sorted lists add up their ticks; unsorted ones draw each tick up to four spreads, so both
      // orders are checked.
      tick = sorted ? tick + static_cast<int32_t>(rng() % spread) : static_cast<int32_t>(rng() % (spread * 4));
      list.push_back({tick, 0x91, 100 + i, 1});
    }
    const int64_t start = rng() % 5;
    TEventList expected = song;
    SinkingMerge(expected, list, start);
    TSongContainer engine;
    engine.SongEvents = song;
    engine.IsValid = true;
    engine.MergeEvents(list, start);
    ASSERT_EQ(engine.SongEvents, expected);
  }
}

// Opening merges all tracks at once; the result must be that of merging them
// one after another in file order.
TEST(MergeEvents, OpeningEqualsMergingTrackByTrack) {
  std::mt19937 rng(99);
  TempDir dir;
  for (int round = 0; round < 50; ++round) {
    SCOPED_TRACE(round);
    std::vector<Bytes> tracks;
    TSongContainer expected;
    expected.SongEvents = {{0, status::EndOfTrack, 0}};
    const int trackCount = 1 + static_cast<int>(rng() % 5);
    for (int t = 0; t < trackCount; ++t) {
      SongBuilder b;
      const int n = static_cast<int>(rng() % 8);
      int64_t tick = 0;
      for (int i = 0; i < n; ++i) {
        tick += rng() % 3;
        // Track t writes controller t on channel t with values counting up, so every event can be
        // told apart after the merge.
        b.cc(tick, t, i, t);
      }
      TEventList events = b.events();
      tracks.push_back(SongBuilder::Track(events));
      events.pop_back();
      int64_t abs = 0;
      for (TEventTab& e : events) e[0] = static_cast<int32_t>(abs += e[0]);
      expected.MergeEvents(events, 0);
    }
    TSongContainer opened;
    opened.LoadSmf(dir.file("m.mid", SongBuilder::File(tracks, 1)));
    ASSERT_EQ(opened.SongEvents, expected.SongEvents);
  }
}

// An empty list must leave the song exactly as it was, End of Track included.
TEST(MergeEvents, EmptyListChangesNothing) {
  TSongContainer engine;
  SongBuilder().note(0, 60, 100, 10).end(50).build(engine);
  const TEventList before = engine.SongEvents;
  engine.MergeEvents({}, 0);
  EXPECT_EQ(engine.SongEvents, before);
}

}  // namespace
