// solfex info and convert as a user runs them.
#include <gtest/gtest.h>

#include <filesystem>

#include <algorithm>

#include "Shell.h"
#include "SongBuilder.h"
#include "TempDir.h"

namespace {

using Bytes = std::vector<uint8_t>;

// Joins the pieces in the order given into one vector; an empty list gives an empty vector. Track
// bodies below use it to end on kEnd.
Bytes Concat(std::initializer_list<Bytes> parts) {
  Bytes out;
  for (const Bytes& p : parts) out.insert(out.end(), p.begin(), p.end());
  return out;
}

// An End of Track with a zero delta, shared by the tracks built with Concat below.
const Bytes kEnd = {0x00, 0xFF, 0x2F, 0x00};


// Reads a two-track format 1 file with info, then converts it and compares the saved file byte for
// byte with a format 0 file, so merge order, the Note Off rewrite and the single End of Track are
// all checked at once.
TEST(InfoCommand, FormatOneMergeOrderAndNoteOffs) {
  TempDir dir;
  // Track 1: a tempo at tick 0.  Track 2: a note at tick 0 ended by a real Note
  // Off, and an End of Track with a delta of its own.
  const Bytes t1 = Concat({{0x00, 0xFF, 0x51, 0x03, 0x07, 0xA1, 0x20}, kEnd});
  const Bytes t2 = {0x00, 0x90, 0x3C, 0x64, 0x83, 0x60, 0x80, 0x3C, 0x40, 0x8F, 0x00, 0xFF, 0x2F, 0x00};
  // The second argument of SongBuilder::File is the format: 1 here, 0 for the expected file below,
  // and 2 in the case table that expects an unsupported format.
  const std::string song = dir.file("two.mid", SongBuilder::File({t1, t2}, 1));
  const ShellRun info = Shell(SolfexExe() + " info " + song);
  EXPECT_EQ(info.status, 0) << info.output;
  EXPECT_NE(info.output.find("format 1, tracks 2, division 480"), std::string::npos) << info.output;
  EXPECT_NE(info.output.find("note on: 1\n"), std::string::npos);
  EXPECT_NE(info.output.find("note off: 1\n"), std::string::npos);
  EXPECT_NE(info.output.find("meta 2F end of track: 1\n"), std::string::npos);
  EXPECT_NE(info.output.find("length: 480 ticks"), std::string::npos);
  // As stored, the file differs from what the program would write (a real Note Off, a track of its
  // own for the tempo), so info reports it modified; a converted file reports no, as the next test
  // checks.
  EXPECT_NE(info.output.find("modified: yes"), std::string::npos);

  // The event list shows the order: the note of the later track first, then
  // the tempo; the Note Off is a Note On with velocity 0; one End of Track.
  const std::string out = dir.path("one.mid");
  // ASSERT rather than EXPECT: without a saved file the byte comparison below would mean nothing.
  ASSERT_EQ(Shell(SolfexExe() + " convert " + song + " " + out).status, 0);
  const Bytes expected = SongBuilder::File(
      {{0x00, 0x90, 0x3C, 0x64, 0x00, 0xFF, 0x51, 0x03, 0x07, 0xA1, 0x20, 0x83, 0x60, 0x90, 0x3C, 0x00, 0x00, 0xFF,
        0x2F, 0x00}},
      0);
  // Whole-file equality, so any change of event order, of the velocity-0 form or of the End of
  // Track count fails here.
  EXPECT_EQ(TempDir::read(out), expected);
}

// A file stored with running status and a Note Off converts into one that info finds unmodified,
// with the same counts and length as the input.
TEST(ConvertCommand, ConvertedSongIsUnmodifiedWithTheSameEvents) {
  TempDir dir;
  const TEventList events = SongBuilder()
                                .tempo(0, 600000)
                                .sysex(0, {0x41, 0x10, 0x42, 0x12, 0x40, 0x00, 0x7F, 0x00, 0x41, 0xF7})
                                .program(0, 5, 1)
                                .note(0, 60, 100, 480, 1)
                                .lyric(0, "la")
                                .cc(240, 7, 100, 1)
                                .events();
  // Stored with running status and a Note Off, as many files are.
  Bytes track = SongBuilder::Track(events);
  const std::string song = dir.file("rs.mid", SongBuilder::File({track}, 0));
  const std::string out = dir.path("out.mid");
  const ShellRun convert = Shell(SolfexExe() + " convert " + song + " " + out);
  ASSERT_EQ(convert.status, 0) << convert.output;
  EXPECT_NE(convert.output.find("the midi file was saved successfully"), std::string::npos);
  const ShellRun before = Shell(SolfexExe() + " info " + song);
  const ShellRun after = Shell(SolfexExe() + " info " + out);
  // The converted file is already in the program's own form, so reading it back finds nothing to
  // change.
  EXPECT_NE(after.output.find("modified: no"), std::string::npos) << after.output;
  // Same counts and length: everything between the header line and "modified".
  auto body = [](const std::string& s) {
    // When "  style:" is absent, find gives npos and substr throws std::out_of_range, failing the
    // test; when only "  modified:" is absent, the rest of the output from a is taken.
    const size_t a = s.find("  style:"), b = s.find("  modified:");
    return s.substr(a, b - a);
  };
  // The section from the style line up to the modified line must be the same for input and output,
  // counts and length included.
  EXPECT_EQ(body(before.output), body(after.output));
}

// A style's extra chunks after the track come out at the end of the saved file, in the same order
// and byte for byte.
TEST(ConvertCommand, StyleKeepsItsChunksByteForByte) {
  TempDir dir;
  Bytes file = SongBuilder().note(0, 60, 100, 1000).smf0();
  const Bytes casm = {'C', 'S', 'E', 'G', 0, 0, 0, 3, 1, 2, 3};
  // The same three Chunk calls are made again on an empty tail below, giving exactly the bytes
  // expected at the file's end.
  SongBuilder::Chunk(file, "CASM", casm);
  SongBuilder::Chunk(file, "OTSc", {4, 5, 6});
  SongBuilder::Chunk(file, "FNRc", {7, 8});
  const std::string style = dir.file("s.sty", file);
  const std::string out = dir.path("o.sty");
  const ShellRun convert = Shell(SolfexExe() + " convert " + style + " " + out);
  ASSERT_EQ(convert.status, 0) << convert.output;
  EXPECT_NE(convert.output.find("the style file was saved successfully"), std::string::npos);
  const Bytes saved = TempDir::read(out);
  Bytes tail;
  SongBuilder::Chunk(tail, "CASM", casm);
  SongBuilder::Chunk(tail, "OTSc", {4, 5, 6});
  SongBuilder::Chunk(tail, "FNRc", {7, 8});
  ASSERT_GT(saved.size(), tail.size());
  // Takes the last tail.size() bytes; the ASSERT_GT above keeps that subtraction inside the saved
  // file.
  EXPECT_EQ(Bytes(saved.end() - static_cast<std::ptrdiff_t>(tail.size()), saved.end()), tail);
  // The file ends on a whole beat (1440); reading it back drops the End of
  // Track's delta and the check for changes pads it again, so it is unchanged.
  const Bytes endOfTrack = {0x83, 0x38, 0xFF, 0x2F, 0x00};  // delta 1440 - 1000 = 440
  // The End of Track with the padded delta must appear somewhere in the saved bytes.
  EXPECT_TRUE(std::search(saved.begin(), saved.end(), endOfTrack.begin(), endOfTrack.end()) != saved.end());
  EXPECT_NE(Shell(SolfexExe() + " info " + out).output.find("modified: no"), std::string::npos);
}

// Each way a file can fail to open, as the user reads it, in two languages.
TEST(InfoCommand, ReaderFailuresInEnglishAndPolish) {
  TempDir dir;
  const Bytes track = Concat({{0x00, 0x90, 0x3C, 0x64, 0x10, 0x90, 0x3C, 0x00}, kEnd});
  Bytes truncated = SongBuilder::File({track}, 0);
  // One byte of the otherwise good file is raised by 40; the case named truncated track expects a
  // corrupted-track message while info still exits 0.
  truncated[21] += 40;
  struct Case {
    const char* name;
    Bytes bytes;  // empty: the file does not exist
    // 1 for files that do not open at all; 0 for those that open with their track errors reported,
    // as the table below lists.
    int status;
    const char* english;
    const char* polish;
    // resize_file grows the file to 3 GiB without writing data, so the size limit is tested
    // without filling the disk; zero leaves the file as written.
    uint64_t sparseSize = 0;  // grown to this size without writing
  } cases[] = {
      {"missing", {}, 1, "no access to the file", "brak dostępu do pliku"},
      {"far larger than a song", SongBuilder::File({track}, 0), 1, "the file is too large (over 64 MB), it was not opened",
       "plik jest za duży (ponad 64 MB), nie został otwarty", uint64_t{3} << 30},
      {"not MThd", {'R', 'I', 'F', 'F', 0, 0, 0, 6, 0, 0, 0, 1, 1, 0xE0}, 1, "incompatible file", "niezgodny plik"},
      {"short", {'M', 'T', 'h', 'd', 0, 0, 0, 6, 0, 0, 0, 1, 1, 0xE0}, 1, "the file is corrupted", "plik jest uszkodzony"},
      {"format 2", SongBuilder::File({track}, 2), 1, "unsupported file format", "nieobsługiwany format pliku"},
      {"no track", Concat({SongBuilder::File({}, 0), {'X', 'X', 'X', 'X', 0, 0, 0, 1, 0}}), 1,
       "the midi file without of  midi track", "plik midi bez ścieżki midi"},
      {"tiny track", SongBuilder::File({{0x00, 0xFF, 0x2F}}, 0), 0, "track of the file is corrupted",
       "ścieżka pliku jest uszkodzona"},
      {"truncated track", truncated, 0, "track of the file is corrupted", "ścieżka pliku jest uszkodzona"},
      {"bad data", SongBuilder::File({Concat({{0x00, 0x3C, 0x64}, kEnd})}, 0), 0,
       "the midi track contains unknown or incorrect data", "ścieżka midi zawiera nieznane lub błędne dane"},
      {"early end", SongBuilder::File({Concat({track, {0, 0}})}, 0), 0,
       "the marker end of track appeared earlier than it should", "znacznik końca ścieżki pojawił się wcześniej niż powinien"},
      {"no end", SongBuilder::File({{0x00, 0x90, 0x3C, 0x64, 0x00, 0x90, 0x3C, 0x00}}, 0), 0,
       "lack the marker end of track", "brak znacznika końca ścieżki"},
      {"odd end", SongBuilder::File({{0x00, 0x90, 0x3C, 0x64, 0x00, 0xFF, 0x2F, 0x01, 0x00}}, 0), 0,
       "untypical end of track", "nietypowy koniec ścieżki"},
      {"track count", SongBuilder::File({track}, 1, 480, 2), 0,
       "converter SMF to MTrk, errors occurred in the tracks", "konwerter SMF do MTrk, w ścieżkach wystąpiły błędy"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Empty bytes stands for a file that is never written; every other case writes its bytes under
    // the one name f.mid.
    const std::string path = c.bytes.empty() ? dir.path("missing.mid") : dir.file("f.mid", c.bytes);
    if (c.sparseSize > 0) std::filesystem::resize_file(path, c.sparseSize);
    const ShellRun en = Shell(SolfexExe() + " info " + path);
    EXPECT_EQ(en.status, c.status) << en.output;
    EXPECT_NE(en.output.find(c.english), std::string::npos) << en.output;
    // --lang pl comes before the command; only the Polish text is checked, not the status again.
    const ShellRun pl = Shell(SolfexExe() + " --lang pl info " + path);
    EXPECT_NE(pl.output.find(c.polish), std::string::npos) << pl.output;
  }
}

// Help prints its text with status 0; each usage mistake prints its message with status 2.
TEST(Solfex, HelpAndUsageErrors) {
  struct Case {
    const char* args;
    int status;
    const char* text;
  } cases[] = {
      {"--help", 0, "Commands:"},
      {"info --help", 0, "Usage: solfex [--lang pl|en|de|nl] info FILE..."},
      {"convert --help", 0, "format 0"},
      {"info", 2, "no song file given"},
      {"convert a.mid", 2, "expected IN and OUT"},
      {"--lang xx info a.mid", 2, "unknown language"},
      {"frobnicate", 2, "unknown command"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.args);
    const ShellRun r = Shell(SolfexExe() + " " + c.args);
    EXPECT_EQ(r.status, c.status) << r.output;
    EXPECT_NE(r.output.find(c.text), std::string::npos) << r.output;
  }
}

}  // namespace
