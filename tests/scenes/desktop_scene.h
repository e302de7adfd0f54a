#pragma once
// A registered scene on the desktop native layer of a player who set nothing
// up (no store, adverts, gifts, rating, links or sign-in), or with the
// settings a case gives, reached as SceneOnItsOwn reaches it.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "native/desktop_native_layer.h"
#include "platform/recording_log.h"
#include "platform/settings.h"
#include "tests/native/desktop_fixture.h"
#include "tests/scenes/scene_on_its_own.h"

namespace game::testing {

// Shows the object as the game would: it and every object above it.
inline void ShowUpTo(platform::GameObject* object) {
  std::vector<platform::GameObject*> chain;  // the canvas first
  for (platform::GameObject* up = object; up != nullptr; up = up->parent()) chain.insert(chain.begin(), up);
  for (platform::GameObject* each : chain) each->SetActive(true);
}

class DesktopScene {
 public:
  explicit DesktopScene(int scene, const std::function<void(platform::Settings&)>& setUp = {}) {
    if (setUp) setUp(settings_);
    platform::Paths paths;
    paths.dataDir = folder_.path();
    layer_ =
        std::make_unique<DesktopNativeLayer>(settings_, paths, random_, log_, LocaleEnvironment{"", "", "en_US.UTF-8"},
                                             [](const std::vector<std::string>&) {});
    run_ = std::make_unique<SceneOnItsOwn>(scene, ScreenSize{}, layer_.get());
  }

  platform::Engine& engine() { return run_->engine(); }
  platform::headless::HeadlessGame& game() { return run_->game(); }
  bool built() { return run_->built(); }

 private:
  TemporaryFolder folder_;
  platform::RecordingLog log_;
  platform::Settings settings_{std::filesystem::path(), log_};
  platform::SeededRandom random_{5};
  std::unique_ptr<DesktopNativeLayer> layer_;
  std::unique_ptr<SceneOnItsOwn> run_;
};

}  // namespace game::testing
