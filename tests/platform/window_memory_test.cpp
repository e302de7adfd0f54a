// The window as the player left it, in the game's settings: it comes back
// from the file at the next start, an unchanged window writes nothing, and a
// size out of range is forgotten with a line in the log.

#include "platform/window_memory.h"

#include <gmock/gmock.h>

#include <filesystem>

#include "platform/headless/headless_game.h"
#include "platform/recording_log.h"
#include "platform/settings.h"

namespace platform {
namespace {

class WindowMemoryTest : public ::testing::Test {
 protected:
  std::filesystem::path File() const { return scratch.dataDir() / kSettingsFileName; }
  headless::HeadlessGame scratch;
  RecordingLog log;
};

TEST_F(WindowMemoryTest, NothingKeptIsNothingRecalled) {
  const Settings settings(File(), log);
  EXPECT_EQ(RecallWindow(settings, log), std::nullopt);
  EXPECT_THAT(log.Formatted(), ::testing::IsEmpty());
}

TEST_F(WindowMemoryTest, TheSizeAndFullscreenComeBackFromTheFileBesideOtherSettings) {
  for (const WindowMemory kept : {WindowMemory{800, 600, true}, WindowMemory{64, 8192, false}}) {
    {
      Settings settings(File(), log);
      settings.SetInt("isBGM", 0);
      RememberWindow(settings, kept);
    }
    const Settings again(File(), log);
    EXPECT_EQ(RecallWindow(again, log), kept) << kept.width << "x" << kept.height;
    EXPECT_EQ(again.GetInt("isBGM", 1), 0);
  }
}

TEST_F(WindowMemoryTest, AnUnchangedWindowWritesNothing) {
  Settings settings(File(), log);
  RememberWindow(settings, WindowMemory{540, 960, false});
  std::filesystem::remove(File());
  RememberWindow(settings, WindowMemory{540, 960, false});
  EXPECT_FALSE(std::filesystem::exists(File()));
  RememberWindow(settings, WindowMemory{540, 960, true});
  EXPECT_TRUE(std::filesystem::exists(File())) << "fullscreen alone is a change";
}

TEST_F(WindowMemoryTest, ASizeOutOfRangeIsForgottenAndLogged) {
  for (const WindowMemory kept : {WindowMemory{63, 600, false}, WindowMemory{800, 8193, true}, WindowMemory{0, 0}}) {
    Settings settings(File(), log);
    RememberWindow(settings, kept);
    log.Clear();
    EXPECT_EQ(RecallWindow(settings, log), std::nullopt) << kept.width << "x" << kept.height;
    EXPECT_THAT(log.Formatted(), ::testing::ElementsAre(::testing::HasSubstr("out of range")));
  }
}

}  // namespace
}  // namespace platform
