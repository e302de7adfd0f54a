#pragma once
// A desktop native layer on an empty temporary data folder, in-memory
// settings and a seeded random source, with an opener that only records the
// argument vectors and a sink that records what was delivered by name.

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "bridge/native_protocol.h"
#include "native/desktop_native_layer.h"
#include "platform/headless/headless_services.h"
#include "platform/recording_log.h"

namespace game::testing {

namespace objects = native_objects;
namespace methods = native_methods;

// One delivery as the sink records it: "object method text".
inline std::string Delivered(const std::string& objectName, const std::string& method, const std::string& text = "") {
  return objectName + " " + method + (text.empty() ? "" : " " + text);
}

class TemporaryFolder {
 public:
  TemporaryFolder() {
    std::random_device entropy;
    path_ = std::filesystem::temp_directory_path() / ("brindleton-native-" + std::to_string(entropy()));
    std::filesystem::create_directories(path_);
  }
  ~TemporaryFolder() {
    std::error_code error;
    std::filesystem::remove_all(path_, error);
  }
  TemporaryFolder(const TemporaryFolder&) = delete;
  TemporaryFolder& operator=(const TemporaryFolder&) = delete;
  const std::filesystem::path& path() const { return path_; }

 private:
  std::filesystem::path path_;
};

// Objects named in `absent` do not exist yet: their messages are not received.
class RecordingSink : public platform::InboundSink {
 public:
  bool SendMessage(const std::string& objectName, const std::string& method, const std::string& text) override {
    if (absent.contains(objectName)) return false;
    received.push_back(Delivered(objectName, method, text));
    return true;
  }
  std::set<std::string> absent;
  std::vector<std::string> received;
};

class DesktopLayerTest : public ::testing::Test {
 protected:
  static constexpr double kFrame = 0.025;

  DesktopNativeLayer& Make(LocaleEnvironment locale = {"", "", "en_US.UTF-8"}) {
    platform::Paths paths;
    paths.dataDir = data.path();
    layer = std::make_unique<DesktopNativeLayer>(
        settings, paths, random, log, locale, [this](const std::vector<std::string>& argv) { opened.push_back(argv); });
    return *layer;
  }
  // Whole frames, the way the frame loop drives the layer.
  void Run(double seconds) {
    for (double elapsed = 0.0; elapsed < seconds - 1e-9; elapsed += kFrame) {
      layer->AdvanceTime(kFrame);
      layer->DeliverInbound(sink);
    }
  }
  // What arrived since the last call.
  std::vector<std::string> Received() {
    std::vector<std::string> received;
    received.swap(sink.received);
    return received;
  }
  // Makes the layer, lets its start messages go and forgets them.
  DesktopNativeLayer& Started() {
    Make();
    Run(kFrame);
    Received();
    return *layer;
  }

  TemporaryFolder data;
  platform::RecordingLog log;
  platform::Settings settings{std::filesystem::path(), log};
  platform::SeededRandom random{7};
  std::vector<std::vector<std::string>> opened;
  RecordingSink sink;
  std::unique_ptr<DesktopNativeLayer> layer;
};

}  // namespace game::testing
