/*
 * Checks how catalogue text becomes entries, decorations and a rate, with no server or frames
 * involved. ReadCatalogue gets the JSON text together with the system, layout, app, country and
 * picture format, and returns the entries that remain after filtering. The country rules are run
 * as a table of cases, each through the complete reader. CacheFileName is tested on its own, since
 * it decides which names may be used in the cache folder.
 */
#include "promo/catalogue_reader.h"

#include <gmock/gmock.h>

#include <nlohmann/json.hpp>
#include <ostream>

#include "platform/recording_log.h"

namespace game {
namespace {

struct FilterCase {
  const char* name;
  // The player's country, empty when unknown. The two lists after it hold codes separated by bars,
  // where "all", "empty" and an empty text set no restriction.
  const char* country;
  const char* allow;
  const char* deny;
  bool shown;
};
void PrintTo(const FilterCase& c, std::ostream* out) { *out << c.name; }

class CountryFilter : public ::testing::TestWithParam<FilterCase> {};

// One entry of the catalogue (for the Android members) through the whole reader.
TEST_P(CountryFilter, ShowsTheEntryWhereItsListsSay) {
  const FilterCase& c = GetParam();
  nlohmann::json json = {{"RATE", "50"}};
  for (const char* member :
       {"BG_IMG_URL_COL", "GOTIT_IMG_URL", "ICONBACK_IMG_URL", "MORE_IMG_URL", "START_IMG_URL", "X_IMG_URL"}) {
    json[member] = std::string("https://cdn.example.org/") + member;
  }
  // The iOS list names a country that no case uses. If the reader took it for an Android
  // catalogue, the cases that expect the entry to be shown would fail.
  json["PACKAGE"] = {{{"AOS_PACKAGE", "com.example.game"},
                      {"IMG_URL", "https://cdn.example.org/icons/game"},
                      {"AOS_ALLOW_CONTRY_CODE", c.allow},
                      {"AOS_DENY_CONTRY_CODE", c.deny},
                      {"IOS_ALLOW_CONTRY_CODE", "zz"}}};
  platform::RecordingLog log;
  const auto catalogue = ReadCatalogue(json.dump(), {_aos, _col, "com.quenlar.brindleton", c.country, ".webp"}, log);
  ASSERT_TRUE(catalogue.has_value());
  EXPECT_EQ(catalogue->viewRate, 50);
  ASSERT_EQ(catalogue->entries.size(), c.shown ? 1u : 0u);
  if (c.shown) {
    // The format setting is added to the address, and the cached file takes its name from the
    // result: ".../icons/game" gives "game.webp".
    EXPECT_EQ(catalogue->entries[0].icon.address, "https://cdn.example.org/icons/game.webp");
    EXPECT_EQ(catalogue->entries[0].icon.fileName, "game.webp");
  }
}

// An allow list decides alone when it has codes: "kr" is shown although the deny list names it
// too, and "us" is hidden by "kr|jp". Otherwise the deny list decides. Without a country, an entry
// with either list is hidden. Only two letters are compared, so "krx" matches "kr-south", but "KR"
// does not match "kr".
INSTANTIATE_TEST_SUITE_P(Entries, CountryFilter,
                         ::testing::Values(FilterCase{"all_all_somewhere", "kr", "all", "all", true},
                                           FilterCase{"all_all_no_country", "", "all", "all", true},
                                           FilterCase{"empty_lists_no_country", "", "empty", "", true},
                                           FilterCase{"allow_list_no_country", "", "kr|jp", "all", false},
                                           FilterCase{"deny_list_no_country", "", "all", "us", false},
                                           FilterCase{"allowed", "jp", "kr|jp", "all", true},
                                           FilterCase{"not_allowed", "us", "kr|jp", "all", false},
                                           FilterCase{"allow_wins_over_deny", "kr", "kr", "kr", true},
                                           FilterCase{"denied", "us", "all", "gb|us", false},
                                           FilterCase{"not_denied", "kr", "empty", "gb|us", true},
                                           FilterCase{"first_two_letters_count", "krx", "kr-south", "all", true},
                                           FilterCase{"case_counts", "KR", "kr", "all", false}),
                         ::testing::PrintToStringParamName());

TEST(CatalogueReader, ThisAppsOwnEntryAndIncompleteEntriesAreNeverShown) {
  nlohmann::json json = {{"RATE", "0"}, {"DENY_APPID", "com.other"}};
  for (const char* member :
       {"BG_IMG_URL_ROW", "GOTIT_IMG_URL", "ICONBACK_IMG_URL", "MORE_IMG_URL", "START_IMG_URL", "X_IMG_URL"}) {
    json[member] = std::string("http://cdn/") + member;
  }
  // Four of the five entries drop out: this app itself, one whose picture is "empty", one whose id
  // is "empty", and one with no iOS id.
  json["PACKAGE"] = {{{"iOS_APPID", "me"}, {"IMG_URL", "http://cdn/me"}},
                     {{"iOS_APPID", "other"}, {"IMG_URL", "empty"}},
                     {{"iOS_APPID", "empty"}, {"IMG_URL", "http://cdn/x"}},
                     {{"AOS_PACKAGE", "android.only"}, {"IMG_URL", "http://cdn/a"}},
                     {{"iOS_APPID", "shown"}, {"IMG_URL", "http://cdn/s"}}};
  platform::RecordingLog log;
  const auto catalogue = ReadCatalogue(json.dump(), {_ios, _row, "me", "", ".png"}, log);
  ASSERT_TRUE(catalogue.has_value());
  ASSERT_EQ(catalogue->entries.size(), 1u);
  EXPECT_EQ(catalogue->entries[0].package, "shown");
  EXPECT_EQ(catalogue->decorations[0].fileName, "BG_IMG_URL_ROW.png") << "the row layout's background";
  EXPECT_EQ(catalogue->viewRate, 0);
}

TEST(CatalogueReader, CacheFileNamesNeverLeaveTheFolder) {
  EXPECT_EQ(CacheFileName("https://cdn.example.org/a/b/icon_1-x.png"), "icon_1-x.png");
  // Only the part after the last slash is used, so dots in earlier parts of the path do no harm.
  EXPECT_EQ(CacheFileName("https://cdn.example.org/../../etc/passwd.png"), "passwd.png");
  // A bad name is refused, not repaired: empty names, a leading dot, two dots in a row, percent
  // signs, backslashes, queries, spaces and bytes outside ASCII.
  for (const char* address : {"https://cdn/", "https://cdn/..", "https://cdn/...png", "https://cdn/.hidden.png",
                              "https://cdn/a..b.png", "https://cdn/%2e%2e%2fx.png", "https://cdn/a\\b.png",
                              "https://cdn/a?b=1.png", "https://cdn/a b.png", "https://cdn/\xc3\xa9.png"}) {
    EXPECT_EQ(CacheFileName(address), std::nullopt) << address;
  }
  // The longest accepted name has 100 characters. One more gives no name at all instead of a
  // shortened one, which could clash with another picture's.
  EXPECT_EQ(CacheFileName("https://cdn/" + std::string(100, 'a')), std::string(100, 'a'));
  EXPECT_EQ(CacheFileName("https://cdn/" + std::string(101, 'a')), std::nullopt);
}

}  // namespace
}  // namespace game
