// The recovery file reads back what was written, and nothing else: a file
// cut short by a power cut or made by something else is never offered.
#include <gtest/gtest.h>

#include <functional>

#include "files/RecoveryFile.h"

// The song bytes hold a zero byte, two newlines and 0xFF, and the path holds a space and an equals
// sign, so the round trip passes only if the encoding carries such bytes unchanged in both the
// header and the song.
TEST(RecoveryFile, ReadsBackWhatWasWritten) {
  const TRecoveryHeader header{"/home/a/songs/my song=1.mid", {1234, 1700000000123456789}, 4321, "boot-id"};
  const std::vector<uint8_t> song{'M', 'T', 'h', 'd', 0, '\n', '\n', 0xFF};
  TRecoveryHeader h;
  std::vector<uint8_t> s;
  ASSERT_TRUE(DecodeRecovery(EncodeRecovery(header, song), h, s));
  EXPECT_EQ(h.SongPath, header.SongPath);
  // Disk is compared as a whole, so both numbers of the pair must come back.
  EXPECT_EQ(h.Disk, header.Disk);
  EXPECT_EQ(h.Pid, header.Pid);
  EXPECT_EQ(h.BootId, header.BootId);
  EXPECT_EQ(s, song);
}

// Each case spoils one good encoding of a 100-byte song, and decoding must refuse every one of
// them.
TEST(RecoveryFile, RefusesWhatIsNotWhole) {
  const TRecoveryHeader header{"/s.mid", {10, 20}, 99, "b"};
  const std::vector<uint8_t> whole = EncodeRecovery(header, std::vector<uint8_t>(100, 7));
  struct Case {
    const char* name;
    std::function<void(std::vector<uint8_t>&)> spoil;
  };
  const Case cases[] = {
      {"empty", [](std::vector<uint8_t>& b) { b.clear(); }},
      {"cut in the song", [](std::vector<uint8_t>& b) { b.resize(b.size() - 1); }},
      {"cut in the header", [](std::vector<uint8_t>& b) { b.resize(30); }},
      {"a byte too many", [](std::vector<uint8_t>& b) { b.push_back(0); }},
      {"another version", [](std::vector<uint8_t>& b) { b[19] = '2'; }},
      {"a number that is not one", [](std::vector<uint8_t>& b) {
         // The encoding is read as text and the byte right after the first "pid=" is replaced by
         // 'x', so that field no longer starts with a digit.
         const std::string text(b.begin(), b.end());
         b[text.find("pid=") + 4] = 'x';
       }},
  };
  for (const Case& c : cases) {
    // Each case starts from a fresh copy of the whole encoding, so one spoiling never leaks into
    // the next case.
    std::vector<uint8_t> bytes = whole;
    c.spoil(bytes);
    TRecoveryHeader h;
    std::vector<uint8_t> s;
    EXPECT_FALSE(DecodeRecovery(bytes, h, s)) << c.name;
  }
}

TEST(RecoveryFile, OneNamePerPathAndAWriterThatRuns) {
  // The name depends only on the path: the same path gives the same name twice, and another path
  // gives another name.
  EXPECT_EQ(RecoveryFileName("/a/b.mid"), RecoveryFileName("/a/b.mid"));
  EXPECT_NE(RecoveryFileName("/a/b.mid"), RecoveryFileName("/a/c.mid"));
  // This process runs; one from before the system started does not.
  EXPECT_TRUE(RecoveryWriterRuns({"/s.mid", {}, CurrentPid(), CurrentBootId()}));
  // The pid is this process's own, so only the boot id differs: a pid from another boot does not
  // count as a running writer.
  EXPECT_FALSE(RecoveryWriterRuns({"/s.mid", {}, CurrentPid(), "another boot"}));
}
