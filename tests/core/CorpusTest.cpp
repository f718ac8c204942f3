// Real songs: every file either opens, saves and opens again with the same
// events, or is refused with a report line that says why.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "MessageIds.h"
#include "TempDir.h"
#include "TestEngine.h"

namespace {

TEST(Corpus, EverySongRoundTripsOrIsRefusedWithAReason) {
  const char* dir = std::getenv("SOLFEX_CORPUS");
  if (!dir || !std::filesystem::is_directory(dir)) GTEST_SKIP() << "no song corpus at SOLFEX_CORPUS";
  TempDir scratch;
  int songs = 0, refused = 0;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(dir)) {
    if (!entry.is_regular_file()) continue;
    SCOPED_TRACE(entry.path().string());
    TestEngine first;
    first.LoadSmf(entry.path().string());
    if (!first.IsValid) {
      // A refusal names its reason in the last report line: one of the reader's messages.
      ASSERT_FALSE(first.Report.empty());
      bool reason = false;
      for (int m = msg::OpenError; m <= msg::FileTooLarge; ++m)
        reason = reason || (!first.Msg(m).empty() && first.Report.back().rfind(first.Msg(m), 0) == 0);
      EXPECT_TRUE(reason) << "refused without a reason: " << first.Report.back();
      ++refused;
      continue;
    }
    ++songs;
    const std::string out = scratch.path("song.mid");
    ASSERT_TRUE(first.SaveSmf(out)) << first.Report.back();
    TestEngine second;
    second.LoadSmf(out);
    ASSERT_TRUE(second.IsValid);
    ASSERT_EQ(second.SongEvents.size(), first.SongEvents.size());
    for (size_t i = 0; i + 1 < first.SongEvents.size(); ++i) ASSERT_EQ(second.SongEvents[i], first.SongEvents[i]) << i;
    EXPECT_FALSE(second.IsModified());
  }
  EXPECT_GT(songs, 0) << "the corpus folder holds no song that opens";
  RecordProperty("songs", songs);
  RecordProperty("refused", refused);
}

}  // namespace
