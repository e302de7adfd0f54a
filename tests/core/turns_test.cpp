#include <gtest/gtest.h>

#include <string>

#include "platform/engine.h"
#include "tests/core/cube_fixture.h"

namespace game::testing {
namespace {

using platform::Vec3;

// Angle (degrees) of a cubie's rotation away from home.
float TurnedAngle(const CubeData& cubie) { return glm::degrees(glm::angle(cubie.cubeObject->rotation())); }

class TurnTest : public CubeTest {};

TEST_F(TurnTest, TwoCubeXTrueOnLayerTwoMovesTheCornersAsTheTableSays) {
  Build(2);
  PlayTurn(manager->RotateXCube(2, 90, true, 30, 0, false));
  // Cubie 1 started at (2, 1, 1), cubie 3 at (2, 2, 1).
  EXPECT_EQ((std::array{manager->cubes[1].lineX, manager->cubes[1].lineY, manager->cubes[1].lineZ}),
            (std::array{2, 2, 1}));
  EXPECT_EQ((std::array{manager->cubes[3].lineX, manager->cubes[3].lineY, manager->cubes[3].lineZ}),
            (std::array{2, 2, 2}));
  EXPECT_EQ(manager->cubes[0].lineY, 1) << "layer 1 stays";
  ExpectGeometryMatchesLayerNumbers();
}

TEST_F(TurnTest, TrueThenFalseRestoresTransformsAndLayerNumbersOnEveryAxis) {
  Build(3);
  const auto home = Snapshot();
  PlayTurn(manager->RotateXCube(1, 90, true, 30, 0, true));
  EXPECT_NE(Snapshot()[0].lineY, home[0].lineY);
  PlayTurn(manager->RotateXCube(1, 90, false, 30, 0, true));
  ExpectSameCube(Snapshot(), home);
  PlayTurn(manager->RotateYCube(3, 90, false, 45, 0, true));
  PlayTurn(manager->RotateYCube(3, 90, true, 45, 0, true));
  PlayTurn(manager->RotateZCube(2, 90, true, 30, 0, true));
  PlayTurn(manager->RotateZCube(2, 90, false, 30, 0, true));
  ExpectSameCube(Snapshot(), home);
}

TEST_F(TurnTest, FourQuarterTurnsReturnTheLayer) {
  Build(4);
  const auto home = Snapshot();
  for (int turn = 0; turn < 4; ++turn) {
    PlayTurn(manager->RotateYCube(2, 90, true, 30, 0, true));
    if (turn < 3) ExpectGeometryMatchesLayerNumbers();
  }
  ExpectSameCube(Snapshot(), home);
}

TEST_F(TurnTest, ALayerNumberNoCubieHasTurnsNothingButStillFinishesAndRecords) {
  Build(3);
  const auto home = Snapshot();
  for (int layer : {0, 4}) {
    PlayTurn(manager->RotateZCube(layer, 90, false, 30, 0, false));
    ExpectSameCube(Snapshot(), home);
  }
  EXPECT_EQ(manager->moveList, (std::vector<std::int32_t>{45, 49}));
}

struct SpeedCase {
  int speed;
  std::vector<float> anglesByFrame;  // after the start, then after each 0.01 s frame
};

TEST_F(TurnTest, StepsWaitTwoHundredthsOfRealTimeEvenWhilePaused) {
  Build(3);
  const std::vector<SpeedCase> cases{{30, {30, 30, 60, 60, 90}}, {45, {45, 45, 90}}};
  engine.time().SetTimeScale(0.0f);
  for (const SpeedCase& row : cases) {
    SCOPED_TRACE(row.speed);
    manager->RestoreHomeState();
    manager->StartRoutine(manager->RotateXCube(3, 90, true, row.speed, 0, true));
    for (std::size_t frame = 0; frame < row.anglesByFrame.size(); ++frame) {
      if (frame > 0) RunFrames(1);
      EXPECT_NEAR(TurnedAngle(manager->cubes[2]), row.anglesByFrame[frame], 0.01f) << "frame " << frame;
      EXPECT_TRUE(manager->isTurnning);
      EXPECT_EQ(manager->cubes[2].lineY, 1) << "re-indexed only at the end";
    }
    RunFrames(2);
    EXPECT_FALSE(manager->isTurnning);
    EXPECT_EQ(manager->cubes[2].lineZ, 1);
    EXPECT_EQ(manager->cubes[2].lineY, 3);
  }
}

TEST_F(TurnTest, StagePlayerTurnsRunTheMoveCountCheckAndUndoTurnsDoNot) {
  Build(3, eGameStyle_Stage);
  int checks = 0;
  manager->hooks.stageMoveCountCheck = [&] { ++checks; };
  PlayTurn(manager->RotateYCube(2, 90, false, 30, 0, false));
  PlayTurn(manager->RotateYCube(2, 90, true, 30, 0, true));
  EXPECT_EQ(manager->moveList, std::vector<std::int32_t>{29});
  EXPECT_EQ(checks, 1);
  EXPECT_TRUE(game.native().messages.empty());
  EXPECT_TRUE(Store().stage_ShuffleData.empty());
}

TEST_F(TurnTest, VersusTurnsAreSentWithTheirCodeAndDriveTheAi) {
  Build(3, eGameStyle_Multi);
  Store().bIsAI = true;
  std::vector<std::string> ai;
  manager->hooks.startOpponentAi = [&] { ai.push_back("start"); };
  manager->hooks.stopOpponentAi = [&] { ai.push_back("stop"); };
  PlayTurn(manager->RotateYCube(2, 90, false, 30, 0, false));
  EXPECT_EQ(game.native().messages, std::vector<std::string>{"505|29|0"});
  EXPECT_EQ(ai, std::vector<std::string>{"start"});
  PlayTurn(manager->RotateYCube(2, 90, true, 30, 0, false));  // solves the cube
  EXPECT_EQ(game.native().messages.back(), "505|20|0");
  // SuccessCheck stops the AI, and so does the turn's own follow-up.
  EXPECT_EQ(ai, (std::vector<std::string>{"start", "stop", "stop"}));
  EXPECT_TRUE(manager->moveList.empty()) << "a solve clears the moves";
}

TEST_F(TurnTest, ClassicTurnsJoinTheHistoryUndoTurnsToo) {
  Build(3, eGameStyle_Simul_1);
  manager->ApplyMoveCodesInstantly({12});  // the resumed history's cube
  Store().stage_ShuffleData = "|12";
  PlayTurn(manager->RotateYCube(3, 90, true, 30, 0, false));
  PlayTurn(manager->RotateYCube(3, 90, false, 30, 0, true));
  EXPECT_EQ(Store().stage_ShuffleData, "|12|21|30");
  EXPECT_EQ(manager->moveList, std::vector<std::int32_t>{21});
}

TEST_F(TurnTest, InstantTurnsMatchAnimatedOnesAndTouchNoFlagsOrRecords) {
  Build(3, eGameStyle_Simul_1);
  manager->RotateZCube_MapTool(1, true);
  manager->RotateXCube_MapTool(3, false);
  const auto instant = Snapshot();
  EXPECT_FALSE(manager->isTurnning);
  EXPECT_TRUE(manager->moveList.empty());
  EXPECT_TRUE(Store().stage_ShuffleData.empty());

  manager->RestoreHomeState();
  PlayTurn(manager->RotateZCube(1, 90, true, 30, 0, true));
  PlayTurn(manager->RotateXCube(3, 90, false, 45, 0, true));
  ExpectSameCube(Snapshot(), instant, 1e-7f);
}

TEST_F(TurnTest, TurnsFollowTheCubeWhenItIsTurnedAsAWhole) {
  Build(3);
  const platform::Quat view = platform::AngleAxis(63.0f, glm::normalize(Vec3{1, -2, 0.5f}));
  manager->CubeBlock->SetLocalRotation(view);
  manager->TouchCheckParent->SetLocalRotation(view);
  for (const char* moves : {"X1+", "Y2-", "Z3+", "X3-", "Y1+"}) {
    const bool direction = moves[2] == '+';
    const int layer = moves[1] - '0';
    switch (moves[0]) {
      case 'X': manager->RotateXCube_MapTool(layer, direction); break;
      case 'Y': manager->RotateYCube_MapTool(layer, direction); break;
      default: manager->RotateZCube_MapTool(layer, direction); break;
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
    const int code = EncodeMoveCode(
        LayerTurn{static_cast<TurnAxis>(random.Range(0, 3)), random.Range(0, 2) == 0, random.Range(1, 9)});
    codes.push_back(code);
    manager->RotateCube_MapTool(*DecodeMoveCode(code));
  }
  ExpectGeometryMatchesLayerNumbers();
  for (auto code = codes.rbegin(); code != codes.rend(); ++code) {
    manager->RotateCube_MapTool(*DecodeMoveCode(*InverseMoveCode(*code)));
  }
  EXPECT_TRUE(manager->Mission_One_SuccessCheck());
  for (std::size_t i = 0; i < manager->cubes.size(); ++i) {
    const CubeData& cubie = manager->cubes[i];
    ASSERT_EQ(Vec3(cubie.lineX, cubie.lineY, cubie.lineZ), manager->basicCubes[i]) << i;
  }
}

}  // namespace
}  // namespace game::testing
