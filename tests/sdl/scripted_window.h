#pragma once
// A real window playing one of the scripts/*.txt input scripts, stepped by
// counted frames of 1/40 s. Its data, cache and screenshots live in a folder
// of its own, removed afterwards unless BRINDLETON_KEEP_SHOTS is set.

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "platform/files.h"
#include "platform/input_script.h"
#include "platform/sdl/sdl_game.h"
#include "tests/sdl/test_window.h"

namespace platform::sdl::testing {

class ScriptedWindowTest : public ::testing::Test {
 protected:
  // Opens the window and loads scripts/`scriptName`; the test then starts its game.
  void OpenWithScript(const std::string& scriptName) {
    std::string error;
    game = OpenTestWindow(folder, 7, error);
    ASSERT_NE(game, nullptr) << error;
    const auto text = ReadTextFile(std::filesystem::path(BRINDLETON_ASSET_DIR).parent_path() / "scripts" / scriptName);
    ASSERT_TRUE(text) << scriptName;
    auto events = ParseInputScript(*text, error);
    ASSERT_TRUE(events) << error;
    script.emplace(std::move(*events));
  }
  void TearDown() override {
    game.reset();
    std::error_code ignored;
    if (std::getenv("BRINDLETON_KEEP_SHOTS") == nullptr) std::filesystem::remove_all(folder, ignored);
  }

  // Runs the script up to `frame`; a screenshot of the last one is ScreenshotOf(frame).
  void RunScriptTo(int frame, bool screenshot) {
    RunOptions run;
    run.frames = frame - framesRun;
    if (screenshot) run.screenshot = ScreenshotOf(frame);
    run.script = &*script;
    const RunReport report = game->Run(run);
    if (screenshot) {
      EXPECT_TRUE(report.screenshotSaved) << frame;
    }
    framesRun = frame;
  }
  std::filesystem::path ScreenshotOf(int frame) const { return folder / (std::to_string(frame) + ".png"); }

  std::filesystem::path folder =
      std::filesystem::temp_directory_path() /
      ("brindleton-" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->test_suite_name()) + "-" +
       std::to_string(::getpid()));
  std::unique_ptr<SdlGame> game;
  std::optional<ScriptPlayer> script;
  int framesRun = 0;
};

}  // namespace platform::sdl::testing
