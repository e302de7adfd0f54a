// The real program on a data folder someone has tampered with or that it
// cannot use: it never hangs (each run has a deadline), says what is wrong,
// runs on without saving when it must, and never writes through a link.

#include <gmock/gmock.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <functional>
#include <string>

#include "platform/files.h"
#include "platform/headless/headless_game.h"
#include "tests/app/timed_program_run.h"

namespace game::testing {
namespace {

namespace fs = std::filesystem;
using ::testing::HasSubstr;

// Starts the real program on folders prepared to be unusable, or with a FIFO or a link where a
// game file belongs, and checks how it ends and what it reports. Each test builds its folder
// inside a Scratch, runs the program with a deadline and looks first at whether it hung, since the
// other results mean little if it did. An unusable folder must give exit status 1 and a single
// message, while a FIFO or link must leave the status at 0. The FIFO and link tests run once for
// each name in kGameFiles.
constexpr double kDeadlineSeconds = 30.0;

std::vector<std::string> HeadlessRun(const fs::path& dataDir) {
  return {"--headless", "--frames", "40", "--seed", "3", "--data-dir", dataDir.string()};
}

int Count(const std::string& text, const std::string& part) {
  int count = 0;
  // The search moves on by one character, so overlapping matches count too: "aa" is found twice in
  // "aaa".
  for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++count;
  return count;
}

// A scratch folder another user can pass through.
struct Scratch {
  // Execute permission for group and others lets the nobody user reach a folder inside by its
  // path, though not list what else is there.
  Scratch() { fs::permissions(base.dataDir(), fs::perms::owner_all | fs::perms::group_exec | fs::perms::others_exec); }
  fs::path dir() const { return base.dataDir(); }
  platform::headless::HeadlessGame base;
};

// The numbers are copied out at once, because getpwnam returns storage that a later call may
// overwrite. Without such a user the result is empty and the caller decides what to do.
std::optional<RunAs> Nobody() {
  const passwd* entry = ::getpwnam("nobody");
  if (entry == nullptr) return std::nullopt;
  return RunAs{entry->pw_uid, entry->pw_gid};
}

// A folder the game may not search (as root, permissions do not bind: the run is the nobody user's).
fs::path FolderWithoutSearchPermission(const fs::path& base) {
  fs::path data = base / "data";
  fs::create_directory(data);
  if (::geteuid() == 0) {
    const std::optional<RunAs> nobody = Nobody();
    if (nobody) {
      EXPECT_EQ(::chown(data.c_str(), nobody->user, nobody->group), 0);
    }
  }
  // Read and write without execute lets the owner list the names but not open or create a file
  // inside. The folder was given to nobody first, so these owner bits apply to the user the
  // program runs as.
  fs::permissions(data, fs::perms::owner_read | fs::perms::owner_write);
  return data;
}

// 4,060 characters: room for the save's name, none for the dated name of a damaged copy.
fs::path FolderWithAPathTooLong(const fs::path& base) {
  fs::path data = base;
  while (data.string().size() + 201 < 4060) data /= std::string(200, 'a');
  // The loop above adds 201 characters a turn, the slash included. From a base of 20 it stops at
  // 4040, and a slash with 19 letters then makes 4060. No part is longer than 200, so it is the
  // length of the whole path that fails and not that of a name.
  data /= std::string(4060 - data.string().size() - 1, 'b');
  EXPECT_EQ(data.string().size(), 4060u);
  fs::create_directories(data);
  EXPECT_TRUE(platform::WriteFileAtomic(data / "basicData.xml", "damaged"));
  return data;
}

// A way to make a folder unusable, with the system's own error text that the program's message
// must quote.
struct UnusableFolder {
  const char* name;
  fs::path (*make)(const fs::path& base);
  const char* problem;
};

void PrintTo(const UnusableFolder& folder, std::ostream* out) { *out << folder.name; }

class UnusableFolderProgramTest : public ::testing::TestWithParam<UnusableFolder> {};

TEST_P(UnusableFolderProgramTest, EndsSayingOnceThatProgressIsNotSaved) {
  // Root passes permission checks, so only this case, and only when the tests run as root, needs
  // another user. The path limit holds for root as well.
  const bool asNobody = GetParam().make == FolderWithoutSearchPermission && ::geteuid() == 0;
  if (asNobody && !Nobody()) GTEST_SKIP() << "no user \"nobody\" to run the game as, and permissions do not bind root";
  Scratch scratch;
  const fs::path data = GetParam().make(scratch.dir());
  const TimedRun run =
      RunProgramWithDeadline(HeadlessRun(data), kDeadlineSeconds, scratch.dir(), asNobody ? Nobody() : std::nullopt);
  // Restored before the first ASSERT, which would leave the test at once, so that the scratch
  // folder can be removed whatever the outcome.
  fs::permissions(data, fs::perms::owner_all);
  ASSERT_FALSE(run.hung) << "still running after " << kDeadlineSeconds << " s; it said:\n" << run.errors;
  EXPECT_EQ(run.status, 1) << run.errors;
  EXPECT_THAT(run.errors, HasSubstr("error files: the data folder " + data.string() + " cannot be written (" +
                                    GetParam().problem + "); progress is not being saved\n"));
  // The check above would also pass if the message came again with each failed save; counting it
  // shows that it came once.
  EXPECT_EQ(Count(run.errors, "progress is not being saved"), 1) << run.errors;
}

INSTANTIATE_TEST_SUITE_P(
    Folders, UnusableFolderProgramTest,
    ::testing::Values(UnusableFolder{"WithoutSearchPermission", FolderWithoutSearchPermission, "Permission denied"},
                      UnusableFolder{"WithAPathTooLong", FolderWithAPathTooLong, "File name too long"}),
    ::testing::PrintToStringParamName());

// The files the game opens in its folder.
const char* const kGameFiles[] = {"brindleton.log", "brindleton.lock",  "settings.json",     "native.json",
                                  "basicData.xml",  "classicStats.txt", "nativeRecords.json"};

// GoogleTest allows only letters, digits and underscores here, so "brindleton.log" becomes
// "brindleton_log". The cast is needed because isalnum is undefined for negative char values.
std::string TestName(const ::testing::TestParamInfo<const char*>& info) {
  std::string name;
  for (const char c : std::string(info.param)) name += std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
  return name;
}

class FifoInTheFolderTest : public ::testing::TestWithParam<const char*> {};

// Nobody ever opens the FIFO's other end: an open that waited for one would wait for ever.
TEST_P(FifoInTheFolderTest, NeverBlocksTheStart) {
  Scratch scratch;
  const fs::path data = scratch.dir() / "data";
  fs::create_directories(data);
  // The FIFO takes the place of one game file, so the folder has to exist before it is made.
  ASSERT_EQ(::mkfifo((data / GetParam()).c_str(), 0644), 0);
  const TimedRun run = RunProgramWithDeadline(HeadlessRun(data), kDeadlineSeconds, scratch.dir());
  ASSERT_FALSE(run.hung) << "still running after " << kDeadlineSeconds << " s; it said:\n" << run.errors;
  EXPECT_EQ(run.status, 0) << run.errors;
  // Only the log has its message checked; for the other files it is enough that the run ends in
  // time with status 0.
  if (std::string(GetParam()) == "brindleton.log") {
    EXPECT_THAT(run.errors, HasSubstr("warning log: " + (data / GetParam()).string() +
                                      " is not a regular file; this run's lines go to the console only\n"));
  }
}

INSTANTIATE_TEST_SUITE_P(Files, FifoInTheFolderTest, ::testing::ValuesIn(kGameFiles), TestName);

class LinkInTheFolderTest : public ::testing::TestWithParam<const char*> {};

TEST_P(LinkInTheFolderTest, IsNeverWrittenThrough) {
  Scratch scratch;
  const fs::path data = scratch.dir() / "data";
  const fs::path outside = scratch.dir() / "outside.txt";
  // The link's target exists and has known content, so a write that followed the link would change
  // it.
  ASSERT_TRUE(platform::WriteFileAtomic(outside, "not the game's\n"));
  fs::create_directories(data);
  fs::create_symlink(outside, data / GetParam());
  const TimedRun run = RunProgramWithDeadline(HeadlessRun(data), kDeadlineSeconds, scratch.dir());
  ASSERT_FALSE(run.hung) << run.errors;
  EXPECT_EQ(run.status, 0) << run.errors;
  // This checks the target only: the program may replace the link itself with a file of its own,
  // but must not alter what it pointed to.
  EXPECT_EQ(platform::ReadTextFile(outside), "not the game's\n");
  if (std::string(GetParam()) == "brindleton.log") {
    EXPECT_THAT(run.errors, HasSubstr("warning log: " + (data / GetParam()).string() +
                                      " is a link; this run's lines go to the console only\n"));
  }
}

INSTANTIATE_TEST_SUITE_P(Files, LinkInTheFolderTest, ::testing::ValuesIn(kGameFiles), TestName);

}  // namespace
}  // namespace game::testing
