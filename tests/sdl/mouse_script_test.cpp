// The shipped mouse script, played in a real (offscreen) window: its events go
// through the window's event queue and the mouse's translation into fingers,
// as a player's mouse does. A left drag across the front face turns its middle row
// and costs one stage move, the wheel zooms without turning the cube, and a
// clockwise right-button circle twists the cube clockwise on screen.

#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "core/cube_rig.h"
#include "data/game_in_play.h"
#include "data/run_values.h"
#include "platform/files.h"
#include "platform/input_script.h"
#include "platform/sdl/picture.h"
#include "platform/sdl/sdl_game.h"
#include "play/camera_view.h"
#include "play/swipe_gestures.h"
#include "scenes/play_launcher.h"
#include "tests/sdl/scripted_window.h"

namespace {

using platform::Vec3;

// Frames of the script's steps at 40 frames a second: the shuffle skipped
// (1.0 s), the drag (2.0-2.25 s), the wheel (3.0 s), the twist (4.0-4.5 s).
constexpr int kBeforeDrag = 70;
constexpr int kAfterDrag = 110;
constexpr int kAfterWheel = 140;
constexpr int kAfterTwist = 200;

struct Moment {
  int movesLeft = 0;
  float fieldOfView = 0.0f;
  platform::Quat cubeRotation{};
  std::vector<Vec3> cubies;  // in the cube's own frame
  std::vector<platform::Quat> cubieTurns;
  int cubePixels = 0;        // bright pixels in the band where the cube is shown
  float cubeUpOnScreen = 0;  // screen angle of the cube's up axis, degrees, counter-clockwise
};

class MouseScriptTest : public platform::sdl::testing::ScriptedWindowTest {
 protected:
  void SetUp() override {
    OpenWithScript("play_mouse_turn_zoom_twist.txt");
    game::LaunchGame(game->engine(), game::PlayChoice{game::PlayChoice::Kind::Stage, 3, 5, 1});
  }

  // Runs the script up to `frame` and reads the game and its last picture.
  Moment RunTo(int frame) {
    RunScriptTo(frame, true);
    const auto shot = platform::sdl::LoadPicture(ScreenshotOf(frame));
    EXPECT_TRUE(shot);

    platform::Engine& engine = game->engine();
    const game::CubeRig* rig = engine.FindObjectOfType<game::CubeRig>();
    const game::CameraView* view = engine.FindObjectOfType<game::CameraView>();
    EXPECT_NE(rig, nullptr);
    EXPECT_NE(view, nullptr);
    if (rig == nullptr || view == nullptr || !shot) return {};
    Moment moment;
    moment.movesLeft = game::CurrentGame(engine).moveCount;
    moment.fieldOfView = view->mainCamera->fieldOfView;
    moment.cubeRotation = rig->CubeBlock->rotation();
    for (const game::CubeData& cubie : rig->cubes) {
      moment.cubies.push_back(cubie.cubeObject->localPosition());
      moment.cubieTurns.push_back(cubie.cubeObject->localRotation());
    }
    const int top = static_cast<int>(static_cast<float>(shot->height) * (1.0f - game::SwipeGestures::kTopBand));
    const int bottom = static_cast<int>(static_cast<float>(shot->height) * (1.0f - game::SwipeGestures::kBottomBand));
    for (int y = top; y < bottom; ++y) {
      for (int x = 0; x < shot->width; ++x) {
        const std::uint32_t pixel = shot->PixelAt(x, y);
        const std::uint32_t brightest = std::max({pixel >> 24, (pixel >> 16) & 0xFF, (pixel >> 8) & 0xFF});
        moment.cubePixels += brightest > 100 ? 1 : 0;  // stickers; the backdrop and the bodies are darker
      }
    }
    const Vec3 centre = view->mainCamera->WorldToScreenPoint(rig->CubeBlock->position());
    const Vec3 up = view->mainCamera->WorldToScreenPoint(rig->CubeBlock->position() + rig->CubeBlock->up());
    moment.cubeUpOnScreen = glm::degrees(std::atan2(up.y - centre.y, up.x - centre.x));
    return moment;
  }

  static float DegreesBetween(platform::Quat a, platform::Quat b) {
    return glm::degrees(2.0f * std::acos(std::min(1.0f, std::fabs(glm::dot(a, b)))));
  }
};

TEST_F(MouseScriptTest, DragTurnsOneLayerWheelZoomsAndRightDragTwists) {
  const Moment before = RunTo(kBeforeDrag);
  ASSERT_EQ(before.cubies.size(), 27u);
  const Moment dragged = RunTo(kAfterDrag);
  const Moment zoomed = RunTo(kAfterWheel);
  const Moment twisted = RunTo(kAfterTwist);

  // The drag: one counted move, one layer of nine cubies turned a quarter, all in one plane, the whole cube still.
  EXPECT_EQ(dragged.movesLeft, before.movesLeft - 1);
  std::vector<Vec3> moved;
  for (std::size_t i = 0; i < before.cubies.size(); ++i) {
    const float turned = DegreesBetween(before.cubieTurns[i], dragged.cubieTurns[i]);
    if (turned < 0.5f) continue;  // float noise of a settled cubie
    EXPECT_NEAR(turned, 90.0f, 0.5f);
    moved.push_back(before.cubies[i]);
  }
  ASSERT_EQ(moved.size(), 9u);
  // They share one axis, and on it they sit at the cube's middle: the dragged row is the middle one.
  Vec3 middle{0.0f};
  for (const Vec3& cubie : before.cubies) middle += cubie / static_cast<float>(before.cubies.size());
  int sharedAxes = 0;
  for (int axis = 0; axis < 3; ++axis) {
    const bool shared = std::all_of(moved.begin(), moved.end(),
                                    [&](const Vec3& p) { return std::fabs(p[axis] - moved[0][axis]) < 1e-3f; });
    if (!shared) continue;
    ++sharedAxes;
    EXPECT_NEAR(moved[0][axis], middle[axis], 1e-3f) << "axis " << axis;
  }
  EXPECT_EQ(sharedAxes, 1);
  EXPECT_LT(DegreesBetween(before.cubeRotation, dragged.cubeRotation), 0.5f);
  EXPECT_FLOAT_EQ(dragged.fieldOfView, before.fieldOfView);

  // Four wheel steps away from the player: three degrees each, the cube larger on screen, nothing turned.
  EXPECT_NEAR(zoomed.fieldOfView, before.fieldOfView - 12.0f, 0.01f);
  EXPECT_GT(zoomed.cubePixels, dragged.cubePixels * 14 / 10);
  EXPECT_LT(DegreesBetween(dragged.cubeRotation, zoomed.cubeRotation), 0.5f);
  EXPECT_EQ(zoomed.cubieTurns, dragged.cubieTurns);
  EXPECT_EQ(zoomed.movesLeft, dragged.movesLeft);

  // The clockwise circle: the cube turns clockwise about the line of sight, and hardly zooms.
  EXPECT_LT(twisted.cubeUpOnScreen - zoomed.cubeUpOnScreen, -10.0f);
  EXPECT_NEAR(twisted.fieldOfView, zoomed.fieldOfView, 1.0f);
  EXPECT_EQ(twisted.cubieTurns, zoomed.cubieTurns);
  EXPECT_EQ(twisted.movesLeft, zoomed.movesLeft);
}

}  // namespace
