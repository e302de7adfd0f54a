/*
 * Turns single layers of a cube and checks where the cubies end up, what gets recorded and what is
 * sent out. The animated path starts a routine that rotates in steps, re-indexes the cubies at the
 * end and then reports the turn; the instant path does the same geometry without flags or records.
 * Both must leave layer numbers and transforms in agreement, which is the invariant most tests
 * return to. Records depend on the last argument of the animated turns (false for the player's
 * own, true for an undo turn) and on the game style given to Build.
 */
#include <gtest/gtest.h>

#include <string>

#include "data/game_in_play.h"
#include "platform/engine.h"
#include "tests/core/cube_fixture.h"

namespace game::testing {
namespace {

using platform::Vec3;

// Angle (degrees) of a cubie's rotation away from home.
float TurnedAngle(const CubeData& cubie) { return glm::degrees(glm::angle(cubie.cubeObject->rotation())); }

class TurnTest : public CubeTest {};

// Layer 2 here is the x = 2 half. A true turn about X takes (y, z) to (size + 1 - z, y): with size
// 2, (1, 1) goes to (2, 1) and (2, 1) goes to (2, 2). Cubies are numbered with x running fastest,
// so index 1 is (2, 1, 1) and index 3 is (2, 2, 1).
TEST_F(TurnTest, TwoCubeXTrueOnLayerTwoMovesTheCornersAsTheTableSays) {
  Build(2);
  PlayTurn(rig->RotateXCube(2, 90, true, 30, 0, false));
  // Cubie 1 started at (2, 1, 1), cubie 3 at (2, 2, 1).
  EXPECT_EQ((std::array{rig->cubes[1].lineX, rig->cubes[1].lineY, rig->cubes[1].lineZ}), (std::array{2, 2, 1}));
  EXPECT_EQ((std::array{rig->cubes[3].lineX, rig->cubes[3].lineY, rig->cubes[3].lineZ}), (std::array{2, 2, 2}));
  EXPECT_EQ(rig->cubes[0].lineY, 1) << "layer 1 stays";
  ExpectGeometryMatchesLayerNumbers();
}

TEST_F(TurnTest, TrueThenFalseRestoresTransformsAndLayerNumbersOnEveryAxis) {
  Build(3);
  const auto home = Snapshot();
  PlayTurn(rig->RotateXCube(1, 90, true, 30, 0, true));
  // Proves the first turn moved something; otherwise a turn that did nothing would pass the
  // comparison with home below.
  EXPECT_NE(Snapshot()[0].lineY, home[0].lineY);
  PlayTurn(rig->RotateXCube(1, 90, false, 30, 0, true));
  ExpectSameCube(Snapshot(), home);
  PlayTurn(rig->RotateYCube(3, 90, false, 45, 0, true));
  PlayTurn(rig->RotateYCube(3, 90, true, 45, 0, true));
  PlayTurn(rig->RotateZCube(2, 90, true, 30, 0, true));
  PlayTurn(rig->RotateZCube(2, 90, false, 30, 0, true));
  ExpectSameCube(Snapshot(), home);
}

TEST_F(TurnTest, FourQuarterTurnsReturnTheLayer) {
  Build(4);
  const auto home = Snapshot();
  for (int turn = 0; turn < 4; ++turn) {
    PlayTurn(rig->RotateYCube(2, 90, true, 30, 0, true));
    // The last pass is left out because the comparison with home after the loop covers it.
    if (turn < 3) ExpectGeometryMatchesLayerNumbers();
  }
  ExpectSameCube(Snapshot(), home);
}

TEST_F(TurnTest, ALayerNumberNoCubieHasTurnsNothingButStillFinishesAndRecords) {
  Build(3);
  const auto home = Snapshot();
  // Layers of a 3-cube run from 1 to 3, so 0 and 4 are the nearest numbers outside on both sides.
  for (int layer : {0, 4}) {
    PlayTurn(rig->RotateZCube(layer, 90, false, 30, 0, false));
    ExpectSameCube(Snapshot(), home);
  }
  // A false turn about Z has the code 45 + layer, which gives 45 for layer 0 and 49 for layer 4;
  // no range check stops the recording.
  EXPECT_EQ(reports.playerTurns, (std::vector<int>{45, 49}));
}

// One turn speed, in degrees per step, with the angle expected at each frame.
struct SpeedCase {
  int speed;
  std::vector<float> anglesByFrame;  // after the start, then after each 0.01 s frame
};

// A step comes every second 0.01 s frame. At speed 30 the angle is 30 at the start, 60 at frame 2
// and 90 at frame 4; at 45 it is 90 by frame 2. A time scale of zero stops scaled time, so a wait
// on game time would hang the turn.
TEST_F(TurnTest, StepsWaitTwoHundredthsOfRealTimeEvenWhilePaused) {
  Build(3);
  const std::vector<SpeedCase> cases{{30, {30, 30, 60, 60, 90}}, {45, {45, 45, 90}}};
  engine.time().SetTimeScale(0.0f);
  for (const SpeedCase& row : cases) {
    SCOPED_TRACE(row.speed);
    rig->RestoreHomeState();
    // Starting the routine already applies the first step, so frame 0 is checked before any frame
    // has run.
    rig->StartRoutine(rig->RotateXCube(3, 90, true, row.speed, 0, true));
    for (std::size_t frame = 0; frame < row.anglesByFrame.size(); ++frame) {
      if (frame > 0) RunFrames(1);
      EXPECT_NEAR(TurnedAngle(rig->cubes[2]), row.anglesByFrame[frame], 0.01f) << "frame " << frame;
      EXPECT_TRUE(rig->isTurning);
      EXPECT_EQ(rig->cubes[2].lineY, 1) << "re-indexed only at the end";
    }
    // One more wait follows the last step; after it the layer numbers change and isTurning drops.
    // Cubie 2 goes from (3, 1, 1) to (3, 3, 1).
    RunFrames(2);
    EXPECT_FALSE(rig->isTurning);
    EXPECT_EQ(rig->cubes[2].lineZ, 1);
    EXPECT_EQ(rig->cubes[2].lineY, 3);
  }
}

TEST_F(TurnTest, PlayerTurnsAreRecordedAndReportedAsTheirOwnUndoTurnsAreNot) {
  Build(3, eGameStyle_Stage);
  rig->ApplyMoveCodesInstantly({3, 41});  // shuffled, so the undo turn solves nothing
  PlayTurn(rig->RotateYCube(2, 90, false, 30, 0, false));
  PlayTurn(rig->RotateYCube(2, 90, true, 30, 0, true));
  // The undo turn neither adds its code nor removes the 29: the turn routine leaves the list alone
  // when its last argument is true.
  EXPECT_EQ(rig->moveList, std::vector<std::int32_t>{29});
  EXPECT_EQ(reports.playerTurns, std::vector<int>{29});
  // Turns about Y have the code 18 + layer when true and 27 + layer when false, so 20 is the
  // inverse of 29 for layer 2.
  EXPECT_EQ(reports.otherTurns, std::vector<int>{20});
  EXPECT_TRUE(game.native().messages.empty());
  EXPECT_TRUE(Game().shuffle.empty());
}

// The cube starts solved, so the first turn breaks it and the second, its inverse, solves it again
// although it is a player turn. The message carries the move code in its middle field.
TEST_F(TurnTest, VersusTurnsAreSentWithTheirCodeAndDriveTheAi) {
  Build(3, eGameStyle_Multi);
  Game().againstAI = true;
  std::vector<std::string> ai;
  manager->hooks.startOpponentAi = [&] { ai.push_back("start"); };
  manager->hooks.stopOpponentAi = [&] { ai.push_back("stop"); };
  PlayTurn(rig->RotateYCube(2, 90, false, 30, 0, false));
  EXPECT_EQ(game.native().messages, std::vector<std::string>{"505|29|0"});
  // Playing a turn that leaves the cube unsolved starts the AI once; the solving turn below adds
  // no second start.
  EXPECT_EQ(ai, std::vector<std::string>{"start"});
  PlayTurn(rig->RotateYCube(2, 90, true, 30, 0, false));  // solves the cube
  EXPECT_EQ(game.native().messages.back(), "505|20|0");
  // SuccessCheck stops the AI, and so does the turn's own follow-up.
  EXPECT_EQ(ai, (std::vector<std::string>{"start", "stop", "stop"}));
  EXPECT_TRUE(rig->moveList.empty()) << "a solve clears the moves";
}

// The two records differ: shuffle keeps the whole sequence needed to rebuild the cube, so it gains
// 21 and then the undo's 30, while moveList holds just the player's 21.
TEST_F(TurnTest, ClassicTurnsJoinTheHistoryUndoTurnsToo) {
  Build(3, eGameStyle_Simul_1);
  // Leaves the cube unsolved after both turns cancel out; a solve would clear moveList and spoil
  // the last check.
  rig->ApplyMoveCodesInstantly({12});  // the resumed history's cube
  Game().shuffle = "|12";
  PlayTurn(rig->RotateYCube(3, 90, true, 30, 0, false));
  PlayTurn(rig->RotateYCube(3, 90, false, 30, 0, true));
  EXPECT_EQ(Game().shuffle, "|12|21|30");
  EXPECT_EQ(rig->moveList, std::vector<std::int32_t>{21});
}

TEST_F(TurnTest, InstantTurnsMatchAnimatedOnesAndTouchNoFlagsOrRecords) {
  Build(3, eGameStyle_Simul_1);
  rig->RotateZCube_MapTool(1, true);
  rig->RotateXCube_MapTool(3, false);
  const auto instant = Snapshot();
  EXPECT_FALSE(rig->isTurning);
  EXPECT_TRUE(rig->moveList.empty());
  EXPECT_TRUE(Game().shuffle.empty());

  rig->RestoreHomeState();
  PlayTurn(rig->RotateZCube(1, 90, true, 30, 0, true));
  PlayTurn(rig->RotateXCube(3, 90, false, 45, 0, true));
  // The animated turns reach 90 degrees in three steps of 30 and two of 45, so a small tolerance
  // allows for rounding that a single quarter turn does not have.
  ExpectSameCube(Snapshot(), instant, 1e-7f);
}

TEST_F(TurnTest, TurnsFollowTheCubeWhenItIsTurnedAsAWhole) {
  Build(3);
  // An angle and axis aligned with nothing, so that a turn using world axes instead of the cube's
  // own would show up.
  const platform::Quat turned = platform::AngleAxis(63.0f, glm::normalize(Vec3{1, -2, 0.5f}));
  rig->CubeBlock->SetLocalRotation(turned);
  rig->TouchCheckParent->SetLocalRotation(turned);
  // Each move reads as axis, layer and direction: "Y2-" is Y, layer 2, false.
  for (const char* moves : {"X1+", "Y2-", "Z3+", "X3-", "Y1+"}) {
    const bool direction = moves[2] == '+';
    const int layer = moves[1] - '0';
    switch (moves[0]) {
      case 'X': rig->RotateXCube_MapTool(layer, direction); break;
      case 'Y': rig->RotateYCube_MapTool(layer, direction); break;
      default: rig->RotateZCube_MapTool(layer, direction); break;
    }
    ExpectGeometryMatchesLayerNumbers();
  }
}

// A long game: 100,000 random quarter turns of an 8-cube, then each undone in
// reverse order. Nothing may drift: the cube is solved and every cubie home.
TEST_F(TurnTest, HundredThousandTurnsAndTheirInversesLeaveTheCubeSolvedAndHome) {
  Build(8);
  platform::RandomSource& random = engine.random();
  std::vector<int> codes;
  constexpr int kTurns = 100000;
  codes.reserve(kTurns);
  for (int turn = 0; turn < kTurns; ++turn) {
    // Going through the move code and back tests the encoding along with the rotation, for all
    // axes, directions and layers the random source yields.
    const int code = EncodeMoveCode(
        LayerTurn{static_cast<TurnAxis>(random.Range(0, 3)), random.Range(0, 2) == 0, random.Range(1, 9)});
    codes.push_back(code);
    rig->RotateCube_MapTool(*DecodeMoveCode(code));
  }
  // Checked at the far end too, since errors in the forward half could cancel out on the way back.
  ExpectGeometryMatchesLayerNumbers();
  // A sequence is undone by the inverse of its last move first; the same inverses in forward order
  // would not lead home.
  for (auto code = codes.rbegin(); code != codes.rend(); ++code) {
    rig->RotateCube_MapTool(*DecodeMoveCode(*InverseMoveCode(*code)));
  }
  EXPECT_TRUE(rig->Mission_One_SuccessCheck());
  for (std::size_t i = 0; i < rig->cubes.size(); ++i) {
    const CubeData& cubie = rig->cubes[i];
    // Layer numbers are small integers, which floats hold exactly, so the comparison needs no
    // tolerance.
    ASSERT_EQ(Vec3(cubie.lineX, cubie.lineY, cubie.lineZ), rig->basicCubes[i]) << i;
  }
}

}  // namespace
}  // namespace game::testing
