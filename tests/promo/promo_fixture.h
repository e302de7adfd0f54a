#pragma once
// The cross-promotion manager against a real HTTP server on 127.0.0.1:
// catalogues and pictures are served by the test's own server, the game runs
// headless with the real libcurl client, and frames are stepped (with a short
// real pause, so the transfers can progress) until a condition holds.

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <thread>

#include "platform/curl/curl_http_client.h"
#include "platform/headless/headless_game.h"
#include "promo/more_manager.h"
#include "tests/platform/png_header.h"
#include "tests/promo/test_http_server.h"

namespace game::testing {

// The start of a PNG: signature and header chunk, as the game checks it.
inline std::string PngBytes(int width = 8, int height = 8) { return platform::testing::PngHeader(width, height); }

class PromoTest : public ::testing::Test {
 protected:
  static constexpr int kMostFrames = 3000;

  void SetUp() override { NewRun(); }

  // A new program run on the same data folder.
  void NewRun() {
    run.reset();
    run = std::make_unique<platform::headless::HeadlessGame>(folder);
    run->engine().SetHttpClient(&http);
  }
  MoreManager& More() { return MoreManager::Instance(run->engine()); }

  // Steps frames until `done` holds; false when it never did.
  bool RunUntil(const std::function<bool()>& done, int frames = kMostFrames) {
    for (int frame = 0; frame < frames; ++frame) {
      if (done()) return true;
      run->RunFrames(1);
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return done();
  }
  // Until every request of the manager has been answered.
  bool Settle() {
    const long before = run->engine().time().frameCount();
    const bool settled = RunUntil([this] {
      return LogHas("the catalogue is ready") || LogHas("did not load") || LogHas("refused") ||
             LogHas("json parse failed") || LogHas("no picture") || LogHas("not for this app");
    });
    run->RunFrames(5);
    framesRun = run->engine().time().frameCount() - before;
    return settled;
  }
  bool LogHas(const std::string& text) {
    for (const std::string& line : run->log().Formatted()) {
      if (line.find(text) != std::string::npos) return true;
    }
    return false;
  }

  // A catalogue of `games` entries named p0, p1 ... with icons i0, i1 ... served,
  // every picture's name ending in `suffix`.
  nlohmann::json Catalogue(int games, const std::string& rate = "100", const std::string& suffix = "") {
    nlohmann::json json = {{"DENY_APPID", "empty"}, {"RATE", rate}};
    for (const char* member : {"BG_IMG_URL_COL", "BG_IMG_URL_ROW", "GOTIT_IMG_URL", "ICONBACK_IMG_URL", "MORE_IMG_URL",
                               "START_IMG_URL", "X_IMG_URL"}) {
      json[member] = server.Url(std::string("/pic/") + member + suffix);
      server.Serve(std::string("/pic/") + member + suffix + ".png", PngBytes());
    }
    json["PACKAGE"] = nlohmann::json::array();
    for (int i = 0; i < games; ++i) {
      json["PACKAGE"].push_back({{"AOS_PACKAGE", "p" + std::to_string(i)},
                                 {"IMG_URL", server.Url("/icon/i" + std::to_string(i) + suffix)},
                                 {"AOS_ALLOW_CONTRY_CODE", "all"},
                                 {"AOS_DENY_CONTRY_CODE", "all"}});
      server.Serve("/icon/i" + std::to_string(i) + suffix + ".png", PngBytes());
    }
    return json;
  }
  void Configure(const std::string& address, const std::string& country = "kr", const std::string& push = "0") {
    More().NativeMoreSet("AOS_PACKAGE|png|" + country + "|com.quenlar.brindleton|" + address + "|1|" + push);
  }
  void ServeAndConfigure(const nlohmann::json& catalogue) {
    server.Serve("/catalogue.json", catalogue.dump());
    Configure(server.Url("/catalogue.json"));
  }

  TestHttpServer server;
  platform::CurlHttpClient http;  // outlives every run
  platform::headless::HeadlessGame home;
  std::filesystem::path folder = home.dataDir() / "player";
  std::filesystem::path pictureFolder =
      folder / "cache" / "pictures";  // the headless run's cache is in its data folder
  std::unique_ptr<platform::headless::HeadlessGame> run;
  long framesRun = 0;
};

}  // namespace game::testing
