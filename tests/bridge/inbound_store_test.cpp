/*
 * Delivers native messages to the bridge by method name and checks what they leave in the session,
 * the progress, the saved data, the sounds and the log. Most tests run a table of texts, setting
 * the starting state again for each row so that a refused text shows as an unchanged value. Fake
 * screens added by object name write what they are told into the shared log, which is cleared
 * between rows where its content is compared. Gold is checked both in memory and through
 * SavedGold, because a payment has to be saved as well as added.
 */
#include <gmock/gmock.h>

#include <climits>
#include <string>

#include "data/game_in_play.h"
#include "data/session.h"
#include "tests/bridge/inbound_fixture.h"

namespace game::testing {
namespace {

using BridgeStoreMessageTest = InboundTest;

// The country and the language are judged separately: a bad or missing language leaves 5 in place
// while the country before it is still stored. "fr|2147483648" is one past the largest int and
// must be refused rather than wrap. Fields after the second are ignored, so "tr|15|3|9" gives "tr"
// and 15.
TEST_F(BridgeStoreMessageTest, CountryAndLanguage) {
  struct Case {
    const char* method;
    const char* text;
    const char* nation;
    int language;
  };
  // Every case starts from "kr" and language 5.
  const Case cases[] = {
      {methods::kNativeNationAndLanguage, "de|7", "de", 7},
      {methods::kNativeNationAndLanguage, "de|7|x", "de", 7},
      {methods::kNativeNationAndLanguage, "tr|15|3|9", "tr", 15},
      {methods::kNativeNationAndLanguage, "jp|0", "jp", 0},
      {methods::kNativeNationAndLanguage, "jp|abc", "jp", 5},
      {methods::kNativeNationAndLanguage, "fr|16", "fr", 5},  // no language 16
      {methods::kNativeNationAndLanguage, "fr|-1", "fr", 5},
      {methods::kNativeNationAndLanguage, "fr|2147483648", "fr", 5},
      {methods::kNativeNationAndLanguage, "us", "us", 5},
      {methods::kNativeNationAndLanguage, "|3", "", 3},
      {methods::kGetNationFromIOS, "br", "br", 5},
      {methods::kGetLanguageFromIOS, "11", "kr", 11},
      {methods::kGetLanguageFromIOS, "3.5", "kr", 5},
      {methods::kGetLanguageFromIOS, "", "kr", 5},
  };
  for (const Case& c : cases) {
    // Without this reset a row that should change nothing would be compared with what the row
    // before it left.
    session.nation = "kr";
    session.languageCode = 5;
    Deliver(c.method, c.text);
    EXPECT_EQ(session.nation, c.nation) << c.method << " " << c.text;
    EXPECT_EQ(session.languageCode, c.language) << c.method << " " << c.text;
  }
}

// A player name is taken whole, bar included, unlike the messages that are split into fields. The
// short identifier is the fifth dash-separated group.
TEST_F(BridgeStoreMessageTest, IdentityAndNames) {
  Deliver(methods::kRecvUUIDfromIOS, "11111111-2222-4333-8444-555555555555");
  Deliver(methods::kPlayerName, "Me|Myself");
  Deliver(methods::kOppName, "Rival");
  EXPECT_EQ(store.progress().uuid, "11111111-2222-4333-8444-555555555555");
  EXPECT_EQ(store.shortIdentifier(), "555555555555");
  EXPECT_EQ(session.playerName, "Me|Myself");
  EXPECT_EQ(played.opponentName, "Rival");

  // Three groups have no fifth one, so the short form has to be emptied along with the change.
  Deliver(methods::kRecvUUIDfromIOS, "1-2-3");
  EXPECT_EQ(store.progress().uuid, "1-2-3");
  EXPECT_EQ(store.shortIdentifier(), "") << "a short form left from the old identifier would not belong to the new one";
}

TEST_F(BridgeStoreMessageTest, PurchaseOfAPackAddsItsGoldPlaysTheSoundAndSaves) {
  struct Case {
    const char* index;
    int gold;
  };
  const Case cases[] = {{"0", 300}, {"1", 500}, {"2", 1100}, {"3", 3600}, {"4", 6500}, {"5", 15000}};
  for (const Case& c : cases) {
    // Starting from 7 rather than 0 tells adding from overwriting: pack "0" must give 307, not
    // 300.
    Progress().iGold = 7;
    // The recording keeps growing over the rows, so each one is measured against the count before
    // it.
    const std::size_t heardBefore = game.audio().Heard().size();
    Deliver(methods::kRecvInappPurchase, c.index);
    EXPECT_EQ(store.progress().iGold, 7 + c.gold) << c.index;
    EXPECT_EQ(SavedGold(), std::to_string(7 + c.gold)) << c.index;
    const std::vector<std::string> heard = game.audio().Heard();
    // This must stop the test on a mismatch, since back() on an empty list is undefined.
    ASSERT_EQ(heard.size(), heardBefore + 1) << c.index;
    EXPECT_EQ(heard.back(), "sound/04");
  }
}

TEST_F(BridgeStoreMessageTest, PurchaseOfNoPackChangesNothing) {
  Progress().iGold = 7;
  // Saving first gives SavedGold a known value to find, as a refused purchase has no payment to
  // save.
  store.SaveData();
  // Several of these begin with a valid index, so a parser that stops at the first odd character
  // would sell a pack: "5|5" would read as 5, "1e3" as 1 and "0x1" as 0. The whole text has to be
  // a number from 0 to 5.
  for (const char* index : {"6", "-1", "abc", "", "5|5", "1e3", "0x1", "99999999999"}) {
    Deliver(methods::kRecvInappPurchase, index);
    EXPECT_EQ(store.progress().iGold, 7) << index;
  }
  EXPECT_EQ(SavedGold(), "7");
  EXPECT_TRUE(game.audio().Heard().empty());
}

// Pack "5" adds 15000 where only 100 fit, and plain int addition would overflow, which is
// undefined. Both kinds of advert reward then arrive with the gold already at the limit and must
// leave it there.
TEST_F(BridgeStoreMessageTest, GoldStopsAtTheLargestNumberInsteadOfWrapping) {
  Progress().iGold = INT_MAX - 100;
  Deliver(methods::kRecvInappPurchase, "5");
  EXPECT_EQ(store.progress().iGold, INT_MAX);
  Deliver(methods::kRewardAdOnRewarded);
  Deliver(methods::kNativeRewardResult, "2147483647");
  EXPECT_EQ(store.progress().iGold, INT_MAX);
}

// Missing prices become empty texts and extra ones are dropped, so code that indexes the list by
// pack number 0 to 5 stays in range. "||||||" has six bars and therefore seven empty fields, of
// which six are kept.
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
    Deliver(methods::kRecvInappList, c.text);
    EXPECT_EQ(session.goldPackPrices, c.list) << c.text;
  }
}

// Loading only raises the flag. The final 40 is the starting 10 plus a single 30, so the loaded
// message paid nothing.
TEST_F(BridgeStoreMessageTest, RewardedAdvertLoadsThenPaysThirtyGold) {
  Progress().iGold = 10;
  Deliver(methods::kRewardAdLoaded);
  EXPECT_TRUE(session.rewardAdLoaded);
  Deliver(methods::kRewardAdOnRewarded);
  EXPECT_EQ(store.progress().iGold, 40);
  EXPECT_EQ(SavedGold(), "40");
}

// Zero counts as a success that pays nothing, while negative and unreadable texts are shown as a
// failure with amount 0. The popup is therefore told in every row, even when the gold stays at 10.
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
    Progress().iGold = 10;
    // Rows that pay nothing still compare the saved gold, so the starting 10 has to be on record
    // before the message.
    store.SaveData();
    log.clear();
    Deliver(methods::kNativeRewardResult, c.text);
    EXPECT_EQ(store.progress().iGold, c.goldAfter) << c.text;
    EXPECT_EQ(SavedGold(), std::to_string(c.goldAfter)) << c.text;
    EXPECT_EQ(log, (Log{c.shown})) << c.text;
  }
}

TEST_F(BridgeStoreMessageTest, RewardResultWithNoPopupStillPays) {
  // The screen exists but is inactive, so it must not be told, and the payment may not depend on
  // it: 1 plus 20 gives 21.
  AddScreen<FakeRewardScreen>("Hidden").gameObject()->SetActive(false);
  Progress().iGold = 1;
  Deliver(methods::kNativeRewardResult, "20");
  EXPECT_EQ(store.progress().iGold, 21);
  EXPECT_TRUE(log.empty());
}

// The first message goes out before a notice exists and must leave a log line. The notice is added
// only afterwards, so the order of these steps matters.
TEST_F(BridgeStoreMessageTest, AMissingServiceIsToldTheNoticeOrLeavesALine) {
  Deliver(methods::kNativeServiceUnavailable, methods::kNoStore);
  EXPECT_THAT(game.log().Formatted(),
              ::testing::Contains(
                  std::string("warning notice: no notice on this screen; the player is not told why nothing happens")));
  AddScreen<FakeServiceNotice>("ServiceNotice");
  Deliver(methods::kNativeServiceUnavailable, methods::kNoStore);
  Deliver(methods::kNativeServiceUnavailable, methods::kNoAdverts);
  Deliver(methods::kNativeServiceUnavailable, methods::kNoLink);
  EXPECT_EQ(log,
            (Log{std::string(Text(TextKey::PurchasesUnavailable, 0)), std::string(Text(TextKey::AdvertsUnavailable, 0)),
                 std::string(Text(TextKey::LinkUnavailable, 0))}));
}

// The session begins with services present, and a told list replaces that set instead of adding to
// it. An unknown name costs one log line and does not spoil the known names beside it.
TEST_F(BridgeStoreMessageTest, TheServicesToldReplaceThePhonesFullSetAndUnknownNamesAreSkipped) {
  EXPECT_TRUE(session.Has(NativeService::Store) && session.Has(NativeService::Rating)) << "a layer that never tells";
  Deliver(methods::kNativeServices, "rating,achievements,teleport");
  EXPECT_TRUE(session.Has(NativeService::Rating));
  EXPECT_TRUE(session.Has(NativeService::Achievements));
  EXPECT_FALSE(session.Has(NativeService::Store));
  EXPECT_FALSE(session.Has(NativeService::Adverts));
  EXPECT_THAT(game.log().Formatted(),
              ::testing::Contains(std::string("warning bridge: NativeServices names an unknown service \"teleport\"")));
  // An empty list is a real answer meaning no services, not the same as never having been told.
  Deliver(methods::kNativeServices, "");
  EXPECT_TRUE(session.services.none());
}

TEST_F(BridgeStoreMessageTest, SignInResultIsOneOrMinusOne) {
  struct Case {
    const char* text;
    bool before, after;
    bool refreshed;
  };
  // For "1" and "-1" the value before is the opposite of the expected one, so the assignment is
  // visible. The other texts must keep the old value and leave the panel unrefreshed.
  const Case cases[] = {
      {"1", false, true, true},   {"-1", true, false, true}, {"0", true, true, false},
      {"2", false, false, false}, {"", true, true, false},   {"yes", false, false, false},
  };
  AddScreen<FakeSignInPanel>("GoogleSlideBt");
  for (const Case& c : cases) {
    session.signedIn = c.before;
    log.clear();
    Deliver(methods::kGoogleSignResult, c.text);
    EXPECT_EQ(session.signedIn, c.after) << c.text;
    EXPECT_EQ(log.size(), c.refreshed ? 1u : 0u) << c.text;
  }
}

TEST_F(BridgeStoreMessageTest, EveryInboundNameReachesTheBridge) {
  for (const char* method : {methods::kNativeNationAndLanguage,
                             methods::kGetNationFromIOS,
                             methods::kGetLanguageFromIOS,
                             methods::kRecvUUIDfromIOS,
                             methods::kPlayerName,
                             methods::kOppName,
                             methods::kOppNation,
                             methods::kMultiWatingShow,
                             methods::kMultiPlayStart,
                             methods::kNativeMatchingFail,
                             methods::kMatchingFailAIStart,
                             methods::kNativeOppExit,
                             methods::kNativeMeExit,
                             methods::kRecvMultiRematch,
                             methods::kNativeMultiMsg,
                             methods::kOppIcon,
                             methods::kMyIcon,
                             methods::kRecvInappPurchase,
                             methods::kRecvInappList,
                             methods::kRewardAdLoaded,
                             methods::kRewardAdOnRewarded,
                             methods::kNativeRewardResult,
                             methods::kGoogleSignResult,
                             methods::kNativeServiceUnavailable,
                             methods::kFullAdSoundOff,
                             methods::kSavedGameSave_IOS,
                             methods::kRewardCheck,
                             methods::kInappPriceCall}) {
    // Only the return value of SendMessage is checked, so "x|y" need not suit the method; a
    // handler that refuses the text still counts as reached.
    EXPECT_TRUE(game.engine().SendMessage(objects::kBridge, method, "x|y")) << method;
  }
}

}  // namespace
}  // namespace game::testing
