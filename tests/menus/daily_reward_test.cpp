// The daily reward: once per local day, across restarts, never twice with the
// clock set back; its popup shows only when due.

#include <gtest/gtest.h>

#include <climits>
#include <filesystem>
#include <ostream>
#include <random>
#include <string>
#include <utility>

#include "data/h_data_manager.h"
#include "menus/every_day_popup.h"
#include "platform/headless/headless_game.h"
#include "scenes/reward_popups.h"
#include "scenes/ui_builder.h"
#include "tests/data/store_access.h"
#include "tests/ui/popup_fixture.h"

namespace game::testing {
namespace {

using platform::CalendarDate;

// One program run on a data folder that outlives it, on a day of the test's choosing.
class ProgramRun {
 public:
  ProgramRun(const std::filesystem::path& folder, CalendarDate today) : game_(folder) {
    game_.system().today = today;
    hDataManager::getInstance(game_.engine());  // the intro's store, which reads the save file
    game_.RunFrames(1);
    popup_ = BuildEveryDayPopup(game_.engine(), ui::Canvas(game_.engine(), "Canvas"));
    game_.RunFrames(1);
  }
  // What the main menu does on entry, then the player's confirmation if it showed.
  bool Collects() {
    popup_->ShowIfDue();
    game_.RunFrames(1);
    if (!popup_->gameObject()->activeSelf()) return false;
    popup_->OKBt();
    return true;
  }
  hDataManager& store() { return hDataManager::getInstance(game_.engine()); }

 private:
  platform::headless::HeadlessGame game_;
  EveryDayPopup* popup_ = nullptr;
};

class DailyRewardTest : public ::testing::Test {
 protected:
  DailyRewardTest()
      : folder_(std::filesystem::temp_directory_path() /
                ("brindleton-daily-" + std::to_string(std::random_device{}()))) {
    std::filesystem::create_directories(folder_);
  }
  ~DailyRewardTest() override { std::filesystem::remove_all(folder_); }

  // Runs the program once on `today`: whether it paid, and the gold after.
  std::pair<bool, int> Day(CalendarDate today) {
    ProgramRun run(folder_, today);
    const bool paid = run.Collects();
    return {paid, run.store().progress().iGold};
  }

 private:
  std::filesystem::path folder_;
};

TEST_F(DailyRewardTest, PaysOncePerDayAcrossRestarts) {
  EXPECT_EQ(Day({2026, 6, 15}), std::make_pair(true, 30));
  EXPECT_EQ(Day({2026, 6, 15}), std::make_pair(false, 30));  // restarted the same day
  EXPECT_EQ(Day({2026, 6, 16}), std::make_pair(true, 60));
  EXPECT_EQ(Day({2026, 7, 1}), std::make_pair(true, 90));   // a new month
  EXPECT_EQ(Day({2027, 1, 1}), std::make_pair(true, 120));  // a new year
}

TEST_F(DailyRewardTest, AClockSetBackNeverPaysTwice) {
  EXPECT_EQ(Day({2026, 6, 15}), std::make_pair(true, 30));
  EXPECT_EQ(Day({2026, 6, 14}), std::make_pair(false, 30));  // a day back
  EXPECT_EQ(Day({2025, 12, 31}), std::make_pair(false, 30));
  EXPECT_EQ(Day({2026, 6, 15}), std::make_pair(false, 30));  // back to the day already paid
  EXPECT_EQ(Day({2026, 6, 16}), std::make_pair(true, 60));
}

struct DueCase {
  const char* name;
  CalendarDate today;
  bool due;
};
void PrintTo(const DueCase& c, std::ostream* out) { *out << c.name; }

class DailyRewardDueTest : public PopupTest, public ::testing::WithParamInterface<DueCase> {};

// Paid on 2026-02-28: the popup compares the year, then the month, then the day.
TEST_P(DailyRewardDueTest, ThePopupShowsOnlyAfterThePaidDay) {
  SavedProgress& progress = StoreTestAccess::Progress(store);
  progress.iRecentJoinYear = 2026;
  progress.iRecentJoinMonth = 2;
  progress.iRecentJoinDay = 28;
  game.system().today = GetParam().today;
  EveryDayPopup* popup = BuildEveryDayPopup(game.engine(), ui::Canvas(game.engine(), "Canvas"));
  popup->ShowIfDue();
  EXPECT_EQ(popup->gameObject()->activeSelf(), GetParam().due);
}

INSTANTIATE_TEST_SUITE_P(Cases, DailyRewardDueTest,
                         ::testing::Values(DueCase{"NextMonth", {2026, 3, 1}, true},
                                           DueCase{"NextYear", {2027, 1, 1}, true},
                                           DueCase{"LaterDayOfAnEarlierMonth", {2026, 1, 31}, false},
                                           DueCase{"LaterMonthOfAnEarlierYear", {2025, 12, 31}, false},
                                           DueCase{"ThePaidDay", {2026, 2, 28}, false}),
                         ::testing::PrintToStringParamName());

TEST_F(PopupTest, TheDailyRewardAtTheLargestGoldStaysThereAndIsStillCollected) {
  StoreTestAccess::Progress(store).iGold = INT_MAX;
  game.system().today = {2026, 6, 15};
  EveryDayPopup* popup = BuildEveryDayPopup(game.engine(), ui::Canvas(game.engine(), "Canvas"));
  popup->ShowIfDue();
  ASSERT_TRUE(popup->gameObject()->activeSelf());
  popup->OKBt();
  EXPECT_EQ(store.progress().iGold, INT_MAX);
  EXPECT_EQ(store.progress().iMaxGold, INT_MAX);
  EXPECT_EQ(store.progress().iRecentJoinDay, 15) << "the day is paid, so it does not show again";
  popup->ShowIfDue();
  EXPECT_FALSE(popup->gameObject()->activeSelf());
}

TEST_F(PopupTest, TheDailyShineTurnsOnlyWhileShown) {
  EveryDayPopup* popup = BuildEveryDayPopup(game.engine(), ui::Canvas(game.engine(), "Canvas"));
  popup->ShowIfDue();
  game.RunSeconds(0.26, platform::headless::HeadlessGame::kFrameSeconds);
  const platform::Quat turned = popup->shineImg->localRotation();
  EXPECT_NEAR(glm::degrees(glm::angle(turned)), 50.0f, 0.5f);
  popup->OKBt();
  game.RunSeconds(0.5, platform::headless::HeadlessGame::kFrameSeconds);
  EXPECT_EQ(popup->shineImg->localRotation(), turned);
}

}  // namespace
}  // namespace game::testing
