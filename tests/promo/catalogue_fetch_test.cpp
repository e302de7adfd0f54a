/*
 * Exercises the promotion manager's fetching of a JSON catalogue and its pictures over HTTP, from
 * cache reuse to hostile input. A test puts answers on the fixture's server, hands the manager a
 * configuration string, steps frames until a log line or a state appears, then compares readiness,
 * request counts and files on disk. Answers have to be served before the configuration that asks
 * for them. NewRun replaces the game and its manager but keeps the server, its request counts and
 * the data folder, which is how caching across program starts is observed. The hostile cases share
 * one test body and differ in how they spoil the served data.
 */
#include <gmock/gmock.h>

#include <filesystem>
#include <ostream>
#include <set>

#include "tests/promo/promo_fixture.h"

namespace game::testing {
namespace {

// Directories are listed along with files, and paths keep the root as their prefix, so two
// snapshots of the same root can be compared as text.
std::set<std::string> FilesUnder(const std::filesystem::path& root) {
  std::set<std::string> files;
  for (const auto& item : std::filesystem::recursive_directory_iterator(root)) files.insert(item.path().string());
  return files;
}

TEST_F(PromoTest, TwelveGamesBecomeReadyAndCachedPicturesAreReusedWithoutADownload) {
  ServeAndConfigure(Catalogue(12));
  ASSERT_TRUE(Settle());
  EXPECT_TRUE(More().m_bDownloadDone);
  EXPECT_EQ(More().m_nDownloadEtcCnt, kDecorations);
  EXPECT_EQ(More().m_nDownloadIconCnt, 12);
  EXPECT_TRUE(std::filesystem::is_regular_file(pictureFolder / "i11.png"));
  EXPECT_TRUE(std::filesystem::is_regular_file(pictureFolder / "X_IMG_URL.png"));
  EXPECT_EQ(server.Requests("/icon/i3.png"), 1);

  NewRun();
  ServeAndConfigure(Catalogue(12));
  ASSERT_TRUE(Settle());
  EXPECT_TRUE(More().m_bDownloadDone);
  // The server's counts survive NewRun, so a count still at 1 means the second run took the
  // picture from disk. The catalogue itself is asked for in both runs and reaches 2.
  EXPECT_EQ(server.Requests("/icon/i3.png"), 1) << "the cached picture is used at once";
  EXPECT_EQ(server.Requests("/pic/X_IMG_URL.png"), 1);
  EXPECT_EQ(server.Requests("/catalogue.json"), 2);
}

TEST_F(PromoTest, ElevenGamesNeverBecomeReady) {
  ServeAndConfigure(Catalogue(11));
  RunUntil([this] { return server.Requests("/icon/i10.png") == 1 && More().m_nDownloadIconCnt == 11; });
  run->RunFrames(20);
  EXPECT_EQ(More().m_nDownloadIconCnt, 11);
  EXPECT_FALSE(More().m_bDownloadDone);
}

TEST_F(PromoTest, TheViewCheckDrawsOnceAfterEachRequest) {
  struct Case {
    const char* rate;
    const char* push;
    bool first;
  };
  for (const Case c : {Case{"100", "0", true}, Case{"0", "0", false}, Case{"100", "1", false}}) {
    ServeAndConfigure(Catalogue(12, c.rate));
    // ServeAndConfigure leaves push, the last field, at 0, so the configuration is sent again with
    // the case's own value. This has to come before isMoreViewOk, whose first call after a request
    // uses up the draw.
    More().NativeMoreSet(std::string("AOS_PACKAGE|png|kr|com.quenlar.brindleton|") + server.Url("/catalogue.json") +
                         "|1|" + c.push);
    ASSERT_TRUE(RunUntil([this] { return More().m_bDownloadDone; })) << c.rate;
    // Rate 100 with push 0 says yes and rate 0 says no, while push 1 says no even at rate 100. A
    // call added before this one would take the draw, and this check would see the plain readiness
    // answer.
    EXPECT_EQ(More().isMoreViewOk(), c.first) << c.rate << " push " << c.push;
    EXPECT_TRUE(More().isMoreViewOk()) << "later calls say whether it is ready";
  }
}

TEST_F(PromoTest, InstalledGamesAreMarkedAndTwelveDistinctGamesAreDrawn) {
  More().NativeInstallPackage("p4");
  More().NativeInstallPackage("");
  // Twenty games for twelve places, so a choice has to be made. The set below drops repeats, so
  // its size of 12 shows that no game was chosen twice.
  ServeAndConfigure(Catalogue(20));
  ASSERT_TRUE(RunUntil([this] { return More().m_bDownloadDone; }));
  EXPECT_EQ(More().m_strInstallList.size(), 1u);
  std::array<IconInfo, kShownGames> icons;
  MoreEtcImgInfo pictures;
  ASSERT_TRUE(More().getIconlist(icons, pictures));
  std::set<std::string> packages;
  for (const IconInfo& icon : icons) {
    packages.insert(icon.strPackage);
    // The installed game p4 need not be among the twelve, so the mark is compared icon by icon
    // instead of searching for p4.
    EXPECT_EQ(icon.nExist, icon.strPackage == "p4" ? _exist : _none_exist) << icon.strPackage;
    EXPECT_TRUE(std::filesystem::is_regular_file(icon.strImgfile)) << icon.strImgfile;
  }
  EXPECT_EQ(packages.size(), 12u);
  EXPECT_EQ(pictures.strXbtnfile, (pictureFolder / "X_IMG_URL.png").string());
}

TEST_F(PromoTest, ACachedFileThatIsNoPictureIsDeletedAndFetchedAgainNextRun) {
  server.Serve("/icon/i5.png", "<html>oops</html>");
  nlohmann::json catalogue = Catalogue(12);
  // Catalogue serves a proper picture at the address of each icon it makes, i5 included, so the
  // bad body has to be put in place after that call.
  server.Serve("/icon/i5.png", "<html>oops</html>");
  ServeAndConfigure(catalogue);
  ASSERT_TRUE(Settle());
  EXPECT_FALSE(More().m_bDownloadDone);
  EXPECT_TRUE(LogHas("is no picture"));
  EXPECT_FALSE(std::filesystem::exists(pictureFolder / "i5.png"));
  server.Serve("/icon/i5.png", PngBytes());
  NewRun();
  ServeAndConfigure(catalogue);
  ASSERT_TRUE(RunUntil([this] { return More().m_bDownloadDone; }));
  // One request per run: the rejected file is not asked for again until the next start.
  EXPECT_EQ(server.Requests("/icon/i5.png"), 2);
}

// Hostile catalogues and servers: the catalogue stays not ready, the reason is
// logged, frames keep running and nothing is written outside the data folder.
struct HostileCase {
  // Becomes part of the test's name through PrintTo, so it may hold only letters, digits and
  // underscores and must be unique in the list.
  const char* name;
  // Runs after the good catalogue has been served. The server holds the dumped text, so a case
  // that changes the document must serve it again for the change to count.
  std::function<void(TestHttpServer&, nlohmann::json&)> spoil;
  const char* logged;
};
void PrintTo(const HostileCase& c, std::ostream* out) { *out << c.name; }

// Every picture the catalogue names answered with `bytes`.
void ServeEveryPicture(TestHttpServer& web, const nlohmann::json& doc, const std::string& bytes) {
  // Cuts the server's own address off the front, leaving the path, and adds the extension the game
  // will ask for: an address ending in /icon/i3 is served at /icon/i3.png. The addresses must
  // therefore come from this same server.
  for (const auto& [member, value] : doc.items()) {
    if (value.is_string() && member.ends_with("_URL"))
      web.Serve(value.get<std::string>().substr(web.Url("").size()) + ".png", bytes);
  }
  for (const auto& entry : doc["PACKAGE"]) {
    web.Serve(entry["IMG_URL"].get<std::string>().substr(web.Url("").size()) + ".png", bytes);
  }
}

// PromoTest already derives from Test, so the parameter comes from WithParamInterface;
// TestWithParam would bring in a second Test base.
class HostileServer : public PromoTest, public ::testing::WithParamInterface<HostileCase> {};

TEST_P(HostileServer, IsRefusedWithALogLineAndWritesNothingOutsideTheDataFolder) {
  // Taken from the parent of the game's data folder, so that a file written beside that folder
  // shows up as new.
  const std::set<std::string> before = FilesUnder(home.dataDir());
  nlohmann::json catalogue = Catalogue(12);
  server.Serve("/catalogue.json", catalogue.dump());
  GetParam().spoil(server, catalogue);
  Configure(server.Url("/catalogue.json"));
  ASSERT_TRUE(RunUntil([this] { return LogHas(GetParam().logged); }))
      << ::testing::PrintToString(run->log().Formatted());
  RunUntil([] { return false; }, 50);  // what else was asked for arrives
  framesRun = run->engine().time().frameCount();
  EXPECT_FALSE(More().m_bDownloadDone);
  EXPECT_GT(framesRun, 0);
  for (const std::string& file : FilesUnder(home.dataDir())) {
    if (before.count(file) == 0) {
      // The closing slash matters: without it, a sibling such as "player2" would pass as lying
      // inside "player".
      EXPECT_THAT(file, ::testing::StartsWith(folder.string() + "/")) << "written outside the data folder";
    }
  }
  for (const auto& item : std::filesystem::directory_iterator(folder)) {
    EXPECT_NE(item.path().filename().string().front(), '.') << item.path();
  }
}

// The two cases with oversized pictures send only a PNG header, so few bytes claim many pixels:
// 8192 by 8192 is 67,108,864. They are refused for the size the header states, one for a single
// picture and the other for the sum, not for the length of the download.
INSTANTIATE_TEST_SUITE_P(
    Catalogues, HostileServer,
    ::testing::Values(
        HostileCase{"picture_of_50_MB",
                    [](TestHttpServer& web, nlohmann::json&) {
                      web.Serve("/pic/GOTIT_IMG_URL.png", std::string(50u << 20, 'x'));
                    },
                    "did not load (larger than"},
        HostileCase{"redirect_loop",
                    [](TestHttpServer& web, nlohmann::json&) {
                      web.Serve("/catalogue.json", {302, "", web.Url("/catalogue.json"), false});
                    },
                    "the catalogue did not load"},
        HostileCase{"not_json",
                    [](TestHttpServer& web, nlohmann::json&) { web.Serve("/catalogue.json", "{\"RATE\": "); },
                    "json parse failed"},
        HostileCase{"error_status",
                    [](TestHttpServer& web, nlohmann::json&) {
                      // The body is valid JSON, so the refusal has to come from the status and not
                      // from the parser.
                      web.Serve("/catalogue.json", {500, "{}", "", false});
                    },
                    "HTTP status 500"},
        HostileCase{"rate_as_a_number",
                    [](TestHttpServer& web, nlohmann::json& doc) {
                      doc["RATE"] = 100;
                      web.Serve("/catalogue.json", doc.dump());
                    },
                    "RATE is no decimal integer"},
        HostileCase{"package_list_as_an_object",
                    [](TestHttpServer& web, nlohmann::json& doc) {
                      doc["PACKAGE"] = nlohmann::json::object();
                      web.Serve("/catalogue.json", doc.dump());
                    },
                    "PACKAGE is no list"},
        HostileCase{"picture_address_as_a_list",
                    [](TestHttpServer& web, nlohmann::json& doc) {
                      doc["X_IMG_URL"] = nlohmann::json::array({1, 2});
                      web.Serve("/catalogue.json", doc.dump());
                    },
                    "X_IMG_URL is no text"},
        HostileCase{"decoration_named_dot_dot",
                    [](TestHttpServer& web, nlohmann::json& doc) {
                      doc["BG_IMG_URL_COL"] = web.Url("/..");
                      web.Serve("/catalogue.json", doc.dump());
                    },
                    "names no plain file"},
        HostileCase{"icons_named_to_leave_the_folder",
                    [](TestHttpServer& web, nlohmann::json& doc) {
                      // Parent folder, percent-encoded "../", backslash steps, leading dot and
                      // colon. Each spoils one entry, which gives the 5 in the expected log line;
                      // a name added here changes that number.
                      const char* names[] = {"/..", "/%2e%2e%2fescape", "/a\\..\\..\\b", "/.hidden", "/x:y"};
                      for (std::size_t i = 0; i < std::size(names); ++i) {
                        doc["PACKAGE"][i]["IMG_URL"] = web.Url(names[i]);
                      }
                      web.Serve("/catalogue.json", doc.dump());
                    },
                    "5 catalogue entries with a picture name or package name that is not safe skipped"},
        HostileCase{"entries_of_the_wrong_types",
                    [](TestHttpServer& web, nlohmann::json& doc) {
                      doc["PACKAGE"][0]["AOS_PACKAGE"] = 7;
                      doc["PACKAGE"][1] = "p1";
                      doc["PACKAGE"][2]["AOS_ALLOW_CONTRY_CODE"] = nlohmann::json::object();
                      web.Serve("/catalogue.json", doc.dump());
                    },
                    "3 catalogue entries of the wrong shape skipped"},
        HostileCase{"pictures_of_8192_pixels_a_side",
                    [](TestHttpServer& web, nlohmann::json& doc) { ServeEveryPicture(web, doc, PngBytes(8192, 8192)); },
                    "is not kept: it is too large (8192x8192)"},
        HostileCase{"pictures_too_large_together",
                    [](TestHttpServer& web, nlohmann::json& doc) { ServeEveryPicture(web, doc, PngBytes(2048, 1024)); },
                    "pixels together"},
        HostileCase{"package_names_with_a_bar",
                    [](TestHttpServer& web, nlohmann::json& doc) {
                      // The bar separates fields in the configuration string, so split in that way
                      // this one name would read as three fields.
                      doc["PACKAGE"][0]["AOS_PACKAGE"] = "p0|500|1";
                      web.Serve("/catalogue.json", doc.dump());
                    },
                    "1 catalogue entries with a picture name or package name that is not safe skipped"}),
    ::testing::PrintToStringParamName());

std::uintmax_t BytesUnder(const std::filesystem::path& root) {
  std::uintmax_t bytes = 0;
  std::error_code error;
  // The error code replaces exceptions while walking: a missing root gives 0, and a step that
  // fails ends the walk with the sum so far.
  for (std::filesystem::recursive_directory_iterator it(root, error), end; !error && it != end; it.increment(error)) {
    if (it->is_regular_file()) bytes += it->file_size();
  }
  return bytes;
}

TEST_F(PromoTest, ACatalogueRenamingItsPicturesAtEveryFetchKeepsOnlyTheLatestOnes) {
  std::uintmax_t firstRun = 0;
  for (int start = 1; start <= 4; ++start) {
    if (start > 1) NewRun();
    ServeAndConfigure(Catalogue(12, "100", "_" + std::to_string(start)));
    ASSERT_TRUE(Settle()) << start;
    EXPECT_TRUE(More().m_bDownloadDone) << start;
    std::set<std::string> cached;
    for (const auto& item : std::filesystem::directory_iterator(pictureFolder)) cached.insert(item.path().filename());
    EXPECT_EQ(cached.size(), 18u) << "six decorations and twelve icons, after start " << start;
    EXPECT_EQ(cached.count("i11_" + std::to_string(start) + ".png"), 1u) << start;
    // The first start sets the measure for the later ones. If old pictures were kept, the second
    // start would hold 36 files instead of 18.
    if (start == 1) firstRun = BytesUnder(folder);
    EXPECT_LE(BytesUnder(folder), firstRun + 4096) << "the data and cache folders stay flat, start " << start;
  }
  EXPECT_TRUE(LogHas("removed 18 cached pictures the catalogue no longer names"));
}

TEST_F(PromoTest, ThePictureCacheStaysUnderItsCap) {
  nlohmann::json catalogue = Catalogue(30);
  // The zeros follow the header, so the file still passes as a picture while weighing a little
  // over 1000 bytes. Thirty icons of that weight exceed the cap of 20,000, so the cache must fill
  // up.
  const std::string picture = PngBytes() + std::string(1000, '\0');
  ServeEveryPicture(server, catalogue, picture);
  More().cacheBytesCap = 20'000;
  ServeAndConfigure(catalogue);
  ASSERT_TRUE(RunUntil([this] { return LogHas("the picture cache is full"); }));
  RunUntil([] { return false; }, 100);
  EXPECT_LE(BytesUnder(pictureFolder), More().cacheBytesCap);
  EXPECT_GE(BytesUnder(pictureFolder), More().cacheBytesCap - 2 * picture.size())
      << "the cap is used, not refused at the first picture";
  EXPECT_FALSE(More().m_bDownloadDone);
}

TEST_F(PromoTest, AStallingServerNeverHoldsTheFrames) {
  // Set before Configure so that the catalogue request is made with it. RunUntil sleeps at least 1
  // ms in each of up to 3000 frames, which leaves about three seconds for the one-second limit to
  // run out.
  More().catalogueLimits.timeoutSeconds = 1.0;
  server.Serve("/catalogue.json", {200, "", "", true});
  Configure(server.Url("/catalogue.json"));
  const long start = run->engine().time().frameCount();
  const auto began = std::chrono::steady_clock::now();
  ASSERT_TRUE(RunUntil([this] { return LogHas("the catalogue did not load"); }));
  // Every frame ran while the answer was awaited: about a frame per millisecond.
  const auto waited = std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - began);
  // A wait of 1000 ms asks for more than 50 frames. This leaves wide room for a slow machine, yet
  // a request that blocked the frame loop would fall far below it.
  EXPECT_GT(run->engine().time().frameCount() - start, waited.count() / 20);
  EXPECT_TRUE(LogHas("Timeout")) << ::testing::PrintToString(run->log().Formatted());
  EXPECT_FALSE(More().isMoreViewOk());
}

TEST_F(PromoTest, TenThousandEntriesKeepTheFirstHundred) {
  nlohmann::json catalogue = Catalogue(12);
  for (int i = 12; i < 10000; ++i) {
    // Entries 12 to 9999 bring the list to 10,000. Picture names repeat every 150, so entry 162
    // names i12 again, and 150 served pictures are enough for the whole list.
    catalogue["PACKAGE"].push_back({{"AOS_PACKAGE", "p" + std::to_string(i)},
                                    {"IMG_URL", server.Url("/icon/i" + std::to_string(i % 150))},
                                    {"AOS_ALLOW_CONTRY_CODE", "all"},
                                    {"AOS_DENY_CONTRY_CODE", "all"}});
  }
  for (int i = 12; i < 150; ++i) server.Serve("/icon/i" + std::to_string(i) + ".png", PngBytes());
  ServeAndConfigure(catalogue);
  ASSERT_TRUE(Settle());
  EXPECT_TRUE(More().m_bDownloadDone);
  EXPECT_EQ(More().m_IconinfoVector.size(), 100u);
  EXPECT_TRUE(LogHas("9900 catalogue entries beyond the first 100 left out"));
  // Entries 0 to 99 name i0 to i99, and i120 is first named by entry 120, so a request for it
  // would mean an entry beyond the limit was used.
  EXPECT_EQ(server.Requests("/icon/i120.png"), 0);
}

TEST_F(PromoTest, ConfigurationsThatDoNotFitAreRefusedWithoutARequest) {
  const std::string address = server.Url("/catalogue.json");
  server.Serve("/catalogue.json", Catalogue(12).dump());
  // A configuration has seven fields: system, picture format, country, app, address, screen and
  // push. These have one field too few, one too many, an unknown system, an unknown format, no
  // app, no address and a screen that is no number.
  for (const std::string& data : std::vector<std::string>{
           "AOS_PACKAGE|png|kr|app|" + address + "|1", "AOS_PACKAGE|png|kr|app|" + address + "|1|0|extra",
           "WINDOWS|png|kr|app|" + address + "|1|0", "AOS_PACKAGE|gif|kr|app|" + address + "|1|0",
           "AOS_PACKAGE|png|kr||" + address + "|1|0", "AOS_PACKAGE|png|kr|app||1|0",
           "AOS_PACKAGE|png|kr|app|" + address + "|wide|0"}) {
    More().NativeMoreSet(data);
  }
  More().NativeMoreSet("AOS_PACKAGE|png|kr|app|file:///etc/passwd|1|0");
  // Like the line before, this has seven readable fields and fails only on the scheme of its
  // address. Its values are therefore stored, and the checks below find iOS, webp and screen 0 as
  // _row, though nothing is fetched.
  More().NativeMoreSet("iOS_APPID|webp|none|app|ftp://127.0.0.1/x|0|0");
  run->RunFrames(20);
  EXPECT_EQ(server.Requests("/catalogue.json"), 0);
  EXPECT_TRUE(LogHas("refused the catalogue configuration"));
  EXPECT_TRUE(LogHas("no http or https address: file:///etc/passwd"));
  EXPECT_EQ(More().m_cOs, _ios) << "the last one that read is kept";
  EXPECT_EQ(More().m_strImgFormat, ".webp");
  EXPECT_EQ(More().m_cScreen, _row);
  EXPECT_EQ(More().m_strCountry, "") << "none is no country";
}

TEST_F(PromoTest, ACatalogueThatDeniesThisAppIsRefused) {
  nlohmann::json catalogue = Catalogue(12);
  // The app the fixture configures stands second, so the list has to be split at the bar;
  // comparing the whole text would miss it.
  catalogue["DENY_APPID"] = "com.other|com.quenlar.brindleton";
  ServeAndConfigure(catalogue);
  ASSERT_TRUE(Settle());
  EXPECT_TRUE(LogHas("not for this app"));
  EXPECT_TRUE(More().m_IconinfoVector.empty());
  EXPECT_EQ(server.Requests("/icon/i0.png"), 0);
}

}  // namespace
}  // namespace game::testing
