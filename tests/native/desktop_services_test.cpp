/*
 * Sends the layer the requests the game would send, as "message|field|field" texts, and checks
 * what comes back. Links show up in the fixture's recorded argument vectors, the other answers as
 * deliveries to the recording sink. Timed answers only come as Run advances the layer frame by
 * frame, so the tests stop just before and just after a deadline. Started drops the start messages
 * first, which leaves only the answers to compare.
 */
#include "tests/native/desktop_fixture.h"

namespace game::testing {
namespace {

using Argv = std::vector<std::string>;
using DesktopLinkTest = DesktopLayerTest;

TEST_F(DesktopLinkTest, LinksOpenTheirAddressInTheBrowser) {
  struct Case {
    const char* message;
    const char* key;
    const char* address;
    const char* opened;  // null: nothing opens
  };
  const Case cases[] = {
      {"101|0|0", "link.social", "https://example.org/social", "https://example.org/social"},
      {"102|0|0", "link.video", "http://example.org/video", "http://example.org/video"},
      {"106|0|0", "link.review", "https://example.org/review", "https://example.org/review"},
      {"112|0|0", "link.share", "https://example.org/share?t=a&b=c", "https://example.org/share?t=a&b=c"},
      {"115|0|0", "link.makerGames", "https://example.org/games", "https://example.org/games"},
      // Help is the game's own pages: no setting makes it a link.
      {"111|7|0", "link.help", "https://example.org/help/", nullptr},
      {"103|com.example.game|99", "link.storePage", "https://example.org/app?id={package}",
       "https://example.org/app?id=com.example.game"},
      // Packages that could change the address, and values that are not web addresses.
      {"103|com.example/../x|99", "link.storePage", "https://example.org/app?id={package}", nullptr},
      {"103|a&b=c|99", "link.storePage", "https://example.org/app?id={package}", nullptr},
      {"103||99", "link.storePage", "https://example.org/app?id={package}", nullptr},
      {"101|0|0", "link.social", "", nullptr},
      {"101|0|0", "link.social", "file:///etc/passwd", nullptr},
      {"101|0|0", "link.social", "javascript:alert(1)", nullptr},
      {"101|0|0", "link.social", "--help https://example.org", nullptr},
      {"101|0|0", "link.social", "https://example.org/a b", nullptr},
      {"101|0|0", "link.social", "https://example.org/\"$(reboot)\"", nullptr},
      {"101|0|0", "link.social", "https://", nullptr},
  };
  Started();
  for (const Case& c : cases) {
    // Set after the layer has started: the address is read when the request comes, so no new layer
    // is needed for each row.
    settings.SetString(c.key, c.address);
    opened.clear();
    layer->GetCSMessage(c.message);
    if (c.opened != nullptr) {
      // Exactly one command is expected, with the whole address as a single argument, so "&" and
      // "?" reach the browser unchanged.
      EXPECT_EQ(opened, (std::vector<Argv>{{"xdg-open", c.opened}})) << c.message << " " << c.address;
    } else {
      EXPECT_TRUE(opened.empty()) << c.message << " " << c.address;
    }
  }
}

using DesktopStoreTest = DesktopLayerTest;

TEST_F(DesktopStoreTest, SandboxCreditsAPurchaseAfterAMoment) {
  settings.SetInt(desktop_settings::kSandboxStore, 1);
  Started();
  layer->GetCSMessage("125|5|0");
  // Stops one frame before the credit is due; the next single frame must bring it.
  Run(DesktopNativeLayer::kPurchaseSeconds - kFrame);
  EXPECT_TRUE(Received().empty());
  Run(kFrame);
  EXPECT_EQ(Received(), (std::vector<std::string>{Delivered(objects::kBridge, methods::kRecvInappPurchase, "5")}));
  // Pack 5 is the last, so 6 and -1 are out of range, "x" is no number, and the last two requests
  // have one field too many and one too few. None of them may be answered.
  for (const char* request : {"125|6|0", "125|-1|0", "125|x|0", "125|1|0|1", "125|1"}) layer->GetCSMessage(request);
  Run(2.0);
  EXPECT_TRUE(Received().empty());
}

// Each refused request gets its own answer with its reason, so the game is not left waiting for a
// purchase or an advert.
TEST_F(DesktopStoreTest, WithoutTheSandboxNothingIsBoughtOrShownAndTheGameIsToldSo) {
  Started();
  layer->GetCSMessage("125|0|0");
  layer->GetCSMessage("509|0|0");
  Run(5.0);
  EXPECT_EQ(Received(), (std::vector<std::string>{
                            Delivered(objects::kBridge, methods::kNativeServiceUnavailable, methods::kNoStore),
                            Delivered(objects::kBridge, methods::kNativeServiceUnavailable, methods::kNoAdverts)}));
}

TEST_F(DesktopStoreTest, SandboxAdvertRewardsAndLoadsTheNextOne) {
  settings.SetInt(desktop_settings::kSandboxAdverts, 1);
  Started();
  layer->GetCSMessage("509|0|0");
  Run(DesktopNativeLayer::kAdvertSeconds);
  // The reward comes before the news that the next advert is ready, and both arrive within the
  // advert's time.
  EXPECT_EQ(Received(), (std::vector<std::string>{Delivered(objects::kBridge, methods::kRewardAdOnRewarded),
                                                  Delivered(objects::kBridge, methods::kRewardAdLoaded)}));
}

TEST_F(DesktopStoreTest, RewardRedemptionFindsNothingWaiting) {
  Started();
  // A code that looks real and a plain 0 get the same "-1", one answer for each request.
  layer->GetCSMessage("116|426614174000|99");
  layer->GetCSMessage("116|0|0");
  Run(DesktopNativeLayer::kAnswerSeconds);
  EXPECT_EQ(Received(), (std::vector<std::string>{Delivered(objects::kBridge, methods::kNativeRewardResult, "-1"),
                                                  Delivered(objects::kBridge, methods::kNativeRewardResult, "-1")}));
}

using DesktopMatchmakingTest = DesktopLayerTest;

TEST_F(DesktopMatchmakingTest, WaitsThreeSecondsThenOffersTheAI) {
  Started();
  layer->GetCSMessage("109|0|0");
  Run(kFrame);
  EXPECT_EQ(Received(), (std::vector<std::string>{Delivered(objects::kBridge, methods::kMultiWatingShow)}));
  // The wait is 3 seconds and a frame 0.025. One frame has passed, and this runs 2.95 more, up to
  // 2.975, where nothing may arrive yet. The next frame completes the 3 seconds.
  Run(DesktopNativeLayer::kMatchmakingSeconds - 2 * kFrame);
  EXPECT_TRUE(Received().empty());
  Run(kFrame);
  EXPECT_EQ(Received(), (std::vector<std::string>{Delivered(objects::kBridge, methods::kMatchingFailAIStart)}));
}

TEST_F(DesktopMatchmakingTest, CancelStopsTheWait) {
  Started();
  layer->GetCSMessage("109|0|0");
  Run(1.0);
  layer->GetCSMessage("503|0|0");
  // Longer than the full wait, so a timer that survived the cancel would deliver its offer here.
  Run(5.0);
  EXPECT_EQ(Received(), (std::vector<std::string>{Delivered(objects::kBridge, methods::kMultiWatingShow)}));
}

TEST_F(DesktopMatchmakingTest, ASecondRequestStartsTheWaitAgain) {
  Started();
  layer->GetCSMessage("109|0|0");
  Run(2.0);
  layer->GetCSMessage("109|0|0");
  // The first request would have run out one second into this run. Silence shows that the second
  // request replaced its timer, and the offer comes 2 + 1 = 3 seconds after the second request.
  Run(2.0);
  EXPECT_EQ(Received(), (std::vector<std::string>{Delivered(objects::kBridge, methods::kMultiWatingShow),
                                                  Delivered(objects::kBridge, methods::kMultiWatingShow)}));
  Run(1.0);
  EXPECT_EQ(Received(), (std::vector<std::string>{Delivered(objects::kBridge, methods::kMatchingFailAIStart)}));
}

TEST_F(DesktopMatchmakingTest, VersusRelayAndOtherRequestsAnswerNothing) {
  Started();
  // The achievement and leaderboard views answer the records screen (desktop_storage_test.cpp).
  for (const char* request : {"505|19|0", "500|0|0", "507|0|0", "508|42|0", "508|-1|0", "120|0|0", "121|0|0", "122|0|0",
                              "123|0|0", "124|0|0", "999|0|0", "", "|", "||", "abc|1|2", "109", "109|0|0|0", "109|0"}) {
    // The last entries use the matchmaking number 109 with one, two or four fields. A request has
    // exactly three, so these must not start a wait.
    layer->GetCSMessage(request);
  }
  // Long enough for a wait started by mistake to run out and be noticed.
  Run(5.0);
  EXPECT_TRUE(Received().empty());
  EXPECT_TRUE(opened.empty());
}

TEST_F(DesktopMatchmakingTest, ComingBackAfterMinimisingAsksThePlayScreen) {
  Started();
  // A resume counts as a return only after a pause, and none has come yet.
  layer->OnApplicationPause(false);
  Run(kFrame);
  EXPECT_TRUE(Received().empty()) << "the window shown at start is no return";
  layer->OnApplicationPause(true);
  Run(1.0);
  layer->OnApplicationPause(false);
  // The second resume in a row has no pause before it, so a single check is expected.
  layer->OnApplicationPause(false);
  Run(kFrame);
  EXPECT_EQ(Received(), (std::vector<std::string>{Delivered(objects::kPlayController, methods::kOnResumeCheck)}));
}

}  // namespace
}  // namespace game::testing
