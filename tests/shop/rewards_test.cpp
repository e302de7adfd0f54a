// The daily reward (once per local day, across restarts, never twice with
// the clock set back), the free-gold popup's layers and the review prompt's
// answers.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "data/h_data_manager.h"
#include "platform/headless/headless_game.h"
#include "scenes/reward_popups.h"
#include "scenes/ui_builder.h"
#include "shop/every_day_popup.h"
#include "shop/review_popup.h"
#include "shop/reward_popup.h"

namespace game::testing {
namespace {

using platform::CalendarDate;

// One program run on a data folder that outlives it, on a day of the test's choosing.
class ProgramRun {
 public:
  // The order matters: the date is set before anything can read it, the store gets a frame to load
  // the save, and only then is the popup built, with a frame of its own to start.
  ProgramRun(const std::filesystem::path& folder, CalendarDate today) : game_(folder) {
    game_.system().today = today;
    hDataManager::getInstance(game_.engine());  // the intro's store, which reads the save file
    game_.RunFrames(1);
    popup_ = BuildEveryDayPopup(game_.engine(), ui::Canvas(game_.engine(), "Canvas"));
    game_.RunFrames(1);
  }
  // What the main menu does on entry, then the player's confirmation if it showed.
  bool Collects() {
    // Whether the popup became visible is the only sign that a reward is due. When it stays hidden
    // the confirmation is not pressed, and nothing is paid.
    popup_->ShowIfDue();
    game_.RunFrames(1);
    if (!popup_->gameObject()->activeSelf()) return false;
    popup_->OKBt();
    return true;
  }
  hDataManager& store() { return hDataManager::getInstance(game_.engine()); }

 private:
  platform::headless::HeadlessGame game_;
  // Owned by the engine inside game_, so it is valid only as long as this run.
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
    // The run is destroyed when this returns, so the next day starts from what was saved in the
    // folder and nothing held in memory. The gold is read before that happens.
    ProgramRun run(folder_, today);
    const bool paid = run.Collects();
    return {paid, run.store().iGold};
  }

 private:
  std::filesystem::path folder_;
};

// Each payment adds 30 to the saved gold. The month and year steps have a smaller day number than
// the last payment, so a comparison of days alone would fail them.
TEST_F(DailyRewardTest, PaysOncePerDayAcrossRestarts) {
  EXPECT_EQ(Day({2026, 6, 15}), std::make_pair(true, 30));
  EXPECT_EQ(Day({2026, 6, 15}), std::make_pair(false, 30));  // restarted the same day
  EXPECT_EQ(Day({2026, 6, 16}), std::make_pair(true, 60));
  EXPECT_EQ(Day({2026, 7, 1}), std::make_pair(true, 90));   // a new month
  EXPECT_EQ(Day({2027, 1, 1}), std::make_pair(true, 120));  // a new year
}

// The last paid date must not move back while the clock is behind. If the visit on the 14th were
// recorded, returning to the 15th would look like a new day and pay again.
TEST_F(DailyRewardTest, AClockSetBackNeverPaysTwice) {
  EXPECT_EQ(Day({2026, 6, 15}), std::make_pair(true, 30));
  EXPECT_EQ(Day({2026, 6, 14}), std::make_pair(false, 30));  // a day back
  EXPECT_EQ(Day({2025, 12, 31}), std::make_pair(false, 30));
  EXPECT_EQ(Day({2026, 6, 15}), std::make_pair(false, 30));  // back to the day already paid
  EXPECT_EQ(Day({2026, 6, 16}), std::make_pair(true, 60));
}

TEST(DailyRewardRule, ComparesYearThenMonthThenDay) {
  platform::headless::HeadlessGame game;
  hDataManager& store = hDataManager::getInstance(game.engine());
  // The stored date is 28 February 2026. 1 March is due although 1 is less than 28, because the
  // month decides first; 31 January is not due although 31 is greater. The same date is not due
  // either, so the comparison is strict.
  store.iRecentJoinYear = 2026;
  store.iRecentJoinMonth = 2;
  store.iRecentJoinDay = 28;
  EXPECT_TRUE(EveryDayPopup::IsDue(store, {2026, 3, 1}));
  EXPECT_TRUE(EveryDayPopup::IsDue(store, {2027, 1, 1}));
  EXPECT_FALSE(EveryDayPopup::IsDue(store, {2026, 1, 31}));
  EXPECT_FALSE(EveryDayPopup::IsDue(store, {2025, 12, 31}));
  EXPECT_FALSE(EveryDayPopup::IsDue(store, {2026, 2, 28}));
}

class PopupTest : public ::testing::Test {
 protected:
  // The store member is already bound when this body runs, since default member initialisers come
  // first. The frame lets it finish starting before a test changes its values.
  PopupTest() {
    hDataManager::getInstance(game.engine());
    game.RunFrames(1);
  }
  long CountSent(const std::string& message) {
    const std::vector<std::string>& sent = game.native().messages;
    return std::count(sent.begin(), sent.end(), message);
  }
  platform::headless::HeadlessGame game;
  hDataManager& store = hDataManager::getInstance(game.engine());
};

TEST_F(PopupTest, TheDailyShineTurnsOnlyWhileShown) {
  EveryDayPopup* popup = BuildEveryDayPopup(game.engine(), ui::Canvas(game.engine(), "Canvas"));
  popup->ShowIfDue();
  game.RunSeconds(0.26, platform::headless::HeadlessGame::kFrameSeconds);
  const platform::Quat turned = popup->shineImg->localRotation();
  // The shine has turned about 50 degrees after 0.26 s. After the confirmation another half second
  // passes, and the exact comparison then shows that it stopped completely.
  EXPECT_NEAR(glm::degrees(glm::angle(turned)), 50.0f, 0.5f);
  popup->OKBt();
  game.RunSeconds(0.5, platform::headless::HeadlessGame::kFrameSeconds);
  EXPECT_EQ(popup->shineImg->localRotation(), turned);
}

TEST_F(PopupTest, TheRewardPopupShowsOneLayer) {
  RewardPopup* popup = BuildRewardPopup(game.engine(), ui::Canvas(game.engine(), "Canvas"));
  popup->gameObject()->SetActive(true);
  game.RunFrames(1);
  EXPECT_FALSE(popup->RewardSuccessPopup->activeSelf() || popup->RewardFailPopup->activeSelf());
  // Each setter shows its own layer and hides the other, so success followed by failure leaves
  // only the failure layer visible.
  popup->SetRewardSuccessPopup(500);
  EXPECT_TRUE(popup->RewardSuccessPopup->activeSelf());
  EXPECT_FALSE(popup->RewardFailPopup->activeSelf());
  EXPECT_EQ(popup->goldValueText->GetComponent<platform::Label>()->text(), "500");
  popup->SetRewardFailPopup();
  EXPECT_TRUE(popup->RewardFailPopup->activeSelf());
  EXPECT_FALSE(popup->RewardSuccessPopup->activeSelf());
  popup->Close();
  EXPECT_FALSE(popup->gameObject()->activeSelf());
  // The popup was closed with the failure layer up. Activating it again must clear that at once,
  // as no frame runs before the check.
  popup->gameObject()->SetActive(true);  // each showing starts with both layers hidden
  EXPECT_FALSE(popup->RewardSuccessPopup->activeSelf() || popup->RewardFailPopup->activeSelf());
}

// A refusal below 15000 moves the count to 15000, so both 0 and 9999 land there, and a refusal at
// 15000 moves it to 20000. Agreeing gives 25000 from either starting point and is the only answer
// that sends the 106 message.
TEST_F(PopupTest, TheReviewAnswersMoveTheStateZeroToFifteenToTwentyThousand) {
  ReviewPopup* prompt = game.engine().CreateObject("ReviewObject")->AddComponent<ReviewPopup>();
  struct Step {
    int before;
    bool yes;
    int after;
  };
  for (const Step step : {Step{0, false, 15000}, Step{15000, false, 20000}, Step{9999, false, 15000},
                          Step{0, true, 25000}, Step{15000, true, 25000}}) {
    store.iReviewCount = step.before;
    // Each answer hides the prompt, so it has to be shown again for the next step.
    prompt->gameObject()->SetActive(true);
    // Sent messages pile up over the steps, so each one is judged by the difference from this
    // count.
    const long asked = CountSent("106|0|0");
    if (step.yes) {
      prompt->ReviewYesBt();
    } else {
      prompt->ReviewNoBt();
    }
    EXPECT_EQ(store.iReviewCount, step.after) << step.before << (step.yes ? " yes" : " no");
    EXPECT_EQ(CountSent("106|0|0") - asked, step.yes ? 1 : 0) << step.before;
    EXPECT_FALSE(prompt->gameObject()->activeSelf());
  }
}

}  // namespace
}  // namespace game::testing
