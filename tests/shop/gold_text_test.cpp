// The gold counter shows the balance and reports each new highest balance once.

#include "shop/gold_text.h"

#include <string>

#include "platform/ui.h"
#include "tests/shop/shop_fixture.h"

namespace game::testing {
namespace {

// The balance and the recorded maximum both start at 100, so opening the shop reports nothing. A
// report needs a balance strictly above the maximum: 150 reports and raises it, staying at 150,
// falling to 120 and climbing back to 150 do not, and 160 reports again.
TEST_F(ShopTest, TheGoldCounterReportsEachNewMaximumOnce) {
  store.iGold = 100;
  store.iMaxGold = 100;
  Open();
  auto* counter = shop->ShopObject->GetComponentInChildren<GoldText>();
  ASSERT_NE(counter, nullptr);
  const platform::Label& label = *counter->text->GetComponent<platform::Label>();
  EXPECT_EQ(label.text(), "100");
  EXPECT_EQ(CountSent("304|100|0"), 0);

  struct Step {
    int gold;
    const char* report;  // the report it makes, or none
  };
  for (const Step step :
       {Step{150, "304|150|0"}, Step{150, nullptr}, Step{120, nullptr}, Step{150, nullptr}, Step{160, "304|160|0"}}) {
    store.iGold = step.gold;
    game.RunFrames(3);
    EXPECT_EQ(label.text(), std::to_string(step.gold));
    if (step.report != nullptr) {
      EXPECT_EQ(CountSent(step.report), 1) << step.report;
    }
  }
  EXPECT_EQ(store.iMaxGold, 160);
  long reports = 0;
  // Counts by prefix, so a report with an unexpected amount is caught too.
  for (const std::string& sent : game.native().messages) reports += sent.rfind("304|", 0) == 0 ? 1 : 0;
  EXPECT_EQ(reports, 2);
}

}  // namespace
}  // namespace game::testing
