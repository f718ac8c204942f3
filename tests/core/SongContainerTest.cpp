// The container: reset, messages, undo, texts and section names.
#include <gtest/gtest.h>

#include "SongBuilder.h"
#include "TestEngine.h"

namespace {

// The song is loaded, a report line is added and an undo snapshot is taken before the reset, so
// each of these has something to clear.
TEST(SongContainer, ResetLeavesOnlyTheLineOfHyphens) {
  TestEngine e;
  SongBuilder().note(0, 60, 100, 480).build(e);
  e.Report.push_back("something");
  e.SaveUndo();
  e.Reset();
  // After the reset the report holds just one line of 38 hyphens.
  EXPECT_EQ(e.Report, std::vector<std::string>{std::string(38, '-')});
  EXPECT_FALSE(e.IsValid);
  EXPECT_TRUE(e.SongEvents.empty());
  EXPECT_FALSE(e.CanUndo());
  EXPECT_EQ(e.Division, 0xFFFF);
  EXPECT_EQ(e.HeaderLength, -1);
}

TEST(SongContainer, MessagesHavePlaceholdersUntilLoaded) {
  TSongEngine bare;
  // Without loaded messages the placeholder depends on the number: 100 gives RdzenClass, 150
  // MidiClass, and both 180 and 189 give GSclass.
  EXPECT_EQ(bare.Msg(100), "RdzenClass");
  EXPECT_EQ(bare.Msg(150), "MidiClass");
  EXPECT_EQ(bare.Msg(180), "GSclass");
  EXPECT_EQ(bare.Msg(189), "GSclass");
  // Every engine message exists in all four languages and differs from the
  // placeholder once loaded.
  for (int base : {language::Polish, language::English, language::German, language::Dutch}) {
    SCOPED_TRACE(base);
    TestEngine e(base);
    // Any message still containing "Class" would mean a placeholder survived loading in that
    // language.
    for (int m : {100, 107, 128, 129, 140, 161, 166, 170, 187}) EXPECT_EQ(e.Msg(m).find("Class"), std::string::npos) << m;
    // Message 129 reads "SInt" in every language, the same text the section and report tests
    // expect.
    EXPECT_EQ(e.Msg(129), "SInt");
  }
  TestEngine de(language::German);
  EXPECT_EQ(de.Msg(107), "kein Zugriff auf die Datei");
  TestEngine nl(language::Dutch);
  EXPECT_EQ(nl.Msg(107), "geen toegang tot het bestand");
}

TEST(SongContainer, UndoIsOneLevelDeep) {
  TestEngine e;
  // No song is loaded yet, so SaveUndo takes no snapshot and CanUndo stays false.
  e.SaveUndo();  // nothing loaded: no snapshot
  EXPECT_FALSE(e.CanUndo());

  SongBuilder(96).note(0, 60, 100, 480).build(e);
  const TEventList original = e.SongEvents;
  e.RestoreUndo();  // no snapshot: nothing happens
  EXPECT_EQ(e.SongEvents, original);

  e.SaveUndo();
  ASSERT_TRUE(e.CanUndo());
  // One cell is changed, one event removed and Division changed, so the restore must undo all
  // three.
  e.SongEvents[0][3] = 1;
  e.SongEvents.erase(e.SongEvents.begin() + 1);
  e.Division = 480;
  e.RestoreUndo();
  EXPECT_EQ(e.SongEvents, original);
  EXPECT_EQ(e.Division, 96);
  EXPECT_FALSE(e.CanUndo());

  e.SongEvents[0][3] = 2;
  e.RestoreUndo();  // consumed by the first restore
  EXPECT_EQ(e.SongEvents[0][3], 2);
}

TEST(SongContainer, EventTextAndSections) {
  TestEngine e;
  SongBuilder().lyric(0, "la ").build(e);
  EXPECT_EQ(e.EventText(0), "la ");
  // An index that holds no text event gives an empty string.
  EXPECT_EQ(e.EventText(1), "");
  EXPECT_EQ(e.EventText(7), "");

  struct Case {
    int index;
    const char* name;
  } names[] = {{0, "Main A"}, {18, "END_SEC"}, {19, "SInt"}, {-1, "SInt"}};
  for (const Case& c : names) EXPECT_EQ(e.SectionName(c.index), c.name);
  EXPECT_EQ(e.SectionIndex("Fill In BA"), 14);
  // Names are matched with their case, so "main a" finds nothing and gives -1.
  EXPECT_EQ(e.SectionIndex("main a"), -1);
}

TEST(Midi, ChordMaskRowsRotate) {
  TMidiSong m;
  // Each row is row 0 turned up one semitone within 12 bits: 0x091 sets bits 0, 4 and 7, row 1
  // sets bits 1, 5 and 8 (0x122), and row 11 sets bits 11, 3 and 6 (0x848).
  EXPECT_EQ(m.ChordMasks[0][0], 0x091);  // C E G
  EXPECT_EQ(m.ChordMasks[1][0], 0x122);  // C# F G#
  EXPECT_EQ(m.ChordMasks[11][0], 0x848); // B D# F#
  // An empty song reports no note-ons for channel index 16.
  EXPECT_EQ(m.GetChannelStats(16).NoteOns, 0);
}

}  // namespace
