#pragma once
// Program starts on the headless backend over one data folder, so a test can
// start again as a player does: the country the device reports, the language
// the native layer tells, then the intro and its routing.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "consent/gdpr_manager.h"
#include "data/h_data_manager.h"
#include "data/run_values.h"
#include "data/session.h"
#include "platform/headless/headless_game.h"
#include "platform/ui.h"
#include "scenes/play_launcher.h"

namespace game::testing {

class ConsentTest : public ::testing::Test {
 protected:
  static constexpr double kPastTheIntro = 1.6;

  // A new program run on the same data folder; returns the scene the routing chose.
  int Start(const std::string& country, int languageCode = 0) {
    run = std::make_unique<platform::headless::HeadlessGame>(folder);
    run->native().networkCountry = country;
    LaunchMenu(run->engine());
    run->RunFrames(2);
    CurrentSession(Engine()).languageCode = languageCode;
    run->RunSeconds(kPastTheIntro);
    run->RunFrames(2);
    return Engine().activeScene();
  }

  platform::Engine& Engine() { return run->engine(); }
  hDataManager& Store() { return hDataManager::getInstance(Engine()); }
  GdprManager& Gdpr() { return GdprManager::Instance(Engine()); }
  // A key not written yet reads as its default: "GDPR_CHECK_ON" 1, "GDPR_AGREE" 0.
  int Setting(const char* key) {
    return Engine().settings().GetInt(key, std::string(key) == gdpr_keys::kCheckOn ? 1 : 0);
  }
  platform::GameObject* Object(const std::string& path) {
    const std::size_t slash = path.find('/');
    platform::GameObject* root = Engine().FindIncludingInactive(path.substr(0, slash));
    if (root == nullptr || slash == std::string::npos) return root;
    return root->Find(path.substr(slash + 1));
  }
  bool LogHas(const std::string& text) {
    for (const std::string& line : run->log().Formatted()) {
      if (line.find(text) != std::string::npos) return true;
    }
    return false;
  }
  static bool Shown(const platform::GameObject* object) { return object != nullptr && object->activeInHierarchy(); }
  void Click(const std::string& path) {
    platform::GameObject* object = Object(path);
    ASSERT_NE(object, nullptr) << path;
    object->GetComponent<platform::Button>()->Click();
    run->RunFrames(2);
  }

  platform::headless::HeadlessGame home;
  std::filesystem::path folder = home.dataDir() / "player";
  std::unique_ptr<platform::headless::HeadlessGame> run;
};

}  // namespace game::testing
