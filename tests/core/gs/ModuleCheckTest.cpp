// The module check: each finding on a small song, and the fixes leaving the
// song clean with its notes' ticks and its SysEx order kept.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <functional>

#include "MidiSong.h"
#include "SongBuilder.h"
#include "TestEngine.h"
#include "gs/InstrumentDef.h"
#include "gs/ModuleCheck.h"
#include "gs/ModuleModels.h"

namespace {

// A model with bank 0 and 8 for piano 1 and 2, a bank 16 for program 2 only,
// two drum sets; the SC-55 map (for the SC-88 like model) lacks bank 8.
const char* kSc55Def =
    "[MAIN]\nTEST=1\nModel=SC-55\nMaps=0\nSystemMode=0\n"
    "[VOICE]\nPatch[0]=Cap\nPatch[2048]=V16\n"
    "[DRUM]\nPatch[0]=Sets\n"
    "[Cap]\n0=Piano 1\n1=Piano 2\n2=Piano 3\n"
    "[V16]\n2=Piano 3 v16\n"
    "[Sets]\n0=STANDARD\n8=ROOM\n";
// Patch[1024] and Patch[2048] are the banks 8 and 16 of the comment above (the index is the MSB
// times 128), so bank 8 exists only in this map and program 2 alone has a bank-16 tone in both
// maps.
const char* kSc88Def =
    "[MAIN]\nTEST=1\nModel=SC-88\nMaps=2\nSystemMode=1\n"
    "[VOICE]\nPatch[0]=Cap\nPatch[1024]=V8\nPatch[2048]=V16\n"
    "[DRUM]\nPatch[0]=Sets\n"
    "[Cap]\n0=Piano 1\n1=Piano 2\n2=Piano 3\n"
    "[V8]\n0=Piano 1w\n1=Piano 2w\n"
    "[V16]\n2=Piano 3 v16\n"
    "[Sets]\n0=STANDARD\n8=ROOM\n16=POWER\n";

// Data bytes after F0, F7 included, as SongBuilder::sysex takes them; ResetKind reads kGsReset as
// 1 and kModeSet as 3, as the RecognisesTheResets cases assert.
const std::vector<int32_t> kGsReset = {0x41, 0x10, 0x42, 0x12, 0x40, 0x00, 0x7F, 0x00, 0x41, 0xF7};
const std::vector<int32_t> kModeSet = {0x41, 0x10, 0x42, 0x12, 0x00, 0x00, 0x7F, 0x00, 0x01, 0xF7};

// A GS part parameter (11 bytes on the wire) for part `part`.
std::vector<int32_t> PartSysEx(int part, int offset) {
  // Part 9 gives nibble 0, parts 0 to 8 give 1 to 9, and parts 10 to 15 keep their number; e.g.
  // part 0 → 0x11, part 9 → 0x10, part 12 → 0x1C, the same order sysex::PartToPosition holds in
  // the pages test.
  const int partNibble = part == 9 ? 0 : part < 9 ? part + 1 : part;
  return {0x41, 0x10, 0x42, 0x12, 0x40, 0x10 + partNibble, 0x19 + offset, 0x40, 0x00, 0xF7};
}

// Builds both test maps from the texts above; sc88.Base points at this object's own sc55, so the
// maps stay usable only while this Models lives, and a copy would still point at the first
// object's sc55.
struct Models {
  InstrumentDefFile sc55Def, sc88Def;
  module::TModuleMap sc55, sc88;
  Models() {
    sc55Def.OpenText(kSc55Def);
    sc88Def.OpenText(kSc88Def);
    sc55 = module::TModuleMap::FromDef(sc55Def);
    sc88 = module::TModuleMap::FromDef(sc88Def);
    sc88.Base = &sc55;
  }
};

// Collapses runs: a finding whose kind equals the last one pushed is dropped, so ResetGap,
// ResetGap, WireLate becomes ResetGap, WireLate, while a kind that comes back after another is
// listed again.
std::vector<module::TKind> Kinds(const module::TReport& r) {
  std::vector<module::TKind> out;
  for (const auto& f : r.Findings)
    if (out.empty() || out.back() != f.Kind) out.push_back(f.Kind);
  return out;
}

// Notes (channel, key, tick) and SysEx bytes in song order.
struct Shape {
  std::vector<std::tuple<int, int, int64_t>> Notes;
  std::vector<std::vector<int32_t>> SysEx;
};
// The tick comes from cell::WithTicks, not from the event's cells; SysEx data are copied from the
// fourth cell on, past the first cell, status and byte count, so only message bytes are compared.
Shape ShapeOf(const TMidiSong& song) {
  Shape s;
  for (const auto& [i, tick, e] : cell::WithTicks(song.SongEvents)) {
    if (cell::IsNote(e)) s.Notes.emplace_back(cell::Channel(e), cell::Key(e), tick);
    if (cell::IsSysEx(e)) s.SysEx.emplace_back(e.begin() + 3, e.end());
  }
  return s;
}

using module::TKind;

// Each case builds a song, checks the finding kinds, applies every fix, checks again and compares
// notes and SysEx before and after.
TEST(ModuleCheck, FindsAndFixesEachKind) {
  Models m;
  struct Case {
    const char* name;
    std::function<void(SongBuilder&)> song;
    bool sc88;
    std::vector<TKind> found;    // kinds in order of their first finding
    bool barAdded;               // the fix needs an empty bar in front
    std::vector<TKind> after;    // what the fixed song still shows
  } cases[] = {
      {"a full 16-part set-up burst at tick 0, notes at bar 2",
       [](SongBuilder& b) {
         // Three quarters of 0.2 s make the 0.6 s bar; the notes at tick 1440 land on that
         // downbeat, so the whole set-up below must reach the module within it.
         b.tempo(0, 200000).timeSig(0, 3, 2).sysex(0, kGsReset);  // bar 2 at 0.6 s
         for (int part = 0; part < 16; ++part) {
           b.cc(0, 0, 0, part).program(0, 0, part).cc(0, 7, 100, part).cc(0, 10, 64, part).cc(0, 91, 40, part);
           // Ten part messages per part: 160 messages of 11 bytes, 1760 bytes on the wire, all
           // stamped tick 0; this volume is what adds WireLate and NoteLate to the ResetGap.
           for (int k = 0; k < 10; ++k) b.sysex(0, PartSysEx(part, k));
         }
         // One note per part on the bar-2 downbeat; with the empty bar added they must all move by
         // the same amount, which the loop below measures from the first note.
         for (int part = 0; part < 16; ++part) b.note(1440, 60, 100, 240, part);
       },
       false, {TKind::ResetGap, TKind::WireLate, TKind::NoteLate}, true, {}},
      {"a short set-up that fits before its note once spread",
       [](SongBuilder& b) {
         // Reset, volume and program at tick 0 with the note 480 ticks later: enough time to space
         // the set-up after the reset, so only ResetGap is found and no bar is added.
         b.sysex(0, kGsReset).cc(0, 7, 100, 0).program(0, 1, 0).note(480, 60, 100, 240, 0);
       },
       false, {TKind::ResetGap}, false, {}},
      {"a note right after a GS reset",
       [](SongBuilder& b) { b.sysex(0, kGsReset).note(10, 60, 100, 240, 0); }, false, {TKind::ResetGap}, true, {}},
      {"a bank the SC-55 lacks plays the capital tone",
       [](SongBuilder& b) { b.cc(0, 0, 24, 2).program(0, 2, 2).cc(0, 0, 8, 3).program(0, 1, 3).note(960, 60, 100, 240, 2); },
       false, {TKind::MissingVoice}, false, {}},
      {"a drum set the SC-55 lacks", [](SongBuilder& b) { b.program(0, 16, 9).note(960, 36, 100, 240, 9); }, false,
       {TKind::MissingDrums}, false, {}},
      {"an SC-88 mode song on an SC-55",
       [](SongBuilder& b) { b.sysex(0, kModeSet).note(1920, 60, 100, 240, 0); }, false, {TKind::NoSystemMode}, false,
       {TKind::NoSystemMode}},
      {"an SC-88 mode song on an SC-88 is fine", [](SongBuilder& b) { b.sysex(0, kModeSet).cc(480, 0, 8, 0).program(480, 0, 0).note(1920, 60, 100, 240, 0); },
       true, {}, false, {}},
      {"SC-88 map voices after a GS reset alone",
       [](SongBuilder& b) { b.sysex(0, kGsReset).cc(480, 0, 8, 0).program(480, 0, 0).note(1920, 60, 100, 240, 0); },
       true, {TKind::NeedsMode}, false, {TKind::NeedsMode}},
      {"bank LSB 1 picks the SC-55 map on an SC-88",
       [](SongBuilder& b) { b.cc(0, 0, 8, 0).cc(0, 32, 1, 0).program(0, 0, 0).note(1920, 60, 100, 240, 0); }, true,
       {TKind::MissingVoice}, false, {}},
      {"bank LSB past the maps", [](SongBuilder& b) { b.cc(0, 0, 0, 0).cc(0, 32, 5, 0).program(0, 0, 0).note(1920, 60, 100, 240, 0); },
       true, {TKind::MissingVoice}, false, {}},
      {"tracks merged into one: the drums' first note among the other parts' set-up at tick 0",
       [](SongBuilder& b) {
         // Added before the other parts' set-up, so this drum note comes first among the tick-0
         // events and is found NoteLate; its fix needs the empty bar.
         b.note(0, 36, 100, 240, 9);
         for (int part = 0; part < 8; ++part)
           b.cc(0, 0, 0, part).program(0, 0, part).cc(0, 7, 100, part).cc(0, 10, 64, part).cc(0, 91, 40, part);
         for (int part = 0; part < 8; ++part) b.note(0, 60, 100, 240, part);
       },
       false, {TKind::NoteLate}, true, {}},
      {"a set-up file without notes: a GS reset and a controller at once",
       [](SongBuilder& b) { b.sysex(0, kGsReset).cc(0, 7, 100, 0).cc(0, 7, 90, 1); }, false, {TKind::ResetGap}, false, {}},
      {"a program change at its note's tick is not late",
       [](SongBuilder& b) { b.program(960, 1, 0).note(960, 60, 100, 240, 0); }, false, {}, false, {}},
  };
  // Each case gets a fresh builder and song, so one case's fixes never reach the next.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SongBuilder b;
    c.song(b);
    TMidiSong song;
    b.build(song);
    const module::TModuleMap& map = c.sc88 ? m.sc88 : m.sc55;
    // Compared after Kinds collapses runs, so c.found lists kinds by first appearance and repeats
    // in a row count once.
    EXPECT_EQ(Kinds(module::CheckModule(song, map)), c.found);
    const Shape before = ShapeOf(song);
    const module::TFixResult fix = module::ApplyModuleFixes(song, map);
    EXPECT_EQ(fix.BarAdded, c.barAdded);
    // c.after lists what the fixes leave; per these cases NoSystemMode on the SC-55 and NeedsMode
    // without the mode set stay.
    EXPECT_EQ(Kinds(module::CheckModule(song, map)), c.after);
    // Notes keep their ticks (one bar later with the empty bar), SysEx their order.
    const Shape after = ShapeOf(song);
    ASSERT_EQ(after.Notes.size(), before.Notes.size());
    // The shift is measured on the first note alone; a song without notes gives 0, so such a case
    // must expect no added bar or the next check fails.
    const int64_t bar = after.Notes.empty() ? 0 : std::get<2>(after.Notes[0]) - std::get<2>(before.Notes[0]);
    EXPECT_EQ(bar > 0, c.barAdded);
    // Every note must move by that same shift, so time is added only in front and never between
    // notes; channel and tick are compared, the key is not.
    for (size_t i = 0; i < before.Notes.size(); ++i) {
      EXPECT_EQ(std::get<0>(after.Notes[i]), std::get<0>(before.Notes[i]));
      EXPECT_EQ(std::get<2>(after.Notes[i]), std::get<2>(before.Notes[i]) + bar);
    }
    // SysEx keep their bytes and their order even where their ticks changed.
    EXPECT_EQ(after.SysEx, before.SysEx);
    // The last event must still be the end-of-track meta (0x2F), so moved or added events never
    // land after it.
    EXPECT_EQ(cell::MetaType(song.SongEvents.back()), 0x2F);  // the end of track stays last
  }
}

// The set-up messages (status and data) in song order.
std::vector<std::vector<int32_t>> SetupOf(const TMidiSong& song) {
  std::vector<std::vector<int32_t>> out;
  for (const TEventTab& e : song.SongEvents)
    if ((cell::IsChannel(e) && !cell::IsNote(e)) || cell::IsSysEx(e)) out.emplace_back(e.begin() + 1, e.end());
  return out;
}

const std::vector<int32_t> kGmOn = {0x7E, 0x7F, 0x09, 0x01, 0xF7};

// Mid-song bursts: the fixes may move set-up messages to later ticks where the next note leaves
// room, and otherwise only count the burst in NoRoom.
TEST(ModuleCheck, SpreadsBurstsAfterTheFirstNoteWhereTheyFit) {
  Models m;
  struct Case {
    const char* name;
    std::function<void(SongBuilder&)> song;
    bool sc88;
    std::vector<TKind> found;
    std::vector<TKind> after;
    bool moved;   // set-up messages got later ticks
    int noRoom;   // bursts said to have no room
  } cases[] = {
      {"a GS reset mid-song, its set-up right behind it, the next note a beat later",
       [](SongBuilder& b) {
         // The reset and three set-up messages share tick 960 and the next notes wait until 1440,
         // which leaves room to space them out.
         b.note(0, 60, 100, 480, 0).sysex(960, kGsReset).cc(960, 7, 100, 0).program(960, 1, 0).cc(960, 7, 90, 1);
         b.note(1440, 60, 100, 240, 0).note(1440, 64, 100, 240, 1);
       },
       false, {TKind::ResetGap}, {}, true, 0},
      {"a GS reset and a System Mode Set mid-song, each given its 50 ms",
       [](SongBuilder& b) {
         // Run on the SC-88 map, where the mode set gives no mode finding, so ResetGap is the only
         // kind.
         b.note(0, 60, 100, 480, 0).sysex(960, kGsReset).sysex(960, kModeSet).cc(960, 0, 8, 0).program(960, 0, 0);
         b.note(1920, 60, 100, 240, 0);
       },
       true, {TKind::ResetGap}, {}, true, 0},
      {"a lyric inside the burst is passed",
       [](SongBuilder& b) {
         // Reset, lyric and controller sit 5 ticks apart, far under the gap the reset needs.
         b.note(0, 60, 100, 480, 0).sysex(960, kGsReset).lyric(965, "la").cc(970, 7, 100, 0).note(1440, 60, 100, 240, 0);
       },
       false, {TKind::ResetGap}, {}, true, 0},
      {"a tempo change is not passed, the set-up after it still waits 50 ms",
       [](SongBuilder& b) {
         b.note(0, 60, 100, 480, 0).sysex(960, kGsReset).tempo(961, 400000).cc(962, 7, 100, 0).note(1440, 60, 100, 240, 0);
       },
       false, {TKind::ResetGap}, {}, true, 0},
      {"a GM System On 20 ms before the next note: no room, notes stay",
       [](SongBuilder& b) { b.note(0, 60, 100, 480, 0).sysex(960, kGmOn).cc(960, 7, 100, 0).note(980, 60, 100, 240, 0); },
       false, {TKind::ResetGap}, {TKind::ResetGap}, false, 1},
      {"a held note ends between a reset and its set-up: no room",
       [](SongBuilder& b) {
         // The part-0 note ends at tick 970, after the reset at 960; the part-1 set-up has no
         // room, so nothing moves and the finding stays.
         b.note(0, 60, 100, 970, 0).sysex(960, kGsReset).cc(960, 7, 100, 1).note(1440, 64, 100, 240, 1);
       },
       false, {TKind::ResetGap}, {TKind::ResetGap}, false, 1},
      {"a full 16-part burst mid-song with too little time before its notes",
       [](SongBuilder& b) {
         // Sixteen program changes and 160 part messages at 960 with the notes at 1000: 40 ticks
         // cannot carry them, so nothing moves, the burst counts once in NoRoom and the late
         // findings stay.
         b.note(0, 60, 100, 240, 0);
         for (int part = 0; part < 16; ++part) {
           b.program(960, 0, part);
           for (int k = 0; k < 10; ++k) b.sysex(960, PartSysEx(part, k));
         }
         for (int part = 0; part < 16; ++part) b.note(1000, 60, 100, 240, part);
       },
       false, {TKind::WireLate, TKind::NoteLate}, {TKind::WireLate, TKind::NoteLate}, false, 1},
      {"a quiet mid-song change is left alone",
       [](SongBuilder& b) { b.note(0, 60, 100, 480, 0).cc(960, 7, 100, 0).note(1440, 60, 100, 240, 0); }, false, {}, {},
       false, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SongBuilder b;
    c.song(b);
    TMidiSong song;
    b.build(song);
    const module::TModuleMap& map = c.sc88 ? m.sc88 : m.sc55;
    EXPECT_EQ(Kinds(module::CheckModule(song, map)), c.found);
    const Shape before = ShapeOf(song);
    const auto setupBefore = SetupOf(song);
    const module::TFixResult fix = module::ApplyModuleFixes(song, map);
    // Moved counts the moved messages; only whether any moved is checked.
    EXPECT_EQ(fix.Moved > 0, c.moved);
    // NoRoom counts bursts that could not be spread; each case here expects 0 or 1.
    EXPECT_EQ(fix.NoRoom, c.noRoom);
    // Every case here starts with a note at tick 0, and none may get the empty bar.
    EXPECT_FALSE(fix.BarAdded);
    EXPECT_EQ(Kinds(module::CheckModule(song, map)), c.after);
    const Shape after = ShapeOf(song);
    // Notes keep their exact ticks here, unlike the bar case in the test above.
    EXPECT_EQ(after.Notes, before.Notes);
    EXPECT_EQ(after.SysEx, before.SysEx);
    // SetupOf drops only the first cell, so moved set-up messages still compare equal while their
    // content and order hold.
    EXPECT_EQ(SetupOf(song), setupBefore);
  }
}

// One finding fixed alone: just it goes, the others stay.
TEST(ModuleCheck, FixesOneFindingAlone) {
  Models m;
  SongBuilder b;
  // Bank 24 has no tone in the SC-55 map, so this first burst gives a MissingVoice besides the
  // ResetGap of the reset at 0.
  b.sysex(0, kGsReset).cc(0, 0, 24, 2).program(0, 2, 2).note(480, 60, 100, 240, 2);
  // A second reset with a controller at the same tick gives a second ResetGap at 1920.
  b.sysex(1920, kGsReset).cc(1920, 7, 100, 2).note(2400, 60, 100, 240, 2);
  struct Case {
    TKind kind;
    int64_t tick;
    std::vector<TKind> left;  // in song order
  } cases[] = {
      {TKind::ResetGap, 0, {TKind::MissingVoice, TKind::ResetGap}},
      {TKind::MissingVoice, 0, {TKind::ResetGap, TKind::ResetGap}},
      {TKind::ResetGap, 1920, {TKind::ResetGap, TKind::MissingVoice}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(module::KindName(c.kind)) + " at " + std::to_string(c.tick));
    TMidiSong song;
    // Rebuilt from the same builder each case, so every single fix starts from the unfixed song.
    b.build(song);
    const module::TReport before = module::CheckModule(song, m.sc55);
    const module::TFinding* chosen = nullptr;
    for (const auto& f : before.Findings)
      if (f.Kind == c.kind && f.Tick == c.tick) chosen = &f;
    ASSERT_NE(chosen, nullptr);
    ASSERT_TRUE(module::HasFix(*chosen, m.sc55));
    const Shape shape = ShapeOf(song);
    // Passing the chosen finding limits the fixes to it; Changed must report that something was
    // done.
    EXPECT_TRUE(module::ApplyModuleFixes(song, m.sc55, chosen).Changed());
    std::vector<TKind> left;
    // Every finding is listed, not collapsed as Kinds does, so the two ResetGap findings count
    // twice.
    for (const auto& f : module::CheckModule(song, m.sc55).Findings) left.push_back(f.Kind);
    EXPECT_EQ(left, c.left);
    // Fixing any one finding must keep the note ticks.
    EXPECT_EQ(ShapeOf(song).Notes, shape.Notes);
  }
}

TEST(ModuleCheck, TheFixNamesTheCapitalToneAndWritesItsBank) {
  Models m;
  SongBuilder b;
  // Bank 17 has no tone for program 2 in the SC-55 map, while bank 16 has Piano 3 v16, which
  // becomes the fallback.
  b.cc(0, 0, 17, 2).program(0, 2, 2).note(960, 60, 100, 240, 2);
  TMidiSong song;
  b.build(song);
  const module::TReport r = module::CheckModule(song, m.sc55);
  ASSERT_EQ(r.Findings.size(), 1u);
  const module::TFinding& f = r.Findings[0];
  // FallbackMsb is the bank whose tone plays instead, 16 here.
  EXPECT_EQ(f.FallbackMsb, 16);
  // The text shows the program from 1 (program 2 reads as program 3) and the bank as MSB/LSB.
  EXPECT_EQ(module::FillMessage(module::EnglishText(f.Kind), module::MessageArgs(f, "SC-55")),
            "Bank 17/0 program 3 is not on the SC-55; it plays the capital tone Piano 3 v16 (bank 16)");
  module::ApplyModuleFixes(song, m.sc55);
  // The first event is the bank-select MSB; its value, the fourth cell, must now read 16.
  EXPECT_EQ(song.SongEvents[0][3], 16);
}

TEST(ModuleCheck, RunningStatusCountsAsTheModuleReceivesIt) {
  // 40 controllers of one channel at tick 0 take 1 + 40 * 2 bytes with running
  // status (26.2 ms); five short SysEx among them break it (101 bytes, 32.3 ms).
  struct Case {
    bool breakRunning;
    bool late;  // the note 20 ms later waits more than 10 ms
  } cases[] = {{false, false}, {true, true}};
  for (const Case& c : cases) {
    SongBuilder b(1000);  // 1000 ticks a quarter at 120 BPM: a tick is 0.5 ms
    for (int k = 0; k < 40; ++k) {
      b.cc(0, 7, 100, 0);
      // k % 8 == 7 puts a SysEx after controllers 7, 15, 23, 31 and 39, five in all; each one
      // between two controllers makes the next controller send its status byte again.
      if (c.breakRunning && k % 8 == 7) b.sysex(0, {0x7D, 0xF7});
    }
    b.note(40, 60, 100, 100, 0);
    TMidiSong song;
    b.build(song);
    // An empty TModuleMap: only NoteLate is counted, which comes from the byte timing and not from
    // the voice map.
    const module::TReport r = module::CheckModule(song, module::TModuleMap{});
    EXPECT_EQ(r.Count(TKind::NoteLate) > 0, c.late) << c.breakRunning;
  }
}

TEST(ModuleCheck, RecognisesTheResets) {
  struct Case {
    std::vector<int32_t> bytes;
    int kind;
  } cases[] = {
      {kGsReset, 1},
      {{0x7E, 0x7F, 0x09, 0x01, 0xF7}, 2},
      {kModeSet, 3},
      {{0x41, 0x10, 0x42, 0x12, 0x40, 0x00, 0x7F, 0x7F, 0x42, 0xF7}, 0},
      {{0x41}, 0},
  };
  // Kinds: 1 GS reset, 2 GM System On, 3 the mode set, 0 otherwise; the near copy of the GS reset
  // with other address and data bytes, and a lone byte, both give 0.
  for (const Case& c : cases) {
    SongBuilder b;
    b.sysex(0, c.bytes);
    EXPECT_EQ(module::ResetKind(b.events()[0]), c.kind);
  }
}

// The shipped maps of the five models: a tone or drum set one model has and
// another lacks, by bank select MSB/LSB; complete maps warn of a missing voice.
TEST(ModuleCheck, ShippedMapsTellTheModelsApart) {
  struct Case {
    const char* model;
    int msb, lsb, program;  // program -1: drum set `msb`
    bool has;
  } cases[] = {
      {"sc55", 16, 0, 1, false},     // Dance Piano came with the SC-88Pro
      {"sc88", 16, 0, 1, false},
      {"sc88pro", 16, 0, 1, true},
      {"sc88pro", 16, 2, 1, false},  // LSB 2: the SC-88 map
      {"sc88pro", 16, 3, 1, true},   // LSB 3: its own map
      {"sc8820", 1, 0, 0, true},     // UprightPiano, SC-8850 map
      {"sc88", 1, 0, 0, false},
      {"sc8820", 1, 3, 0, false},    // LSB 3: the SC-88Pro map
      {"sc8820", 1, 4, 0, true},
      {"sc55", 126, 0, 0, false},    // the CM-64 PCM bank came with the mkII
      {"sc55mk2", 126, 0, 0, true},
      {"sc88", 126, 1, 0, true},     // LSB 1: the SC-55 map as the mkII plays it
      {"sc88", 126, 0, 0, false},
      {"sc55mk2", 24, 0, 4, true},   // 60s E.Piano, any LSB
      {"sc55mk2", 24, 3, 4, true},
      {"sc88pro", 9, 0, -1, true},   // HIP HOP drum set
      {"sc88", 9, 0, -1, false},
      {"sc8820", 61, 0, -1, true},   // VOICE drum set
      {"sc88pro", 61, 0, -1, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.model) + " " + std::to_string(c.msb) + "/" + std::to_string(c.lsb) + " " +
                 std::to_string(c.program));
    modulemodels::TLoaded loaded;
    std::string error;
    // Find's result is dereferenced, so each model name in the cases must be one Find knows.
    ASSERT_TRUE(modulemodels::Load(*modulemodels::Find(c.model), DataDir() + "instrdef/", loaded, error)) << error;
    // Drum sets are checked on the map alone; no song is built for them.
    if (c.program < 0) {
      EXPECT_EQ(loaded.Map.HasDrumSet(c.msb), c.has);
      continue;
    }
    // The map's answer and the check must agree: one MissingVoice when the tone is lacking, none
    // when present.
    EXPECT_EQ(loaded.Map.HasVoice(c.msb, c.lsb, c.program), c.has);
    SongBuilder b;
    b.cc(0, 0, c.msb).cc(0, 32, c.lsb).program(0, c.program).note(960, 60, 100, 240, 0);
    TMidiSong song;
    b.build(song);
    const module::TReport r = module::CheckModule(song, loaded.Map);
    ASSERT_EQ(r.Count(TKind::MissingVoice), c.has ? 0 : 1);
    for (const module::TFinding& f : r.Findings) {
      if (f.Kind == TKind::MissingVoice) {
        // A complete map reports a missing voice as a Warning; the partial-map test below expects
        // Note.
        EXPECT_EQ(f.Severity, module::TSeverity::Warning);
      }
    }
  }
}

// A map that lists only part of a model's tones: a voice missing from it is
// only a note, and no fix replaces it.
TEST(ModuleCheck, APartialMapOnlyNotesAMissingVoice) {
  Models m;
  m.sc55.Partial = true;
  SongBuilder b;
  // Bank 24 program 2 is not in the SC-55 test map, as in the tests above.
  b.cc(0, 0, 24).program(0, 2).note(960, 60, 100, 240, 0);
  TMidiSong song;
  b.build(song);
  const module::TReport r = module::CheckModule(song, m.sc55);
  ASSERT_EQ(r.Count(TKind::MissingVoice), 1);
  // On a partial map the same finding drops to Note.
  EXPECT_EQ(r.Findings[0].Severity, module::TSeverity::Note);
  EXPECT_FALSE(module::HasFix(r.Findings[0], m.sc55));
  // Revoiced counts rewritten voices; none here, so the bank value stays 24.
  EXPECT_EQ(module::ApplyModuleFixes(song, m.sc55).Revoiced, 0);
  EXPECT_EQ(song.SongEvents[0][3], 24);
}

// The GS songs of the corpus (a GS reset or GM System On in them): checked
// without a crash, and after the fixes nothing left on the wire or after a reset.
TEST(ModuleCheck, CorpusGsSongsAreCleanOnTheWireAfterTheFixes) {
  const char* dir = std::getenv("SOLFEX_CORPUS");
  // Without the corpus directory the test is skipped rather than failed.
  if (!dir || !std::filesystem::is_directory(dir)) GTEST_SKIP() << "no song corpus at SOLFEX_CORPUS";
  modulemodels::TLoaded sc55;
  std::string error;
  // The first entry of Models() is loaded and serves as the map for every song.
  ASSERT_TRUE(modulemodels::Load(modulemodels::Models()[0], DataDir() + "instrdef/", sc55, error)) << error;
  int gsSongs = 0;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(dir)) {
    if (!entry.is_regular_file()) continue;
    SCOPED_TRACE(entry.path().string());
    TestEngine song;
    song.LoadSmf(entry.path().string());
    if (!song.IsValid) continue;
    // Every valid file is checked, GS or not, so the check runs on the whole corpus; its result is
    // not used.
    module::CheckModule(song, sc55.Map);
    bool gs = false;
    // Only kinds 1 and 2 (GS reset, GM System On) make a song count as GS; a mode set alone does
    // not.
    for (const TEventTab& e : song.SongEvents) gs = gs || module::ResetKind(e) == 1 || module::ResetKind(e) == 2;
    if (!gs) continue;
    ++gsSongs;
    module::ApplyModuleFixes(song, sc55.Map);
    const module::TReport after = module::CheckModule(song, sc55.Map);
    // Only the timing kinds must be gone; voice and mode findings may remain.
    EXPECT_EQ(after.Count(TKind::WireLate) + after.Count(TKind::NoteLate) + after.Count(TKind::ResetGap), 0);
  }
  // Fails when the corpus held no GS song, so an empty corpus does not pass silently.
  EXPECT_GT(gsSongs, 0);
  RecordProperty("gsSongs", gsSongs);
}

}  // namespace
