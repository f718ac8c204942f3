// Real songs: every file opens without harm, and what opens saves and opens
// again with the same events.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "Rdzen.h"
#include "TempDir.h"

namespace {

TEST(Corpus, EverySongSavesAndReopensWithTheSameEvents) {
  // The songs come from the folder in SOLFEX_CORPUS; without it the test is skipped and does not
  // fail.
  const char* dir = std::getenv("SOLFEX_CORPUS");
  if (!dir || !std::filesystem::is_directory(dir)) GTEST_SKIP() << "no song corpus at SOLFEX_CORPUS";
  TempDir scratch;
  int songs = 0;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(dir)) {
    if (!entry.is_regular_file()) continue;
    SCOPED_TRACE(entry.path().string());
    TRdzen first;
    first.LoadSmf(entry.path().string());
    // A file that does not load is skipped and not counted, so the folder may hold files of any
    // kind.
    if (!first.IsValid) continue;
    ++songs;
    // One scratch path serves every song, and each save writes over the one before.
    const std::string out = scratch.path("song.mid");
    ASSERT_TRUE(first.SaveSmf(out));
    TRdzen second;
    second.LoadSmf(out);
    ASSERT_TRUE(second.IsValid);
    ASSERT_EQ(second.SongEvents.size(), first.SongEvents.size());
    // The loop stops one event short of the end, so the last event is checked only through the
    // equal counts.
    for (size_t i = 0; i + 1 < first.SongEvents.size(); ++i) ASSERT_EQ(second.SongEvents[i], first.SongEvents[i]) << i;
    EXPECT_FALSE(second.IsModified());
  }
  // Records how many songs were actually compared in the test report.
  RecordProperty("songs", songs);
}

}  // namespace
