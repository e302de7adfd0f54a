// The About popup: opened from the options panel's button, it shows the
// session's version and the store's short identifier in the player's language,
// read when it shows, not when the screen was built.

#include "scenes/about_popup.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "data/run_values.h"
#include "data/session.h"
#include "platform/ui.h"
#include "scenes/ui_builder.h"
#include "tests/ui/popup_fixture.h"
#include "text/localized_text.h"
#include "ui/about_popup.h"

namespace game::testing {
namespace {

class AboutPopupTest : public PopupTest {
 protected:
  AboutPopupTest() {
    platform::GameObject* canvas = ui::Canvas(game.engine(), "Canvas");
    picture = ui::Node(game.engine(), "OptionObjectSlide", canvas, ui::Place{});
    about = BuildAboutPopup(game.engine(), canvas, picture);
    game.RunFrames(1);
  }
  // The options panel's button, as a player presses it.
  void PressAbout() {
    picture->Find("AboutBt")->GetComponent<platform::Button>()->Click();
    game.RunFrames(1);
  }
  std::string Shows(LocalizedText* line) { return line->text->text(); }

  platform::GameObject* picture = nullptr;
  AboutPopup* about = nullptr;
};

TEST_F(AboutPopupTest, ShowsTheVersionAndIdentifierKnownWhenItOpens) {
  CurrentSession(game.engine()).versionCode = "2.4.1";
  store.SetDeviceIdentifier("1b4e28ba-2fa1-11d2-883f-0016d3cca427");
  PressAbout();
  ASSERT_TRUE(about->gameObject()->activeInHierarchy());
  EXPECT_EQ(Shows(about->version), "Version 2.4.1");
  EXPECT_EQ(Shows(about->device), "Device 0016d3cca427");
  EXPECT_TRUE(about->device->gameObject()->activeSelf());

  about->Close();
  CurrentSession(game.engine()).languageCode = 7;  // German
  PressAbout();
  EXPECT_EQ(Shows(about->version), "Version 2.4.1");
  EXPECT_EQ(Shows(about->device), "Gerät 0016d3cca427");
}

TEST_F(AboutPopupTest, WithoutAnIdentifierItsLineStaysHiddenAndSaysSoInTheLog) {
  ASSERT_TRUE(store.shortIdentifier().empty());
  PressAbout();
  EXPECT_FALSE(about->device->gameObject()->activeSelf());
  const auto& lines = game.log().lines();
  EXPECT_TRUE(
      std::any_of(lines.begin(), lines.end(), [](const platform::LogLine& line) { return line.area == "about"; }));
}

}  // namespace
}  // namespace game::testing
