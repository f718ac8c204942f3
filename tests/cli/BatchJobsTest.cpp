// The batch commands with several songs at once: what they print and save is
// the same whatever -j, in the songs' order; no progress line off a terminal;
// a stop asked for by a signal leaves whole files only.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <map>
#include <thread>

#include "SongBuilder.h"
#include "SongEngine.h"
#include "Shell.h"
#include "TempDir.h"

namespace fs = std::filesystem;

namespace {

// Every file below `root` by its path relative to it, with its bytes.
std::map<std::string, std::vector<uint8_t>> Files(const std::string& root) {
  std::map<std::string, std::vector<uint8_t>> files;
  if (!fs::exists(root)) return files;
  for (const auto& e : fs::recursive_directory_iterator(root))
    if (e.is_regular_file()) files[fs::relative(e.path(), root).string()] = TempDir::read(e.path().string());
  return files;
}

// A folder of songs that differ, a broken one and one in a subfolder among them.
void MakeLibrary(const TempDir& dir) {
  fs::create_directories(dir.path("lib/sub"));
  for (int i = 0; i < 12; ++i) {
    SongBuilder b;
    b.text(0, 0x01, "@TSong " + std::to_string(i));
    for (int n = 0; n < 4 + i; ++n) {
      b.lyric(n * 480 + (n % 3 == 0 ? 200 : 0), n % 4 == 3 ? "la\r" : "la ");
      b.note(n * 480, 60 + n % 12, 100, 400);
      b.cc(n * 480, 7, 90 + n);
      b.cc(n * 480, 7, 90 + n);  // a duplicate for validation to find
    }
    dir.file("lib/" + std::string(1, static_cast<char>('a' + i)) + ".kar", b.smf0());
  }
  dir.file("lib/broken.mid", std::string("MThd broken"));
  dir.file("lib/sub/inner.mid", SongBuilder().note(0, 64, 90, 240).smf0());
}

}  // namespace

TEST(BatchJobs, OutputAndFilesAreTheSameWhateverTheJobs) {
  TempDir dir;
  MakeLibrary(dir);
  const std::string lib = "'" + dir.path("lib") + "'";
  struct Case {
    std::string command;  // %O: the output folder
    int status;
  } cases[] = {
      {"validate --defaults -r " + lib + " -o %O", 1},
      {"revoice --defaults -r " + lib + " -o %O", 1},
      {"lyrics -r " + lib + " --check", 1},
      {"lyrics -r " + lib + " --check --fix -o %O", 1},
      {"convert -r " + lib + " %O", 1},
  };
  for (const Case& c : cases) {
    std::string first;
    std::map<std::string, std::vector<uint8_t>> firstFiles;
    for (const char* jobs : {"1", "2", "5"}) {
      const std::string out = dir.path(std::string("out-j") + jobs);
      fs::remove_all(out);
      std::string command = c.command;
      const size_t at = command.find("%O");
      if (at != std::string::npos) command.replace(at, 2, "'" + out + "'");
      const ShellRun run = Shell(SolfexExe() + " " + command + " -j " + jobs);
      EXPECT_EQ(run.status, c.status) << command << "\n" << run.output;
      EXPECT_EQ(run.output.find("\033[K"), std::string::npos) << "a progress line on a pipe: " << command;
      const auto files = Files(out);
      if (jobs == std::string("1")) {
        first = run.output;
        firstFiles = files;
        // The songs come in their order: the subfolder's song after the others.
        EXPECT_LT(run.output.find("a.kar"), run.output.find("l.kar")) << run.output;
        EXPECT_LT(run.output.find("l.kar"), run.output.find("inner.mid")) << run.output;
        continue;
      }
      EXPECT_EQ(run.output, first) << command << " -j " << jobs;
      EXPECT_TRUE(files == firstFiles) << command << " -j " << jobs << ": the saved files differ";
    }
    if (c.command.find("%O") != std::string::npos) {
      EXPECT_EQ(firstFiles.size(), 13u) << c.command;
    }
  }
}

TEST(BatchJobs, BadJobCountsAreUsageErrors) {
  TempDir dir;
  const std::string song = dir.file("s.mid", SongBuilder().note(0, 60, 100, 480).smf0());
  for (const char* jobs : {"-j 0", "-j x", "-j", "--jobs=-3", "-j99999999"}) {
    const ShellRun r = Shell(SolfexExe() + " validate --defaults '" + song + "' " + std::string(jobs));
    EXPECT_EQ(r.status, 2) << jobs << "\n" << r.output;
  }
  const ShellRun quiet = Shell(SolfexExe() + " validate --defaults '" + song + "' -j2 --quiet");
  EXPECT_EQ(quiet.status, 0) << quiet.output;
}

// A stop by signal in the middle of a big folder: the process ends soon with
// status 130, says where it stopped, and every file in the output folder is a
// whole song.
TEST(BatchJobs, StopLeavesOnlyWholeFiles) {
  TempDir dir;
  fs::create_directories(dir.path("lib"));
  SongBuilder b;
  for (int n = 0; n < 3000; ++n) b.note(n * 120, 40 + n % 40, 100, 100, n % 8);
  const auto bytes = b.smf0();
  for (int i = 0; i < 400; ++i) dir.file("lib/s" + std::to_string(1000 + i) + ".mid", bytes);
  const std::string out = dir.path("out");
  const pid_t pid = fork();
  if (pid == 0) {
    const std::string log = dir.path("log.txt");
    freopen(log.c_str(), "w", stdout);
    freopen(log.c_str(), "a", stderr);
    std::string exe = SolfexExe().substr(1, SolfexExe().size() - 2);
    execl(exe.c_str(), exe.c_str(), "validate", "--defaults", dir.path("lib").c_str(), "-o", out.c_str(), "-j", "2",
          static_cast<char*>(nullptr));
    _exit(127);
  }
  ASSERT_GT(pid, 0);
  // Wait until some songs were saved, then ask it to stop.
  const auto give_up = std::chrono::steady_clock::now() + std::chrono::seconds(60);
  while (Files(out).size() < 3 && std::chrono::steady_clock::now() < give_up)
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  kill(pid, SIGTERM);
  int status = 0;
  waitpid(pid, &status, 0);
  ASSERT_TRUE(WIFEXITED(status));
  const auto files = Files(out);
  if (files.size() == 400) GTEST_SKIP() << "the batch ended before the signal came";
  EXPECT_EQ(WEXITSTATUS(status), 130);
  const auto log = TempDir::read(dir.path("log.txt"));
  EXPECT_NE(std::string(log.begin(), log.end()).find("stopped after"), std::string::npos);
  for (const auto& [name, content] : files) {
    EXPECT_EQ(fs::path(name).extension(), ".mid") << "a leftover file: " << name;
    TSongEngine e;
    e.LoadSmf(out + "/" + name);
    EXPECT_TRUE(e.IsValid) << name;
  }
}
