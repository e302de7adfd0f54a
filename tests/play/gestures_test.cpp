// Swipes, drags, pinches and twists on the real in-game scene.

#include <cmath>

#include "core/move_code.h"
#include "help/help_manager.h"
#include "play/swipe_turns.h"
#include "tests/play/play_fixture.h"

namespace game::testing {
namespace {

using platform::Vec2;
using platform::Vec3;

// Puts fingers and a mouse on the in-game scene and checks which turn, view rotation or zoom comes
// out. The table tests aim the camera so that both tiles of a row are in view, swipe between them
// and compare the recorded move code with the row. The other tests send touches frame by frame,
// since the scene reads input once a frame and the order of press, move and lift decides the
// gesture. Normal gives the outward direction of a face on the unturned cube, with +X as the
// front; any name it does not list counts as the bottom.
Vec3 Normal(const std::string& face) {
  if (face == "Front") return {1, 0, 0};
  if (face == "Back") return {-1, 0, 0};
  if (face == "Right") return {0, 0, 1};
  if (face == "Left") return {0, 0, -1};
  if (face == "Top") return {0, 1, 0};
  return {0, -1, 0};
}

// One swipe and the single turn it must start. For example, from Right (1, 3) to Front (2, 2) the
// turn is Y layer 3: the second number of a Right tile is its Y layer, and when the swipe crosses
// faces the start tile chooses the layer.
struct SwipeCase {
  std::string startFace;
  int start1, start2;  // in-face layer numbers of the start tile (see Tile)
  std::string currentFace;
  int current1, current2;
  TurnAxis axis;
  int layer;
  bool direction;
};

// On a 3-cube. Cross-face rows start on a tile whose in-face numbers are 1 and
// 3, so a layer taken along the wrong axis shows.
const SwipeCase kSwipes[] = {
    // current Front
    {"Right", 1, 3, "Front", 2, 2, TurnAxis::Y, 3, false},
    {"Left", 1, 3, "Front", 2, 2, TurnAxis::Y, 3, true},
    {"Top", 1, 3, "Front", 2, 2, TurnAxis::Z, 3, false},
    {"Bottom", 1, 3, "Front", 2, 2, TurnAxis::Z, 3, true},
    // current Back
    {"Right", 3, 1, "Back", 2, 2, TurnAxis::Y, 1, true},
    {"Left", 3, 1, "Back", 2, 2, TurnAxis::Y, 1, false},
    {"Top", 3, 1, "Back", 2, 2, TurnAxis::Z, 1, true},
    {"Bottom", 3, 1, "Back", 2, 2, TurnAxis::Z, 1, false},
    // current Left
    {"Front", 1, 3, "Left", 2, 2, TurnAxis::Y, 1, false},
    {"Back", 1, 3, "Left", 2, 2, TurnAxis::Y, 1, true},
    {"Top", 1, 3, "Left", 2, 2, TurnAxis::X, 1, false},
    {"Bottom", 1, 3, "Left", 2, 2, TurnAxis::X, 1, true},
    // current Right
    {"Front", 3, 1, "Right", 2, 2, TurnAxis::Y, 3, true},
    {"Back", 3, 1, "Right", 2, 2, TurnAxis::Y, 3, false},
    {"Top", 3, 1, "Right", 2, 2, TurnAxis::X, 3, true},
    {"Bottom", 3, 1, "Right", 2, 2, TurnAxis::X, 3, false},
    // current Top
    {"Front", 1, 3, "Top", 2, 2, TurnAxis::Z, 3, true},
    {"Back", 1, 3, "Top", 2, 2, TurnAxis::Z, 3, false},
    {"Left", 1, 3, "Top", 2, 2, TurnAxis::X, 1, true},
    {"Right", 1, 3, "Top", 2, 2, TurnAxis::X, 1, false},
    // current Bottom
    {"Front", 3, 1, "Bottom", 2, 2, TurnAxis::Z, 1, false},
    {"Back", 3, 1, "Bottom", 2, 2, TurnAxis::Z, 1, true},
    {"Left", 3, 1, "Bottom", 2, 2, TurnAxis::X, 3, false},
    {"Right", 3, 1, "Bottom", 2, 2, TurnAxis::X, 3, true},
    // Same face: the first test (the first number stays), the second test, and diagonals.
    {"Front", 1, 1, "Front", 1, 3, TurnAxis::Y, 1, true},
    {"Front", 3, 2, "Front", 1, 2, TurnAxis::Z, 2, false},
    {"Back", 1, 1, "Back", 1, 3, TurnAxis::Y, 1, false},
    {"Back", 1, 2, "Back", 3, 2, TurnAxis::Z, 2, false},
    {"Left", 1, 1, "Left", 3, 1, TurnAxis::Y, 1, true},
    {"Left", 2, 3, "Left", 2, 1, TurnAxis::X, 2, false},
    {"Right", 1, 1, "Right", 3, 1, TurnAxis::Y, 1, false},
    {"Right", 2, 1, "Right", 2, 3, TurnAxis::X, 2, false},
    {"Top", 1, 1, "Top", 1, 3, TurnAxis::X, 1, true},
    {"Top", 1, 2, "Top", 3, 2, TurnAxis::Z, 2, false},
    {"Top", 1, 1, "Top", 3, 3, TurnAxis::X, 1, true},  // diagonal: the start tile's X layer
    {"Bottom", 2, 1, "Bottom", 2, 3, TurnAxis::X, 2, false},
    {"Bottom", 1, 2, "Bottom", 3, 2, TurnAxis::Z, 2, true},
    {"Bottom", 1, 1, "Bottom", 2, 2, TurnAxis::X, 2, false},  // diagonal: the current tile's X layer
};

// The text also becomes the test's name, such as Right13ToFront22, so it must hold only letters
// and digits and differ for each row. Two rows with the same start and end tiles would clash.
void PrintTo(const SwipeCase& row, std::ostream* out) {
  *out << row.startFace << row.start1 << row.start2 << "To" << row.currentFace << row.current1 << row.current2;
}

// The parameter comes through WithParamInterface because PlayTest is already a test fixture;
// TestWithParam would add a second Test base.
class SwipeTest : public PlayTest, public ::testing::WithParamInterface<SwipeCase> {};

TEST_P(SwipeTest, StartsExactlyTheTurnOfItsRow) {
  const SwipeCase& row = GetParam();
  StartStillStage();
  // Both faces in view, from between their normals and a little off the third axis.
  const Vec3 between = Normal(row.startFace) + Normal(row.currentFace);
  // The cross product of two different faces is the third axis, and 0.3 of it lifts the eye off
  // their plane. From Right (0, 0, 1) to Front (1, 0, 0) it is (0, 1, 0), so the cube is seen from
  // (1, 0.3, 1). For a single face that product is zero, so a fixed small offset is used instead.
  LookFrom(row.startFace == row.currentFace
               ? Normal(row.startFace) + Vec3{0.15f, 0.2f, 0.1f}
               : between + glm::cross(Normal(row.startFace), Normal(row.currentFace)) * 0.3f);
  Swipe(Tile(row.startFace, row.start1, row.start2), Tile(row.currentFace, row.current1, row.current2));
  RunUntilIdle();
  // Stops here on an empty list, as back() needs an element; a count above one would mean that the
  // swipe turned twice.
  ASSERT_EQ(rig->moveList.size(), 1u);
  // The code packs axis, direction and layer, so one comparison covers all three.
  EXPECT_EQ(rig->moveList.back(), EncodeMoveCode(LayerTurn{row.axis, row.direction, row.layer}));
}

INSTANTIATE_TEST_SUITE_P(EveryRow, SwipeTest, ::testing::ValuesIn(kSwipes), ::testing::PrintToStringParamName());

// A flick: pressed on a tile, then past the cube's edge by the next frame,
// never resting on the tile beside it.
struct FlickCase {
  // Larger cubes have narrower tiles, so one jump of the finger passes over more of them.
  int size;
  bool releasedInTheMoveFrame;  // the finger lifts before a frame shows it moved
};

// Gives names such as Size8ReleasedAtOnce; both fields are needed, because size 8 appears twice.
void PrintTo(const FlickCase& c, std::ostream* out) {
  *out << "Size" << c.size << (c.releasedInTheMoveFrame ? "ReleasedAtOnce" : "ReleasedNextFrame");
}

class FlickTest : public PlayTest, public ::testing::WithParamInterface<FlickCase> {};

TEST_P(FlickTest, TurnsTheLayerItCrossedAsASlowDragWould) {
  const FlickCase& c = GetParam();
  StartStillStage(c.size);
  // Integer division: row 1 on a 3-cube and row 4 on an 8-cube.
  const int middle = c.size / 2;
  const CubeData& start = Tile("Front", middle, 1);
  const CubeData& beside = Tile("Front", middle, 2);
  const Vec2 from = ScreenOf(start);
  // Level with the start tile and 4 pixels inside the right edge of the screen, which is x = 716
  // at a width of 720.
  const Vec2 to{static_cast<float>(engine.screen().width) - 4.0f, from.y};
  // The flick runs to the right, so the neighbour it should cross has to lie on that side.
  ASSERT_GT(ScreenOf(beside).x, from.x);
  ASSERT_FALSE(engine.Raycast(view->mainCamera->ScreenPointToRay(to))) << "the flick must end off the cube";

  game.TouchDown(0, from);
  RunFrames(1);
  game.TouchMove(0, to);
  // With the release queued before the frame runs, that frame sees the move and the lift together
  // and the turn must still be found.
  if (c.releasedInTheMoveFrame) game.TouchUp(0, to);
  RunFrames(1);
  game.TouchUp(0, to);
  RunUntilIdle();
  ASSERT_EQ(rig->moveList.size(), 1u);
  // The expected turn is worked out from the start tile and its neighbour, as if the finger had
  // rested there, although the flick ended off the cube.
  EXPECT_EQ(rig->moveList.back(), EncodeMoveCode(*SameFaceTurn(TouchFace::Front, start, beside)));
}

INSTANTIATE_TEST_SUITE_P(Sizes, FlickTest,
                         ::testing::Values(FlickCase{3, false}, FlickCase{8, false}, FlickCase{8, true}),
                         ::testing::PrintToStringParamName());

// A fixture that opens every test on an unshuffled stage and adds two-finger steps. PlaceTwo,
// MoveTwo and LiftTwo are called in that order, each running its own frames.
class GestureTest : public PlayTest {
 protected:
  void SetUp() override { StartStillStage(); }
  float FieldOfView() const { return view->mainCamera->fieldOfView; }
  // Two fingers about the screen's centre, `spread` pixels apart, turned by `degrees`.
  static std::pair<Vec2, Vec2> Fingers(float spread, float degrees) {
    const Vec2 centre{360.0f, 640.0f};
    const float radians = glm::radians(degrees);
    // Each finger sits half the spread from the centre, on opposite sides. A spread of 300 at 0
    // degrees puts them at (210, 640) and (510, 640); a larger angle carries the pair
    // counter-clockwise.
    const Vec2 half = Vec2{std::cos(radians), std::sin(radians)} * (spread * 0.5f);
    return {centre - half, centre + half};
  }
  // Both fingers go down before the frame runs, so the scene never sees the first one alone and
  // cannot take it for a swipe or a drag.
  void PlaceTwo(float spread, float degrees) {
    const auto [a, b] = Fingers(spread, degrees);
    game.TouchDown(0, a);
    game.TouchDown(1, b);
    RunFrames(1);
  }
  // Both fingers move within one frame, so the spread and angle change in one step. The frame
  // length can be chosen because the zoom depends on time as well as on pixels.
  void MoveTwo(float spread, float degrees, double frameSeconds = kFrame) {
    const auto [a, b] = Fingers(spread, degrees);
    game.TouchMove(0, a);
    game.TouchMove(1, b);
    game.RunFrames(1, frameSeconds);
  }
  // The fingers leave in separate frames, so for one frame a single finger remains; that remainder
  // must not start a gesture of its own.
  void LiftTwo() {
    game.TouchUp(1, Vec2{0.0f});
    RunFrames(1);
    game.TouchUp(0, Vec2{0.0f});
    RunFrames(1);
  }
};

TEST_F(GestureTest, AFrontSwipeToTheRightMovesTheLayerRightOnScreen) {
  const CubeData& from = Tile("Front", 2, 1);
  const CubeData& to = Tile("Front", 2, 2);
  ASSERT_GT(ScreenOf(to).x, ScreenOf(from).x);
  // The cubie under the start tile, followed through the turn.
  const CubeData* cubie = nullptr;
  for (const CubeData& candidate : rig->cubes) {
    // Front tile (2, 1) lies on X layer 3, the front, with Y layer 2 and Z layer 1.
    if (candidate.lineX == 3 && candidate.lineY == 2 && candidate.lineZ == 1) cubie = &candidate;
  }
  ASSERT_NE(cubie, nullptr);
  // The scene object is held from before the swipe, so its position can be followed whatever layer
  // numbers the turn gives the cubie.
  platform::GameObject* object = cubie->cubeObject;
  const float before = view->mainCamera->WorldToScreenPoint(object->position()).x;
  Swipe(from, to);
  RunUntilIdle();
  // The 50-pixel margin demands a real move to the right, not a rounding difference.
  EXPECT_GT(view->mainCamera->WorldToScreenPoint(object->position()).x, before + 50.0f);
}

TEST_F(GestureTest, TheOppositeFaceTurnsNothingAndEndsThePress) {
  game.TouchDown(0, ScreenOf(Tile("Front", 2, 2)));
  RunFrames(1);
  // Spin the cube half round under the held finger, so the back face shows there.
  for (platform::GameObject* frame : {rig->TouchCheckParent, rig->CubeBlock}) {
    frame->SetLocalRotation(platform::AngleAxis(180.0f, platform::kUp));
  }
  game.TouchMove(0, ScreenOf(Tile("Back", 2, 1)));
  RunFrames(1);
  for (platform::GameObject* frame : {rig->TouchCheckParent, rig->CubeBlock}) {
    // Brings the front face back under the finger. The next move is then an ordinary swipe from
    // (2, 2) to (2, 3), which would turn a layer if the press had outlived its visit to the back
    // face.
    frame->SetLocalRotation(platform::IdentityQuat());
  }
  game.TouchMove(0, ScreenOf(Tile("Front", 2, 3)));
  RunFrames(1);
  game.TouchUp(0, ScreenOf(Tile("Front", 2, 3)));
  RunUntilIdle();
  EXPECT_TRUE(rig->moveList.empty());
  // An empty last pick shows that the press was dropped, not merely held back.
  EXPECT_EQ(swipes->_lastPick.cubeObject, nullptr);
}

TEST_F(GestureTest, ASwipeInTheTopBandWaitsUntilTheFingerEntersTheMiddleBand) {
  // Zoomed in and aimed low, so the top face reaches into the top band.
  view->mainCamera->fieldOfView = 30.0f;
  platform::GameObject* eye = view->mainCamera->gameObject();
  eye->SetPosition(eye->position() - eye->up() * 0.35f);
  const CubeData& high = Tile("Top", 1, 1);
  const CubeData& higher = Tile("Top", 1, 2);
  const float band = 0.78f * 1280.0f;
  ASSERT_GE(ScreenOf(high).y, band);
  ASSERT_GE(ScreenOf(higher).y, band);
  game.TouchDown(0, ScreenOf(high));
  RunFrames(1);
  game.TouchMove(0, ScreenOf(higher));
  RunFrames(3);
  EXPECT_FALSE(rig->isTurning);
  EXPECT_TRUE(rig->moveList.empty());
  const CubeData& inside = Tile("Front", 1, 1);
  ASSERT_LT(ScreenOf(inside).y, band);
  game.TouchMove(0, ScreenOf(inside));
  RunFrames(1);
  game.TouchUp(0, ScreenOf(inside));
  RunUntilIdle();
  // Top onto Front: the start tile's Z layer, direction false.
  ASSERT_EQ(rig->moveList.size(), 1u);
  EXPECT_EQ(rig->moveList.back(), EncodeMoveCode(LayerTurn{TurnAxis::Z, false, 1}));
}

TEST_F(GestureTest, DragBesideTheCubeTurnsBothFramesAndWakesTheResetButton) {
  // The button must begin disabled, or finding it enabled at the end would not tie it to the drag.
  ASSERT_FALSE(view->_returnBt->interactable());
  const Vec2 beside{20.0f, 500.0f};
  game.TouchDown(0, beside);
  RunFrames(1);
  // The press has to be taken as outside the cube, as only then does the move turn the view and
  // not a layer.
  ASSERT_TRUE(view->isOutTouch);
  game.TouchMove(0, beside + Vec2{120.0f, 0.0f});
  RunFrames(1);
  game.TouchUp(0, beside + Vec2{120.0f, 0.0f});
  RunFrames(1);
  const platform::Quat turned = rig->TouchCheckParent->rotation();
  // The dot product of two unit rotations is the cosine of half the angle between them, and its
  // sign carries no meaning. Below 0.999 therefore means a turn of more than about 5 degrees.
  EXPECT_LT(std::abs(glm::dot(turned, platform::IdentityQuat())), 0.999f);
  // Above 0.99999 the two frames differ by about half a degree at most, so touches still land on
  // the tiles that are drawn.
  EXPECT_GT(std::abs(glm::dot(turned, rig->CubeBlock->rotation())), 0.99999f);
  EXPECT_TRUE(view->_returnBt->interactable());
}

TEST_F(GestureTest, DragBeginningInTheTopBandDoesNothing) {
  const Vec2 top{20.0f, 1200.0f};
  game.TouchDown(0, top);
  RunFrames(1);
  // Ends at (170, 600), well below the band. The start alone decides for a drag beside the cube,
  // unlike a swipe on it, which comes alive on entering the middle band.
  game.TouchMove(0, top + Vec2{150.0f, -600.0f});
  RunFrames(2);
  EXPECT_GT(std::abs(glm::dot(rig->TouchCheckParent->rotation(), platform::IdentityQuat())), 0.99999f);
}

TEST_F(GestureTest, PinchZoomStopsExactlyAtThirtyAndEighty) {
  // 20 pixels a frame of 0.05 s: one degree a frame.
  const auto pinch = [&](float from, float to) {
    PlaceTwo(from, 0.0f);
    const float step = from < to ? 20.0f : -20.0f;
    // The end value is included: from 100 to 700 makes 30 moves, from 900 to 100 makes 40.
    for (float spread = from + step; from < to ? spread <= to : spread >= to; spread += step)
      MoveTwo(spread, 0.0f, 0.05);
    // Lifting ends the gesture, so the jump to the next pinch's starting spread is not read as a
    // zoom.
    LiftTwo();
  };
  pinch(100.0f, 700.0f);  // spread: narrower, 30 more than enough
  EXPECT_EQ(FieldOfView(), 30.0f);
  pinch(900.0f, 100.0f);
  EXPECT_LT(FieldOfView(), 80.0f);
  // From 30 the first closing pinch adds about 40 degrees and stays short of 80; this one would
  // pass it. The exact comparison holds only if the view is set to the limit itself.
  pinch(900.0f, 100.0f);
  EXPECT_EQ(FieldOfView(), 80.0f);
}

TEST_F(GestureTest, ATwistTurnsTheCubeButNotWhenTheFingersAlsoSpreadMoreThanTwentyPixels) {
  PlaceTwo(300.0f, 0.0f);
  // Each step spreads the fingers by 30 pixels and turns them by 3 degrees; the spread wins, so
  // the view zooms and the cube keeps still.
  for (int step = 1; step <= 10; ++step)
    MoveTwo(300.0f + 30.0f * static_cast<float>(step), 3.0f * static_cast<float>(step));
  EXPECT_LT(FieldOfView(), 60.0f);
  EXPECT_GT(std::abs(glm::dot(rig->TouchCheckParent->rotation(), platform::IdentityQuat())), 0.99999f);
  // The spread now stays at 600 while the angle runs from 33 to 60 degrees, in the same gesture:
  // earlier zooming must not block a later twist.
  for (int step = 11; step <= 20; ++step) MoveTwo(600.0f, 3.0f * static_cast<float>(step));
  EXPECT_LT(std::abs(glm::dot(rig->TouchCheckParent->rotation(), platform::IdentityQuat())), 0.9999f);
  LiftTwo();
}

// A right-button drag along an arc about the screen's centre, in whole pixels
// as a mouse reports them: the cube turns with the pointer, by as much.
struct MouseTwistCase {
  const char* name;
  // Measured counter-clockwise from the screen's right, so 90 is straight up.
  float fromDegrees;
  float arcDegrees;  // counter-clockwise when positive
  int frames;
};

void PrintTo(const MouseTwistCase& c, std::ostream* out) { *out << c.name; }

// A separate fixture from GestureTest, as each case starts its own stage inside the test.
class MouseTwistTest : public PlayTest, public ::testing::WithParamInterface<MouseTwistCase> {};

TEST_P(MouseTwistTest, TheCubeFollowsTheRightButtonsTurnInSenseAndAngle) {
  const MouseTwistCase& c = GetParam();
  StartStillStage();
  const Vec2 centre{static_cast<float>(engine.screen().width) * 0.5f,
                    static_cast<float>(engine.screen().height) * 0.5f};
  // A point 200 pixels from the centre, rounded as described above: 15 degrees gives (553.2,
  // 691.8), sent as (553, 692). Rounding shifts a point by at most 0.71 pixels, about 0.2 degrees
  // at this radius, so both ends together stay within the half degree allowed below.
  const auto onArc = [&](float degrees) {
    const float radians = glm::radians(degrees);
    return glm::round(centre + Vec2{std::cos(radians), std::sin(radians)} * 200.0f);
  };
  // Projects the cube's centre and a point above it, then takes the angle between them on screen.
  // The angle wraps at 180 degrees, so a new case must not carry the cube's up direction across
  // the screen's left side.
  const auto upOnScreen = [&] {
    const Vec3 middle = view->mainCamera->WorldToScreenPoint(rig->CubeBlock->position());
    const Vec3 up = view->mainCamera->WorldToScreenPoint(rig->CubeBlock->position() + rig->CubeBlock->up());
    return glm::degrees(std::atan2(up.y - middle.y, up.x - middle.x));
  };
  const float before = upOnScreen();
  game.MouseDown(platform::MouseButton::Right, onArc(c.fromDegrees));
  RunFrames(1);
  for (int frame = 1; frame <= c.frames; ++frame) {
    // Every position is computed from the start of the arc, so rounding does not add up. The slow
    // case moves half a degree a frame, about 1.7 pixels, where rounding is large beside the step
    // itself.
    game.MouseMove(onArc(c.fromDegrees + c.arcDegrees * static_cast<float>(frame) / static_cast<float>(c.frames)));
    RunFrames(1);
  }
  game.MouseUp(platform::MouseButton::Right, onArc(c.fromDegrees + c.arcDegrees));
  RunFrames(2);
  // The turn about the line of sight, counter-clockwise on screen when positive.
  const platform::Quat turn = rig->TouchCheckParent->rotation();
  const float turned = glm::degrees(
      2.0f * std::atan2(glm::dot(Vec3{turn.x, turn.y, turn.z}, view->mainCamera->gameObject()->forward()), turn.w));
  // The product is positive when the picture and the pointer turned the same way, whichever sign
  // the arc has.
  EXPECT_GT((upOnScreen() - before) * c.arcDegrees, 0.0f) << "the sense on screen";
  // The pointer lands on whole pixels, so the arc's ends are a little off.
  EXPECT_NEAR(turned, c.arcDegrees, 0.5f);
  EXPECT_TRUE(view->_returnBt->interactable());
}

INSTANTIATE_TEST_SUITE_P(Arcs, MouseTwistTest,
                         ::testing::Values(MouseTwistCase{"RightHalfCounterClockwise", -30.0f, 60.0f, 20},
                                           MouseTwistCase{"LeftHalfCounterClockwise", 150.0f, 60.0f, 20},
                                           MouseTwistCase{"SlowlyAcrossTheUpperRight", 15.0f, 60.0f, 120},
                                           MouseTwistCase{"ClockwiseOverTheTop", 120.0f, -60.0f, 30}),
                         ::testing::PrintToStringParamName());

TEST_F(GestureTest, NoInputReachesTheCubeWhilePausedOrWhileAHelpPageShows) {
  popups->screens.HelpBt();  // the first page stays as the manager's child, hidden once closed
  popups->_helpManager->GetComponent<HelpManager>()->ErasePopup();
  for (platform::GameObject* popup : {popups->PauseObject, popups->_helpManager->GetChild(0)}) {
    popup->SetActive(true);
    Swipe(Tile("Front", 1, 1), Tile("Front", 1, 2));
    EXPECT_FALSE(rig->isTurning) << popup->name();
    popup->SetActive(false);
  }
  EXPECT_TRUE(rig->moveList.empty());
}

}  // namespace
}  // namespace game::testing
