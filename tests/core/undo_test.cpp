/*
 * Checks the undo button against the list of the player's moves. A player turn appends its code;
 * undo takes the last code off and plays the inverse as a turn that is not the player's own. The
 * tests cover when undo must do nothing, what a versus game sends, and how undo interacts with the
 * hint and with solving. Turns and undos have to run until idle before the next step, because a
 * running turn blocks undo.
 */
#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "data/game_in_play.h"
#include "platform/engine.h"
#include "platform/shown.h"
#include "tests/core/cube_fixture.h"

namespace game::testing {
namespace {

class UndoTest : public CubeTest {
 protected:
  void PlayerTurn(platform::Routine routine) { PlayTurn(std::move(routine)); }
  // Presses the button and lets the animated turn finish, so callers can inspect the final cube
  // and list.
  void Undo() {
    manager->UndoBt();
    RunUntilIdle();
  }
};

TEST_F(UndoTest, UndoingOneAndThenTwoMovesStepsTheCubeBack) {
  Build(3, eGameStyle_Stage);
  rig->ApplyMoveCodesInstantly({3, 41});  // a shuffled cube, so no undo solves it
  const auto start = Snapshot();
  PlayerTurn(rig->RotateXCube(1, 90, true, 30, 0, false));
  const auto afterOne = Snapshot();
  PlayerTurn(rig->RotateZCube(2, 90, false, 30, 0, false));
  ASSERT_EQ(rig->moveList, (std::vector<std::int32_t>{1, 47}));

  Undo();
  // Undo goes last in, first out: taking off 47 must give the cube as it was after move 1, not the
  // start.
  ExpectSameCube(Snapshot(), afterOne, 1e-7f);
  EXPECT_EQ(rig->moveList, std::vector<std::int32_t>{1});
  Undo();
  ExpectSameCube(Snapshot(), start, 1e-7f);
  EXPECT_TRUE(rig->moveList.empty());
  EXPECT_EQ(reports.playerTurns.size(), 2u) << "undo turns are not the player's own";
}

TEST_F(UndoTest, AnEmptyListOnlyPlaysTheSound) {
  Build(3);
  manager->UndoBt();
  EXPECT_EQ(game.audio().Heard(), std::vector<std::string>{"sound/02"});
  EXPECT_FALSE(rig->isTurning);
}

TEST_F(UndoTest, NothingIsUndoneWhileATurnOrShuffleRunsOrDuringTheTutorial) {
  Build(3);
  PlayerTurn(rig->RotateYCube(1, 90, true, 30, 0, false));
  const auto turned = Snapshot();
  // The list still holding 19 shows the press was refused. Ten frames, 0.1 s, give a turn that
  // started by mistake time to show, and the flags are reset in between so that each state has to
  // block undo by itself.
  const auto tryUndo = [&](const char* when) {
    manager->UndoBt();
    RunFrames(10);
    EXPECT_EQ(rig->moveList, std::vector<std::int32_t>{19}) << when;
  };
  rig->isShuffling = true;
  tryUndo("shuffling");
  rig->isShuffling = false;
  tutorial->tutorialStep = 3;
  tryUndo("tutorial");
  tutorial->tutorialStep = 0;
  rig->isTurning = true;
  tryUndo("turning");
  ExpectSameCube(Snapshot(), turned, 1e-7f);
}

TEST_F(UndoTest, VersusUndoSendsTheInverseMoveOnce) {
  Build(3, eGameStyle_Multi);
  rig->ApplyMoveCodesInstantly({5});
  PlayerTurn(rig->RotateYCube(2, 90, false, 30, 0, false));
  Undo();
  // The inverse of 29 is 20, sent in the same message form as a player turn; a second entry for
  // the undo would make the opponent's view of the cube wrong.
  EXPECT_EQ(game.native().messages, (std::vector<std::string>{"505|29|0", "505|20|0"}));
}

// Undo around the hint and the solve, in each kind of play.
struct UndoCase {
  const char* name;
  int style;
  bool hintFirst;  // a turn, then the hint, then the undo
  bool undoShouldSolve;
};

void PrintTo(const UndoCase& c, std::ostream* out) { *out << c.name; }

// UndoTest already brings the test base class, so the parameter comes from WithParamInterface;
// TestWithParam would add that base a second time.
class UndoAfterTest : public UndoTest, public ::testing::WithParamInterface<UndoCase> {
 protected:
  UndoAfterTest() {
    shine = engine.CreateObject("SuccessShine");
    // Starts hidden, so that its showing later can come only from a solve during the test.
    shine->SetActive(false);
    SetSuccessShine(screen, shine);
  }
  platform::GameObject* shine = nullptr;
};

TEST_P(UndoAfterTest, TheHintLeavesNothingToUndoAndAnUndoThatSolvesIsASolve) {
  const UndoCase& c = GetParam();
  Build(3, c.style);
  Game().cubeSize = 3;
  Game().moveCount = 20;
  PlayerTurn(rig->RotateXCube(1, 90, true, 30, 0, false));
  ASSERT_FALSE(Showing(shine));
  if (c.hintFirst) {
    // Gives the player one hint to spend.
    Progress().iHintItem = 1;
    hint->ItemBt();
    RunUntilIdle();
    ASSERT_FALSE(hint->isItem);
  }
  const auto beforeUndo = Snapshot();
  // Counted after the hint, so turns the hint itself may report do not matter.
  const std::size_t turnsBefore = reports.otherTurns.size();

  Undo();
  EXPECT_EQ(Showing(shine), c.undoShouldSolve);
  // Empty in both kinds of case: the hint has cleared the list, or the undo has taken the one move
  // and solved the cube.
  EXPECT_TRUE(rig->moveList.empty());
  if (c.hintFirst) {
    ExpectSameCube(Snapshot(), beforeUndo, 1e-7f);
    EXPECT_EQ(reports.otherTurns.size(), turnsBefore) << "no undo turn after the hint";
  } else {
    EXPECT_TRUE(rig->Mission_One_SuccessCheck());
  }
}

// The names become part of the test names, so they may hold only letters, digits and underscores.
// In each style the one turn from a solved cube is undone straight away, which solves it, or after
// a hint, which leaves undo without a move.
INSTANTIATE_TEST_SUITE_P(Plays, UndoAfterTest,
                         ::testing::Values(UndoCase{"StageHintThenUndo", eGameStyle_Stage, true, false},
                                           UndoCase{"ClassicHintThenUndo", eGameStyle_Simul_1, true, false},
                                           UndoCase{"VersusHintThenUndo", eGameStyle_Multi, true, false},
                                           UndoCase{"StageUndoSolves", eGameStyle_Stage, false, true},
                                           UndoCase{"ClassicUndoSolves", eGameStyle_Simul_1, false, true},
                                           UndoCase{"VersusUndoSolves", eGameStyle_Multi, false, true}),
                         ::testing::PrintToStringParamName());

}  // namespace
}  // namespace game::testing
