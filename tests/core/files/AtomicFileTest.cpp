// Replacing files whole: the song and the settings are saved through it.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <string>

#include "files/AtomicFile.h"
#include "files/IniFile.h"
#include "TempDir.h"

namespace {

using Bytes = std::vector<uint8_t>;

unsigned ModeOf(const std::string& path) {
  struct stat st {};
  // Keeps all permission bits, setuid, setgid and sticky included; a failed stat gives 0.
  return ::stat(path.c_str(), &st) == 0 ? st.st_mode & 07777 : 0;
}

unsigned DefaultMode() {
  // The mask can only be read by setting it, so it is set to 0 and put back straight away.
  const mode_t mask = ::umask(0);
  ::umask(mask);
  // A newly created file gets 0666 without the masked bits.
  return 0666 & ~mask;
}

size_t EntriesIn(const std::string& folder) {
  size_t n = 0;
  // Counts every entry of the folder, so a temporary file left beside the target would be seen.
  for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator(folder)) ++n;
  return n;
}

TEST(WriteFileAtomically, ReplacesTheContentAndKeepsTheMode) {
  struct Case {
    const char* name;
    int oldMode;  // -1: no file there yet
  } cases[] = {
      {"new file", -1},
      {"private file", 0600},
      {"group readable", 0640},
      {"executable", 0755},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TempDir dir;
    const std::string target = dir.path("t.bin");
    if (c.oldMode >= 0) {
      // The old content is longer than "new", so bytes left over from it at the end would show up
      // in the read.
      dir.file("t.bin", Bytes{'o', 'l', 'd', ' ', 'l', 'o', 'n', 'g', 'e', 'r'});
      ::chmod(target.c_str(), static_cast<mode_t>(c.oldMode));
    }
    const std::string text = "new";
    ASSERT_EQ(WriteFileAtomically(target, text.data(), text.size()), AtomicWriteResult::Ok);
    EXPECT_EQ(TempDir::read(target), Bytes(text.begin(), text.end()));
    EXPECT_EQ(ModeOf(target), c.oldMode >= 0 ? static_cast<unsigned>(c.oldMode) : DefaultMode());
    EXPECT_EQ(EntriesIn(dir.path("")), 1u) << "a temporary file was left behind";
  }
}

TEST(WriteFileAtomically, FailureLeavesTheTargetAndNoTemporaryFile) {
  TempDir dir;
  // A folder in the target's place: everything is written, the rename fails.
  const std::string folder = dir.path("taken");
  std::filesystem::create_directory(folder);
  const std::string inside = dir.file("taken/kept.txt", std::string("kept"));
  const std::string text = "new";
  // The temporary file was written, but it cannot be renamed onto a folder, so Failed is returned
  // and the folder keeps its file.
  EXPECT_EQ(WriteFileAtomically(folder, text.data(), text.size()), AtomicWriteResult::Failed);
  EXPECT_TRUE(std::filesystem::is_directory(folder));
  EXPECT_EQ(TempDir::read(inside), Bytes({'k', 'e', 'p', 't'}));
  EXPECT_EQ(EntriesIn(dir.path("")), 1u) << "a temporary file was left behind";
  // No folder to write the temporary file in.
  EXPECT_EQ(WriteFileAtomically(dir.path("missing/x"), text.data(), text.size()), AtomicWriteResult::NoAccess);
}

TEST(IniFile, SaveKeepsTheModeOfTheFileItReplaces) {
  TempDir dir;
  // Chmod to 0600 sets a mode the default file mask would not give on its own.
  const std::string path = dir.file("private.ini", std::string("[a]\r\nk=1\r\n"));
  ::chmod(path.c_str(), 0600);
  TIniFile ini(path);
  ini.WriteString("a", "k", "2");
  ASSERT_TRUE(ini.Save());
  EXPECT_EQ(ModeOf(path), 0600u);
  EXPECT_EQ(TIniFile(path).ReadString("a", "k", ""), "2");
}

TEST(IniFile, FailedSaveLeavesNoTemporaryFile) {
  TempDir dir;
  const std::string folder = dir.path("settings.ini");
  std::filesystem::create_directory(folder);
  // A folder in the file's place makes Save fail, and the temporary file must not be left next to
  // it.
  TIniFile ini(folder);
  ini.WriteString("a", "k", "1");
  EXPECT_FALSE(ini.Save());
  EXPECT_TRUE(std::filesystem::is_directory(folder));
  EXPECT_EQ(EntriesIn(dir.path("")), 1u);
}

}  // namespace
