// The engine's settings file, the reader of "settings.json" and of the
// desktop layer's "native.json": read, every key the desktop layer knows
// asked for, one change written back; then the desktop layer started on them,
// its cloud folder moved into the scratch folder so no other file is touched.

#include <array>
#include <string>
#include <vector>

#include "fuzz/lib/fuzz_input.h"
#include "native/desktop_native_layer.h"
#include "platform/files.h"
#include "platform/random.h"
#include "platform/recording_log.h"
#include "platform/settings.h"

namespace {

namespace keys = game::desktop_settings;

class DroppingSink : public platform::InboundSink {
 public:
  bool SendMessage(const std::string&, const std::string&, const std::string&) override { return true; }
};

constexpr std::array<const char*, 15> kKeys{
    keys::kDeviceUuid,     keys::kNation,        keys::kLanguage,      keys::kSandboxStore, keys::kSandboxAdverts,
    keys::kCloudFolder,    keys::kSocialLink,    keys::kVideoLink,     keys::kReviewLink,   keys::kShareLink,
    keys::kMakerGamesLink, keys::kStorePageLink, keys::kConsentServer, keys::kCatalogue,    keys::kContentServer};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const std::filesystem::path file = fuzz::ScratchFolder() / "settings.json";
  fuzz::Expect(platform::WriteFileAtomic(file, std::string(fuzz::Text(data, size))), "the scratch file is written");
  platform::RecordingLog log;
  platform::Settings settings(file, log);
  for (const char* key : kKeys) {
    settings.HasKey(key);
    settings.GetInt(key);
    settings.GetString(key);
  }
  settings.SetInt(keys::kSandboxStore, 1);
  settings.DeleteKey(keys::kNation);

  if (settings.HasKey(keys::kCloudFolder))
    settings.SetString(keys::kCloudFolder, (fuzz::ScratchFolder() / "cloud").string());
  platform::SeededRandom random(1);
  game::DesktopNativeLayer layer(settings, platform::OneFolderPaths(fuzz::ScratchFolder()), random, log, {},
                                 [](const std::vector<std::string>&) {});
  layer.getDeviceUuid();
  layer.GetNetworkCountryIso();
  DroppingSink sink;
  // Long enough for every message the layer tells at start.
  layer.AdvanceTime(10.0);
  layer.DeliverInbound(sink);
  return 0;
}
