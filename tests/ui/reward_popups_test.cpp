// The free-gold popup's layers and the review prompt's answers.

#include "scenes/reward_popups.h"

#include <gtest/gtest.h>

#include "platform/headless/headless_game.h"
#include "scenes/ui_builder.h"
#include "tests/data/store_access.h"
#include "tests/ui/popup_fixture.h"
#include "ui/review_popup.h"
#include "ui/reward_popup.h"

namespace game::testing {
namespace {

TEST_F(PopupTest, TheRewardPopupShowsOneLayer) {
  RewardPopup* popup = BuildRewardPopup(game.engine(), ui::Canvas(game.engine(), "Canvas"));
  popup->gameObject()->SetActive(true);
  game.RunFrames(1);
  EXPECT_FALSE(popup->RewardSuccessPopup->activeSelf() || popup->RewardFailPopup->activeSelf());
  popup->SetRewardSuccessPopup(500);
  EXPECT_TRUE(popup->RewardSuccessPopup->activeSelf());
  EXPECT_FALSE(popup->RewardFailPopup->activeSelf());
  EXPECT_EQ(popup->goldValueText->GetComponent<platform::Label>()->text(), "500");
  // Called straight after the success layer was shown, so it has to hide that layer as well as
  // show its own.
  popup->SetRewardFailPopup();
  EXPECT_TRUE(popup->RewardFailPopup->activeSelf());
  EXPECT_FALSE(popup->RewardSuccessPopup->activeSelf());
  popup->Close();
  EXPECT_FALSE(popup->gameObject()->activeSelf());
  // The fail layer was the last one showing, and no frame runs before the check, so the reset
  // cannot wait for a later update.
  popup->gameObject()->SetActive(true);  // each showing starts with both layers hidden
  EXPECT_FALSE(popup->RewardSuccessPopup->activeSelf() || popup->RewardFailPopup->activeSelf());
}

TEST_F(PopupTest, TheReviewAnswersMoveTheStateZeroToFifteenToTwentyThousand) {
  ReviewPopup* prompt = game.engine().CreateObject("ReviewObject")->AddComponent<ReviewPopup>();
  struct Step {
    int before;
    bool yes;
    int after;
  };
  // "No" from 0 gives 15000 and from 15000 gives 20000. The 9999 step also lands on 15000, which
  // rules out adding 15000 to the old value: that would give 24999. "Yes" gives 25000 from either
  // state.
  for (const Step step : {Step{0, false, 15000}, Step{15000, false, 20000}, Step{9999, false, 15000},
                          Step{0, true, 25000}, Step{15000, true, 25000}}) {
    StoreTestAccess::Progress(store).iReviewCount = step.before;
    // Each answer hides the prompt, so it has to be shown again for every step.
    prompt->gameObject()->SetActive(true);
    // All the steps share one game and its list of sent messages, so only the difference from this
    // count belongs to the current answer.
    const long asked = CountSent("106|0|0");
    if (step.yes) {
      prompt->ReviewYesBt();
    } else {
      prompt->ReviewNoBt();
    }
    EXPECT_EQ(store.progress().iReviewCount, step.after) << step.before << (step.yes ? " yes" : " no");
    EXPECT_EQ(CountSent("106|0|0") - asked, step.yes ? 1 : 0) << step.before;
    EXPECT_FALSE(prompt->gameObject()->activeSelf());
  }
}

}  // namespace
}  // namespace game::testing
