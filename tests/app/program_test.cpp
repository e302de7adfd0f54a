// The real program: on a data folder it cannot use, one clear line on stderr,
// and a headless run fails so that the tools starting it notice; on a new
// machine whose cloud folder holds the player's progress, a first run stopped
// at any moment loses none of it.

#include <fcntl.h>
#include <gmock/gmock.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <string>

#include "platform/files.h"
#include "platform/headless/headless_game.h"
#include "tests/data/store_fixture.h"

namespace {

struct ProgramRun {
  int status = -1;
  std::string errors;
};

// `frames` empty: the program's own default run.
ProgramRun RunHeadless(const std::filesystem::path& dataDir, const std::filesystem::path& scratch,
                       const std::string& frames = "--frames 40") {
  const std::filesystem::path errors = scratch / "stderr.txt";
  const std::string command = std::string(BRINDLETON_PROGRAM) + " --headless " + frames + " --seed 3 --data-dir '" +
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

// A new machine's data folder whose desktop settings name the cloud folder.
std::filesystem::path NewMachine(const std::filesystem::path& data, const std::filesystem::path& cloud) {
  EXPECT_TRUE(platform::WriteFileAtomic(data / "native.json", R"({"cloudFolder": ")" + cloud.string() + R"("})"));
  return data;
}

// When a first run is killed: once a file of its data folder exists (none: at
// once) and a time has passed since its start.
struct KillMoment {
  const char* name;
  const char* appeared;
  std::chrono::milliseconds after;
};

void PrintTo(const KillMoment& moment, std::ostream* out) { *out << moment.name; }

// A headless run of many frames (a few seconds), killed at the moment.
void KillAt(const KillMoment& moment, const std::filesystem::path& dataDir) {
  const pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    const int quiet = open("/dev/null", O_WRONLY);
    dup2(quiet, STDOUT_FILENO);
    dup2(quiet, STDERR_FILENO);
    execl(BRINDLETON_PROGRAM, BRINDLETON_PROGRAM, "--headless", "--frames", "20000", "--data-dir", dataDir.c_str(),
          static_cast<char*>(nullptr));
    _exit(127);
  }
  const auto start = std::chrono::steady_clock::now();
  const auto due = [&] {
    return (moment.appeared == nullptr || std::filesystem::exists(dataDir / moment.appeared)) &&
           std::chrono::steady_clock::now() - start >= moment.after;
  };
  int status = 0;
  while (!due() && waitpid(child, &status, WNOHANG) == 0) {
  }
  kill(child, SIGKILL);
  waitpid(child, &status, 0);
}

void ExpectTheCloudsProgress(const std::filesystem::path& save) {
  const std::string text = platform::ReadTextFile(save).value_or("");
  EXPECT_THAT(text, ::testing::HasSubstr("<Gold>1234</Gold>")) << save;
  EXPECT_THAT(text, ::testing::HasSubstr("<NextStage3>5</NextStage3>")) << save;
  EXPECT_THAT(text, ::testing::HasSubstr("<ithreeClearTime>94310</ithreeClearTime>")) << save;
}

TEST(ProgramTest, ANewMachinesFirstRunStoppedAfterAnyFrameKeepsTheCloudsProgress) {
  platform::headless::HeadlessGame scratch;
  const std::filesystem::path cloud = scratch.dataDir() / "cloud";
  for (const int frames : {1, 2, 40, 79, 80, 81}) {
    SCOPED_TRACE(frames);
    ASSERT_TRUE(platform::WriteFileAtomic(cloud / "basicData.xml",
                                          game::testing::ReadFixture("returning_player_basicData.xml")));
    const std::filesystem::path data = NewMachine(scratch.dataDir() / ("data" + std::to_string(frames)), cloud);
    EXPECT_EQ(RunHeadless(data, scratch.dataDir(), "--frames " + std::to_string(frames)).status, 0);
    EXPECT_EQ(RunHeadless(data, scratch.dataDir(), "").status, 0);
    ExpectTheCloudsProgress(data / "basicData.xml");
    ExpectTheCloudsProgress(cloud / "basicData.xml");
  }
}

class KilledFirstRunTest : public ::testing::TestWithParam<KillMoment> {};

// Killed at a moment the program itself marks, in the middle of its first
// frame (its save of start values is there, the cloud's copy not yet merged),
// or wherever a delay lands.
TEST_P(KilledFirstRunTest, ANewMachinesFirstRunKilledKeepsTheCloudsProgress) {
  platform::headless::HeadlessGame scratch;
  const std::filesystem::path cloud = scratch.dataDir() / "cloud";
  ASSERT_TRUE(
      platform::WriteFileAtomic(cloud / "basicData.xml", game::testing::ReadFixture("returning_player_basicData.xml")));
  const std::filesystem::path data = NewMachine(scratch.dataDir() / "data", cloud);
  KillAt(GetParam(), data);
  EXPECT_EQ(RunHeadless(data, scratch.dataDir(), "").status, 0);
  ExpectTheCloudsProgress(data / "basicData.xml");
  ExpectTheCloudsProgress(cloud / "basicData.xml");
}

using std::chrono_literals::operator""ms;

INSTANTIATE_TEST_SUITE_P(Moments, KilledFirstRunTest,
                         ::testing::Values(KillMoment{"AtOnce", nullptr, 0ms},
                                           KillMoment{"WhenItsLogStarts", "brindleton.log", 0ms},
                                           KillMoment{"WhenItsFirstSaveIsWritten", "basicData.xml", 0ms},
                                           KillMoment{"WhenTheCloudsCopyIsKept", "basicData_native.xml", 0ms},
                                           KillMoment{"AfterTwentyMilliseconds", nullptr, 20ms},
                                           KillMoment{"AfterAHundredMilliseconds", nullptr, 100ms}),
                         ::testing::PrintToStringParamName());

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
