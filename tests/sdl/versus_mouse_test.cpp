// A race against the AI in the real program and window, driven by the shipped
// mouse script: the matchmaking wait, the countdown, a drag that turns a
// layer, the AI's finish, and the result's Menu button back to the main menu.
// A counted run steps 40 frames a second, so the frames below are exact.

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "data/game_in_play.h"
#include "data/h_data_manager.h"
#include "data/run_values.h"
#include "platform/headless/headless_game.h"
#include "platform/sdl/picture.h"

namespace {

// 18 s: the AI won at about 11 s, Menu was clicked at 16 s, the daily reward collected at 17 s.
constexpr int kBackOnTheMenu = 720;

class VersusMouseTest : public ::testing::Test {
 protected:
  void SetUp() override { std::filesystem::create_directories(folder); }
  void TearDown() override {
    std::error_code ignored;
    std::filesystem::remove_all(folder, ignored);
  }

  std::optional<platform::sdl::Picture> Run(int frames) {
    const std::filesystem::path shot = folder / "shot.png";
    const std::filesystem::path script =
        std::filesystem::path(BRINDLETON_ASSET_DIR).parent_path() / "scripts" / "play_versus_mouse.txt";
    std::string command = "ASAN_OPTIONS=detect_leaks=0 ";
    if (std::getenv("DISPLAY") == nullptr && std::getenv("SDL_VIDEODRIVER") == nullptr) {
      command += "SDL_VIDEODRIVER=offscreen ";
    }
    // The size the pixels are measured at, not fitted to the test display.
    command += "BRINDLETON_WINDOW=540x960 " + std::string(BRINDLETON_PROGRAM) + " --data-dir " +
               (folder / "data").string() + " --seed 7 --frames " + std::to_string(frames) +
               " --play versus --script " + script.string() + " --screenshot " + shot.string() + " > " +
               (folder / "log.txt").string() + " 2>&1";
    EXPECT_EQ(std::system(command.c_str()), 0) << command;
    return platform::sdl::LoadPicture(shot);
  }

  std::filesystem::path folder =
      std::filesystem::temp_directory_path() / ("brindleton-versus-mouse-" + std::to_string(::getpid()));
};

TEST_F(VersusMouseTest, ARaceAgainstTheAiEndsInALossRecordedAndTheMenuButtonLeadsBack) {
  const auto shot = Run(kBackOnTheMenu);
  ASSERT_TRUE(shot);
  // The main menu's gold Classic button, beside its label, a little above the middle.
  const std::uint32_t pixel = shot->PixelAt(shot->width / 2 + shot->width / 5, shot->height / 2 - shot->height / 12);
  EXPECT_GT(pixel >> 24, 0xE0u) << std::hex << pixel;
  EXPECT_GT((pixel >> 16) & 0xFF, 0x90u) << std::hex << pixel;

  platform::headless::HeadlessGame next(folder / "data");
  const game::hDataManager& saved = game::hDataManager::getInstance(next.engine());
  next.RunFrames(1);
  EXPECT_EQ(saved.progress().iMultiPlayCount, 1);
  EXPECT_EQ(saved.progress().iMultiPlayLoseCount, 1);
  EXPECT_EQ(saved.progress().iMultiPlayWinCount, 0);
  EXPECT_FALSE(game::CurrentGame(next.engine()).againstAI) << "leaving by the menu forgets the AI";
}

}  // namespace
