// The shop: skins bought and chosen, hint packs bought by price, the tabs,
// the versus rule, the price labels and the menus' shop button.

#include <array>
#include <ostream>
#include <string>

#include "bridge/native_protocol.h"
#include "data/game_in_play.h"
#include "data/run_values.h"
#include "data/session.h"
#include "platform/ui.h"
#include "shop/shop_bt.h"
#include "tests/shop/shop_fixture.h"

namespace game::testing {
namespace {

using Skins = std::array<int, kSkinCount>;

// State 0 marks the skin in use, 1 a skin that is owned and 2 one still for sale, so a case starts
// with skin 0 in use and the other sixteen unbought.
constexpr Skins kStartSkins{0, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2};
// The array is taken by value, so calls can be nested while kStartSkins stays as it is. Setting
// skin 0 to 1 and then skin 3 to 0 describes skin 3 bought and in use, with skin 0 still owned.
constexpr Skins WithState(Skins skins, int skin, int state) {
  skins[static_cast<std::size_t>(skin)] = state;
  return skins;
}

struct SkinCase {
  const char* name;
  Skins before;
  int gold;
  int tapped;
  Skins after;
  int goldAfter;
  int skinInUse;
  bool goldTab;  // too little gold: the shop switched to the gold tab
};
// GoogleTest finds this through the argument's namespace, and PrintToStringParamName makes the
// test's name from what it writes. Names must therefore be unique and hold only letters, digits
// and underscores.
void PrintTo(const SkinCase& c, std::ostream* out) { *out << c.name; }

class SkinTapTest : public ShopTest, public ::testing::WithParamInterface<SkinCase> {};

TEST_P(SkinTapTest, ChangesTheSkinsTheGoldAndSaves) {
  const SkinCase& c = GetParam();
  Progress().iCubeTexture = c.before;
  Progress().iGold = c.gold;
  Open();
  // The shop opens on the gold tab, so without this step a case that expects the switch to gold
  // would pass even if the tap did nothing.
  shop->ShopCubeTapSet();
  // Drops any save made so far, so that the file checked below can only come from the tap itself.
  ForgetSave();

  shop->BuyCubesBt(c.tapped);

  EXPECT_EQ(store.progress().iCubeTexture, c.after);
  EXPECT_EQ(store.progress().iGold, c.goldAfter);
  EXPECT_EQ(store.skinInUse(), c.skinInUse);
  EXPECT_EQ(Shown(shop->Goldtap), c.goldTab);
  EXPECT_EQ(Shown(shop->Cubetap), !c.goldTab);
  // Tapping the skin already in use is expected to save as well, although neither the skins nor
  // the gold change.
  EXPECT_EQ(Saved(), !c.goldTab) << "too little gold changes nothing to save";
  // The faces follow the states: one skin in use, labels only on skins for sale.
  for (std::size_t skin = 0; skin < c.after.size(); ++skin) {
    const std::string face = shop->CubeButtons[skin]->GetComponent<platform::Image>()->sprite;
    const std::string expected = c.after[skin] == 0   ? shop->CubeBuyBt1
                                 : c.after[skin] == 1 ? shop->CubeBuyBt2
                                                      : shop->CubeBuyBt3;
    EXPECT_EQ(face, expected) << "skin " << skin;
    // The label belongs to state 2 alone: a skin bought in this tap must lose it at once, without
    // another frame.
    EXPECT_EQ(shop->CubeButtonsText[skin]->activeSelf(), c.after[skin] == 2) << "skin " << skin;
  }
}

// A skin costs 1000 but the gold must exceed that: 1000 is refused, while 1001 buys and leaves 1.
// An owned skin is put in use even with no gold, and the skin used before drops from 0 to 1, never
// back to 2.
INSTANTIATE_TEST_SUITE_P(Cases, SkinTapTest,
                         ::testing::Values(SkinCase{"ThousandGoldIsNotEnough", kStartSkins, 1000, 3, kStartSkins, 1000,
                                                    0, true},
                                           SkinCase{"NoGoldBuysNoSkin", kStartSkins, 0, 3, kStartSkins, 0, 0, true},
                                           SkinCase{"ThousandAndOneBuysLeavingOne", kStartSkins, 1001, 3,
                                                    WithState(WithState(kStartSkins, 0, 1), 3, 0), 1, 3, false},
                                           SkinCase{"SkinFiveWhileSkinZeroIsInUse", kStartSkins, 5000, 5,
                                                    WithState(WithState(kStartSkins, 0, 1), 5, 0), 4000, 5, false},
                                           SkinCase{"AnOwnedSkinIsChosenForNothing", WithState(kStartSkins, 7, 1), 0, 7,
                                                    WithState(WithState(kStartSkins, 0, 1), 7, 0), 0, 7, false},
                                           SkinCase{"TheSkinInUseChangesNothing", WithState(kStartSkins, 9, 1), 50, 0,
                                                    WithState(kStartSkins, 9, 1), 50, 0, false}),
                         ::testing::PrintToStringParamName());

// The seventeen skins have the indices 0 to 16, so 17 is the first one past the end. The gold
// would pay for a skin, which rules out a refusal for lack of gold.
TEST_F(ShopTest, ASkinIndexOutsideTheTableChangesNothing) {
  Progress().iGold = 5000;
  shop->BuyCubesBt(17);
  shop->BuyCubesBt(-1);
  EXPECT_EQ(store.progress().iCubeTexture, kStartSkins);
  EXPECT_EQ(store.progress().iGold, 5000);
}

// The price is also what tells BuyItem which pack is meant, so a case needs no pack number.
struct ItemCase {
  const char* name;
  int gold;
  int price;
  int goldAfter;
  int hintsGained;
  bool goldTab;
};
void PrintTo(const ItemCase& c, std::ostream* out) { *out << c.name; }

class BuyItemTest : public ShopTest, public ::testing::WithParamInterface<ItemCase> {};

TEST_P(BuyItemTest, PaysForHintsOrSwitchesToTheGoldTab) {
  const ItemCase& c = GetParam();
  Progress().iGold = c.gold;
  // Starting from 2 rather than 0 shows that the hints are added to those already held, not
  // written over them.
  Progress().iHintItem = 2;
  Open();
  shop->ShopItemTapSet();
  // Clicks are compared as a difference, because opening the shop and changing the tab may already
  // have been heard.
  const long clicks = Heard("sound/02");
  ForgetSave();

  shop->BuyItem(c.price);

  EXPECT_EQ(store.progress().iGold, c.goldAfter);
  EXPECT_EQ(store.progress().iHintItem, 2 + c.hintsGained);
  EXPECT_EQ(Shown(shop->Goldtap), c.goldTab);
  EXPECT_EQ(Shown(shop->Itemtap), !c.goldTab);
  EXPECT_EQ(Heard("sound/02") - clicks, c.goldTab ? 1 : 0);
  // This count covers the whole run, so it also requires that nothing before the purchase played
  // the clip.
  EXPECT_EQ(Heard("sound/04"), c.goldTab ? 0 : 1);
  EXPECT_EQ(Saved(), !c.goldTab);
}

// Unlike a skin, a pack may take the last coin: 600 gold at a price of 600 leaves 0 and gives 3
// hints. A price that matches no pack is still paid, so 100 gold at 50 leaves 50 and gives a
// single hint.
INSTANTIATE_TEST_SUITE_P(Cases, BuyItemTest,
                         ::testing::Values(ItemCase{"SixHundredAt599", 599, 600, 599, 0, true},
                                           ItemCase{"NoGoldBuysNoHints", 0, 200, 0, 0, true},
                                           ItemCase{"SixHundredAt600", 600, 600, 0, 3, false},
                                           ItemCase{"TheLargestPack", 7000, 6000, 1000, 35, false},
                                           ItemCase{"AnUnknownPriceGivesOne", 100, 50, 50, 1, false}),
                         ::testing::PrintToStringParamName());

TEST_F(ShopTest, OpensOnTheGoldTabAndHidesTheAdvertsClosingShowsTheBanner) {
  Open();
  EXPECT_TRUE(Shown(shop->Goldtap));
  EXPECT_FALSE(Shown(shop->Itemtap) || Shown(shop->Cubetap));
  // Messages are counted from the creation of the game, so exactly one also shows that building
  // the hidden shop sent none.
  EXPECT_EQ(CountSent("121|0|0"), 1);
  EXPECT_EQ(CountSent("123|0|0"), 1);
  shop->ShopCubeTapSet();
  EXPECT_TRUE(Shown(shop->Cubetap));
  EXPECT_FALSE(Shown(shop->Goldtap));

  shop->ShopClose();
  EXPECT_FALSE(Shown(shop->ShopObject));
  EXPECT_EQ(CountSent("120|0|0"), 1);
  Open();  // every showing starts again on the gold tab
  EXPECT_TRUE(Shown(shop->Goldtap));
  EXPECT_FALSE(Shown(shop->Cubetap));
}

TEST_F(ShopTest, VersusPlayOpensOnTheItemTabWithoutGoldAndUnaffordablePacksDisabled) {
  // The play style has to be set before the shop is shown, because the showing is what picks the
  // tab and hides the gold button.
  CurrentGame(game.engine()).style = eGameStyle_Multi;
  // 1500 lies between the prices of the third and the fourth pack, so both states of the buttons
  // appear in one showing.
  Progress().iGold = 1500;
  Open();
  EXPECT_TRUE(Shown(shop->Itemtap));
  EXPECT_FALSE(Shown(shop->Goldtap));
  EXPECT_FALSE(Shown(shop->GoldtapBt));
  const std::array<bool, 6> affordable{true, true, true, false, false, false};  // 200 ... 6000
  for (std::size_t i = 0; i < affordable.size(); ++i) {
    EXPECT_EQ(Interactable(shop->ItemBuyButtons[i]), affordable[i]) << "pack " << i;
  }
  shop->ShopClose();
  EXPECT_EQ(CountSent("120|0|0"), 0);  // no banner during a match
}

TEST_F(ShopTest, GoldPacksAskTheNativeLayerAndChangeNothingHere) {
  Progress().iGold = 10;
  Open();
  // The pack's number travels as the middle field of the message, and the gold stays at 10 because
  // only the native layer's answer grants any.
  shop->Goldtap->Find("GoldPack3")->GetComponent<platform::Button>()->Click();
  EXPECT_EQ(CountSent("125|3|0"), 1);
  EXPECT_EQ(store.progress().iGold, 10);
}

// Each card shows the gold that the native layer's answer to its purchase grants.
class GoldPackTest : public ShopTest, public ::testing::WithParamInterface<int> {};

TEST_P(GoldPackTest, ShowsWhatItsPurchaseGrants) {
  const int pack = GetParam();
  // From zero, the total after the purchase equals the amount granted and can be compared with the
  // card's text directly.
  Progress().iGold = 0;
  Open();
  platform::GameObject* card = shop->Goldtap->Find("GoldPack" + std::to_string(pack));
  ASSERT_NE(card, nullptr);
  card->GetComponent<platform::Button>()->Click();
  // The headless game only records the request, so the test plays the native layer's part and
  // sends the answer, again with the pack's number.
  game.engine().SendMessage(native_objects::kBridge, native_methods::kRecvInappPurchase, std::to_string(pack));
  game.RunFrames(1);
  EXPECT_EQ(card->Find("Gives")->GetComponent<platform::Label>()->text(), std::to_string(store.progress().iGold));
}

// The end of Range is exclusive, so this covers the packs 0 to 5.
INSTANTIATE_TEST_SUITE_P(EachPack, GoldPackTest, ::testing::Range(0, 6),
                         [](const ::testing::TestParamInfo<int>& pack) { return "Pack" + std::to_string(pack.param); });

TEST_F(ShopTest, PriceLabelsTakeTheNativeListOnTheFirstShowing) {
  // The list must be in place before the first showing, which is when the labels take it. Its
  // order is that of the packs: the first price goes to Buy30Text and the last to Buy1500Text.
  CurrentSession(game.engine()).goldPackPrices = {"$0.99", "$1.49", "$2.99", "$8.99", "$14.99", "$29.99"};
  const std::string before = shop->Buy30Text->GetComponent<platform::Label>()->text();
  Open();
  // Shows that the label did not hold this price from the start, which would make the next check
  // worthless.
  EXPECT_NE(before, "$0.99");
  EXPECT_EQ(shop->Buy30Text->GetComponent<platform::Label>()->text(), "$0.99");
  EXPECT_EQ(shop->Buy1500Text->GetComponent<platform::Label>()->text(), "$29.99");
}

TEST_F(ShopTest, AMissingPriceListLeavesTheLabels) {
  const std::string before = shop->Buy650Text->GetComponent<platform::Label>()->text();
  Open();
  EXPECT_EQ(shop->Buy650Text->GetComponent<platform::Label>()->text(), before);
}

TEST_F(ShopTest, TheShopButtonOpensTheShopOnItsGoldTab) {
  // The button sits beside the shop under the same parent. Inside the shop it would be hidden
  // together with it and could not open it.
  platform::Button* button =
      ui::TextButton(game.engine(), "ShopBt", shop->ShopObject->parent(), ui::Place{}, "Shop", ui::ButtonLook::Primary);
  AddShopBt(button, *shop);
  // Leaves the shop closed on the skins tab, so the gold tab seen after the click must come from
  // the new showing.
  Open();
  shop->ShopCubeTapSet();
  shop->ShopClose();
  const long clicks = Heard("sound/02");

  button->Click();
  game.RunFrames(1);
  EXPECT_TRUE(Shown(shop->ShopObject));
  EXPECT_TRUE(Shown(shop->Goldtap));
  EXPECT_FALSE(Shown(shop->Cubetap));
  EXPECT_GE(Heard("sound/02") - clicks, 1);
}

}  // namespace
}  // namespace game::testing
