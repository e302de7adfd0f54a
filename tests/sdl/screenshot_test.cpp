// Starts the real program in a window (Xvfb or SDL's offscreen driver), lets
// it draw the in-game scene before the shuffle begins, and checks the
// screenshot's pixels against where the same scene puts things on the
// headless backend.

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>

#include "bridge/native_protocol.h"
#include "core/cube_rig.h"
#include "data/h_data_manager.h"
#include "platform/files.h"
#include "platform/headless/headless_game.h"
#include "platform/sdl/backdrop_picture.h"
#include "platform/sdl/picture.h"
#include "play/camera_view.h"
#include "play/game_manager.h"
#include "scenes/play_launcher.h"

namespace {

using platform::Vec3;
using platform::sdl::Picture;

constexpr int kWindowWidth = 540;
constexpr int kWindowHeight = 960;
// The store starts and the launcher loads the scene in frame 1, whose Start
// calls build the cube; the stage's shuffle waits 0.2 s of real time after that.
constexpr int kFramesBeforeShuffle = 2;
// A counted run steps 40 frames a second: past the matchmaking wait's three
// seconds, the flags' last roll, the hand-over and the countdown, before the
// AI's first turn.
constexpr int kFramesIntoTheRace = 380;
// Per channel, of 1: red #B71234 and orange #FF5800 are 0.28 apart in red alone.
constexpr float kTrueColourDistance = 0.13f;
constexpr int kStage = 2;        // stage 1 would lay the tutorial's hands over the cube
constexpr int kHudBottom = 160;  // rows of the clock and mission, above the cube

class ScreenshotTest : public ::testing::Test {
 protected:
  // One folder per test and process, so that test runs side by side (other worktrees too) do not share it.
  std::filesystem::path folder =
      std::filesystem::temp_directory_path() /
      (std::string("brindleton-") + ::testing::UnitTest::GetInstance()->current_test_info()->name() + "-" +
       std::to_string(::getpid()));

  void SetUp() override { std::filesystem::create_directories(folder); }
  void TearDown() override {
    std::error_code ignored;
    std::filesystem::remove_all(folder, ignored);
  }

  // Runs the program for a few frames and returns its last frame; `native`
  // is the native.json it starts with, when set.
  Picture Shoot(const std::string& play, int frames = kFramesBeforeShuffle, const std::string& native = "") {
    const std::filesystem::path shot = folder / "shot.png";
    std::filesystem::remove_all(folder / "data");
    if (!native.empty()) {
      std::filesystem::create_directories(folder / "data");
      EXPECT_TRUE(platform::WriteFileAtomic(folder / "data" / "native.json", native));
    }
    // Drivers keep a few allocations to the end of the process; they are not ours to find.
    std::string command = "ASAN_OPTIONS=detect_leaks=0 ";
    if (std::getenv("DISPLAY") == nullptr && std::getenv("SDL_VIDEODRIVER") == nullptr) {
      command += "SDL_VIDEODRIVER=offscreen ";
    }
    // The size the pixels are measured at, not fitted to the test display.
    command += "BRINDLETON_WINDOW=540x960 " + std::string(BRINDLETON_PROGRAM) + " --data-dir " +
               (folder / "data").string() + " --seed 7 --frames " + std::to_string(frames) + " --play " + play +
               " --screenshot " + shot.string() + " > " + (folder / "log.txt").string() + " 2>&1";
    EXPECT_EQ(std::system(command.c_str()), 0) << command;
    auto picture = platform::sdl::LoadPicture(shot);
    EXPECT_TRUE(picture) << "no screenshot";
    return picture ? *picture : Picture{};
  }

  static Vec3 Rgb(std::uint32_t pixel) {
    return Vec3{static_cast<float>(pixel >> 24), static_cast<float>((pixel >> 16) & 0xFF),
                static_cast<float>((pixel >> 8) & 0xFF)} /
           255.0f;
  }
  // Pixels of the rectangle [x0, x1) x [y0, y1) for which `is` holds.
  template <typename Test>
  static int CountPixels(const Picture& shot, int x0, int y0, int x1, int y1, Test is) {
    int count = 0;
    for (int y = y0; y < y1; ++y) {
      for (int x = x0; x < x1; ++x) count += is(Rgb(shot.PixelAt(x, y))) ? 1 : 0;
    }
    return count;
  }
  // Colour with the lighting divided out: each channel over the brightest.
  static Vec3 Chroma(Vec3 color) { return color / std::max({color.r, color.g, color.b, 1e-3f}); }

  // The sticker materials among the renderers, once each, in order of first use.
  static std::vector<const platform::Material*> StickerLooks(const std::vector<platform::MeshRenderer*>& renderers) {
    std::vector<const platform::Material*> faces;
    for (const platform::MeshRenderer* renderer : renderers) {
      if (renderer->mesh == platform::MeshKind::Sticker &&
          std::find(faces.begin(), faces.end(), renderer->material) == faces.end()) {
        faces.push_back(renderer->material);
      }
    }
    return faces;
  }

  // Every sticker facing the camera shows its own colour, of the six, at its centre.
  // The reference plays `choice` (a stage by default) for `frames` frames.
  void ExpectStickersInTheirColours(const Picture& shot, int size, std::optional<game::PlayChoice> choice = {},
                                    int frames = kFramesBeforeShuffle) {
    platform::headless::HeadlessGame reference;
    platform::Engine& engine = reference.engine();
    engine.screen().width = kWindowWidth;
    engine.screen().height = kWindowHeight;
    game::LaunchGame(engine, choice.value_or(game::PlayChoice{game::PlayChoice::Kind::Stage, size, kStage, 1}));
    reference.RunFrames(frames);
    const game::CubeRig* rig = engine.FindObjectOfType<game::CubeRig>();
    const game::CameraView* view = engine.FindObjectOfType<game::CameraView>();
    ASSERT_NE(rig, nullptr);
    ASSERT_NE(view, nullptr);
    const platform::Camera* camera = view->mainCamera;
    std::vector<platform::MeshRenderer*> renderers;
    rig->CubeBlock->GetComponentsInChildren(renderers);
    const std::vector<const platform::Material*> faces = StickerLooks(renderers);
    ASSERT_EQ(faces.size(), 6u);
    const Vec3 eye = camera->gameObject()->position();
    int checked = 0;
    for (const platform::MeshRenderer* renderer : renderers) {
      if (renderer->mesh != platform::MeshKind::Sticker) continue;
      const platform::GameObject* sticker = renderer->gameObject();
      if (!sticker->activeInHierarchy()) continue;  // inside the cube, or a face the cubie does not show
      const Vec3 centre = sticker->position();
      if (glm::dot(sticker->forward(), eye - centre) <= 0.0f) continue;  // faces away
      const Vec3 screen = camera->WorldToScreenPoint(centre);
      const int x = static_cast<int>(screen.x);
      const int y = kWindowHeight - 1 - static_cast<int>(screen.y);
      const Vec3 lit = Rgb(shot.PixelAt(x, y));
      // Under the light every face keeps its true colours, so red and orange stay apart on a turned-away face.
      const Vec3 off = glm::abs(lit - Vec3{renderer->material->color});
      EXPECT_LT(std::max({off.r, off.g, off.b}), kTrueColourDistance) << "sticker at pixel " << x << "," << y;
      const Vec3 seen = Chroma(lit);
      const platform::Material* closest = *std::min_element(faces.begin(), faces.end(), [&](auto* a, auto* b) {
        return glm::length(Chroma(Vec3{a->color}) - seen) < glm::length(Chroma(Vec3{b->color}) - seen);
      });
      EXPECT_EQ(closest, renderer->material) << "sticker at pixel " << x << "," << y;
      ++checked;
    }
    EXPECT_EQ(checked, 3 * size * size);  // front, right and top
  }
  // Pixels inside the opponent camera's viewport, counted by the miniature's
  // sticker colour they show; dark body and backdrop pixels count for none.
  std::vector<int> OpponentCornerStickerPixels(const Picture& shot) {
    platform::headless::HeadlessGame reference;
    platform::Engine& engine = reference.engine();
    engine.screen().width = kWindowWidth;
    engine.screen().height = kWindowHeight;
    game::LaunchGame(engine, game::PlayChoice{game::PlayChoice::Kind::Versus, 3, 1, 1});
    reference.RunFrames(2);
    // The desktop's answers: the wait, then no player but the AI.
    engine.SendMessage(game::native_objects::kBridge, game::native_methods::kMultiWatingShow, "");
    engine.SendMessage(game::native_objects::kBridge, game::native_methods::kMatchingFailAIStart, "");
    for (int frame = 0; frame < 2000 && engine.activeScene() != game::eSCENE_INGAME; ++frame) reference.RunFrames(1);
    reference.RunFrames(kFramesBeforeShuffle);
    const game::GameManager* manager = engine.FindObjectOfType<game::GameManager>();
    const platform::GameObject* cameraObject = engine.Find("OppCamera");
    if (manager == nullptr || cameraObject == nullptr) {
      ADD_FAILURE() << "no opponent corner in the versus scene";
      return {};
    }
    std::vector<platform::MeshRenderer*> renderers;
    manager->OppCubeBlock->GetComponentsInChildren(renderers);
    const std::vector<const platform::Material*> faces = StickerLooks(renderers);
    EXPECT_EQ(faces.size(), 6u);
    const platform::ViewportRect view = cameraObject->GetComponent<platform::Camera>()->viewport;
    const auto left = static_cast<int>(view.x * kWindowWidth);
    const auto right = static_cast<int>((view.x + view.width) * kWindowWidth);
    const auto top = static_cast<int>((1.0f - view.y - view.height) * kWindowHeight);
    const auto bottom = static_cast<int>((1.0f - view.y) * kWindowHeight);
    std::vector<int> counts(faces.size(), 0);
    for (int y = top; y < bottom; ++y) {
      for (int x = left; x < right; ++x) {
        const Vec3 color = Rgb(shot.PixelAt(x, y));
        if (std::max({color.r, color.g, color.b}) < 0.35f) continue;
        const Vec3 seen = Chroma(color);
        for (std::size_t face = 0; face < faces.size(); ++face) {
          if (glm::length(Chroma(Vec3{faces[face]->color}) - seen) < 0.15f) ++counts[face];
        }
      }
    }
    return counts;
  }
};

TEST_F(ScreenshotTest, ThreeByThreeShowsFrontRightAndTopInTheirColoursUnderTheClock) {
  const Picture shot = Shoot("stage:3:" + std::to_string(kStage));
  ASSERT_EQ(shot.width, kWindowWidth);
  ASSERT_EQ(shot.height, kWindowHeight);
  ExpectStickersInTheirColours(shot, 3);
  // The night-blue stage fills the corners.
  const Vec3 corner = Rgb(shot.PixelAt(4, kWindowHeight - 4));
  EXPECT_GT(corner.b, corner.r);
  EXPECT_LT(corner.b, 0.3f);
  // The clock's digits are drawn: near-white ink at the top centre.
  int ink = 0;
  for (int y = 25; y < 85; ++y) {
    for (int x = 160; x < 350; ++x) ink += Rgb(shot.PixelAt(x, y)).b > 0.85f ? 1 : 0;
  }
  EXPECT_GT(ink, 200);
  // No opponent outside versus play.
  for (const int pixels : OpponentCornerStickerPixels(shot)) EXPECT_LT(pixels, 10);
}

// The backdrop is painted once and copied in every frame: the copy must keep
// the camera's colour at the top and its shade at the bottom, not flip them.
TEST_F(ScreenshotTest, TheBackdropRunsFromTheCamerasColourAtTheTopToItsShadeAtTheBottom) {
  const Picture shot = Shoot("stage:3:" + std::to_string(kStage));
  ASSERT_EQ(shot.width, kWindowWidth);
  platform::headless::HeadlessGame reference;
  game::LaunchGame(reference.engine(), game::PlayChoice{game::PlayChoice::Kind::Stage, 3, kStage, 1});
  reference.RunFrames(kFramesBeforeShuffle);
  const game::CameraView* view = reference.engine().FindObjectOfType<game::CameraView>();
  ASSERT_NE(view, nullptr);
  const Vec3 color{view->mainCamera->backgroundColor};
  constexpr float kOneStep = 1.5f / 255.0f;
  const auto expectShade = [&](int y, float shade) {
    const Vec3 off = glm::abs(Rgb(shot.PixelAt(4, y)) - color * shade);
    EXPECT_LT(std::max({off.r, off.g, off.b}), kOneStep) << "row " << y;
  };
  expectShade(0, 1.0f);
  expectShade(kWindowHeight / 2, (1.0f + platform::sdl::kBackdropBottomShade) / 2.0f);
  expectShade(kWindowHeight - 1, platform::sdl::kBackdropBottomShade);
}

TEST_F(ScreenshotTest, TheFirstFrameOfAClassicGameShowsTheCubeAndTheClassicHudOnly) {
  const Picture shot = Shoot("classic:3:1", 1);
  ASSERT_EQ(shot.width, kWindowWidth);
  ExpectStickersInTheirColours(shot, 3, game::PlayChoice{game::PlayChoice::Kind::Classic, 3, 1, 1}, 1);
  // Nothing of the stage HUD the scene is built with before its Start calls
  // set it up: no gold stars under the mission, no hint count on the help button.
  const auto gold = [](Vec3 c) { return c.r > 0.8f && c.g > 0.55f && c.b < 0.4f; };
  EXPECT_LT(CountPixels(shot, 200, 120, 340, 152, gold), 10);
  EXPECT_LT(CountPixels(shot, 280, 855, 325, 900, gold), 10);
}

TEST_F(ScreenshotTest, EightByEightShowsEveryVisibleStickerInItsColour) {
  const Picture shot = Shoot("stage:8:" + std::to_string(kStage));
  ASSERT_EQ(shot.width, kWindowWidth);
  ExpectStickersInTheirColours(shot, 8);
}

TEST_F(ScreenshotTest, VersusShowsTheOpponentsMiniatureInTheTopRightCorner) {
  const Picture shot = Shoot("versus", kFramesIntoTheRace);
  ASSERT_EQ(shot.width, kWindowWidth);
  const std::vector<int> pixels = OpponentCornerStickerPixels(shot);
  // Seen from above: its top and at least one side, each large enough to read.
  const auto readable = std::count_if(pixels.begin(), pixels.end(), [](int count) { return count > 300; });
  EXPECT_GE(readable, 2) << ::testing::PrintToString(pixels);
}

TEST_F(ScreenshotTest, SmoothEdgesChangeOnlyTheCubesEdgesWhenThePlayerTurnsThemOn) {
  const std::string play = "stage:3:" + std::to_string(kStage);
  const Picture hard = Shoot(play, kFramesBeforeShuffle, R"({"multisamples": 0})");
  const Picture smooth = Shoot(play, kFramesBeforeShuffle, R"({"multisamples": 4})");
  ASSERT_EQ(hard.width, kWindowWidth);
  ASSERT_EQ(smooth.width, kWindowWidth);
  int changed = 0;
  int changedInHud = 0;
  for (int y = 0; y < kWindowHeight; ++y) {
    for (int x = 0; x < kWindowWidth; ++x) {
      if (hard.PixelAt(x, y) == smooth.PixelAt(x, y)) continue;
      ++changed;
      if (y < kHudBottom) ++changedInHud;
    }
  }
  // The outline and the edges between stickers and bodies, a line a pixel or two wide,
  // not the whole cube (a picture shifted or resolved wrong), and nothing above it.
  EXPECT_GT(changed, 500);
  EXPECT_LT(changed, kWindowWidth * kWindowHeight / 40);
  EXPECT_EQ(changedInHud, 0);
  ExpectStickersInTheirColours(smooth, 3);
}

TEST_F(ScreenshotTest, TheStageListsFirstFrameIsLaidOutAsTheFramesAfterIt) {
  const Picture first = Shoot("stageselect", 1);
  const Picture third = Shoot("stageselect", 3);
  ASSERT_EQ(first.width, kWindowWidth);
  ASSERT_EQ(third.width, kWindowWidth);
  // Row by row, so a failure names where the layout differs (the bottom rows of buttons, say).
  for (int y = 0; y < kWindowHeight; ++y) {
    int differing = 0;
    for (int x = 0; x < kWindowWidth; ++x) differing += first.PixelAt(x, y) != third.PixelAt(x, y) ? 1 : 0;
    ASSERT_EQ(differing, 0) << "row " << y;
  }
}

}  // namespace
