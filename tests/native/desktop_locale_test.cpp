/*
 * Checks how a desktop's locale turns into the game's language code and country, and how the layer
 * tells the game about them. The first tests call the parsing functions directly with locale names
 * and sets of environment variables. The later ones build a layer on the fixture, run frames and
 * compare what the recording sink received, where country and language travel together as "de|7".
 * Settings belong to the fixture and outlive each layer, so a value set before Make counts for
 * that start and stays for later ones in the same test.
 */
#include "native/desktop_locale.h"

#include <gmock/gmock.h>

#include <ostream>

#include "tests/native/desktop_fixture.h"

namespace game::testing {
namespace {

TEST(DesktopLocaleTest, LocaleGivesLanguageCodeAndCountry) {
  struct Case {
    const char* locale;
    int language;
    const char* country;
  };
  // Language and country are judged separately: "nl_NL" keeps its country although its language
  // falls back to 0, and "de_DEU" or "de_1" keep the language but give no country, as the region
  // is not two letters. For Chinese the region or script picks the code: TW, HK and Hant give 3,
  // CN and SG give 9. The old code "in" for Indonesian reads like "id".
  const Case cases[] = {
      {"en_US.UTF-8", 0, "us"},
      {"de_DE.UTF-8", 7, "de"},
      {"de_AT@euro", 7, "at"},
      {"ko_KR.eucKR", 1, "kr"},
      {"ja_JP", 2, "jp"},
      {"zh_TW.UTF-8", 3, "tw"},
      {"zh_HK", 3, "hk"},
      {"zh_CN.UTF-8", 9, "cn"},
      {"zh_SG", 9, "sg"},
      {"zh-Hant", 3, ""},
      {"pt_PT.UTF-8", 6, "pt"},
      {"pt_BR", 6, "br"},
      {"es_MX", 4, "mx"},
      {"ru_RU", 5, "ru"},
      {"fr_CA", 8, "ca"},
      {"it_IT", 10, "it"},
      {"th_TH", 11, "th"},
      {"id_ID", 12, "id"},
      {"in_ID", 12, "id"},
      {"vi_VN", 13, "vn"},
      {"hi_IN", 14, "in"},
      {"tr_TR.UTF-8", 15, "tr"},
      {"nl_NL.UTF-8", 0, "nl"},  // not a game language
      {"C", 0, ""},
      {"C.UTF-8", 0, ""},
      {"POSIX", 0, ""},
      {"", 0, ""},
      {"de", 7, ""},
      {"de_DEU", 7, ""},
      {"de_1", 7, ""},
  };
  for (const Case& c : cases) {
    const DesktopLocale locale = ParseLocale(c.locale);
    EXPECT_EQ(locale.languageCode, c.language) << c.locale;
    EXPECT_EQ(locale.country, c.country) << c.locale;
  }
}

// environment is filled in the order named above the list of cases; language and country are the
// expected result.
struct EnvironmentCase {
  const char* name;
  LocaleEnvironment environment;
  int language;
  const char* country;
};

void PrintTo(const EnvironmentCase& c, std::ostream* os) { *os << c.name; }

class LocaleEnvironmentTest : public ::testing::TestWithParam<EnvironmentCase> {};

// The locale is the first non-empty one of LC_ALL, LC_MESSAGES and LANG, and it alone gives the
// country. The LANGUAGE list is then searched for the first language the game has, unless the
// locale is C, POSIX or unset. With LANG de_DE.UTF-8 and LANGUAGE "nl:sv:zh_TW:fr", nl and sv are
// passed over and zh_TW gives 3, while the country stays "de". C.UTF-8 is not treated as C here:
// it has no country but still follows LANGUAGE.
TEST_P(LocaleEnvironmentTest, GivesTheLanguageAsGettextPicksItAndTheLocalesCountry) {
  const DesktopLocale locale = ParseEnvironment(GetParam().environment);
  EXPECT_EQ(locale.languageCode, GetParam().language);
  EXPECT_EQ(locale.country, GetParam().country);
}

// {LC_ALL, LC_MESSAGES, LANG, LANGUAGE}
INSTANTIATE_TEST_SUITE_P(
    Environments, LocaleEnvironmentTest,
    ::testing::Values(EnvironmentCase{"LangAlone", {"", "", "de_DE.UTF-8", ""}, 7, "de"},
                      EnvironmentCase{"LanguageBeforeLang", {"", "", "de_DE.UTF-8", "fr"}, 8, "de"},
                      EnvironmentCase{"LanguageBeforeLcAll", {"ja_JP.UTF-8", "", "de_DE.UTF-8", "ko"}, 1, "jp"},
                      EnvironmentCase{"LanguageBeforeLcMessages", {"", "it_IT", "", "pt_BR"}, 6, "it"},
                      EnvironmentCase{"FirstKnownOfTheListWins", {"", "", "de_DE.UTF-8", "nl:sv:zh_TW:fr"}, 3, "de"},
                      EnvironmentCase{"ScriptsAndModifiersRead", {"", "", "de_DE.UTF-8", "sr@latin:zh-Hans"}, 9, "de"},
                      EnvironmentCase{"EmptyEntriesSkipped", {"", "", "de_DE.UTF-8", "::tr:"}, 15, "de"},
                      EnvironmentCase{"NoKnownLanguageIsEnglish", {"", "", "de_DE.UTF-8", "nl:sv"}, 0, "de"},
                      EnvironmentCase{"CLocaleIgnoresLanguage", {"", "", "C", "de"}, 0, ""},
                      EnvironmentCase{"PosixLocaleIgnoresLanguage", {"", "", "POSIX", "de"}, 0, ""},
                      EnvironmentCase{"LcAllCWinsOverLang", {"C", "", "fr_FR.UTF-8", "de"}, 0, ""},
                      EnvironmentCase{"NoLocaleIsCAndIgnoresLanguage", {"", "", "", "de"}, 0, ""},
                      EnvironmentCase{"CUtf8HonoursLanguage", {"", "", "C.UTF-8", "de"}, 7, ""},
                      EnvironmentCase{"EmptyLanguageIsTheLocales", {"", "", "ru_RU.UTF-8", ""}, 5, "ru"}),
    ::testing::PrintToStringParamName());

TEST(DesktopLocaleTest, LanguageSettingTakesTheGamesTagsAndLocales) {
  for (int code = 0; code < kDesktopLanguageCount; ++code) {
    // A language chosen in the game is stored as its tag and read back at the next start, so each
    // code has to survive the round trip.
    EXPECT_EQ(LanguageCodeFor(LanguageTag(code)), code) << LanguageTag(code);
  }
  // Upper and lower case count the same in a tag.
  EXPECT_EQ(LanguageCodeFor("ZH-HANS"), 9);
  EXPECT_EQ(LanguageCodeFor("zh_TW"), 3);
  // An unknown or empty tag gives no value instead of 0, since 0 is English and callers must be
  // able to fall back to the environment.
  EXPECT_EQ(LanguageCodeFor("klingon"), std::nullopt);
  EXPECT_EQ(LanguageCodeFor(""), std::nullopt);
  // 16 is one past the last code and -1 one before the first; both give the English tag.
  EXPECT_EQ(LanguageTag(16), "en");
  EXPECT_EQ(LanguageTag(-1), "en");
}

using DesktopStartTest = DesktopLayerTest;

// With nothing set, the layer has only the records it keeps itself.
const std::string kVersion = Delivered(objects::kDataStore, methods::kSetVersionCode, BRINDLETON_TEST_VERSION);
// The services are compared as one text, so their order matters as well as their presence.
const std::string kNoLinks = Delivered(objects::kBridge, methods::kNativeServices, "achievements,leaderboards");

// Each start must deliver exactly four messages in this order: country and language, prices,
// services, version. The whole list is compared, so an extra or reordered message fails too.
TEST_F(DesktopStartTest, TellsCountryLanguageAndPricesAtStart) {
  struct Case {
    LocaleEnvironment environment;
    const char* nationSetting;
    const char* languageSetting;
    const char* toldMethod;
    const char* toldText;
  };
  // A usable setting goes before the environment, and each of the two is judged alone. "KR" and
  // "ko" give "kr|1", the country in lower case. "korea" is not a two-letter country and "klingon"
  // is no known language, so "de|7" from LANG stands. In the last row LANGUAGE would give 8, but
  // the setting "it" makes it 10.
  const Case cases[] = {
      {{"", "", "de_DE.UTF-8"}, "", "", methods::kNativeNationAndLanguage, "de|7"},
      {{"fr_FR.UTF-8", "", "de_DE.UTF-8"}, "", "", methods::kNativeNationAndLanguage, "fr|8"},  // LC_ALL first
      {{"", "ja_JP.UTF-8", "de_DE.UTF-8"}, "", "", methods::kNativeNationAndLanguage, "jp|2"},
      {{"", "", "de_DE.UTF-8"}, "KR", "ko", methods::kNativeNationAndLanguage, "kr|1"},
      {{"", "", "de_DE.UTF-8"}, "korea", "klingon", methods::kNativeNationAndLanguage, "de|7"},  // unusable settings
      {{"", "", "C.UTF-8"}, "", "", methods::kNativeNationAndLanguage, "|0"},                    // no country
      {{"", "", "C.UTF-8"}, "br", "pt-br", methods::kNativeNationAndLanguage, "br|6"},
      {{"", "", "de_DE.UTF-8", "fr:de"}, "", "", methods::kNativeNationAndLanguage, "de|8"},  // LANGUAGE first
      {{"", "", "de_DE.UTF-8", "fr"}, "", "it", methods::kNativeNationAndLanguage, "de|10"},  // then the setting
  };
  for (const Case& c : cases) {
    // Written for each row, empty values included, because the settings are shared and would
    // otherwise carry over from the row before.
    settings.SetString(desktop_settings::kNation, c.nationSetting);
    settings.SetString(desktop_settings::kLanguage, c.languageSetting);
    Make(c.environment);
    Run(kFrame);
    EXPECT_EQ(Received(), (std::vector<std::string>{Delivered(objects::kBridge, c.toldMethod, c.toldText),
                                                    Delivered(objects::kBridge, methods::kRecvInappList,
                                                              "\u2014|\u2014|\u2014|\u2014|\u2014|\u2014"),
                                                    kNoLinks, kVersion}))
        << c.toldMethod << " " << c.toldText;
  }
}

// The advert sandbox adds a fifth message, placed between the prices and the services, and both
// sandboxes add their names at the end of the services list.
TEST_F(DesktopStartTest, SandboxesShowPricesAndAReadyAdvert) {
  settings.SetInt(desktop_settings::kSandboxStore, 1);
  settings.SetInt(desktop_settings::kSandboxAdverts, 1);
  Make();
  Run(kFrame);
  EXPECT_EQ(
      Received(),
      (std::vector<std::string>{
          Delivered(objects::kBridge, methods::kNativeNationAndLanguage, "us|0"),
          Delivered(objects::kBridge, methods::kRecvInappList, "Free|Free|Free|Free|Free|Free"),
          Delivered(objects::kBridge, methods::kRewardAdLoaded),
          Delivered(objects::kBridge, methods::kNativeServices, "achievements,leaderboards,store,adverts"), kVersion}));
}

TEST_F(DesktopStartTest, TellsTheLinksWithAWebAddressAndSignInWithACloudFolder) {
  settings.SetString(desktop_settings::kVideoLink, "https://example.org/video");
  // Not a web address, so "rating" must be missing from the services while "video" is listed.
  settings.SetString(desktop_settings::kReviewLink, "file:///etc/passwd");
  Make();
  Run(kFrame);
  EXPECT_THAT(Received(), ::testing::Contains(Delivered(objects::kBridge, methods::kNativeServices,
                                                        "achievements,leaderboards,video")));
  // The review link is overwritten with a usable address here, which is why "rating" appears in
  // the second list.
  for (const char* key : {desktop_settings::kSocialLink, desktop_settings::kReviewLink, desktop_settings::kShareLink,
                          desktop_settings::kMakerGamesLink}) {
    settings.SetString(key, "https://example.org/");
  }
  settings.SetString(desktop_settings::kCloudFolder, data.path().string());
  // The services are told when a layer starts, so a new layer is made to see the changed settings.
  Make();
  Run(kFrame);
  EXPECT_THAT(Received(), ::testing::Contains(
                              Delivered(objects::kBridge, methods::kNativeServices,
                                        "achievements,leaderboards,signIn,social,video,rating,sharing,makerGames")));
}

TEST_F(DesktopStartTest, StartMessagesWaitForTheBridgeToExist) {
  // The sink answers false for these objects, and the layer has to keep its messages and offer
  // them again in later frames.
  sink.absent = {objects::kBridge, objects::kDataStore};
  Make();
  Run(1.0);
  EXPECT_TRUE(Received().empty());
  sink.absent.clear();
  Run(kFrame);
  EXPECT_EQ(Received().size(), 4u);
  // Once received, the messages must not be sent again.
  Run(1.0);
  EXPECT_TRUE(Received().empty()) << "delivered once";
}

TEST_F(DesktopStartTest, ALanguageChosenInTheOptionsIsToldAtOnceAndKeptForTheNextRun) {
  Make({"", "", "de_DE.UTF-8"});
  Run(kFrame);
  Received();
  // The second field is the language code, here 13.
  layer->GetCSMessage("128|13|0");
  Run(kFrame);
  EXPECT_EQ(Received(),
            (std::vector<std::string>{Delivered(objects::kBridge, methods::kNativeNationAndLanguage, "de|13")}));
  // The choice is stored as a tag, not as a number.
  EXPECT_EQ(settings.GetString(desktop_settings::kLanguage), "vi");
  // The environment is still German, so the 13 told at the next start can only come from the
  // stored setting.
  Make({"", "", "de_DE.UTF-8"});
  Run(kFrame);
  EXPECT_EQ(Received().front(), Delivered(objects::kBridge, methods::kNativeNationAndLanguage, "de|13"));
}

TEST_F(DesktopStartTest, TheSandboxPriceSpeaksTheLanguageAndFollowsAChoice) {
  settings.SetInt(desktop_settings::kSandboxStore, 1);
  Make({"", "", "ja_JP.UTF-8"});
  Run(kFrame);
  // The prices are the second start message, after country and language.
  EXPECT_EQ(Received()[1], Delivered(objects::kBridge, methods::kRecvInappList, "無料|無料|無料|無料|無料|無料"));
  layer->GetCSMessage("128|7|0");
  Run(kFrame);
  // The sandbox's price word depends on the language, so the prices are sent again after the
  // choice. The country stays "jp", as only the language was chosen.
  EXPECT_EQ(Received(),
            (std::vector<std::string>{
                Delivered(objects::kBridge, methods::kNativeNationAndLanguage, "jp|7"),
                Delivered(objects::kBridge, methods::kRecvInappList, "Gratis|Gratis|Gratis|Gratis|Gratis|Gratis")}));
}

TEST_F(DesktopStartTest, ALanguageCodeOutsideTheSixteenIsRefusedAndChangesNothing) {
  settings.SetString(desktop_settings::kLanguage, "ja");
  Started();
  // One past the last code, one below the first, and no number at all.
  for (const char* request : {"128|16|0", "128|-1|0", "128|x|0"}) {
    // Cleared for each request, so that the single expected line belongs to this one.
    log.Clear();
    layer->GetCSMessage(request);
    Run(kFrame);
    EXPECT_TRUE(Received().empty()) << request;
    ASSERT_EQ(log.lines().size(), 1u) << request;
    EXPECT_EQ(log.lines()[0].level, platform::LogLevel::Warning) << request;
  }
  // The refused codes must not have touched the stored choice.
  EXPECT_EQ(settings.GetString(desktop_settings::kLanguage), "ja");
}

TEST_F(DesktopStartTest, NetworkCountryIsTheDesktopsCountry) {
  // The country can be asked for right after the layer is made, before any frame has run.
  EXPECT_EQ(Make({"", "", "de_AT.UTF-8"}).GetNetworkCountryIso(), "at");
  EXPECT_EQ(Make({"", "", "C"}).GetNetworkCountryIso(), "") << "no country: no consent question";
  settings.SetString(desktop_settings::kNation, "fr");
  // With a locale that has no country, the setting alone supplies it.
  EXPECT_EQ(Make({"", "", "C"}).GetNetworkCountryIso(), "fr");
}

}  // namespace
}  // namespace game::testing
