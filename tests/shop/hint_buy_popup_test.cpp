// The in-game hint purchase: one hint for 300 gold, or the gold-pack layer
// when the gold is too little, which then changes nothing.

#include <gtest/gtest.h>

#include <ostream>

#include "data/h_data_manager.h"
#include "platform/headless/headless_game.h"
#include "shop/gold_buy_popup.h"
#include "tests/data/store_access.h"

namespace game::testing {
namespace {

// Every case starts from 2 hints, so a hintsAfter of 3 means one was bought and 2 means nothing
// changed.
struct HintCase {
  const char* name;
  int gold;
  int goldAfter;
  int hintsAfter;
  bool goldLayer;
};
// GoogleTest finds this by argument-dependent lookup, and PrintToStringParamName makes the test's
// name from it, so names must be unique and hold only letters, digits or underscores.
void PrintTo(const HintCase& c, std::ostream* out) { *out << c.name; }

class HintBuyTest : public ::testing::TestWithParam<HintCase> {
 protected:
  HintBuyTest() {
    game.RunFrames(1);
    platform::Engine& engine = game.engine();
    popup = engine.CreateObject("GoldBuyObject")->AddComponent<GoldBuyPopup>();
    popup->itemBuyPopup = engine.CreateObject("ItemBuyPopup", popup->gameObject());
    popup->goldBuyPopup = engine.CreateObject("GoldBuyPopup", popup->gameObject());
    // Shown as the play screen shows it: on the hint layer.
    popup->gameObject()->SetActive(false);
    // Both layer pointers are set before this, so whatever the popup does on being shown finds
    // them.
    popup->gameObject()->SetActive(true);
    game.RunFrames(1);
  }

  platform::headless::HeadlessGame game;
  // Declared after game because its initializer needs the engine; members are built in declaration
  // order.
  hDataManager& store = hDataManager::getInstance(game.engine());
  GoldBuyPopup* popup = nullptr;
};

TEST_P(HintBuyTest, PaysForOneHintOrOffersGold) {
  const HintCase& c = GetParam();
  // Set after the popup is shown, so the purchase must go by the balance at the click.
  StoreTestAccess::Progress(store).iGold = c.gold;
  StoreTestAccess::Progress(store).iHintItem = 2;

  popup->HintBuyBt();

  EXPECT_EQ(store.progress().iGold, c.goldAfter);
  EXPECT_EQ(store.progress().iHintItem, c.hintsAfter);
  // Exactly one of the two layers may show.
  EXPECT_EQ(popup->goldBuyPopup->activeSelf(), c.goldLayer);
  EXPECT_EQ(popup->itemBuyPopup->activeSelf(), !c.goldLayer);
}

// The price's two sides: 300 pays and leaves 0, while 299 stays 299.
INSTANTIATE_TEST_SUITE_P(Cases, HintBuyTest,
                         ::testing::Values(HintCase{"ExactlyThePrice", 300, 0, 3, false},
                                           HintCase{"OneGoldShort", 299, 299, 2, true},
                                           HintCase{"NoGold", 0, 0, 2, true}),
                         ::testing::PrintToStringParamName());

}  // namespace
}  // namespace game::testing
