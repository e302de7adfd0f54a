#pragma once
// The desktop native layer under a real engine, bridge and data store, on
// temporary data and cloud folders: the engine hands it each frame's time and
// it answers through the bridge. A run ends by dropping the engine, as when
// the program is killed: nothing saves on the way out.

#include <gtest/gtest.h>

#include <memory>

#include "data/h_data_manager.h"
#include "native/desktop_native_layer.h"
#include "platform/engine.h"
#include "platform/headless/headless_services.h"
#include "platform/recording_log.h"
#include "scenes/store_and_bridge.h"
#include "tests/data/store_access.h"
#include "tests/native/desktop_fixture.h"

namespace game::testing {

class DesktopGameTest : public ::testing::Test {
 protected:
  static constexpr double kFrame = 0.025;

  // A new run on the same folders and settings, before its first frame.
  void Launch() {
    engine.reset();
    platform::Paths paths;
    paths.dataDir = data.path();
    native = std::make_unique<DesktopNativeLayer>(settings, paths, random, recordedLog,
                                                  LocaleEnvironment{"", "", "de_DE.UTF-8"},
                                                  [](const std::vector<std::string>&) {});
    engine = std::make_unique<platform::Engine>(paths,
                                                platform::EngineServices{audio, *native, system, random, recordedLog});
    CreateStoreAndBridge(*engine);
  }
  // A run through its first frame.
  void Start() {
    Launch();
    RunSeconds(kFrame);
  }
  void RunFrames(int frames) {
    for (int frame = 0; frame < frames; ++frame) engine->RunFrame(kFrame);
  }
  void RunSeconds(double seconds) {
    for (double elapsed = 0.0; elapsed < seconds - 1e-9; elapsed += kFrame) engine->RunFrame(kFrame);
  }
  void UseCloud() { settings.SetString(desktop_settings::kCloudFolder, cloud.path().string()); }
  std::filesystem::path LocalSave() const { return data.path() / "basicData.xml"; }
  std::filesystem::path CloudSave() const { return cloud.path() / "basicData.xml"; }
  hDataManager& store() { return hDataManager::getInstance(*engine); }
  // The progress a case sets up, without a verb.
  SavedProgress& progress() { return StoreTestAccess::Progress(store()); }

  TemporaryFolder data;
  TemporaryFolder cloud;
  platform::RecordingLog recordedLog;
  platform::Settings settings{std::filesystem::path(), recordedLog};
  platform::SeededRandom random{3};
  platform::headless::RecordingAudio audio;
  platform::headless::RecordingSystem system;
  std::unique_ptr<DesktopNativeLayer> native;
  std::unique_ptr<platform::Engine> engine;
};

}  // namespace game::testing
