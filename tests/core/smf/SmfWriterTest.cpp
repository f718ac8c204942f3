// Encoding the song as format 0, change detection, end alignment and saving.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include "SongBuilder.h"
#include "TempDir.h"
#include "TestEngine.h"

namespace {

using Bytes = std::vector<uint8_t>;

// Deltas are written as variable-length numbers with the high bit set on every byte but the last.
// So 480 becomes 0x83 0x60 (3 × 128 + 96), and 0x0FFFFFFF, the largest 28-bit delta, becomes FF FF
// FF 7F. The second note repeats its 0x90 status byte, so running status is not used.
TEST(EncodeSmf0, EventForms) {
  struct Case {
    const char* name;
    TEventList events;
    Bytes expected;
  } cases[] = {
      {"only End of Track", {{0, status::EndOfTrack, 0}}, {0x00, 0xFF, 0x2F, 0x00}},
      {"note and note-off, full status",
       {{0, 0x90, 60, 100}, {480, 0x90, 60, 0}},
       {0x00, 0x90, 0x3C, 0x64, 0x83, 0x60, 0x90, 0x3C, 0x00}},
      {"SysEx", {{0, 240, 5, 0x41, 0x10, 0x42, 0x12, 0xF7}}, {0x00, 0xF0, 0x05, 0x41, 0x10, 0x42, 0x12, 0xF7}},
      {"tempo", {{0, status::Tempo, 3, 0x07, 0xA1, 0x20}}, {0x00, 0xFF, 0x51, 0x03, 0x07, 0xA1, 0x20}},
      {"program change and pitch bend",
       {{0, 0xC3, 5}, {0x0FFFFFFF, 0xE3, 0, 64}},
       {0x00, 0xC3, 0x05, 0xFF, 0xFF, 0xFF, 0x7F, 0xE3, 0x00, 0x40}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TestEngine e;
    SongBuilder().build(e);
    // The second argument is the index of the last event, one less than the size. The expected
    // bytes depend only on the list passed in, not on the song that SongBuilder loaded.
    ASSERT_TRUE(e.EncodeSmf0(c.events, static_cast<int>(c.events.size()) - 1));
    EXPECT_EQ(e.Track.WorkBuffer, c.expected);
    EXPECT_EQ(e.Report.back(), "encoding SMF0 completed successfully");
    EXPECT_TRUE(e.IsValid);
  }
}

// Events the format cannot hold: nothing is written and the song is no longer
// taken as valid.
TEST(EncodeSmf0, RefusesWhatCannotBeWritten) {
  struct Case {
    const char* name;
    TEventTab event;
  } cases[] = {
      {"negative delta", {-1, 0x90, 60, 100}},
      {"delta above 28 bits", {0x10000000, 0x90, 60, 100}},
      {"negative length", {0, status::Lyric, -1}},
      {"length not matching the cells", {0, status::Lyric, 5, 'a'}},
      {"Note Off status", {0, 0x80, 60, 0}},
      {"note with a missing cell", {0, 0x90, 60}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TestEngine e;
    SongBuilder().build(e);
    // An End of Track follows the bad event, so the refusal comes from that event alone.
    const TEventList events = {c.event, {0, status::EndOfTrack, 0}};
    EXPECT_FALSE(e.EncodeSmf0(events, 1));
    // Nothing is left in the work buffer after a refusal, not even the bytes of events encoded
    // before the bad one.
    EXPECT_TRUE(e.Track.WorkBuffer.empty());
    EXPECT_FALSE(e.IsValid);
    // Every refused form gets this same message, including the Note Off status and the missing
    // cell.
    EXPECT_EQ(e.Report.back(), "error: SMF0 encoder - negative value DetaTime or Event length");
  }
}

// The return value is the new end tick, or 0 when nothing is changed. At 480 ticks a beat, 1000
// rounds up to 1440, the next multiple of 480. 960 is already a multiple, so it stays.
TEST(AlignSongEnd, PadsStylesToAWholeBeat) {
  struct Case {
    const char* name;
    bool style;
    bool force;
    SongBuilder song;
    int64_t result;
    int64_t length;
  } cases[] = {
      {"style of 1000 ticks", true, false, SongBuilder().note(0, 60, 100, 1000), 1440, 1440},
      {"plain song left alone", false, false, SongBuilder().note(0, 60, 100, 1000), 0, 1000},
      {"forced on a plain song", false, true, SongBuilder().note(0, 60, 100, 1000), 1440, 1440},
      {"already on a beat", true, false, SongBuilder().note(0, 60, 100, 960), 960, 960},
      // 6/8 at a bar line: beats of 240 ticks.
      {"6/8 meter", true, false, SongBuilder().timeSig(0, 6, 3).note(0, 60, 100, 1000), 1200, 1200},
      // A time signature off the bar line (absolute tick 480) is not taken.
      {"meter off the bar line", true, false, SongBuilder().timeSig(480, 6, 3).note(0, 60, 100, 1000), 1440, 1440},
  };
  for (Case& c : cases) {
    SCOPED_TRACE(c.name);
    TestEngine e;
    c.song.build(e);
    // IsStyle is set after build, so it is the case's flag that decides whether padding happens.
    e.IsStyle = c.style;
    EXPECT_EQ(e.AlignSongEnd(c.force), c.result);
    EXPECT_EQ(e.SongLength(), c.length);
  }
}

TEST(SaveSmf, SavedSongReopensUnmodifiedUntilAnEdit) {
  TempDir dir;
  TestEngine e;
  const std::string in = dir.file("in.mid",
                                  SongBuilder::File({SongBuilder::Track(SongBuilder().tempo(0, 500000).events()),
                                                     SongBuilder::Track(SongBuilder().note(0, 60, 100, 480).lyric(0, "la").events())},
                                                    1));
  e.LoadSmf(in);
  ASSERT_TRUE(e.IsValid);
  EXPECT_TRUE(e.IsModified());  // a format 1 file is never stored the way it is saved
  const std::string out = dir.path("out.mid");
  // Saving replaces the song in the engine with what was written, which is why the format and
  // track count change below.
  ASSERT_TRUE(e.SaveSmf(out));
  EXPECT_EQ(e.Report.back(), "the midi file was saved successfully");
  EXPECT_FALSE(e.IsModified());
  // The song now is the saved file: one track of format 0.
  EXPECT_EQ(e.SmfFormat, 0);
  EXPECT_EQ(e.TrackCount, 1);
  const TEventList saved = e.SongEvents;

  TestEngine again;
  again.LoadSmf(out);
  ASSERT_TRUE(again.IsValid);
  // Reloading the saved file gives the same events, so the encoding keeps every cell.
  EXPECT_EQ(again.SongEvents, saved);
  EXPECT_EQ(again.SmfFormat, 0);
  EXPECT_EQ(again.TrackCount, 1);
  EXPECT_EQ(again.Division, 480);
  EXPECT_FALSE(again.IsModified());
  // Writing straight into a cell, with no engine call, makes IsModified true. The answer therefore
  // comes from the events themselves.
  again.SongEvents[0][3] = 101;
  EXPECT_TRUE(again.IsModified());
}

TEST(SaveSmf, StyleChunksComeBackByteForByte) {
  TempDir dir;
  Bytes file = SongBuilder().note(0, 60, 100, 960).smf0();
  const Bytes casm = {'C', 'S', 'E', 'G', 0, 0, 0, 2, 7, 8}, otsc = {1, 2, 3}, fnrc = {9, 10};
  // The three chunks are appended after the track chunk, in this order.
  SongBuilder::Chunk(file, "CASM", casm);
  SongBuilder::Chunk(file, "OTSc", otsc);
  SongBuilder::Chunk(file, "FNRc", fnrc);
  TestEngine e;
  e.LoadSmf(dir.file("s.sty", file));
  ASSERT_TRUE(e.IsStyle);
  const std::string out = dir.path("out.sty");
  ASSERT_TRUE(e.SaveSmf(out));
  EXPECT_EQ(e.Report.back(), "the style file was saved successfully");
  TestEngine again;
  again.LoadSmf(out);
  // Each extra chunk is read back with the same bytes it was saved with.
  EXPECT_EQ(again.Track.CasmChunk, casm);
  EXPECT_EQ(again.Track.OtscChunk, otsc);
  EXPECT_EQ(again.Track.FnrcChunk, fnrc);
  EXPECT_EQ(again.SongEvents, e.SongEvents);
}

TEST(SaveSmf, FailedSaveKeepsTheOldFile) {
  TempDir dir;
  const Bytes old = {'o', 'l', 'd'};
  const std::string target = dir.file("keep.mid", old);
  TestEngine e;
  SongBuilder().note(0, 60, 100, 480).build(e);
  e.SongEvents[1][0] = -5;  // an edit gone wrong: the encoder refuses it
  EXPECT_FALSE(e.SaveSmf(target));
  EXPECT_EQ(e.Report.back(), "error: SMF0 encoder - negative value DetaTime or Event length");
  // The target still holds its old bytes, so encoding is done before the file is opened for
  // writing.
  EXPECT_EQ(TempDir::read(target), old);

  TestEngine f;
  SongBuilder().note(0, 60, 100, 480).build(f);
  // A folder that does not exist makes the open fail, and this gives a message different from the
  // encoder's.
  EXPECT_FALSE(f.SaveSmf(dir.path("no-such-folder/x.mid")));
  EXPECT_EQ(f.Report.back(), "no access to the file, file was not saved");
}

TEST(SaveSmf, KeepsThePermissionsOfTheFileItReplaces) {
  TempDir dir;
  const std::string target = dir.file("perm.mid", Bytes{1});
  ::chmod(target.c_str(), 0640);
  TestEngine e;
  SongBuilder().note(0, 60, 100, 480).build(e);
  ASSERT_TRUE(e.SaveSmf(target));
  struct stat st {};
  ASSERT_EQ(::stat(target.c_str(), &st), 0);
  // Only the permission bits are compared; the file-type bits of st_mode are masked off.
  EXPECT_EQ(st.st_mode & 0777, 0640u);
}

}  // namespace
