/*
 * Plays classic games into a saved record and checks that replaying the record rebuilds the same
 * cube. A shuffle is generated as text, parsed into move codes and played by a routine over
 * several frames, while the game's history string grows with it. Saving stores that string, and a
 * second play screen on the same engine parses it back and applies it through SimulLoadCube. Cubes
 * are compared as snapshots, so the expected one must be taken before the rig is reset or
 * replaced.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <ostream>
#include <string>
#include <vector>

#include "core/shuffle_string.h"
#include "data/game_in_play.h"
#include "platform/engine.h"
#include "tests/core/cube_fixture.h"

namespace game::testing {
namespace {

constexpr int kClassicShuffleLength = 30;

// Adds the steps of a visit to the cube fixture: open a shuffle, come back on a new screen, and
// work out the cube a list of codes should give.
class SavedCubeTest : public CubeTest {
 protected:
  // The opening of a new classic game, as the play set-up starts it.
  void StartClassicShuffle() {
    // The running shuffle appends its turns to this history, so it must start empty for its length
    // to tell how far the shuffle got.
    Game().shuffle.clear();
    manager->record.shuffleTimes = 1;
    // Writes the generated text to record.shuffleData, which the next line parses; the two can't
    // change places.
    manager->MakeshuffleCount(rig->cubeMaxSize, kClassicShuffleLength);
    rig->shuffleList = ParseShuffleString(manager->record.shuffleData, ShufflePieces::FromSecond);
    // Only starts the routine. The caller has to run frames before any turn happens.
    rig->StartRoutine(rig->MakeshuffleCube(0, 30));
  }

  // A second play screen on the same engine and store, as the next visit's scene.
  void NewPlayScreen(int size) {
    // The screen's parts are attached to a fresh object, but the store and the current game belong
    // to the engine and carry over.
    const PlayScreen next = AddPlayScreen(*engine.CreateObject("GameManager"));
    next.rig->CubeBlock = engine.CreateObject("CubeBlock");
    next.rig->TouchCheckPrefabParent = engine.CreateObject("TouchCheckPrefabParent");
    next.rig->cubeMaxSize = size;
    next.rig->CreateCube(size, Store().skinInUse());
    // Repointing the fixture makes Snapshot and the later calls work on the new cube instead of
    // the old one.
    manager = next.manager;
    rig = next.rig;
  }

  // Leaves the rig in the resulting state, so a test that replays on the same rig must call
  // RestoreHomeState first, or the moves would be applied twice.
  std::vector<CubieState> CubeAfter(const std::vector<int>& codes) {
    rig->RestoreHomeState();
    rig->ApplyMoveCodesInstantly(codes);
    return Snapshot();
  }
};

TEST_F(SavedCubeTest, LeavingDuringTheOpeningShuffleResumesWithTheWholeShuffle) {
  Build(3, eGameStyle_Simul_1);
  StartClassicShuffle();
  // A copy of the full list, to compare with after the shuffle has been interrupted.
  const std::vector<int> shuffle = rig->shuffleList;
  ASSERT_EQ(shuffle.size(), static_cast<std::size_t>(kClassicShuffleLength));
  RunFrames(60);
  ASSERT_TRUE(rig->isShuffling);
  const std::size_t played = ParseShuffleString(Game().shuffle, ShufflePieces::NonEmpty).size();
  // Both bounds matter: with nothing played or everything played, the exit below would not be
  // cutting a shuffle short.
  ASSERT_GT(played, 0u);
  ASSERT_LT(played, shuffle.size());

  // The pause screen's exit: settle the shuffle, then keep the unfinished game.
  manager->Simul_RetryCall();
  // The last argument is the mission index counted from 0, one less than the style, which is why
  // the load below asks for index 0.
  Store().SaveSimulationTime(0, 0, 4, 20, 3, Game().shuffle, 0, eGameStyle_Simul_1 - 1);
  // A routine that was still alive would add further turns to the history during these frames.
  RunFrames(100);
  EXPECT_EQ(Game().shuffle, FormatShuffleString(shuffle)) << "the stopped shuffle stays stopped";

  // Computed on the old rig, before NewPlayScreen replaces it.
  const std::vector<CubieState> wholeShuffle = CubeAfter(shuffle);
  // The next visit reads the record and replays it.
  ASSERT_TRUE(Store().IsSimulDataExist(3, 0));
  const SimulationRecord record = Store().LoadSimulationTime(3, 0);
  ASSERT_TRUE(record.shuffle.has_value());
  Game().shuffle = *record.shuffle;
  NewPlayScreen(3);
  rig->shuffleList = ParseShuffleString(Game().shuffle, ShufflePieces::NonEmpty);
  manager->SimulLoadCube();
  ExpectSameCube(Snapshot(), wholeShuffle);
  ExpectGeometryMatchesLayerNumbers();
}

// One mission to skip in. The record file is named by cube size and zero-based mission: size 5
// with the third mission gives 5simuldata2.xml.
struct SkipCase {
  const char* name;
  int size;
  int style;
  const char* recordFile;
};
// GoogleTest takes the test's name suffix from this output, so a name may hold only letters,
// digits and underscores.
void PrintTo(const SkipCase& c, std::ostream* out) { *out << c.name; }

class SkippedShuffleTest : public SavedCubeTest, public ::testing::WithParamInterface<SkipCase> {};

// A kill right after the skip, before any turn, must find the game on disk.
TEST_P(SkippedShuffleTest, KeepsTheGameAtOnceAndResumesToTheSkippedCube) {
  const SkipCase& c = GetParam();
  Build(c.size, c.style);
  StartClassicShuffle();
  RunFrames(60);
  ASSERT_TRUE(rig->isShuffling);
  manager->SkipBt();
  // Taken at once, while rig still points at the skipped cube.
  const std::vector<CubieState> skipped = Snapshot();

  // Looks for the file itself, because a record held in memory alone would not survive a kill.
  ASSERT_TRUE(std::filesystem::exists(engine.paths().dataDir / c.recordFile));
  const SimulationRecord record = Store().LoadSimulationTime(c.size, c.style - 1);
  ASSERT_TRUE(record.shuffle.has_value());
  // The record must hold the whole generated shuffle, not just the turns played before the skip.
  EXPECT_EQ(*record.shuffle, manager->record.shuffleData);
  EXPECT_EQ(record.moveCount, 0);
  EXPECT_EQ(record.hour + record.min + record.sec + record.tick, 0);
  NewPlayScreen(c.size);
  rig->shuffleList = ParseShuffleString(*record.shuffle, ShufflePieces::NonEmpty);
  manager->SimulLoadCube();
  ExpectSameCube(Snapshot(), skipped);
}

INSTANTIATE_TEST_SUITE_P(Missions, SkippedShuffleTest,
                         ::testing::Values(SkipCase{"WholeCubeOn3", 3, eGameStyle_Simul_1, "3simuldata0.xml"},
                                           SkipCase{"ThirdMissionOn5", 5, eGameStyle_Simul_3, "5simuldata2.xml"}),
                         ::testing::PrintToStringParamName());

// Each row misses one of the two conditions for a rewrite: the first has no running shuffle, the
// second is not a classic game.
TEST_F(SavedCubeTest, OnlyARunningClassicShuffleRewritesTheHistory) {
  struct Case {
    const char* name;
    int style;
    bool shuffling;
  };
  const std::vector<Case> cases{{"classic after its shuffle", eGameStyle_Simul_3, false},
                                {"stage play during its shuffle", eGameStyle_Stage, true}};
  Build(3);
  for (const Case& row : cases) {
    SCOPED_TRACE(row.name);
    Game().style = row.style;
    rig->RestoreHomeState();
    // The two strings differ on purpose: a wrong rewrite would turn the history from |5 into
    // |1|20|39.
    manager->record.shuffleData = "|1|20|39";
    Game().shuffle = "|5";
    rig->isShuffling = row.shuffling;
    rig->StartRoutine(rig->RotateXCube(2, 90, true, 30, 0, true));
    manager->Simul_RetryCall();
    EXPECT_EQ(Game().shuffle, "|5");
    // Ten frames are enough for a live turn to finish and clear isTurning. A stopped turn leaves
    // the flag raised, since the routine that would clear it is gone.
    RunFrames(10);
    // Without a shuffle the running turn goes on; with one everything stops.
    EXPECT_EQ(rig->isTurning, row.shuffling);
    // Clears what the row left behind, so the next one starts with no routine and no raised flags.
    manager->StopAllRoutines();
    rig->isTurning = false;
    rig->isShuffling = false;
  }
}

// On a 3-cube a history |12, then the move 21 and its undo, gives |12|21|30,
// which replays to the cube after the single move 12.
TEST_F(SavedCubeTest, AMoveAndItsUndoJoinTheHistoryAndReplayToTheCubeBefore) {
  Build(3, eGameStyle_Simul_1);
  const std::vector<CubieState> afterTwelve = CubeAfter({12});
  // CubeAfter left move 12 on the cube; without this the replay would apply it a second time.
  rig->RestoreHomeState();
  Game().shuffle = "|12";
  rig->shuffleList = ParseShuffleString(Game().shuffle, ShufflePieces::NonEmpty);
  manager->SimulLoadCube();
  EXPECT_EQ(Game().shuffle, "|12") << "a replay records nothing";
  EXPECT_TRUE(rig->moveList.empty());
  ExpectSameCube(Snapshot(), afterTwelve);

  PlayTurn(rig->RotateYCube(3, 90, true, 30, 0, false));  // move 21
  // Undo appends the opposite move, 30, rather than removing 21 from the history.
  manager->UndoBt();
  RunUntilIdle();
  EXPECT_EQ(Game().shuffle, "|12|21|30");
  ExpectSameCube(Snapshot(), afterTwelve);

  rig->RestoreHomeState();
  rig->shuffleList = ParseShuffleString(Game().shuffle, ShufflePieces::NonEmpty);
  manager->SimulLoadCube();
  ExpectSameCube(Snapshot(), afterTwelve);
}

// Pieces that are no valid move are dropped one by one and the rest still apply in order:
// |12|99|21 loses 99 and plays 12, then 21.
TEST_F(SavedCubeTest, AResumedHistorySkipsWhatDoesNotDecode) {
  struct Case {
    const char* history;
    std::vector<int> applied;
  };
  // Also covers a non-number, a trailing separator, a missing leading one and an empty history. In
  // the last row both codes are out of range, so the cube stays at home.
  const std::vector<Case> cases{
      {"|12|99|21", {12, 21}}, {"|12|x|21|", {12, 21}}, {"12|21", {12, 21}}, {"", {}}, {"|54|-3", {}}};
  Build(3, eGameStyle_Simul_2);
  for (const Case& row : cases) {
    SCOPED_TRACE(row.history);
    const std::vector<CubieState> expected = CubeAfter(row.applied);
    rig->RestoreHomeState();
    rig->shuffleList = ParseShuffleString(row.history, ShufflePieces::NonEmpty);
    manager->SimulLoadCube();
    ExpectSameCube(Snapshot(), expected);
  }
}

}  // namespace
}  // namespace game::testing
