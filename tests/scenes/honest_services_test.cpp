// What the desktop layer says it has decides the review prompt, the shop's
// gold and the layout of the rows that lose a button.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/h_data_manager.h"
#include "data/run_values.h"
#include "data/saved_progress.h"
#include "data/session.h"
#include "platform/ui.h"
#include "tests/data/store_access.h"
#include "tests/scenes/desktop_scene.h"
#include "text/texts.h"
#include "ui/review_popup.h"

namespace game::testing {
namespace {

using platform::GameObject;

// A missing object counts as not shown, the same as one hidden itself or under a hidden parent, so
// a lookup's result can be passed in unchecked.
bool Shown(const GameObject* object) { return object != nullptr && object->activeInHierarchy(); }

// Calls the button's click directly, so no pointer position or visibility is involved. ASSERT_NE
// returns only from this helper: after a failed lookup the calling test still runs on.
void Click(platform::Engine& engine, const std::string& name) {
  GameObject* object = engine.FindIncludingInactive(name);
  ASSERT_NE(object, nullptr) << name;
  object->GetComponent<platform::Button>()->Click();
}

// The words of every label shown.
std::vector<std::string> ShownTexts(const platform::Engine& engine) {
  std::vector<std::string> texts;
  for (const auto& object : engine.objects()) {
    // The engine's list can still hold destroyed objects, and a label under a hidden parent is not
    // on the screen either; both are left out.
    if (object->destroyed() || !object->activeInHierarchy()) continue;
    if (const auto* label = object->GetComponent<platform::Label>()) texts.push_back(label->text());
  }
  return texts;
}

bool ShowsText(const platform::Engine& engine, TextKey key) {
  const std::vector<std::string> texts = ShownTexts(engine);
  // Matches a label's whole text, not a part of it, against the wording of language 0, so the
  // key's text must be shown without anything added around it.
  return std::find(texts.begin(), texts.end(), std::string(Text(key, 0))) != texts.end();
}

// The review link is the one setting that separates a rated run from a bare one. DesktopScene
// applies it before it builds the native layer.
const auto kRating = [](platform::Settings& settings) {
  settings.SetString(desktop_settings::kReviewLink, "https://example.org/review");
};

TEST(HonestServicesTest, TheMenuOffersTheReviewOnlyWhereTheGameCanBeRated) {
  for (const bool rating : {false, true}) {
    SCOPED_TRACE(rating ? "with rating" : "without rating");
    // Without rating the function is empty, and DesktopScene then skips the set-up and keeps the
    // settings as they start.
    DesktopScene run(eSCENE_MAIN, rating ? kRating : std::function<void(platform::Settings&)>{});
    // The constructor has already loaded the menu once, so the flag is set now and the scene
    // loaded again for the menu to start with a review due. Both runs set it, which leaves the
    // rating as the only difference.
    CurrentSession(run.engine()).mainReviewDue = true;
    run.engine().LoadScene(eSCENE_MAIN);
    run.game().RunFrames(2);
    EXPECT_EQ(Shown(run.engine().Find("ReviewPopup")), rating);
    if (!rating) continue;
    run.engine().Find("ReviewPopup")->Find("ReviewPopupPanel/YesBt")->GetComponent<platform::Button>()->Click();
    EXPECT_EQ(hDataManager::getInstance(run.engine()).progress().iReviewCount, kReviewAccepted);
  }
}

// Puts the popup on a bare object and answers yes directly, past the menu that would not offer it.
// The count is compared with its earlier value, so the test does not depend on what a new save
// starts with.
TEST(HonestServicesTest, ARateItWithoutRatingRecordsNoReview) {
  DesktopScene run(eSCENE_MAIN);
  const int before = hDataManager::getInstance(run.engine()).progress().iReviewCount;
  run.engine().CreateObject("Prompt")->AddComponent<ReviewPopup>()->ReviewYesBt();
  EXPECT_EQ(hDataManager::getInstance(run.engine()).progress().iReviewCount, before);
}

// The search covers hidden objects too, so null means the prompt is absent from the scene, not
// merely switched off.
TEST(HonestServicesTest, ThePlayResultHasNoReviewPromptWithoutRating) {
  DesktopScene run(eSCENE_INGAME);
  EXPECT_EQ(run.engine().FindIncludingInactive("ReviewObject"), nullptr);
  DesktopScene rated(eSCENE_INGAME, kRating);
  EXPECT_NE(rated.engine().FindIncludingInactive("ReviewObject"), nullptr);
}

TEST(HonestServicesTest, WithoutAStoreTheShopOpensOnItsHintsAndItsGoldTabSaysSo) {
  DesktopScene run(eSCENE_MAIN);
  platform::Engine& engine = run.engine();
  Click(engine, "ShopBt");
  run.game().RunFrames(1);
  EXPECT_TRUE(Shown(engine.Find("Itemtap")));
  // Checked before the gold tab is clicked, as this is about which tab the shop opens on.
  EXPECT_FALSE(Shown(engine.FindIncludingInactive("Goldtap")));
  Click(engine, "GoldtapBt");
  EXPECT_TRUE(Shown(engine.Find("NoStoreText")));
  // Covers GoldPack0 to GoldPack5; a pack passes whether it is hidden or absent.
  for (int pack = 0; pack < 6; ++pack)
    EXPECT_FALSE(Shown(engine.FindIncludingInactive("GoldPack" + std::to_string(pack))));
}

// Not enough gold for a hint pack, a skin, a continue or a play-screen hint.
struct GoldLackCase {
  // Becomes the end of the test's name, as in GoldLackTest's HintPack case, so it may hold only
  // letters, digits and underscores.
  std::string name;
  int scene;
  std::string opener;  // shown first, with everything above it
  // A path below the opener, not a name searched for in the whole scene.
  std::string button;
};
// GoogleTest finds this by its signature, and PrintToStringParamName takes each case's name from
// it.
void PrintTo(const GoldLackCase& c, std::ostream* out) { *out << c.name; }
class GoldLackTest : public ::testing::TestWithParam<GoldLackCase> {};

TEST_P(GoldLackTest, WithoutAStoreSaysHowToEarnGoldAndNeverSendsToTheGoldTab) {
  const GoldLackCase& c = GetParam();
  DesktopScene run(c.scene);
  platform::Engine& engine = run.engine();
  // Emptied before the opener is shown and the button clicked, so the purchase is tried with no
  // gold at all.
  StoreTestAccess::Progress(hDataManager::getInstance(engine)).iGold = 0;
  GameObject* opener = engine.FindIncludingInactive(c.opener);
  ASSERT_NE(opener, nullptr) << c.opener;
  ShowUpTo(opener);
  run.game().RunFrames(2);
  GameObject* button = opener->Find(c.button);
  ASSERT_NE(button, nullptr) << c.button;
  // The button can sit in a part of the opener that is still hidden, such as the Cubetap tab for
  // the skin case, so its own chain of parents is switched on as well.
  ShowUpTo(button);
  button->GetComponent<platform::Button>()->Click();
  run.game().RunFrames(2);
  EXPECT_TRUE(ShowsText(engine, TextKey::GoldLackEarn));
  EXPECT_FALSE(Shown(engine.FindIncludingInactive("Goldtap")));
  EXPECT_FALSE(ShowsText(engine, TextKey::ContinueGoldLack)) << "no question leading to the shop";
}

INSTANTIATE_TEST_SUITE_P(
    Paths, GoldLackTest,
    ::testing::Values(GoldLackCase{"HintPack", eSCENE_MAIN, "ShopObject", "ShopPopup/Itemtap/ItemPack0"},
                      GoldLackCase{"Skin", eSCENE_MAIN, "ShopObject", "ShopPopup/Cubetap/CubeButton3"},
                      GoldLackCase{"Continue", eSCENE_INGAME, "ContinuePopup", "ContinueBt"},
                      GoldLackCase{"PlayHint", eSCENE_INGAME, "GoldBuyObject", "ItemBuyPopup/HintBuyBt"}),
    ::testing::PrintToStringParamName());

TEST(HonestServicesTest, TheRowsThatLoseAButtonStayCentred) {
  DesktopScene bare(eSCENE_MAIN);
  const auto* shop = bare.engine().Find("ShopBt")->GetComponent<platform::RectTransform>();
  // An x of 0 is the middle of the row.
  EXPECT_EQ(shop->anchoredPosition.x, 0.0f) << "the shop has the row to itself without adverts";
  EXPECT_FALSE(Shown(bare.engine().FindIncludingInactive("RewardAdBt")));

  DesktopScene links(eSCENE_STAGESELECT, [](platform::Settings& settings) {
    settings.SetString(desktop_settings::kShareLink, "https://example.org/share");
    settings.SetString(desktop_settings::kVideoLink, "https://example.org/video");
  });
  // Two buttons placed evenly about the middle have opposite offsets, for example -100 and 100, so
  // their sum is 0. A gap left by a hidden button would shift the sum.
  float sum = 0.0f;
  int shown = 0;
  for (const char* pill : {"ReviewBt", "ShareBt", "YoutubeBt", "FacebookBt", "GdprBt"}) {
    GameObject* object = links.engine().Find("Canvas")->Find(pill);
    if (!Shown(object)) continue;
    sum += object->GetComponent<platform::RectTransform>()->anchoredPosition.x;
    ++shown;
  }
  // Only the share and video links are set, so exactly two of the five may show; this also keeps
  // the sum below from passing with no buttons counted.
  EXPECT_EQ(shown, 2);
  EXPECT_FLOAT_EQ(sum, 0.0f);
}

}  // namespace
}  // namespace game::testing
