// The cloud folder at start, in a running game with the real desktop layer:
// whatever the dates, the copy's progress reaches the local save, and nothing
// goes up to the cloud before the copy of the run has been merged.

#include <gmock/gmock.h>

#include <chrono>
#include <optional>
#include <ostream>
#include <string>

#include "platform/files.h"
#include "platform/headless/headless_game.h"
#include "tests/native/desktop_game_fixture.h"

namespace game::testing {
namespace {

namespace fs = std::filesystem;
using ::testing::Contains;

// The cells a player earns, one of each kind the merge keeps.
struct Progress {
  int gold = 0;
  int nextStage3 = 0;
  int stars3At5 = 0;
  int stageTime3At5 = 0;  // seconds
  int clearTime3 = 0;
  int classicTime3 = 0;  // seconds, whole-cube mission
  bool operator==(const Progress&) const = default;
};

void PrintTo(const Progress& p, std::ostream* out) {
  *out << "gold " << p.gold << ", next 3x3 stage " << p.nextStage3 << ", stars " << p.stars3At5 << ", stage time "
       << p.stageTime3At5 << ", clear time " << p.clearTime3 << ", classic time " << p.classicTime3;
}

Progress EarnedIn(const SavedProgress& s) {
  return {s.iGold,         s.iNextStage[1],          s.iStageStars[1][5], s.stageBestSec[1][5],
          s.i3x3ClearTime, s.SimulationBestSec[1][0]};
}

// What a start on this save file reads from it.
Progress ProgressIn(const fs::path& file) {
  platform::headless::HeadlessGame scratch;
  if (const std::optional<std::string> text = platform::ReadTextFile(file)) {
    EXPECT_TRUE(platform::WriteFileAtomic(scratch.dataDir() / "basicData.xml", *text));
  }
  hDataManager& store = hDataManager::getInstance(scratch.engine());
  scratch.RunFrames(1);
  return EarnedIn(store.progress());
}

// A whole save, as another machine that played a while wrote it.
std::string SaveWithProgress() {
  platform::headless::HeadlessGame other;
  hDataManager& store = hDataManager::getInstance(other.engine());
  other.RunFrames(1);
  SavedProgress& s = StoreTestAccess::Progress(store);
  s.iGold = 5000;
  s.iNextStage[1] = 12;
  s.iStageStars[1][5] = 3;
  s.stageBestHour[1][5] = 0;
  s.stageBestSec[1][5] = 41;
  s.i3x3ClearTime = 83000;
  s.SimulationBestHour[1][0] = 0;
  s.SimulationBestSec[1][0] = 52;
  store.SaveData();
  return platform::ReadTextFile(other.dataDir() / "basicData.xml").value_or("");
}

const Progress kEarned{5000, 12, 3, 41, 83000, 52};

class CloudStartTest : public DesktopGameTest {
 protected:
  void PutCloudCopy(const std::string& text) {
    ASSERT_TRUE(platform::WriteFileAtomic(CloudSave(), text));
    // Older than anything this test writes: the date must not matter.
    fs::last_write_time(CloudSave(), fs::file_time_type::clock::now() - std::chrono::hours(24 * 30));
  }
};

TEST_F(CloudStartTest, AnOlderCopyWithMoreProgressIsMergedAtStart) {
  Start();  // a run on this machine without the cloud: a save that is newer than the copy
  progress().iGold = 20;
  store().SaveData();
  ASSERT_EQ(ProgressIn(LocalSave()).gold, 20);
  PutCloudCopy(SaveWithProgress());
  UseCloud();

  Start();
  EXPECT_EQ(EarnedIn(store().progress()), kEarned);
  EXPECT_EQ(ProgressIn(LocalSave()), kEarned);
  EXPECT_EQ(ProgressIn(CloudSave()), kEarned);
}

TEST_F(CloudStartTest, ABetterLocalRecordSurvivesTheMergeAndGoesUp) {
  Start();
  progress().iGold = 9000;
  progress().i3x3ClearTime = 70000;
  store().SaveData();
  PutCloudCopy(SaveWithProgress());
  UseCloud();

  Start();
  Progress expected = kEarned;
  expected.gold = 9000;
  expected.clearTime3 = 70000;
  EXPECT_EQ(ProgressIn(LocalSave()), expected);
  EXPECT_EQ(ProgressIn(CloudSave()), expected);
}

TEST_F(CloudStartTest, ACopyThatDoesNotReadIsNeverWrittenOver) {
  std::string damaged = SaveWithProgress();
  damaged.replace(damaged.find("</Gold>"), 7, "</Gol>");
  PutCloudCopy(damaged);
  UseCloud();
  Start();
  progress().iGold = 77;
  store().SaveData();
  RunSeconds(3.0);
  Start();
  store().SaveData();

  EXPECT_EQ(platform::ReadTextFile(CloudSave()), damaged);
  EXPECT_EQ(ProgressIn(LocalSave()).gold, 77) << "the game saves on the device as before";
  EXPECT_THAT(
      recordedLog.Formatted(),
      Contains("warning cloud: the cloud's copy does not read; it is kept as it is and this run's saves stay on "
               "this device"));
}

TEST_F(CloudStartTest, AnotherMachinesSaveMeanwhileIsMergedBeforeItIsWrittenOver) {
  UseCloud();
  Start();
  progress().iGold = 20;
  store().SaveData();
  ASSERT_EQ(ProgressIn(CloudSave()).gold, 20);
  const std::string theirs = SaveWithProgress();
  ASSERT_TRUE(platform::WriteFileAtomic(CloudSave(), theirs));

  progress().iGold = 30;
  store().SaveData();
  EXPECT_EQ(platform::ReadTextFile(CloudSave()), theirs);
  RunFrames(1);
  EXPECT_EQ(EarnedIn(store().progress()), kEarned);
  EXPECT_EQ(ProgressIn(LocalSave()), kEarned);
  EXPECT_EQ(ProgressIn(CloudSave()), kEarned);
}

struct Kill {
  const char* name;
  int frames;  // frames of the first run before it dies
};

void PrintTo(const Kill& kill, std::ostream* out) { *out << kill.name; }

class NewDeviceTest : public CloudStartTest, public ::testing::WithParamInterface<Kill> {};

// A first run on a new machine whose cloud folder holds the player's progress,
// killed at a frame: it wrote a save of start values, newer than the copy.
TEST_P(NewDeviceTest, AFirstRunKilledAtAnyFrameLeavesTheProgressInBothCopies) {
  PutCloudCopy(SaveWithProgress());
  UseCloud();
  Launch();
  RunFrames(GetParam().frames);

  Start();
  RunSeconds(2.0);
  EXPECT_EQ(EarnedIn(store().progress()), kEarned);
  EXPECT_EQ(ProgressIn(LocalSave()), kEarned);
  EXPECT_EQ(ProgressIn(CloudSave()), kEarned);
}

INSTANTIATE_TEST_SUITE_P(Kills, NewDeviceTest,
                         ::testing::Values(Kill{"BeforeTheFirstFrame", 0}, Kill{"AfterTheFirstFrame", 1},
                                           Kill{"AfterTwoFrames", 2}, Kill{"AfterOneSecond", 40},
                                           Kill{"JustBeforeTwoSeconds", 79}, Kill{"AtTwoSeconds", 80},
                                           Kill{"JustAfterTwoSeconds", 81}, Kill{"AfterTenSeconds", 400}),
                         ::testing::PrintToStringParamName());

// What a first run can leave inside its first frame: its save of start values
// (the store starts before the layer delivers), with or without the native copy.
TEST_F(CloudStartTest, AFirstRunKilledInsideItsFirstFrameLeavesTheProgressInBothCopies) {
  const std::string copy = SaveWithProgress();
  for (const bool nativeCopyWritten : {false, true}) {
    SCOPED_TRACE(nativeCopyWritten ? "native copy written" : "no native copy");
    TemporaryFolder otherData;
    {
      platform::headless::HeadlessGame firstFrame(otherData.path());
      CreateStoreAndBridge(firstFrame.engine());
      firstFrame.RunFrames(1);
    }
    ASSERT_TRUE(fs::exists(otherData.path() / "basicData.xml"));
    if (nativeCopyWritten) {
      ASSERT_TRUE(platform::WriteFileAtomic(otherData.path() / "basicData_native.xml", copy));
    }
    for (const fs::directory_entry& entry : fs::directory_iterator(otherData.path())) {
      fs::copy(entry.path(), data.path() / entry.path().filename(), fs::copy_options::overwrite_existing);
    }
    PutCloudCopy(copy);
    UseCloud();
    Start();
    EXPECT_EQ(ProgressIn(LocalSave()), kEarned);
    EXPECT_EQ(ProgressIn(CloudSave()), kEarned);
  }
}

}  // namespace
}  // namespace game::testing
