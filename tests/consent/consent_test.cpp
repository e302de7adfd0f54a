/*
 * Plays program starts and clicks through the consent and agreement scenes, then checks which
 * scene follows and what was stored. Each Start builds a new game on the same data folder, so
 * settings carry over from one start to the next while counters such as quitCalls begin again. Two
 * settings drive the routing: whether the question is still open, and whether the player agreed.
 * The agreement boxes, shown for language 1, come before the consent scene when both are due.
 */
#include <gmock/gmock.h>

#include <filesystem>
#include <ostream>

#include "tests/consent/consent_fixture.h"

namespace game::testing {
namespace {

struct CountryCase {
  const char* name;
  const char* country;
  int scene;      // where the first start goes
  int checkOn;    // "GDPR_CHECK_ON" after it
  bool optionBt;  // the menus' consent button
};
// PrintToStringParamName builds the test names from this output, so each name may hold only
// letters, digits and underscores.
void PrintTo(const CountryCase& c, std::ostream* out) { *out << c.name; }

class CountryRouting : public ConsentTest, public ::testing::WithParamInterface<CountryCase> {};

// The country is matched without regard to case and by its first two letters, so "NO" and "gb-x"
// are asked, while "d" and an empty text are not. It is stored exactly as reported. A start
// outside the list closes the question for good, which is why "us" followed by "de" still goes to
// the main scene.
TEST_P(CountryRouting, OnlyAListedCountryIsAskedAndOthersAreNeverAskedAgain) {
  const CountryCase& c = GetParam();
  EXPECT_EQ(Start(c.country), c.scene);
  EXPECT_EQ(Setting(gdpr_keys::kCheckOn), c.checkOn);
  EXPECT_EQ(Setting(gdpr_keys::kAgree), 0);
  EXPECT_EQ(Gdpr().isGDPROptionBtnOn, c.optionBt);
  EXPECT_EQ(Engine().settings().GetString(gdpr_keys::kCountry), c.country);
  // A later start in a listed country changes nothing once the question is closed.
  EXPECT_EQ(Start("de"), c.checkOn == 1 ? eSCENE_GDPR : eSCENE_MAIN);
}

INSTANTIATE_TEST_SUITE_P(Countries, CountryRouting,
                         ::testing::Values(CountryCase{"lower_case_de", "de", eSCENE_GDPR, 1, true},
                                           CountryCase{"upper_case_NO", "NO", eSCENE_GDPR, 1, true},
                                           CountryCase{"gb_with_region_text", "gb-x", eSCENE_GDPR, 1, true},
                                           CountryCase{"us", "us", eSCENE_MAIN, 0, false},
                                           CountryCase{"empty", "", eSCENE_MAIN, 0, false},
                                           CountryCase{"null_text", "null", eSCENE_MAIN, 0, false},
                                           CountryCase{"one_letter", "d", eSCENE_MAIN, 0, false}),
                         ::testing::PrintToStringParamName());

// Agreeing stores two things, the consent and the closing of the question. The closed question is
// what lets a later start in France, also a listed country, pass straight on.
TEST_F(ConsentTest, AgreeingSticksEvenWhenTheCountryChanges) {
  ASSERT_EQ(Start("de"), eSCENE_GDPR);
  EXPECT_TRUE(Shown(Object("GdprPopup/Panel/FirstPage")));
  EXPECT_FALSE(Shown(Object("GdprPopup/Panel/SecondPage")));
  Click("GdprPopup/Panel/FirstPage/AgreeBt");
  EXPECT_EQ(Engine().activeScene(), eSCENE_MAIN);
  EXPECT_EQ(Setting(gdpr_keys::kAgree), 1);
  EXPECT_EQ(Setting(gdpr_keys::kCheckOn), 0);
  EXPECT_EQ(Start("fr"), eSCENE_MAIN);
}

TEST_F(ConsentTest, TheConsentSceneKeepsAskingUntilTheChoiceIsMade) {
  ASSERT_EQ(Start("fr"), eSCENE_GDPR);
  Click("GdprPopup/Panel/CloseBt");
  EXPECT_TRUE(Shown(Object("GdprPopup"))) << "closing does not skip the choice";
  Click("GdprPopup/Panel/FirstPage/MoreBt");
  EXPECT_TRUE(Shown(Object("GdprPopup/Panel/SecondPage")));
  Click("GdprPopup/Panel/SecondPage/DetailBt");
  ASSERT_EQ(run->system().openedUrls.size(), 1u);
  // Disagreeing here quits without storing anything, so the next start asks again.
  Click("GdprPopup/Panel/SecondPage/DisagreeBt");
  // The headless system only counts the quit and the test carries on, so the settings can still be
  // read afterwards.
  EXPECT_EQ(run->system().quitCalls, 1);
  EXPECT_EQ(Setting(gdpr_keys::kCheckOn), 1);
  EXPECT_EQ(Setting(gdpr_keys::kAgree), 0);
  EXPECT_EQ(Start("fr"), eSCENE_GDPR);
  run->TapKey(platform::Key::Escape);
  // The count is 1 and not 2 because Start made a new game, whose counter had not yet seen the
  // earlier quit.
  EXPECT_EQ(run->system().quitCalls, 1) << "the back key quits the consent scene";
}

// Withdrawing undoes both settings, agreement back to 0 and the question back to 1, and that is
// what makes the following start ask again. The second start before it shows that the button is
// offered from stored data, not just in the run where the player agreed.
TEST_F(ConsentTest, WithdrawingFromTheMenuQuitsAndTheNextStartAsksAgain) {
  ASSERT_EQ(Start("de"), eSCENE_GDPR);
  Click("GdprPopup/Panel/FirstPage/AgreeBt");
  ASSERT_EQ(Engine().activeScene(), eSCENE_MAIN);
  ASSERT_EQ(Start("de"), eSCENE_MAIN);
  ASSERT_NE(Object("GdprBt"), nullptr);
  EXPECT_TRUE(Object("GdprBt")->activeSelf()) << "the options panel offers the consent button";
  Click("GdprBt");
  ASSERT_TRUE(Shown(Object("GdprPopup")));
  // One key press must be used up by the popup; if it also reached the menu, the exit question
  // would appear.
  run->TapKey(platform::Key::Escape);
  EXPECT_FALSE(Shown(Object("GdprPopup"))) << "the back key closes the popup, not the menu";
  EXPECT_FALSE(Shown(Object("ExitObject")));
  Click("GdprBt");
  Click("GdprPopup/Panel/FirstPage/MoreBt");
  Click("GdprPopup/Panel/SecondPage/DisagreeBt");
  EXPECT_EQ(run->system().quitCalls, 1);
  EXPECT_EQ(Setting(gdpr_keys::kAgree), 0);
  EXPECT_EQ(Setting(gdpr_keys::kCheckOn), 1);
  EXPECT_EQ(Start("de"), eSCENE_GDPR);
}

TEST_F(ConsentTest, OnStageSelectTheBackKeyOnlyClosesThePopup) {
  ASSERT_EQ(Start("de"), eSCENE_GDPR);
  Click("GdprPopup/Panel/FirstPage/AgreeBt");
  Engine().LoadScene(eSCENE_STAGESELECT);
  run->RunFrames(2);
  ASSERT_TRUE(Object("GdprBt")->activeSelf());
  Click("GdprBt");
  ASSERT_TRUE(Shown(Object("GdprPopup")));
  run->TapKey(platform::Key::Escape);
  // These extra frames give a wrongly requested scene change time to happen before the active
  // scene is checked.
  run->RunFrames(2);
  EXPECT_FALSE(Shown(Object("GdprPopup")));
  EXPECT_EQ(Engine().activeScene(), eSCENE_STAGESELECT);
}

TEST_F(ConsentTest, PlayersOutsideTheListHaveNoConsentButton) {
  ASSERT_EQ(Start("us"), eSCENE_MAIN);
  // The button has to exist and be switched off; without this check a missing object would crash
  // the next line instead of failing clearly.
  ASSERT_NE(Object("GdprBt"), nullptr);
  EXPECT_FALSE(Object("GdprBt")->activeSelf());
}

TEST_F(ConsentTest, TheInformationPageIsTheServersOrElseTheShippedOne) {
  Start("us");
  Gdpr().goDetailView();
  ASSERT_EQ(run->system().openedUrls.size(), 1u);
  const std::string shipped = run->system().openedUrls[0];
  EXPECT_THAT(shipped, ::testing::StartsWith("file://"));
  EXPECT_THAT(shipped, ::testing::EndsWith("/consent/aosdesc.html"));
  EXPECT_TRUE(std::filesystem::is_regular_file(shipped.substr(7)));
  run->native().consentServer = "https://consent.example.org";
  Gdpr().goDetailView();
  EXPECT_EQ(run->system().openedUrls.back(), "https://consent.example.org/GdprServer/aosdesc.html");
  run->native().consentServer = "javascript:alert(1)";
  Gdpr().goDetailView();
  // The count stays at 2, the shipped page and the https one: an address that is not a web address
  // opens nothing, not even the shipped page, and leaves a log line.
  EXPECT_EQ(run->system().openedUrls.size(), 2u);
  EXPECT_TRUE(LogHas("consent server"));
}

// The agreement boxes of a Korean player who has not agreed.
class AgreementTest : public ConsentTest {
 protected:
  // A click toggles the box, so a second Tick on the same one clears it.
  void Tick(const char* box) { Click(std::string("Canvas/AgreePanel/") + box); }
};

// Both boxes must stay ticked for a full second. The first try is broken off after 0.5 seconds,
// and the 2 seconds that follow must change nothing.
TEST_F(AgreementTest, BothBoxesGoOnOnlyAfterTheWaitAndUntickingStopsIt) {
  ASSERT_EQ(Start("us", 1), eSCENE_AGREE);
  Tick("AgreeUseBt");
  EXPECT_TRUE(Shown(Object("Canvas/AgreePanel/AgreeUseBt/Box/Tick")));
  Tick("AgreeInfoBt");
  run->RunSeconds(0.5);
  Tick("AgreeInfoBt");  // unticked within the second
  run->RunSeconds(2.0);
  EXPECT_EQ(Engine().activeScene(), eSCENE_AGREE);
  EXPECT_FALSE(Store().progress().bIsAgree);
  Tick("AgreeInfoBt");
  // The wait starts over with the new tick. Had the earlier 0.5 seconds been kept, 0.9 more would
  // already have passed the limit; the 0.2 below then takes it to 1.1.
  run->RunSeconds(0.9);
  EXPECT_EQ(Engine().activeScene(), eSCENE_AGREE);
  run->RunSeconds(0.2);
  run->RunFrames(2);
  EXPECT_EQ(Engine().activeScene(), eSCENE_MAIN);
  EXPECT_TRUE(Store().progress().bIsAgree);
  // Saved: the next start goes straight on.
  EXPECT_EQ(Start("us", 1), eSCENE_MAIN);
}

TEST_F(AgreementTest, TheConsentSceneFollowsWhenItIsDueAndTheBackKeyQuitsBeforeThat) {
  ASSERT_EQ(Start("it", 1), eSCENE_AGREE);
  Tick("AgreeUseBt");
  // The quit is only counted here, so the first tick survives and the second box can still
  // complete the pair.
  run->TapKey(platform::Key::Escape);
  EXPECT_EQ(run->system().quitCalls, 1);
  Tick("AgreeInfoBt");
  run->RunSeconds(1.2);
  run->RunFrames(2);
  EXPECT_EQ(Engine().activeScene(), eSCENE_GDPR);
}

// Language 1 is the one that leads to the agreement scene; 0 and 2 are its direct neighbours and
// 15 is the highest code the bridge accepts.
TEST_F(AgreementTest, OtherLanguagesNeverSeeIt) {
  for (const int language : {0, 2, 15}) EXPECT_EQ(Start("us", language), eSCENE_MAIN) << language;
}

}  // namespace
}  // namespace game::testing
