// The one game start: a classic game with and without a saved cube of its size
// and mission, a stage, and choices that cannot start.

#include "mode_select/game_start.h"

#include <gtest/gtest.h>

#include <ostream>

#include "data/game_in_play.h"
#include "data/run_values.h"
#include "tests/data/store_fixture.h"

namespace game::testing {
namespace {

// Starts games through StartGame and checks what it leaves in the current game and which scene
// becomes active. The classic cases fill the record with leftovers beforehand, so a stage, shuffle
// or warning count that reads 0 or empty afterwards was reset by the start. A saved cube is taken
// only when both size and mission match; the saved mission counts from 0 and the mode from 1, so
// saved index 6 belongs to mode 7. The scenes are registered empty, which keeps play from changing
// the record.
struct ClassicCase {
  std::string name;
  int savedSize;     // 0: no saved cube
  int savedMission;  // mission index of the saved cube
  int size;
  int mode;
  bool resumes;
};

void PrintTo(const ClassicCase& c, std::ostream* out) { *out << c.name; }

class ClassicStartTest : public StoreTest, public ::testing::WithParamInterface<ClassicCase> {
 protected:
  ClassicStartTest() {
    game.engine().RegisterScene(eSCENE_INGAME, [](platform::Engine&) {});
  }
};

TEST_P(ClassicStartTest, WritesTheGameAndResumesOnlyItsOwnSavedCube) {
  const ClassicCase& c = GetParam();
  hDataManager& store = StartedStore();
  GameInPlay& play = CurrentGame(game.engine());
  if (c.savedSize != 0) store.SaveSimulationTime(0, 3, 12, 45, c.savedSize, "|1|2|3", 80, c.savedMission);
  play.stage = 17;  // left by stage play
  play.shuffleTurns = 25;
  play.shuffle = "|9|9";
  play.warningMoves = 4;
  // The native layer may have sent the coming versus match already.
  play.versusRow = 7;
  play.opponentName = "Ana";

  // The choice holds kind, size, stage and mode; its stage of 1 must not reach the record, which
  // reads 0 in classic play.
  ASSERT_TRUE(StartGame(game.engine(), PlayChoice{PlayChoice::Kind::Classic, c.size, 1, c.mode}));
  game.RunFrames(1);
  EXPECT_EQ(game.engine().activeScene(), eSCENE_INGAME);
  EXPECT_EQ(play.style, c.mode);
  EXPECT_EQ(play.cubeSize, c.size);
  EXPECT_EQ(play.stage, 0) << "no stage counter in classic play";
  EXPECT_EQ(play.shuffleTurns, 0);
  const int expected[] = {0, c.resumes ? 3 : 0, c.resumes ? 12 : 0, c.resumes ? 45 : 0};
  EXPECT_EQ(play.elapsed.hour, expected[0]);
  EXPECT_EQ(play.elapsed.min, expected[1]);
  EXPECT_EQ(play.elapsed.sec, expected[2]);
  EXPECT_EQ(play.elapsed.tick, expected[3]);
  EXPECT_EQ(play.moveCount, c.resumes ? 80 : 0);
  EXPECT_EQ(play.shuffle, c.resumes ? "|1|2|3" : "");
  EXPECT_EQ(play.warningMoves, 0);
  // The start clears its own leftovers only; clearing the versus fields too would lose an opponent
  // that was sent before it.
  EXPECT_EQ(play.versusRow, 7);
  EXPECT_EQ(play.opponentName, "Ana");
}

// The second, third and fourth cases differ in one saved value: index 6 answers mode 7, index 5
// belongs to mode 6, and a 3x3x3 save does not fit the 4x4x4.
const ClassicCase kClassics[] = {
    {"FiveWholeCubeWithoutSave", 0, 0, 5, 1, false},         {"FourMissionSixResumesItsSave", 4, 6, 4, 7, true},
    {"AnotherMissionsSaveIsNotPickedUp", 4, 5, 4, 7, false}, {"AnotherSizesSaveIsNotPickedUp", 3, 6, 4, 7, false},
    {"TwoMissionSixResumesItsSave", 2, 5, 2, 6, true},
};
INSTANTIATE_TEST_SUITE_P(Classics, ClassicStartTest, ::testing::ValuesIn(kClassics),
                         ::testing::PrintToStringParamName());

// Out of range, or missions 7 and 8 on the 2x2x2, which no position of it meets.
TEST_F(StoreTest, AClassicChoiceThatCannotStartChangesNothingAndSaysSo) {
  StartedStore();
  GameInPlay& play = CurrentGame(game.engine());
  play.style = eGameStyle_Stage;
  play.cubeSize = 3;
  for (const PlayChoice choice :
       {PlayChoice{PlayChoice::Kind::Classic, 9, 1, 1}, PlayChoice{PlayChoice::Kind::Classic, 3, 1, 0},
        PlayChoice{PlayChoice::Kind::Classic, 3, 1, 9}, PlayChoice{PlayChoice::Kind::Classic, 2, 1, 7},
        PlayChoice{PlayChoice::Kind::Classic, 2, 1, 8}}) {
    // Cleared for each choice, so every refusal has to write exactly one line of its own.
    game.log().Clear();
    EXPECT_FALSE(StartGame(game.engine(), choice));
    EXPECT_EQ(play.style, eGameStyle_Stage);
    EXPECT_EQ(play.cubeSize, 3);
    EXPECT_EQ(game.log().lines().size(), 1u);
  }
}

TEST_F(StoreTest, AStageChoiceFillsTheStageRecordAndTheStageSelectChoiceOpensIt) {
  StartedStore();
  // A reference to the live record, so the checks below see what StartGame writes after this line.
  const GameInPlay& play = CurrentGame(game.engine());
  game.engine().RegisterScene(eSCENE_INGAME, [](platform::Engine&) {});
  game.engine().RegisterScene(eSCENE_STAGESELECT, [](platform::Engine&) {});
  ASSERT_TRUE(StartGame(game.engine(), PlayChoice{PlayChoice::Kind::Stage, 6, 40, 1}));
  game.RunFrames(1);
  EXPECT_EQ(game.engine().activeScene(), eSCENE_INGAME);
  EXPECT_EQ(play.style, eGameStyle_Stage);
  EXPECT_EQ(play.stage, 40);
  EXPECT_EQ(play.cubeSize, 6);

  ASSERT_TRUE(StartGame(game.engine(), PlayChoice{PlayChoice::Kind::StageSelect, 3, 1, 1}));
  game.RunFrames(1);
  EXPECT_EQ(game.engine().activeScene(), eSCENE_STAGESELECT);
}

}  // namespace
}  // namespace game::testing
