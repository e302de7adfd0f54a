/*
 * Checks two addresses the desktop layer takes from its settings: the catalogue, told to the game
 * in a message after the first frame, and the consent server, returned by a direct call. Each
 * change of a setting is followed by a new Make, so that the layer starts with it.
 */
#include <gmock/gmock.h>

#include "bridge/native_protocol.h"
#include "tests/native/desktop_fixture.h"

namespace game::testing {
namespace {

using DesktopPromoTest = DesktopLayerTest;
using ::testing::Contains;
using ::testing::HasSubstr;
using ::testing::Not;

TEST_F(DesktopPromoTest, TheCatalogueAddressIsToldAtStartAndNothingWithoutIt) {
  Make({"", "", "de_DE.UTF-8"});
  Run(kFrame);
  EXPECT_THAT(Received(), Not(Contains(HasSubstr(native_methods::kNativeMoreSet))));

  settings.SetString(desktop_settings::kCatalogue, "https://cdn.example.org/more.json");
  Make({"", "", "de_DE.UTF-8"});
  Run(kFrame);
  EXPECT_THAT(Received(), Contains(Delivered(native_objects::kCrossPromotion, native_methods::kNativeMoreSet,
                                             "AOS_PACKAGE|png|de|com.quenlar.brindleton|"
                                             "https://cdn.example.org/more.json|1|0")));
}

// The second address fails only for its bar, the character that separates the fields of the told
// text; inside an address it would shift the fields after it. The third has no scheme.
TEST_F(DesktopPromoTest, ACatalogueAddressThatIsNoWebAddressIsLoggedAndNotTold) {
  for (const char* address : {"file:///etc/passwd", "https://cdn/a|b", "cdn.example.org/more.json"}) {
    settings.SetString(desktop_settings::kCatalogue, address);
    Make();
    Run(kFrame);
    EXPECT_THAT(Received(), Not(Contains(HasSubstr(native_methods::kNativeMoreSet)))) << address;
  }
  // Checked once after the loop, so a line from one of the addresses is enough to pass.
  EXPECT_THAT(log.Formatted(), Contains(HasSubstr("promo.catalogue")));
}

TEST_F(DesktopPromoTest, TheConsentServerIsASetting) {
  EXPECT_EQ(Make().ConsentServer(), "");
  settings.SetString(desktop_settings::kConsentServer, "https://consent.example.org");
  EXPECT_EQ(Make().ConsentServer(), "https://consent.example.org");
}

}  // namespace
}  // namespace game::testing
