// The shop on the desktop layer: without its sandbox settings a gold pack or
// an advert request tells the player plainly that it is not available and
// changes nothing; with them the flow runs to the gold.

#include <ostream>
#include <string>

#include "bridge/h_network_message.h"
#include "platform/ui.h"
#include "scenes/shop_popup.h"
#include "scenes/ui_builder.h"
#include "shop/shop.h"
#include "tests/native/desktop_game_fixture.h"
#include "ui/service_notice.h"

namespace game::testing {
namespace {

struct ServiceCase {
  const char* name;
  bool sandbox;
  bool store;  // a gold pack, else a rewarded advert
  int goldGained;
  const char* notice;  // the notice's text in German (the fixture's locale), or none
};
void PrintTo(const ServiceCase& c, std::ostream* out) { *out << c.name; }

class DesktopShopTest : public DesktopGameTest, public ::testing::WithParamInterface<ServiceCase> {};

TEST_P(DesktopShopTest, AGoldPackOrAnAdvertPaysOrSaysItIsNotAvailable) {
  const ServiceCase& c = GetParam();
  settings.SetInt(c.store ? desktop_settings::kSandboxStore : desktop_settings::kSandboxAdverts, c.sandbox ? 1 : 0);
  Start();
  platform::GameObject* canvas = ui::Canvas(*engine, "Canvas");
  Shop* shop = BuildShopPopup(*engine, canvas);
  ServiceNotice* notice = BuildServiceNotice(*engine, canvas);
  shop->ShopObject->SetActive(true);
  RunFrames(1);
  const int gold = store().progress().iGold;

  if (c.store) {
    shop->Goldtap->Find("GoldPack2")->GetComponent<platform::Button>()->Click();
  } else {
    hNetworkMessage::getInstance(*engine).JniMessage(MSG_REWARDAD_SHOW, 0);
  }
  RunSeconds(DesktopNativeLayer::kPurchaseSeconds + 2 * kFrame);

  EXPECT_EQ(store().progress().iGold, gold + c.goldGained);
  EXPECT_EQ(notice->popup->activeSelf(), c.notice != nullptr);
  if (c.notice != nullptr) {
    EXPECT_EQ(notice->messageText->GetComponent<platform::Label>()->text(), c.notice);
    notice->popup->Find("NoticePopupPanel/OkBt")->GetComponent<platform::Button>()->Click();
    EXPECT_FALSE(notice->popup->activeSelf());
  }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, DesktopShopTest,
    ::testing::Values(
        ServiceCase{
            "GoldPackWithoutAStore", false, true, 0,
            "Käufe sind in dieser Version nicht verfügbar.\nGold gibt es beim Spielen und als tägliche Belohnung."},
        ServiceCase{"GoldPackInTheSandboxStore", true, true, 1100, nullptr},
        ServiceCase{
            "AdvertWithoutAdverts", false, false, 0,
            "Werbung ist in dieser Version nicht verfügbar.\nGold gibt es beim Spielen und als tägliche Belohnung."},
        ServiceCase{"AdvertInTheSandbox", true, false, 30, nullptr}),
    ::testing::PrintToStringParamName());

}  // namespace
}  // namespace game::testing
