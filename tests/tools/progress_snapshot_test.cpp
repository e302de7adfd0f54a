// The kill test's judge: every kind of saved progress that goes back is named
// as a loss, progress that grows or moves on legally is none, an unfinished
// classic game may only go by being solved, and a folder is read with the
// game's own readers (a torn file is a loss, never a silently empty one).

#include "tools/lib/progress_snapshot.h"

#include <gtest/gtest.h>

#include <functional>
#include <ostream>

#include "data/classic_records.h"
#include "data/save_file.h"
#include "platform/files.h"

namespace tools {
namespace {

// One change to the saved progress and the loss it must be reported as; the text need only be
// contained in the reported line.
struct LossCase {
  const char* name;
  std::function<void(game::SavedProgress&)> before;  // the "after" starts as this
  std::function<void(game::SavedProgress&)> after;
  const char* loss;  // empty when nothing is lost
};

void PrintTo(const LossCase& c, std::ostream* out) { *out << c.name; }

void Nothing(game::SavedProgress&) {}
// Cube index 0 is the 2x2x2 and stage index 2 is stage 3, which is how the expected losses name
// them. Setting the hour to anything but kEmptyBestHour is what makes the time count as present.
void StageTime(game::SavedProgress& p, int hour, int min) {
  p.stageBestHour[0][2] = hour;
  p.stageBestMin[0][2] = min;
}

// Indices start at 0 while the messages name sizes and stages: iNextStage[1] is the 3x3x3 and
// iStageStars[0][6] is stage 7 of the 2x2x2. The cases come in both directions where a value may
// move legally. Gold may fall, since it is spent, but MaxGold may not, and a skin that goes from
// owned to in use is still bought.
const LossCase kLossCases[] = {
    {"NextStageDown", [](auto& p) { p.iNextStage[1] = 4; }, [](auto& p) { p.iNextStage[1] = 3; },
     "3x3x3: NextStage 4 -> 3"},
    {"NextStageUp", [](auto& p) { p.iNextStage[1] = 4; }, [](auto& p) { p.iNextStage[1] = 5; }, ""},
    {"StarsDown", [](auto& p) { p.iStageStars[0][6] = 3; }, [](auto& p) { p.iStageStars[0][6] = 1; },
     "2x2x2 stage 7: stars 3 -> 1"},
    {"StarsUp", Nothing, [](auto& p) { p.iStageStars[0][6] = 2; }, ""},
    {"StageTimeWorse", [](auto& p) { StageTime(p, 0, 1); }, [](auto& p) { StageTime(p, 0, 2); },
     "2x2x2 stage 3: best time"},
    {"StageTimeEmptied", [](auto& p) { StageTime(p, 0, 1); }, [](auto& p) { StageTime(p, game::kEmptyBestHour, 0); },
     "-> none"},
    {"StageTimeBetter", [](auto& p) { StageTime(p, 0, 2); }, [](auto& p) { StageTime(p, 0, 1); }, ""},
    {"FirstStageTime", Nothing, [](auto& p) { StageTime(p, 0, 1); }, ""},
    {"ClassicTimeEmptied", [](auto& p) { p.SimulationBestHour[0][0] = 0; },
     [](auto& p) { p.SimulationBestHour[0][0] = game::kEmptyBestHour; }, "2x2x2 classic mission 0: best time"},
    {"ClearTimeWorse", [](auto& p) { p.i2x2ClearTime = 5000; }, [](auto& p) { p.i2x2ClearTime = 6000; },
     "2x2x2 whole-cube clear time 5000 -> 6000"},
    {"SkinUnbought", [](auto& p) { p.iCubeTexture[4] = game::kSkinOwned; },
     [](auto& p) { p.iCubeTexture[4] = game::kSkinNotOwned; }, "skin 4: bought, now not owned"},
    {"SkinChosen", [](auto& p) { p.iCubeTexture[4] = game::kSkinOwned; },
     [](auto& p) { p.iCubeTexture[4] = game::kSkinInUse; }, ""},
    {"MaxGoldDown", [](auto& p) { p.iMaxGold = 300; }, [](auto& p) { p.iMaxGold = 30; }, "MaxGold 300 -> 30"},
    {"GoldSpent", [](auto& p) { p.iGold = p.iMaxGold = 300; }, [](auto& p) { p.iGold = 100; }, ""},
    {"TutorialUndone", [](auto& p) { p.bIsTutorial = true; }, [](auto& p) { p.bIsTutorial = false; },
     "bIsTutorial True -> False"},
};

class LostProgressTest : public ::testing::TestWithParam<LossCase> {};

TEST_P(LostProgressTest, NamesWhatWentBack) {
  ProgressSnapshot before;
  // The save is optional and starts unset; it must exist before the case's functions are handed a
  // reference into it.
  before.save.emplace();
  GetParam().before(*before.save);
  // Copying after the first change keeps the two snapshots equal in everything except what the
  // second change touches, so a second reported loss would be a false one.
  ProgressSnapshot after = before;
  GetParam().after(*after.save);
  const std::vector<std::string> losses = LostProgress(before, after);
  if (std::string(GetParam().loss).empty()) {
    // The message is built only when the check fails, that is when there is a first loss to show;
    // front() is not reached on an empty list.
    EXPECT_TRUE(losses.empty()) << losses.front();
  } else {
    ASSERT_EQ(losses.size(), 1u);
    EXPECT_NE(losses[0].find(GetParam().loss), std::string::npos) << losses[0];
  }
}

INSTANTIATE_TEST_SUITE_P(Progress, LostProgressTest, ::testing::ValuesIn(kLossCases),
                         ::testing::PrintToStringParamName());

// An unfinished 2x2x2 game of mission 0 before, and what became of it.
class UnfinishedClassicTest : public ::testing::Test {
 protected:
  // The pair is cube size and mission, so (2, 0) stands for 2simuldata0.xml. The tests start from
  // the worst case, where the game is gone and nothing records a solve, and then add what should
  // excuse it.
  UnfinishedClassicTest() {
    before.save.emplace();
    before.classicGames.emplace(2, 0);
    after = before;
    after.classicGames.clear();
  }
  std::vector<std::string> Losses() const { return LostProgress(before, after); }

  ProgressSnapshot before;
  ProgressSnapshot after;
};

TEST_F(UnfinishedClassicTest, GoneWithoutASolveIsALoss) {
  ASSERT_EQ(Losses().size(), 1u);
  EXPECT_EQ(Losses()[0], "2simuldata0.xml: the unfinished classic game is gone and no solve of it was recorded");
}

// Three separate excuses, each tried alone: the game is still there, the statistics hold a solve
// of it, or its best time went from empty to filled. The earlier excuse is cleared before the next
// is set, or it would hide a failure of the later one.
TEST_F(UnfinishedClassicTest, StillThereOrRecordedIsNone) {
  after.classicGames = before.classicGames;
  EXPECT_TRUE(Losses().empty());
  after.classicGames.clear();
  after.solves[0][0].push_back({20260615, 1234, 30});
  EXPECT_TRUE(Losses().empty());
  after.solves[0][0].clear();
  // Hour 0 differs from the empty mark, so this counts as a first best time even though no solve
  // is listed.
  after.save->SimulationBestHour[0][0] = 0;
  EXPECT_TRUE(Losses().empty());
}

// A solve and a best time are both present, but neither belongs to mission 0, so the missing game
// stays a loss.
TEST_F(UnfinishedClassicTest, ASolveOfAnotherMissionDoesNotCount) {
  after.solves[0][1].push_back({20260615, 1234, 30});
  after.save->SimulationBestHour[1][0] = 0;
  EXPECT_EQ(Losses().size(), 1u);
}

class SnapshotFolderTest : public ::testing::Test {
 protected:
  // The folder name holds the seed and the test's name to keep the tests of this fixture apart.
  // Removing it first clears what a run that was cut short may have left, which would otherwise be
  // read as progress.
  void SetUp() override {
    folder = std::filesystem::temp_directory_path() /
             ("kill-play-snapshot-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "-" +
              ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
  }
  void TearDown() override { std::filesystem::remove_all(folder); }
  // A failed write marks the test as failed but leaves only this helper; the test body runs on
  // with the file missing.
  void Write(const char* name, const std::string& text) { ASSERT_TRUE(platform::WriteFileAtomic(folder / name, text)); }

  std::filesystem::path folder;
};

// The files are written with the game's own writers where it has them, so a change of format
// reaches this test as well. The statistics row starts with size 2 and mission 0 and must arrive
// in solves[0][0].
TEST_F(SnapshotFolderTest, ReadsTheGameFiles) {
  game::SavedProgress progress;
  progress.iNextStage[0] = 7;
  Write("basicData.xml", game::NewSaveFileText(progress));
  Write("2simuldata0.xml", game::SimulationRecordText({0, 0, 1, 2, "|1|19", 0}));
  Write("classicStats.txt", "classicStats 1\n2 0 20260615 1234 30\n");
  const ProgressSnapshot snapshot = ReadProgressSnapshot(folder);
  ASSERT_TRUE(snapshot.save);
  EXPECT_EQ(snapshot.save->iNextStage[0], 7);
  EXPECT_EQ(snapshot.classicGames, (std::set<std::pair<int, int>>{{2, 0}}));
  EXPECT_EQ(snapshot.solves[0][0].size(), 1u);
  // Comparing a snapshot with itself shows that a filled folder reports no loss by merely being
  // read.
  EXPECT_TRUE(LostProgress(snapshot, snapshot).empty());
}

// The earlier snapshot is empty, so nothing can have gone back; all three losses come from the
// files being cut. They are reported in a fixed order: the save, the classic game, the statistics.
TEST_F(SnapshotFolderTest, TornFilesAreLosses) {
  const std::string save = game::NewSaveFileText(game::SavedProgress{});
  Write("basicData.xml", save.substr(0, save.size() / 2));
  const std::string record = game::SimulationRecordText({0, 0, 1, 2, "|1|19", 0});
  Write("2simuldata0.xml", record.substr(0, record.size() / 2));
  // The header is whole and the row breaks off inside its third field.
  Write("classicStats.txt", "classicStats 1\n2 0 2026");
  const ProgressSnapshot snapshot = ReadProgressSnapshot(folder);
  EXPECT_FALSE(snapshot.save);
  const std::vector<std::string> losses = LostProgress(ProgressSnapshot{}, snapshot);
  ASSERT_EQ(losses.size(), 3u);
  EXPECT_EQ(losses[0], "basicData.xml does not read whole");
  EXPECT_EQ(losses[1], "2simuldata0.xml does not read whole");
  EXPECT_NE(losses[2].find("classicStats.txt: "), std::string::npos) << losses[2];
}

TEST_F(SnapshotFolderTest, AnEmptyFolderHasNothingToLose) {
  const ProgressSnapshot snapshot = ReadProgressSnapshot(folder);
  EXPECT_FALSE(snapshot.save);
  // A missing save and a torn one both leave the save unset; saveTorn tells them apart, and a
  // missing one alone is no loss.
  EXPECT_FALSE(snapshot.saveTorn);
  EXPECT_TRUE(LostProgress(snapshot, snapshot).empty());
}

}  // namespace
}  // namespace tools
