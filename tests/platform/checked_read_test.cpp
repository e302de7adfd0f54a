// Reads of the data folder's files: an absent file, a damaged one and one
// that is there but does not open are told apart, nothing blocks, nothing is
// read beyond its cap, and writes leave no temporary behind.

#include <gmock/gmock.h>
#include <sys/stat.h>

#include <functional>

#include "platform/files.h"
#include "platform/headless/headless_game.h"
#include "platform/recording_log.h"

namespace {

using platform::FileState;

// make puts something at the path it is given, or nothing; state and problem are what reading that
// path must then report.
struct CheckedRead {
  const char* name;
  std::function<void(const std::filesystem::path&)> make;
  FileState state;
  const char* problem;
};

void PrintTo(const CheckedRead& c, std::ostream* out) { *out << c.name; }

// Small enough to meet the limit from both sides: "sixteen bytes ok" is 16 bytes and reads,
// "seventeen bytes!!" is 17 and is too large.
constexpr std::size_t kCap = 16;

// An empty file is a good read with no text, which is not the same as an absent one. Opening a
// fifo for reading normally waits for a writer, and /dev/zero has no end, so a reader that just
// opened these paths could hang or read up to its cap. A dangling link counts as damaged, not
// absent, because the link itself is there.
const CheckedRead kReads[] = {
    {"Regular", [](const auto& p) { ASSERT_TRUE(platform::WriteFileAtomic(p, "sixteen bytes ok")); }, FileState::kRead,
     ""},
    {"EmptyFile", [](const auto& p) { ASSERT_TRUE(platform::WriteFileAtomic(p, "")); }, FileState::kRead, ""},
    {"Absent", [](const auto&) {}, FileState::kAbsent, "absent"},
    {"BeyondTheCap", [](const auto& p) { ASSERT_TRUE(platform::WriteFileAtomic(p, "seventeen bytes!!")); },
     FileState::kDamaged, "too large"},
    {"Fifo", [](const auto& p) { ASSERT_EQ(::mkfifo(p.c_str(), 0644), 0); }, FileState::kDamaged, "not a regular file"},
    // The game's files are never reached through a link, wherever it points.
    {"LinkToDevZero", [](const auto& p) { std::filesystem::create_symlink("/dev/zero", p); }, FileState::kDamaged,
     "a link"},
    {"Folder", [](const auto& p) { std::filesystem::create_directory(p); }, FileState::kDamaged, "not a regular file"},
    {"LinkToAGoodFile",
     [](const auto& p) {
       // The target is a sound file beside the link, so the link alone is the reason for the
       // refusal. The link's text is relative and resolves from the folder the link is in.
       ASSERT_TRUE(platform::WriteFileAtomic(p.string() + ".target", "linked"));
       std::filesystem::create_symlink(p.filename().string() + ".target", p);
     },
     FileState::kDamaged, "a link"},
    {"DanglingLink", [](const auto& p) { std::filesystem::create_symlink("/no/such/mount/file", p); },
     FileState::kDamaged, "a link"},
    {"LinkLoop", [](const auto& p) { std::filesystem::create_symlink(p.filename(), p); }, FileState::kDamaged,
     "a link"},
};

class CheckedReadTest : public ::testing::TestWithParam<CheckedRead> {
 protected:
  platform::headless::HeadlessGame folder;  // for its temporary folder
};

// Each case gets a fixture, and so a folder, of its own, and nothing from an earlier case stands
// at the path.
TEST_P(CheckedReadTest, TellsAbsentDamagedAndUnreadableApart) {
  const std::filesystem::path file = folder.dataDir() / "file.xml";
  GetParam().make(file);
  const platform::FileRead read = platform::ReadFileChecked(file, kCap);
  EXPECT_EQ(read.state, GetParam().state);
  EXPECT_EQ(read.problem, GetParam().problem);
  if (read.state != FileState::kRead) {
    // A refused read hands out nothing, not even a part: the file of 17 bytes does not give its
    // first 16.
    EXPECT_EQ(read.text, "");
  }

  // The game's readers: quiet only when the file is absent.
  platform::RecordingLog log;
  // The same path goes through the reader that logs. An absent file gives no text and no line, a
  // fifo gives no text but a line, and a good file gives its text and no line.
  const std::optional<std::string> text = platform::ReadFileIfPresent(file, log, "area", kCap);
  EXPECT_EQ(text.has_value(), read.state == FileState::kRead);
  EXPECT_EQ(log.lines().empty(), read.state == FileState::kRead || read.state == FileState::kAbsent);
}

INSTANTIATE_TEST_SUITE_P(Files, CheckedReadTest, ::testing::ValuesIn(kReads), ::testing::PrintToStringParamName());

TEST(CheckedWriteTest, KeptCopiesMoveUpAndTheOldestGoes) {
  platform::headless::HeadlessGame folder;
  const std::filesystem::path file = folder.dataDir() / "save.xml";
  // Two copies are kept. After the write of "c" the copies are "b" and "a"; the write of "d" moves
  // "c" to copy 1 and "b" to copy 2, and "a" drops out.
  for (const char* text : {"a", "b", "c", "d"}) ASSERT_TRUE(platform::WriteFileKeepingCopies(file, text, 2));
  // The copy's number goes before the extension, so a copy still ends in .xml.
  EXPECT_EQ(platform::KeptCopyPath(file, 1), folder.dataDir() / "save.1.xml");
  EXPECT_EQ(platform::ReadTextFile(file), "d");
  EXPECT_EQ(platform::ReadTextFile(platform::KeptCopyPath(file, 1)), "c");
  EXPECT_EQ(platform::ReadTextFile(platform::KeptCopyPath(file, 2)), "b");
  EXPECT_FALSE(std::filesystem::exists(platform::KeptCopyPath(file, 3)));
  // Looks through the whole folder, so a temporary left by any of the four writes would be found.
  for (const auto& entry : std::filesystem::directory_iterator(folder.dataDir())) {
    EXPECT_NE(entry.path().extension(), ".tmp");
  }
}

TEST(CheckedWriteTest, LeftoverTemporariesGoAndOtherFilesStay) {
  platform::headless::HeadlessGame folder;
  const std::filesystem::path data = folder.dataDir() / "data";
  ASSERT_TRUE(platform::WriteFileAtomic(data / "basicData.xml", "whole"));
  ASSERT_TRUE(platform::WriteFileAtomic(data / "basicData.xml.tmp", "half"));
  // A fifo under a temporary's name has to be removed without being opened, as opening it could
  // block.
  ASSERT_EQ(::mkfifo((data / "settings.json.tmp").c_str(), 0644), 0);
  std::filesystem::create_directories(data / "folder.tmp");
  platform::RecordingLog log;
  platform::RemoveLeftoverTemporaries(data, log);
  EXPECT_FALSE(std::filesystem::exists(data / "basicData.xml.tmp"));
  // symlink_status looks at the entry itself and neither opens nor follows it.
  EXPECT_FALSE(std::filesystem::exists(std::filesystem::symlink_status(data / "settings.json.tmp")));
  EXPECT_TRUE(std::filesystem::exists(data / "basicData.xml"));
  EXPECT_TRUE(std::filesystem::exists(data / "folder.tmp")) << "only files a write left";
  // One line for each removal: the half-written file and the fifo. The folder that stays is not
  // mentioned.
  EXPECT_EQ(log.lines().size(), 2u);
}

// The temporary is made afresh: what a crash, or anyone, left in its place is neither waited on nor written through.
TEST(CheckedWriteTest, WhatStandsInPlaceOfTheTemporaryNeitherBlocksNorTakesTheWrite) {
  platform::headless::HeadlessGame folder;
  const std::filesystem::path file = folder.dataDir() / "save.xml";
  const std::filesystem::path outside = folder.dataDir() / "outside.txt";
  ASSERT_TRUE(platform::WriteFileAtomic(outside, "outside"));
  // Two things take the temporary's place in turn: a fifo, which would block a plain open for
  // writing, and a link, through which a plain write would land in outside.txt.
  for (const auto& make : std::initializer_list<std::function<void(const std::filesystem::path&)>>{
           [](const auto& p) { ASSERT_EQ(::mkfifo(p.c_str(), 0644), 0); },
           [&](const auto& p) { std::filesystem::create_symlink(outside, p); }}) {
    // The save goes back to "old" in each round, so finding "new" proves this round's write and
    // not the one before.
    ASSERT_TRUE(platform::WriteFileAtomic(file, "old"));
    make(file.string() + ".tmp");
    EXPECT_TRUE(platform::WriteFileAtomic(file, "new"));
    EXPECT_EQ(platform::ReadTextFile(file), "new");
    // The save must be a regular file itself; had the link or the fifo been renamed into place,
    // its type would show here.
    EXPECT_EQ(std::filesystem::symlink_status(file).type(), std::filesystem::file_type::regular);
  }
  // Checked after both rounds: a write that followed the link would have left "new" in this file.
  EXPECT_EQ(platform::ReadTextFile(outside), "outside");
}

// ReadTextFile follows a link without being asked, while ReadFileChecked does so only with
// Links::kFollow; without it the table above expects "a link" as the problem.
TEST(CheckedReadTest, ShippedResourcesAndNamedFilesMayBeLinks) {
  platform::headless::HeadlessGame folder;
  const std::filesystem::path file = folder.dataDir() / "stage.txt";
  ASSERT_TRUE(platform::WriteFileAtomic(folder.dataDir() / "target.txt", "linked"));
  std::filesystem::create_symlink("target.txt", file);
  EXPECT_EQ(platform::ReadTextFile(file), "linked");
  EXPECT_EQ(platform::ReadFileChecked(file, kCap, platform::Links::kFollow).text, "linked");
}

}  // namespace
