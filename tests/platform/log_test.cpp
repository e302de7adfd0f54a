// The program's log file and the engine's reports of files it cannot use.

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <memory>
#include <sstream>
#include <string>

#include "platform/files.h"
#include "platform/headless/headless_game.h"
#include "platform/program_log.h"

namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;
using ::testing::Not;

// Checks the program log and the engine's data folder reports against real files and exact text.
// The log cases share a fixture with a temporary folder and a temporary file in place of the
// console. Most of them build the log in an inner block, so that it is destroyed before its output
// is read back. The later cases start a headless game on a given folder and read the lines its
// recording log gathered.
struct FileCloser {
  void operator()(std::FILE* file) const { std::fclose(file); }
};

// The rewind does two jobs: it moves to the start, and it is the positioning call C requires
// between writing a stream and reading it. Since each call rewinds first, the same console can be
// read more than once.
std::string ConsoleText(std::FILE* console) {
  std::rewind(console);
  std::string text;
  // The character stays an int until it has been compared, because EOF lies outside the range of a
  // byte; as a char, a 0xFF byte could pass for the end.
  for (int c = std::fgetc(console); c != EOF; c = std::fgetc(console)) text += static_cast<char>(c);
  return text;
}

class ProgramLogTest : public ::testing::Test {
 protected:
  std::filesystem::path LogFile() const { return folder.dataDir() / platform::ProgramLog::kFileName; }
  // Adds to the whole file name instead of replacing its extension.
  std::filesystem::path OlderLogFile() const { return LogFile().string() + ".1"; }

  platform::headless::HeadlessGame folder;  // only for its temporary folder
  // The C library deletes a tmpfile when it is closed, so the closer also cleans up. Had tmpfile
  // failed, the pointer would be null and the closer would not run.
  std::unique_ptr<std::FILE, FileCloser> console{std::tmpfile()};
};

TEST_F(ProgramLogTest, EveryLineGoesToTheConsoleAndTheFile) {
  {
    platform::ProgramLog log(folder.dataDir(), console.get());
    EXPECT_TRUE(log.writesFile());
    log.Warning("save", "basicData.xml does not read");
    log.Error("files", "the data folder cannot be written");
  }
  EXPECT_EQ(ConsoleText(console.get()),
            "brindleton: warning save: basicData.xml does not read\n"
            "brindleton: error files: the data folder cannot be written\n");
  const std::string file = platform::ReadTextFile(LogFile()).value_or("");
  // Only the end of each file line is compared, from the level onwards; what comes before it is
  // left open. The console text above is compared whole.
  EXPECT_THAT(file, HasSubstr(" warning save: basicData.xml does not read\n"));
  EXPECT_THAT(file, HasSubstr(" error files: the data folder cannot be written\n"));
}

TEST_F(ProgramLogTest, ALargeFileIsRotatedAtStartAndASmallOneKept) {
  // An older file is already there, so the rotation has to replace it: afterwards it must hold the
  // large text and nothing of this line.
  ASSERT_TRUE(platform::WriteFileAtomic(OlderLogFile(), "the run before last\n"));
  // One byte over the limit, the smallest excess that could call for a rotation.
  const std::string large(platform::ProgramLog::kRotateBytes + 1, 'x');
  ASSERT_TRUE(platform::WriteFileAtomic(LogFile(), large));
  {
    platform::ProgramLog log(folder.dataDir(), console.get());
    log.Info("start", "second run");
  }
  EXPECT_EQ(platform::ReadTextFile(OlderLogFile()), large);
  const std::string rotated = platform::ReadTextFile(LogFile()).value_or("");
  EXPECT_THAT(rotated, HasSubstr("info start: second run"));
  // The old text was longer than kRotateBytes, so a size below 100 shows that the new file began
  // empty and holds just the short line.
  EXPECT_LT(rotated.size(), 100u);

  {
    // The file is now small, so this start must append: both runs' lines end up in it, and the
    // older file still holds the large text.
    platform::ProgramLog log(folder.dataDir(), console.get());
    log.Info("start", "third run");
  }
  EXPECT_EQ(platform::ReadTextFile(OlderLogFile()), large);
  const std::string appended = platform::ReadTextFile(LogFile()).value_or("");
  EXPECT_THAT(appended, HasSubstr("second run"));
  EXPECT_THAT(appended, HasSubstr("third run"));
}

// A flood of one refusal, as a hostile broker sends, among other areas' lines.
TEST_F(ProgramLogTest, ARepeatedLineIsCountedNotWritten) {
  constexpr int kFlood = 50'000;
  {
    platform::ProgramLog log(folder.dataDir(), console.get());
    for (int i = 0; i < kFlood; ++i) {
      log.Info("versus", "dropped a malformed race message");
      // Gives 50 lines, tick 0 to tick 49, from another area in the middle of the flood. The
      // expected text has a single count for the whole flood, so a line from one area must not end
      // the run of repeats in another.
      if (i % 1000 == 0) log.Info("bridge", "tick " + std::to_string(i / 1000));
    }
    // A different line from the same area ends the run, and the count has to come out before it.
    log.Info("versus", "the opponent left the match");
    log.Info("versus", "dropped a malformed race message");
    log.Info("versus", "dropped a malformed race message");
  }
  // The first of the 50,000 lines is written and the other 49,999 become the count. The last pair
  // gives one line and "repeated 1 times"; no later versus line follows to bring that count out,
  // so it must be written by the time the log is destroyed.
  const std::string expected =
      "info versus: dropped a malformed race message\n"
      "info versus: dropped a malformed race message (repeated " +
      std::to_string(kFlood - 1) +
      " times)\n"
      "info versus: the opponent left the match\n"
      "info versus: dropped a malformed race message\n"
      "info versus: dropped a malformed race message (repeated 1 times)\n";
  for (const std::string& text : {ConsoleText(console.get()), platform::ReadTextFile(LogFile()).value_or("")}) {
    std::string versus;
    std::istringstream lines(text);
    for (std::string line; std::getline(lines, line);) {
      // Cutting at the level drops whatever precedes it, so one expected text serves both console
      // and file. Lines of other areas do not match and are skipped.
      const std::size_t at = line.find("info versus: ");
      if (at != std::string::npos) versus += line.substr(at) + "\n";
    }
    EXPECT_EQ(versus, expected);
    EXPECT_THAT(text, HasSubstr("info bridge: tick 49\n"));
    // Written out in full, the flood would take 46 bytes a line even without a prefix, about 2.3
    // million bytes.
    EXPECT_LT(text.size(), 5'000u);
  }
}

// Different lines, as a long run gathers them: the file and the one before it stay within the cap.
TEST_F(ProgramLogTest, TheFileIsRotatedAsTheRunGoes) {
  // Makes each line over 200 bytes long, so the 20,000 lines come to more than 4 million bytes.
  const std::string padding(200, '.');
  {
    platform::ProgramLog log(folder.dataDir(), console.get());
    for (int i = 0; i < 20'000; ++i) log.Info("play", "line " + std::to_string(i) + padding);
    log.Info("play", "the last line");
  }
  // A file may pass the limit by the line that crosses it: 200 bytes of padding, and 64 for the
  // prefix, the level, the area and the number.
  const auto lineRoom = padding.size() + 64;
  EXPECT_LE(std::filesystem::file_size(LogFile()), platform::ProgramLog::kRotateBytes + lineRoom);
  EXPECT_LE(std::filesystem::file_size(OlderLogFile()), platform::ProgramLog::kRotateBytes + lineRoom);
  EXPECT_THAT(platform::ReadTextFile(LogFile()).value_or(""), HasSubstr("the last line\n"));
  EXPECT_THAT(platform::ReadTextFile(OlderLogFile()).value_or(""), Not(HasSubstr("line 0" + padding)));
}

// The folder path names a regular file, so no log file can be created under it. The log must say
// so through writesFile and go on writing to the console.
TEST_F(ProgramLogTest, AFolderThatCannotHoldTheFileLeavesTheConsole) {
  ASSERT_TRUE(platform::WriteFileAtomic(folder.dataDir() / "file", "not a folder"));
  platform::ProgramLog log(folder.dataDir() / "file", console.get());
  EXPECT_FALSE(log.writesFile());
  log.Warning("settings", "cannot write");
  EXPECT_EQ(ConsoleText(console.get()), "brindleton: warning settings: cannot write\n");
}

// A data folder the game cannot keep anything in, built inside a fresh temporary folder.
struct UnusableFolder {
  const char* name;
  std::filesystem::path (*make)(const std::filesystem::path& base);
  // The middle of the expected message, between the folder's path and "; progress is not being
  // saved".
  const char* reason;
};

// GoogleTest finds this by argument lookup and prints the case's name instead of its raw bytes.
void PrintTo(const UnusableFolder& folder, std::ostream* out) { *out << folder.name; }

std::filesystem::path RegularFile(const std::filesystem::path& base) {
  // EXPECT and not ASSERT, because a fatal assertion returns without a value and so compiles only
  // in a void function.
  EXPECT_TRUE(platform::WriteFileAtomic(base / "data", "a file"));
  return base / "data";
}

std::filesystem::path UnderARegularFile(const std::filesystem::path& base) { return RegularFile(base) / "brindleton"; }

std::filesystem::path ReadOnlyFolder(const std::filesystem::path& base) {
  std::filesystem::create_directories(base / "data");
  // Replaces all the permissions: the owner can list and enter the folder but cannot create
  // anything in it.
  std::filesystem::permissions(base / "data", std::filesystem::perms::owner_read | std::filesystem::perms::owner_exec);
  return base / "data";
}

class UnusableDataFolderTest : public ::testing::TestWithParam<UnusableFolder> {};

TEST_P(UnusableDataFolderTest, IsReportedOnceAndTheGameRunsOnWithoutSaving) {
  // Root may write to a folder whatever its mode, so the read-only case would find it writable.
  // The case is recognised by comparing function pointers.
  if (GetParam().make == ReadOnlyFolder && ::geteuid() == 0) GTEST_SKIP() << "permissions do not bind root";
  platform::headless::HeadlessGame base;
  const std::filesystem::path folder = GetParam().make(base.dataDir());
  {
    platform::headless::HeadlessGame game(folder);
    EXPECT_FALSE(game.engine().dataFolderWritable());
    game.engine().settings().SetInt("isBGM", 0);
    game.RunFrames(2);
    ASSERT_FALSE(game.log().lines().empty());
    // The report must be the very first line, ahead of any warning from the changed setting.
    EXPECT_EQ(game.log().lines().front(), (platform::LogLine{platform::LogLevel::Error, "files",
                                                             "the data folder " + folder.string() + " " +
                                                                 GetParam().reason + "; progress is not being saved"}));
    // Later failed writes are warnings: the one error is the start-up's.
    int errors = 0;
    for (const platform::LogLine& line : game.log().lines()) errors += line.level == platform::LogLevel::Error;
    EXPECT_EQ(errors, 1);
  }
  // All three makers create "data", so this path exists even where the game was given a path below
  // it. Rights are restored only after the game is gone, so it ran with them withheld throughout.
  std::filesystem::permissions(base.dataDir() / "data", std::filesystem::perms::owner_all);
}

// The texts in parentheses are the system's own wording for the error, so they depend on the
// platform. The names become parts of test names, where GoogleTest accepts only letters, digits
// and underscores.
INSTANTIATE_TEST_SUITE_P(
    Folders, UnusableDataFolderTest,
    ::testing::Values(UnusableFolder{"RegularFile", RegularFile, "is a file, not a folder"},
                      UnusableFolder{"UnderARegularFile", UnderARegularFile, "cannot be made (Not a directory)"},
                      UnusableFolder{"ReadOnlyFolder", ReadOnlyFolder, "cannot be written (Permission denied)"}),
    [](const auto& param) { return std::string(param.param.name); });

TEST(DataFolder, AMissingOneIsMadeWithoutAWord) {
  platform::headless::HeadlessGame base;
  // Two levels are missing, "new" and "brindleton", and both must be made.
  platform::headless::HeadlessGame game(base.dataDir() / "new" / "brindleton");
  EXPECT_TRUE(game.engine().dataFolderWritable());
  EXPECT_TRUE(std::filesystem::is_directory(base.dataDir() / "new" / "brindleton"));
  game.RunFrames(1);
  EXPECT_THAT(game.log().lines(), IsEmpty());
}

TEST(DataFolder, AnUnreadableFileIsReportedAndAnAbsentOneIsNot) {
  platform::headless::HeadlessGame game;
  platform::RecordingLog& log = game.log();
  EXPECT_FALSE(platform::ReadFileIfPresent(game.dataDir() / "absent.xml", log, "save"));
  // Here the parent folder is missing as well, which still counts as absent and not as unreadable.
  EXPECT_FALSE(platform::ReadFileIfPresent(game.dataDir() / "absent" / "deeper.xml", log, "save"));
  EXPECT_THAT(log.lines(), IsEmpty());

  // A folder where a file should be can be neither read nor written as one.
  const std::filesystem::path folder = game.dataDir() / "folder.xml";
  std::filesystem::create_directories(folder);
  EXPECT_FALSE(platform::ReadFileIfPresent(folder, log, "save"));
  // Both calls return false and each leaves its own warning, in call order: the read reports
  // damage, the write only that it failed.
  EXPECT_FALSE(platform::WriteFileOrWarn(folder, "text", log, "save"));
  EXPECT_THAT(log.Formatted(), ElementsAre("warning save: " + folder.string() + " is damaged (not a regular file)",
                                           "warning save: cannot write " + folder.string()));
}

}  // namespace
