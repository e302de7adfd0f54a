// The real program: on a data folder it cannot use, a clear line on stderr,
// and a headless run fails so that the tools starting it notice; on a new
// machine whose cloud folder holds the player's progress, a first run stopped
// at any moment loses none of it; a second copy on a folder in use stops
// without touching it.

#include <fcntl.h>
#include <gmock/gmock.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <string>

#include "platform/files.h"
#include "platform/folder_lock.h"
#include "platform/headless/headless_game.h"
#include "tests/data/store_fixture.h"

namespace {

struct ProgramRun {
  int status = -1;
  std::string errors;
};

ProgramRun RunProgram(const std::string& arguments, const std::filesystem::path& dataDir,
                      const std::filesystem::path& scratch) {
  const std::filesystem::path errors = scratch / "stderr.txt";
  const std::string command = std::string(BRINDLETON_PROGRAM) + " " + arguments + " --data-dir '" + dataDir.string() +
                              "' >/dev/null 2>'" + errors.string() + "'";
  const int status = std::system(command.c_str());
  return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, platform::ReadTextFile(errors).value_or("")};
}

// `frames` empty: the program's own default run.
ProgramRun RunHeadless(const std::filesystem::path& dataDir, const std::filesystem::path& scratch,
                       const std::string& frames = "--frames 40") {
  return RunProgram("--headless " + frames + " --seed 3", dataDir, scratch);
}

// A headless run of many frames (20,000 last about half a second here), its output thrown away.
pid_t StartLongRun(const std::filesystem::path& dataDir, const char* frames = "20000") {
  const pid_t child = fork();
  if (child == 0) {
    const int quiet = open("/dev/null", O_WRONLY);
    dup2(quiet, STDOUT_FILENO);
    dup2(quiet, STDERR_FILENO);
    execl(BRINDLETON_PROGRAM, BRINDLETON_PROGRAM, "--headless", "--frames", frames, "--data-dir", dataDir.c_str(),
          static_cast<char*>(nullptr));
    _exit(127);
  }
  return child;
}

struct PrintedRun {
  int status = -1;
  std::string output;
};

// What `brindleton ARGUMENTS` prints on stdout, and its status.
PrintedRun RunForOutput(const std::string& arguments, const std::filesystem::path& dataDir) {
  const std::string command =
      std::string(BRINDLETON_PROGRAM) + " " + arguments + " --data-dir '" + dataDir.string() + "' 2>/dev/null";
  FILE* pipe = popen(command.c_str(), "r");
  PrintedRun run;
  if (pipe == nullptr) return run;
  char buffer[4096];
  for (std::size_t read = 0; (read = std::fread(buffer, 1, sizeof buffer, pipe)) > 0;) run.output.append(buffer, read);
  const int status = pclose(pipe);
  run.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  return run;
}

TEST(ProgramTest, VersionAndShortHelpPrintAndEndWithoutStartingTheGame) {
  platform::headless::HeadlessGame scratch;
  const std::filesystem::path folder = scratch.dataDir() / "data";
  const PrintedRun version = RunForOutput("--version", folder);
  EXPECT_EQ(version.status, 0);
  EXPECT_EQ(version.output, std::string("brindleton ") + BRINDLETON_TEST_VERSION + "\n");
  const PrintedRun help = RunForOutput("-h", folder);
  EXPECT_EQ(help.status, 0);
  EXPECT_TRUE(help.output.starts_with("usage: brindleton [-h|--help] [--version]")) << help.output;
  EXPECT_NE(help.output.find("F11, Alt+Enter"), std::string::npos);
  EXPECT_FALSE(std::filesystem::exists(folder)) << "neither opens the data folder";
}

// The lock's line first: it is tried before anything else touches the folder.
TEST(ProgramTest, AHeadlessRunOnAFileAsDataFolderFailsSayingItIsAFile) {
  platform::headless::HeadlessGame scratch;
  const std::filesystem::path file = scratch.dataDir() / "not-a-folder";
  ASSERT_TRUE(platform::WriteFileAtomic(file, "a file"));
  const ProgramRun run = RunHeadless(file, scratch.dataDir());
  EXPECT_NE(run.status, 0);
  EXPECT_EQ(run.errors, "brindleton: warning files: cannot make " + file.string() +
                            " (Not a directory); a second copy of the game on this folder would not be stopped\n"
                            "brindleton: error files: the data folder " +
                            file.string() + " is a file, not a folder; progress is not being saved\n");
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

// The broker's password stays the player's: a run leaves the file as it was, and a folder it makes is private.
TEST(ProgramTest, ARunKeepsAPrivateSettingsFilePrivate) {
  platform::headless::HeadlessGame scratch;
  const std::filesystem::path folder = scratch.dataDir() / "data";
  const std::filesystem::path native = folder / "native.json";
  ASSERT_TRUE(platform::WriteFileAtomic(native, R"({"broker.password": "secret"})"));
  ASSERT_EQ(::chmod(native.c_str(), 0600), 0);
  for (int run = 0; run < 2; ++run) EXPECT_EQ(RunHeadless(folder, scratch.dataDir()).status, 0);
  struct stat info {};
  ASSERT_EQ(::stat(native.c_str(), &info), 0);
  EXPECT_EQ(info.st_mode & 0777, 0600u);
  const std::filesystem::path fresh = scratch.dataDir() / "fresh";
  EXPECT_EQ(RunHeadless(fresh, scratch.dataDir()).status, 0);
  ASSERT_EQ(::stat(fresh.c_str(), &info), 0);
  EXPECT_EQ(info.st_mode & 0777, 0700u);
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

// A long run, killed at the moment.
void KillAt(const KillMoment& moment, const std::filesystem::path& dataDir) {
  const pid_t child = StartLongRun(dataDir);
  ASSERT_GE(child, 0);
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

std::string AlreadyRunningLine(const std::filesystem::path& dataDir) {
  return "brindleton: the game is already running on the data folder " + dataDir.string() +
         "; this copy stops and changes nothing there (--data-dir runs one on another folder)\n";
}

// Every file and folder under `folder` with its bytes.
std::map<std::string, std::string> Contents(const std::filesystem::path& folder) {
  std::map<std::string, std::string> contents;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
    contents[entry.path().lexically_relative(folder).string()] =
        entry.is_directory() ? "(folder)" : platform::ReadTextFile(entry.path()).value_or("(unreadable)");
  }
  return contents;
}

struct SecondCopy {
  const char* name;
  const char* arguments;
};

void PrintTo(const SecondCopy& copy, std::ostream* out) { *out << copy.name; }

class SecondCopyTest : public ::testing::TestWithParam<SecondCopy> {};

// The first copy's lock is held by the test itself, so the folder stays still while the second one runs.
TEST_P(SecondCopyTest, OnAFolderInUseStopsWithOneLineAndChangesNoFile) {
  platform::headless::HeadlessGame scratch;
  const std::filesystem::path folder = scratch.dataDir() / "data";
  ASSERT_EQ(RunHeadless(folder, scratch.dataDir()).status, 0);
  const platform::FolderLock first(folder);
  ASSERT_EQ(first.state(), platform::FolderLock::State::kHeld);
  const auto before = Contents(folder);
  ASSERT_TRUE(before.contains("basicData.xml"));
  ASSERT_TRUE(before.contains("brindleton.log"));

  const ProgramRun second = RunProgram(GetParam().arguments, folder, scratch.dataDir());
  EXPECT_EQ(second.status, 1);
  EXPECT_EQ(second.errors, AlreadyRunningLine(folder));
  EXPECT_EQ(Contents(folder), before);
}

INSTANTIATE_TEST_SUITE_P(Backends, SecondCopyTest,
                         ::testing::Values(SecondCopy{"Headless", "--headless --frames 5"},
                                           SecondCopy{"Window", "--frames 5"}),
                         ::testing::PrintToStringParamName());

TEST(ProgramTest, ARunningCopyKeepsASecondOneOffItsFolderButNotOffAnotherUntilItIsKilled) {
  platform::headless::HeadlessGame scratch;
  const std::filesystem::path folder = scratch.dataDir() / "data";
  // Long enough to outlast the runs beside it on a slow machine; it is killed.
  const pid_t first = StartLongRun(folder, "10000000");
  ASSERT_GE(first, 0);
  // The lock comes before the first copy writes anything.
  const auto start = std::chrono::steady_clock::now();
  int status = 0;
  while (!std::filesystem::exists(folder / "basicData.xml") && waitpid(first, &status, WNOHANG) == 0 &&
         std::chrono::steady_clock::now() - start < std::chrono::seconds(10)) {
  }
  const ProgramRun second = RunHeadless(folder, scratch.dataDir(), "--frames 5");
  const ProgramRun besideIt = RunHeadless(scratch.dataDir() / "other", scratch.dataDir(), "--frames 5");
  EXPECT_EQ(waitpid(first, &status, WNOHANG), 0) << "the first copy ran all along";
  kill(first, SIGKILL);
  waitpid(first, &status, 0);
  EXPECT_EQ(second.status, 1);
  EXPECT_EQ(second.errors, AlreadyRunningLine(folder));
  EXPECT_EQ(besideIt.status, 0) << "another folder runs side by side";
  EXPECT_EQ(RunHeadless(folder, scratch.dataDir(), "--frames 5").status, 0) << "the killed copy's lock went with it";
}

}  // namespace
