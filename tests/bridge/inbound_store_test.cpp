#include <climits>

#include "tests/bridge/inbound_fixture.h"

namespace game::testing {
namespace {

using BridgeStoreMessageTest = InboundTest;

TEST_F(BridgeStoreMessageTest, CountryAndLanguage) {
  struct Case {
    const char* method;
    const char* text;
    const char* nation;
    int language;
  };
  // Every case starts from "kr" and language 5.
  const Case cases[] = {
      {"NativeNationAndLanguage", "de|7", "de", 7},
      {"NativeNationAndLanguage", "de|7|x", "de", 7},
      {"NativeNationAndLanguage", "tr|15|3|9", "tr", 15},
      {"NativeNationAndLanguage", "jp|0", "jp", 0},
      {"NativeNationAndLanguage", "jp|abc", "jp", 5},
      {"NativeNationAndLanguage", "fr|16", "fr", 5},  // no language 16
      {"NativeNationAndLanguage", "fr|-1", "fr", 5},
      {"NativeNationAndLanguage", "fr|2147483648", "fr", 5},
      {"NativeNationAndLanguage", "us", "us", 5},
      {"NativeNationAndLanguage", "|3", "", 3},
      {"GetNationFromIOS", "br", "br", 5},
      {"GetLanguageFromIOS", "11", "kr", 11},
      {"GetLanguageFromIOS", "3.5", "kr", 5},
      {"GetLanguageFromIOS", "", "kr", 5},
  };
  for (const Case& c : cases) {
    store.sNation = "kr";
    store.iLanguageCode = 5;
    Deliver(c.method, c.text);
    EXPECT_EQ(store.sNation, c.nation) << c.method << " " << c.text;
    EXPECT_EQ(store.iLanguageCode, c.language) << c.method << " " << c.text;
  }
}

TEST_F(BridgeStoreMessageTest, IdentityAndNames) {
  Deliver("RecvUUIDfromIOS", "11111111-2222-4333-8444-555555555555");
  Deliver("PlayerName", "Me|Myself");
  Deliver("OppName", "Rival");
  EXPECT_EQ(store.uuid, "11111111-2222-4333-8444-555555555555");
  EXPECT_EQ(store.shortUUID, "555555555555");
  EXPECT_EQ(store.sMyName, "Me|Myself");
  EXPECT_EQ(store.sOppName, "Rival");

  Deliver("RecvUUIDfromIOS", "1-2-3");
  EXPECT_EQ(store.uuid, "1-2-3");
  EXPECT_EQ(store.shortUUID, "") << "a short form left from the old identifier would not belong to the new one";
}

TEST_F(BridgeStoreMessageTest, PurchaseOfAPackAddsItsGoldPlaysTheSoundAndSaves) {
  struct Case {
    const char* index;
    int gold;
  };
  const Case cases[] = {{"0", 300}, {"1", 500}, {"2", 1100}, {"3", 3600}, {"4", 6500}, {"5", 15000}};
  for (const Case& c : cases) {
    store.iGold = 7;
    const std::size_t heardBefore = game.audio().Heard().size();
    Deliver("RecvInappPurchase", c.index);
    EXPECT_EQ(store.iGold, 7 + c.gold) << c.index;
    EXPECT_EQ(SavedGold(), std::to_string(7 + c.gold)) << c.index;
    const std::vector<std::string> heard = game.audio().Heard();
    ASSERT_EQ(heard.size(), heardBefore + 1) << c.index;
    EXPECT_EQ(heard.back(), "sound/04");
  }
}

TEST_F(BridgeStoreMessageTest, PurchaseOfNoPackChangesNothing) {
  store.iGold = 7;
  store.SaveData();
  for (const char* index : {"6", "-1", "abc", "", "5|5", "1e3", "0x1", "99999999999"}) {
    Deliver("RecvInappPurchase", index);
    EXPECT_EQ(store.iGold, 7) << index;
  }
  EXPECT_EQ(SavedGold(), "7");
  EXPECT_TRUE(game.audio().Heard().empty());
}

TEST_F(BridgeStoreMessageTest, GoldStopsAtTheLargestNumberInsteadOfWrapping) {
  store.iGold = INT_MAX - 100;
  Deliver("RecvInappPurchase", "5");
  EXPECT_EQ(store.iGold, INT_MAX);
  Deliver("RewardAdOnRewarded");
  Deliver("NativeRewardResult", "2147483647");
  EXPECT_EQ(store.iGold, INT_MAX);
}

TEST_F(BridgeStoreMessageTest, PriceListIsAlwaysSixTexts) {
  struct Case {
    const char* text;
    std::vector<std::string> list;
  };
  const Case cases[] = {
      {"$1|$2|$3|$4|$5|$6", {"$1", "$2", "$3", "$4", "$5", "$6"}},
      {"", {"", "", "", "", "", ""}},
      {"$1|$2", {"$1", "$2", "", "", "", ""}},
      {"$1|$2|$3|$4|$5|$6|$7|$8", {"$1", "$2", "$3", "$4", "$5", "$6"}},
      {"||||||", {"", "", "", "", "", ""}},
  };
  for (const Case& c : cases) {
    Deliver("RecvInappList", c.text);
    EXPECT_EQ(store.sInappList, c.list) << c.text;
  }
}

TEST_F(BridgeStoreMessageTest, RewardedAdvertLoadsThenPaysThirtyGold) {
  store.iGold = 10;
  Deliver("RewardAdLoaded");
  EXPECT_TRUE(store.bIsRewardADLoad);
  Deliver("RewardAdOnRewarded");
  EXPECT_EQ(store.iGold, 40);
  EXPECT_EQ(SavedGold(), "40");
}

TEST_F(BridgeStoreMessageTest, RewardResultPaysAndTellsTheRewardPopup) {
  struct Case {
    const char* text;
    int goldAfter;
    const char* shown;
  };
  const Case cases[] = {
      {"500", 510, "success 500"}, {"0", 10, "success 0"}, {"-1", 10, "failure 0"},  {"-50", 10, "failure 0"},
      {"abc", 10, "failure 0"},    {"", 10, "failure 0"},  {"5|5", 10, "failure 0"},
  };
  AddScreen<FakeRewardScreen>("MainManager");
  for (const Case& c : cases) {
    store.iGold = 10;
    store.SaveData();
    log.clear();
    Deliver("NativeRewardResult", c.text);
    EXPECT_EQ(store.iGold, c.goldAfter) << c.text;
    EXPECT_EQ(SavedGold(), std::to_string(c.goldAfter)) << c.text;
    EXPECT_EQ(log, (Log{c.shown})) << c.text;
  }
}

TEST_F(BridgeStoreMessageTest, RewardResultWithNoPopupStillPays) {
  AddScreen<FakeRewardScreen>("Hidden").gameObject()->SetActive(false);
  store.iGold = 1;
  Deliver("NativeRewardResult", "20");
  EXPECT_EQ(store.iGold, 21);
  EXPECT_TRUE(log.empty());
}

TEST_F(BridgeStoreMessageTest, SignInResultIsOneOrMinusOne) {
  struct Case {
    const char* text;
    bool before, after;
    bool refreshed;
  };
  const Case cases[] = {
      {"1", false, true, true},   {"-1", true, false, true}, {"0", true, true, false},
      {"2", false, false, false}, {"", true, true, false},   {"yes", false, false, false},
  };
  AddScreen<FakeSignInPanel>("GoogleSlideBt");
  for (const Case& c : cases) {
    store.bIsGoogleSign = c.before;
    log.clear();
    Deliver("GoogleSignResult", c.text);
    EXPECT_EQ(store.bIsGoogleSign, c.after) << c.text;
    EXPECT_EQ(log.size(), c.refreshed ? 1u : 0u) << c.text;
  }
}

TEST_F(BridgeStoreMessageTest, EveryInboundNameReachesTheBridge) {
  for (const char* method : {"NativeNationAndLanguage",
                             "GetNationFromIOS",
                             "GetLanguageFromIOS",
                             "RecvUUIDfromIOS",
                             "PlayerName",
                             "OppName",
                             "OppNation",
                             "MultiWatingShow",
                             "MultiPlayStart",
                             "NativeMatchingFail",
                             "MatchingFailAIStart",
                             "NativeOppExit",
                             "NativeMeExit",
                             "RecvMultiRematch",
                             "NativeMultiMsg",
                             "OppIcon",
                             "MyIcon",
                             "RecvInappPurchase",
                             "RecvInappList",
                             "RewardAdLoaded",
                             "RewardAdOnRewarded",
                             "NativeRewardResult",
                             "GoogleSignResult",
                             "FullAdSoundOff",
                             "SavedGameSave_IOS",
                             "RewardCheck",
                             "InappPriceCall"}) {
    EXPECT_TRUE(game.engine().SendMessage("hNetworkMessage", method, "x|y")) << method;
  }
}

}  // namespace
}  // namespace game::testing
