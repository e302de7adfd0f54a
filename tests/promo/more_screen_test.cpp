/*
 * Follows the more-games screen from program start to the messages its buttons send. StartProgram
 * queues the native messages, launches the menu and steps frames until the intro has chosen a
 * scene; the tests then click objects by name and read the active scene or the sent messages. The
 * data folder is kept between starts, so the first start in a test counts as the first run and the
 * later ones do not.
 */
#include <gmock/gmock.h>

#include <set>

#include "bridge/native_protocol.h"
#include "data/h_data_manager.h"
#include "platform/ui.h"
#include "promo/more_button.h"
#include "promo/ui_moregames.h"
#include "scenes/play_launcher.h"
#include "tests/promo/promo_fixture.h"

namespace game::testing {
namespace {

// The whole program: the catalogue configured as the native layer does at
// start, then the intro's routing and the main menu's more-games button.
class MoreScreenTest : public PromoTest {
 protected:
  // Returns the scene after the intro.
  int StartProgram(const std::string& rate, const std::string& push = "0", const std::string& installed = "") {
    // Comes first because the messages below are queued on the new run. A pointer or reference
    // into the previous run is invalid from here on.
    NewRun();
    if (!installed.empty()) {
      run->native().QueueInbound(native_objects::kCrossPromotion, native_methods::kNativeInstallPackage, installed);
    }
    server.Serve("/catalogue.json", catalogue(rate).dump());
    run->native().QueueInbound(
        native_objects::kCrossPromotion, native_methods::kNativeMoreSet,
        "AOS_PACKAGE|png|kr|com.quenlar.brindleton|" + server.Url("/catalogue.json") + "|1|" + push);
    LaunchMenu(run->engine());
    // The result is not checked. If the catalogue never became ready, the scene returned at the
    // end would show it.
    RunUntil([this] { return More().m_bDownloadDone; });
    RunUntil([this] { return run->engine().activeScene() != eSCENE_Intro; }, 100);
    run->RunFrames(2);
    return run->engine().activeScene();
  }
  std::function<nlohmann::json(const std::string&)> catalogue = [this](const std::string& rate) {
    nlohmann::json json = Catalogue(12, rate);
    // Must follow Catalogue, which serves this picture at 8 by 8. The unusual size lets a test see
    // that the plate takes its size from the picture.
    server.Serve("/pic/ICONBACK_IMG_URL.png", PngBytes(180, 170));
    return json;
  };
  // Inactive objects are found too, so a hidden button can be checked for being hidden.
  platform::GameObject* Object(const std::string& name) { return run->engine().FindIncludingInactive(name); }
  void Click(const std::string& name) {
    Object(name)->GetComponent<platform::Button>()->Click();
    // Gives a scene change or message caused by the click time to happen before the caller looks.
    run->RunFrames(2);
  }
  std::vector<std::string>& Sent() { return run->native().messages; }
};

TEST_F(MoreScreenTest, TheFirstRunGoesToTheMenuWhoseButtonMakesTheDraw) {
  ASSERT_EQ(StartProgram("100"), eSCENE_MAIN) << "never on a first run";
  ASSERT_TRUE(Object("MoreGameBt")->activeSelf());
  Click("MoreGameBt");
  EXPECT_EQ(run->engine().activeScene(), eSCENE_MOREGAMES);
}

TEST_F(MoreScreenTest, LaterRunsOfferTheScreenByTheRateAndTheButtonAlwaysOpensIt) {
  // Uses up the first run, which goes to the menu whatever the rate is.
  StartProgram("0");
  EXPECT_EQ(StartProgram("100"), eSCENE_MOREGAMES);
  EXPECT_EQ(StartProgram("0"), eSCENE_MAIN) << "RATE 0 never offers it at start";
  Click("MoreGameBt");
  EXPECT_EQ(run->engine().activeScene(), eSCENE_MOREGAMES) << "the button opens it once ready";
  EXPECT_EQ(StartProgram("100", "1"), eSCENE_MAIN) << "never after a push notification";
  Click("MoreGameBt");
  EXPECT_EQ(run->engine().activeScene(), eSCENE_MOREGAMES);
}

TEST_F(MoreScreenTest, TheScreenShowsTwelveGamesAndItsButtonsAsk) {
  StartProgram("0");
  StartProgram("100", "0", "p2");
  ASSERT_EQ(run->engine().activeScene(), eSCENE_MOREGAMES);
  // Other messages may have been sent during the start, so only the presence of these two is
  // checked.
  EXPECT_THAT(Sent(), ::testing::IsSupersetOf({"123|0|0", "121|0|0"}));
  auto* screen = Object("Canvas")->GetComponent<UIMoregames>();
  std::set<std::string> packages;
  for (const MoreButton* button : screen->_moreBtns) {
    packages.insert(button->packageInfo);
    EXPECT_THAT(button->_imgIcon->sprite, ::testing::MatchesRegex("picture:i[0-9]+\\.png"));
    EXPECT_EQ(button->_imgShadow->sprite, "picture:ICONBACK_IMG_URL.png");
    const auto* plate = button->_imgShadow->gameObject()->GetComponent<platform::RectTransform>();
    EXPECT_EQ(plate->sizeDelta, platform::Vec2(180.0f, 170.0f)) << "the plate's native size";
    const bool installed = button->packageInfo == "p2";
    EXPECT_FLOAT_EQ(button->_imgIcon->color.a, installed ? UIMoregames::kInstalledOpacity : 1.0f);
    EXPECT_EQ(button->_imgGotIt->gameObject()->activeSelf(), installed);
  }
  EXPECT_EQ(packages.size(), 12u);
  // Twelve games fill twelve places, so p2 is certain to be among them and the installed look is
  // tested in each run.
  EXPECT_EQ(packages.count("p2"), 1u);
  EXPECT_EQ(screen->_imgBg->sprite, "picture:BG_IMG_URL_COL.png");
  // The column layout: 4 rows of 3, numbered row by row from the top left.
  const auto at = [screen](int index) {
    return screen->_moreBtns[static_cast<std::size_t>(index)]
        ->gameObject()
        ->GetComponent<platform::RectTransform>()
        ->anchoredPosition;
  };
  // Index 0 to 2 is the top row, 3 starts the next one and 9 to 11 is the last. Larger y is higher
  // up.
  EXPECT_LT(at(0).x, at(1).x);
  EXPECT_EQ(at(0).y, at(2).y);
  EXPECT_GT(at(0).y, at(3).y);
  EXPECT_EQ(at(9).y, at(11).y);

  // Cleared so that the exact comparison below sees the message of this click alone.
  Sent().clear();
  MoreButton* game = screen->_moreBtns[4];
  Click(game->gameObject()->name());
  EXPECT_EQ(Sent(), std::vector<std::string>{"103|" + game->packageInfo + "|99"});
  Click("MoreGamesBt");
  EXPECT_EQ(Sent().back(), "115|0|0");
  // Set directly on the button, past the reader's own filter, to show that the button checks the
  // name again before it builds a message.
  game->packageInfo = "p1|505|3";
  Sent().clear();
  Click(game->gameObject()->name());
  EXPECT_TRUE(Sent().empty()) << "a package name with \"|\" is never sent";
  run->TapKey(platform::Key::Escape);
  run->RunFrames(2);
  EXPECT_EQ(run->engine().activeScene(), eSCENE_MAIN);
}

TEST_F(MoreScreenTest, StartAndCloseGoToTheMenu) {
  // A first run never offers the screen, so it is spent here before the loop expects it.
  StartProgram("0");
  for (const char* button : {"StartBt", "CloseBt"}) {
    StartProgram("100");
    ASSERT_EQ(run->engine().activeScene(), eSCENE_MOREGAMES);
    Click(button);
    EXPECT_EQ(run->engine().activeScene(), eSCENE_MAIN) << button;
  }
}

}  // namespace
}  // namespace game::testing
