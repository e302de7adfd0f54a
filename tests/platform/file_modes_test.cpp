// Who may read what the game writes: files that may hold a password are the
// player's alone, a file the game rewrites keeps the mode it had, and the
// folders the game makes are the player's alone.

#include <gmock/gmock.h>
#include <sys/stat.h>

#include "platform/files.h"
#include "platform/headless/headless_game.h"
#include "platform/recording_log.h"
#include "platform/settings.h"

namespace {

namespace fs = std::filesystem;

unsigned ModeOf(const fs::path& path) {
  struct stat info {};
  EXPECT_EQ(::lstat(path.c_str(), &info), 0) << path;
  return info.st_mode & 07777;
}

class FileModesTest : public ::testing::Test {
 protected:
  platform::headless::HeadlessGame folder;  // for its temporary folder
  platform::RecordingLog log;
};

TEST_F(FileModesTest, ANewSettingsFileIsPrivateInPrivateFolders) {
  const fs::path file = folder.dataDir() / "new" / "deeper" / platform::kSettingsFileName;
  platform::Settings settings(file, log);
  settings.SetString("broker.password", "secret");
  EXPECT_EQ(ModeOf(file), 0600u);
  EXPECT_EQ(ModeOf(folder.dataDir() / "new"), 0700u);
  EXPECT_EQ(ModeOf(folder.dataDir() / "new" / "deeper"), 0700u);
}

TEST_F(FileModesTest, ARewrittenFileKeepsTheModeItHad) {
  const fs::path settingsFile = folder.dataDir() / platform::kSettingsFileName;
  const fs::path saveFile = folder.dataDir() / "basicData.xml";
  for (const unsigned mode : {0600u, 0640u, 0604u}) {
    SCOPED_TRACE(mode);
    ASSERT_TRUE(platform::WriteFileAtomic(settingsFile, "{}\n"));
    ASSERT_TRUE(platform::WriteFileAtomic(saveFile, "old"));
    ASSERT_EQ(::chmod(settingsFile.c_str(), mode), 0);
    ASSERT_EQ(::chmod(saveFile.c_str(), mode), 0);
    platform::Settings(settingsFile, log).SetInt("isBGM", 1);
    ASSERT_TRUE(platform::WriteFileKeepingCopies(saveFile, "new", 2));
    EXPECT_EQ(ModeOf(settingsFile), mode);
    EXPECT_EQ(ModeOf(saveFile), mode);
  }
  EXPECT_THAT(log.lines(), ::testing::IsEmpty());
}

TEST_F(FileModesTest, ADataFolderMadeAtStartIsPrivate) {
  const fs::path data = folder.dataDir() / "share" / "brindleton";
  EXPECT_EQ(platform::DataFolderProblem(data), std::nullopt);
  EXPECT_EQ(ModeOf(folder.dataDir() / "share"), 0700u);
  EXPECT_EQ(ModeOf(data), 0700u);
}

}  // namespace
