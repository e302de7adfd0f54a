// The debug overlay in a real (offscreen) window: the F3 key of an input
// script shows it over the in-game scene and hides it again; shown, its panel
// with the providers' lines sits in the top-left corner and a provider's line
// mark crosses the screen at the top band. F4 turns to the object tree, which
// is cut to the window with a count of the lines left out. The play screen reports its state
// and marks the swipe band and the touch tiles. Its text is remade only when it
// changes, and then at most a few times a second.

#include "platform/sdl/debug_overlay.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cmath>
#include <filesystem>
#include <string>

#include "platform/input_script.h"
#include "platform/sdl/driver_allocations.h"
#include "platform/sdl/picture.h"
#include "platform/sdl/sdl_game.h"
#include "platform/theme.h"
#include "play/swipe_gestures.h"
#include "scenes/play_launcher.h"
#include "tests/sdl/test_window.h"

namespace {

using platform::Vec2;
using platform::Vec4;
using platform::sdl::Picture;

// F3 goes down at 0.1 s and again at 0.5 s; frames are 1/40 s.
constexpr const char* kToggleScript =
    "0.10 keydown F3\n"
    "0.15 keyup F3\n"
    "0.50 keydown F3\n"
    "0.55 keyup F3\n";
constexpr int kHiddenFrame = 3;
constexpr int kShownFrame = 14;
constexpr int kHiddenAgainFrame = 30;
// F3, then the page key: the object tree, far longer than the window.
constexpr const char* kTreePageScript =
    "0.10 keydown F3\n"
    "0.15 keyup F3\n"
    "0.25 keydown F4\n"
    "0.30 keyup F4\n";
constexpr int kTreePageFrame = 20;

bool Near(std::uint32_t pixel, Vec4 color, int tolerance) {
  const int rgb[3] = {static_cast<int>(pixel >> 24), static_cast<int>((pixel >> 16) & 0xFF),
                      static_cast<int>((pixel >> 8) & 0xFF)};
  for (int c = 0; c < 3; ++c) {
    if (std::abs(rgb[c] - static_cast<int>(std::lround(color[c] * 255.0f))) > tolerance) return false;
  }
  return true;
}

class DebugOverlayTest : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string error;
    game = platform::sdl::testing::OpenTestWindow(folder, 7, error);
    ASSERT_NE(game, nullptr) << error;
  }
  void TearDown() override {
    marks = {};
    game.reset();
    std::error_code ignored;
    std::filesystem::remove_all(folder, ignored);
  }

  Picture RunTo(int frame, platform::ScriptPlayer& script) {
    platform::sdl::RunOptions run;
    run.frames = frame - framesRun;
    run.screenshot = folder / (std::to_string(frame) + ".png");
    run.script = &script;
    EXPECT_TRUE(game->Run(run).screenshotSaved);
    framesRun = frame;
    return platform::sdl::LoadPicture(run.screenshot).value_or(Picture{});
  }

  // Pixels of the colour in the rectangle of image rows and columns.
  static int Count(const Picture& shot, int x0, int y0, int x1, int y1, Vec4 color) {
    int found = 0;
    for (int y = y0; y < y1; ++y) {
      for (int x = x0; x < x1; ++x) found += Near(shot.PixelAt(x, y), color, 24) ? 1 : 0;
    }
    return found;
  }
  // The headings are gold: nothing else in the top-left corner is.
  static int CornerHeadings(const Picture& shot) {
    return Count(shot, 0, 0, shot.width / 4, shot.height / 4, platform::theme::kDebugHeading);
  }
  // The panel covers the line's left part; the right half shows it.
  static int TopBandRow(const Picture& shot) {
    const int row = shot.height - 1 -
                    static_cast<int>(std::lround(static_cast<float>(shot.height) * game::SwipeGestures::kTopBand));
    return Count(shot, shot.width / 2, row, shot.width, row + 1, platform::theme::kDebugMark);
  }

  std::filesystem::path folder =
      std::filesystem::temp_directory_path() /
      (std::string("brindleton-overlay-") + ::testing::UnitTest::GetInstance()->current_test_info()->name() + "-" +
       std::to_string(::getpid()));
  std::unique_ptr<platform::sdl::SdlGame> game;
  platform::DebugRegistration marks;
  int framesRun = 0;
};

TEST_F(DebugOverlayTest, TheKeyShowsThePanelAndTheMarksOverTheGameAndHidesThem) {
  platform::Engine& engine = game->engine();
  game::LaunchGame(engine, game::PlayChoice{game::PlayChoice::Kind::Stage, 3, 2, 1});
  int polls = 0;
  marks = engine.debug().Register("probe", [&](platform::DebugWriter& out) { out.Line("polls", ++polls); });
  std::string error;
  auto events = platform::ParseInputScript(kToggleScript, error);
  ASSERT_TRUE(events) << error;
  platform::ScriptPlayer script(std::move(*events));

  const Picture hidden = RunTo(kHiddenFrame, script);
  EXPECT_EQ(polls, 0);
  const Picture shown = RunTo(kShownFrame, script);
  EXPECT_TRUE(engine.debug().shown());
  EXPECT_GT(polls, 0);
  EXPECT_EQ(engine.debug().Value("play", "size"), "3");
  EXPECT_EQ(engine.debug().Value("play", "stage"), "2");
  EXPECT_EQ(engine.debug().Value("play", "isShuffling"), "true");
  // Two band lines and a point on each touch tile in sight: three faces of nine.
  EXPECT_EQ(engine.debug().marks().size(), 2u + 27u);
  const Picture hiddenAgain = RunTo(kHiddenAgainFrame, script);
  EXPECT_FALSE(engine.debug().shown());
  ASSERT_GT(shown.width, 0);

  EXPECT_EQ(CornerHeadings(hidden), 0);
  EXPECT_GT(CornerHeadings(shown), 60);
  EXPECT_EQ(CornerHeadings(hiddenAgain), 0);
  // The panel is dark: its first row of text sits on it, just inside its corner.
  const std::uint32_t inside = shown.PixelAt(shown.width / 50 + 2, shown.height / 100 + 2);
  EXPECT_TRUE(Near(inside, platform::theme::kDebugPanel, 24)) << std::hex << inside;

  // The line crosses the game.
  EXPECT_EQ(TopBandRow(hidden), 0);
  EXPECT_GT(TopBandRow(shown), shown.width * 9 / 20);
  EXPECT_EQ(TopBandRow(hiddenAgain), 0);
}

TEST_F(DebugOverlayTest, TheObjectTreePageEndsWithItsCountOfMoreInsideTheWindow) {
  platform::Engine& engine = game->engine();
  game::LaunchGame(engine, game::PlayChoice{game::PlayChoice::Kind::Stage, 3, 2, 1});
  std::string error;
  auto events = platform::ParseInputScript(kTreePageScript, error);
  ASSERT_TRUE(events) << error;
  platform::ScriptPlayer script(std::move(*events));

  const Picture shot = RunTo(kTreePageFrame, script);
  ASSERT_GT(shot.width, 0);
  const auto lines = engine.debug().lines();
  ASSERT_GT(lines.size(), 10u);
  EXPECT_EQ(lines.front().key, "objects");
  EXPECT_TRUE(lines.back().key.starts_with("+") && lines.back().key.ends_with(" more, PageDown")) << lines.back().key;
  // The panel runs down the window's left side and stops above its bottom edge.
  const int column = shot.width / 50 + 2;
  int bottom = shot.height / 100 + 2;
  while (bottom + 1 < shot.height && Near(shot.PixelAt(column, bottom + 1), platform::theme::kDebugPanel, 24)) {
    ++bottom;
  }
  EXPECT_GT(bottom, shot.height * 9 / 10);
  EXPECT_LT(bottom, shot.height - shot.height / 200);
}

TEST_F(DebugOverlayTest, TextIsRemadeOnlyWhenItChangesAndAtMostFourTimesASecond) {
  const platform::sdl::DriverAllocations drawing;  // as the window's own frames do
  auto rasterizer = platform::sdl::CreateTextRasterizer();
  ASSERT_NE(rasterizer, nullptr);
  platform::sdl::DebugOverlay overlay(game->gl(), rasterizer.get());
  ASSERT_TRUE(overlay.valid()) << overlay.error();
  platform::DebugInfo info;
  int frame = 0;
  bool counting = false;
  platform::DebugRegistration registration = info.Register("t", [&](platform::DebugWriter& out) {
    out.Line("still", "same text");
    out.Line("frame", counting ? frame : 0);
    out.Point(Vec2{100.0f, 100.0f}, "tile");
  });
  const auto drawSecond = [&] {
    for (int i = 0; i < 40; ++i, ++frame) {
      info.Collect();
      overlay.Draw(info, frame / 40.0, 540, 960);
    }
  };
  info.SetShown(true);
  drawSecond();
  // The page hint, heading, two keys, two values, the label: each once.
  EXPECT_EQ(overlay.rasterisations(), 7);
  counting = true;
  drawSecond();
  EXPECT_GE(overlay.rasterisations(), 7 + 3);
  EXPECT_LE(overlay.rasterisations(), 7 + 5);  // only the changing value, four times a second
}

}  // namespace
