// The gold counter shows the balance and reports each new highest balance once.

#include "shop/gold_text.h"

#include <string>

#include "platform/ui.h"
#include "tests/shop/shop_fixture.h"

namespace game::testing {
namespace {

TEST_F(ShopTest, TheGoldCounterReportsTheHighestOnShowingThenEachNewMaximumOnce) {
  store.EarnGold(100);
  Open();
  auto* counter = shop->ShopObject->GetComponentInChildren<GoldText>();
  ASSERT_NE(counter, nullptr);
  const platform::Label& label = *counter->text->GetComponent<platform::Label>();
  EXPECT_EQ(label.text(), "100");
  EXPECT_EQ(CountSent("304|100|0"), 1) << "a highest reached while no counter showed is not lost";

  struct Step {
    int change;  // gold earned, or spent when negative
    int gold;
    const char* report;  // the report it makes, or none
  };
  for (const Step step : {Step{50, 150, "304|150|0"}, Step{0, 150, nullptr}, Step{-30, 120, nullptr},
                          Step{30, 150, nullptr}, Step{10, 160, "304|160|0"}}) {
    if (step.change >= 0) {
      store.EarnGold(step.change);
    } else {
      ASSERT_TRUE(store.SpendGold(-step.change));
    }
    game.RunFrames(3);
    EXPECT_EQ(label.text(), std::to_string(step.gold));
    if (step.report != nullptr) {
      EXPECT_EQ(CountSent(step.report), 1) << step.report;
    }
  }
  long reports = 0;
  for (const std::string& sent : game.native().messages) reports += sent.rfind("304|", 0) == 0 ? 1 : 0;
  EXPECT_EQ(reports, 3);
}

TEST_F(ShopTest, TheGoldCounterNeverWritesTheStore) {
  Progress().iGold = 500;  // a balance above the highest, as no verb leaves it
  Progress().iMaxGold = 100;
  ForgetSave();
  Open();
  game.RunFrames(3);
  EXPECT_EQ(store.progress().iMaxGold, 100);
  EXPECT_FALSE(Saved());
  EXPECT_EQ(CountSent("304|100|0"), 1);
}

}  // namespace
}  // namespace game::testing
