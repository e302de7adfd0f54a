// The real program on a data folder it cannot use: one clear line on stderr,
// and a headless run fails so that the tools starting it notice.

#include <gmock/gmock.h>
#include <sys/wait.h>

#include <cstdlib>
#include <string>

#include "platform/files.h"
#include "platform/headless/headless_game.h"

namespace {

struct ProgramRun {
  int status = -1;
  std::string errors;
};

ProgramRun RunHeadless(const std::filesystem::path& dataDir, const std::filesystem::path& scratch) {
  const std::filesystem::path errors = scratch / "stderr.txt";
  const std::string command = std::string(BRINDLETON_PROGRAM) + " --headless --frames 40 --seed 3 --data-dir '" +
                              dataDir.string() + "' >/dev/null 2>'" + errors.string() + "'";
  const int status = std::system(command.c_str());
  return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, platform::ReadTextFile(errors).value_or("")};
}

TEST(ProgramTest, AHeadlessRunOnAFileAsDataFolderFailsWithOneClearLine) {
  platform::headless::HeadlessGame scratch;
  const std::filesystem::path file = scratch.dataDir() / "not-a-folder";
  ASSERT_TRUE(platform::WriteFileAtomic(file, "a file"));
  const ProgramRun run = RunHeadless(file, scratch.dataDir());
  EXPECT_NE(run.status, 0);
  EXPECT_EQ(run.errors, "brindleton: error files: the data folder " + file.string() +
                            " is a file, not a folder; progress is not being saved\n");
}

TEST(ProgramTest, AHeadlessRunOnAFreshFolderSucceedsAndStartsItsLogFile) {
  platform::headless::HeadlessGame scratch;
  const std::filesystem::path folder = scratch.dataDir() / "data";
  const ProgramRun run = RunHeadless(folder, scratch.dataDir());
  EXPECT_EQ(run.status, 0);
  EXPECT_EQ(run.errors, "");
  EXPECT_TRUE(std::filesystem::exists(folder / "brindleton.log"));
  EXPECT_TRUE(std::filesystem::exists(folder / "basicData.xml"));
}

TEST(ProgramTest, AHeadlessRunThatCannotSaveFailsAndSaysWhy) {
  platform::headless::HeadlessGame scratch;
  const std::filesystem::path folder = scratch.dataDir() / "data";
  // The save's temporary file cannot be made, as on a full disk.
  std::filesystem::create_directories(folder / "basicData.xml.tmp" / "in the way");
  const ProgramRun run = RunHeadless(folder, scratch.dataDir());
  EXPECT_NE(run.status, 0);
  EXPECT_THAT(run.errors, ::testing::HasSubstr("warning save: cannot write " + (folder / "basicData.xml").string()));
}

TEST(ProgramTest, ASaveThatIsAFolderIsMovedAsideAndTheRunSaves) {
  platform::headless::HeadlessGame scratch;
  const std::filesystem::path folder = scratch.dataDir() / "data";
  std::filesystem::create_directories(folder / "basicData.xml" / "inside");
  const ProgramRun run = RunHeadless(folder, scratch.dataDir());
  EXPECT_EQ(run.status, 0);
  EXPECT_THAT(run.errors, ::testing::HasSubstr("basicData.xml is damaged (not a regular file)"));
  EXPECT_TRUE(std::filesystem::is_regular_file(folder / "basicData.xml"));
}

TEST(ProgramTest, ATemporaryFileLeftByAnUnfinishedWriteIsRemovedAtStart) {
  platform::headless::HeadlessGame scratch;
  const std::filesystem::path folder = scratch.dataDir() / "data";
  ASSERT_TRUE(platform::WriteFileAtomic(folder / "basicData.xml.tmp", "half a sa"));
  const ProgramRun run = RunHeadless(folder, scratch.dataDir());
  EXPECT_EQ(run.status, 0);
  EXPECT_FALSE(std::filesystem::exists(folder / "basicData.xml.tmp"));
}

}  // namespace
