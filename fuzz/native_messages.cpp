// Inbound native messages on a fresh headless game with the store, the bridge
// and a play screen. The first byte picks the game; then every line is one
// message: its first byte picks the receiver and method ("A" the first), the
// rest is the text. Each message arrives at the start of a frame, as the
// native layer delivers it.

#include <array>
#include <utility>

#include "bridge/native_protocol.h"
#include "fuzz/lib/fuzz_input.h"
#include "platform/headless/headless_game.h"
#include "scenes/play_launcher.h"
#include "scenes/store_and_bridge.h"

namespace {

namespace objects = game::native_objects;
namespace methods = game::native_methods;

constexpr std::array<std::pair<const char*, const char*>, 35> kMessages{{
    {objects::kBridge, methods::kNativeNationAndLanguage},
    {objects::kBridge, methods::kGetNationFromIOS},
    {objects::kBridge, methods::kGetLanguageFromIOS},
    {objects::kBridge, methods::kRecvUUIDfromIOS},
    {objects::kBridge, methods::kPlayerName},
    {objects::kBridge, methods::kOppName},
    {objects::kBridge, methods::kOppNation},
    {objects::kBridge, methods::kMultiWatingShow},
    {objects::kBridge, methods::kMultiPlayStart},
    {objects::kBridge, methods::kNativeMatchingFail},
    {objects::kBridge, methods::kMatchingFailAIStart},
    {objects::kBridge, methods::kNativeOppExit},
    {objects::kBridge, methods::kNativeMeExit},
    {objects::kBridge, methods::kRecvMultiRematch},
    {objects::kBridge, methods::kRecvInappPurchase},
    {objects::kBridge, methods::kRecvInappList},
    {objects::kBridge, methods::kRewardAdLoaded},
    {objects::kBridge, methods::kRewardAdOnRewarded},
    {objects::kBridge, methods::kNativeRewardResult},
    {objects::kBridge, methods::kGoogleSignResult},
    {objects::kBridge, methods::kNativeMultiMsg},
    {objects::kBridge, methods::kSavedGameSave_IOS},
    {objects::kDataStore, methods::kNativeLoadData},
    {objects::kDataStore, methods::kNativeCloudSaveFailed},
    {objects::kDataStore, methods::kSetVersionCode},
    {objects::kDataStore, methods::kGetStageDataKind},
    {objects::kOpponent, methods::kOppMoveCube},
    {objects::kOpponent, methods::kOppItem},
    {objects::kOpponent, methods::kOppSuccess},
    {objects::kCrossPromotion, methods::kNativeMoreSet},
    {objects::kCrossPromotion, methods::kNativeInstallPackage},
    {objects::kPlayController, methods::kOnResumeCheck},
    // Names the game does not know.
    {objects::kBridge, "NoSuchMethod"},
    {"NoSuchObject", methods::kNativeLoadData},
    {objects::kPlayController, methods::kNativeLoadData},
}};

constexpr std::array<game::PlayChoice, 4> kGames{{
    {game::PlayChoice::Kind::Stage, 3, 5, 1},
    {game::PlayChoice::Kind::Classic, 3, 1, 2},
    {game::PlayChoice::Kind::Classic, 8, 1, 8},
    {game::PlayChoice::Kind::Versus, 3, 1, 1},
}};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  platform::headless::HeadlessGame game;
  game::CreateStoreAndBridge(game.engine());
  game::LaunchGame(game.engine(), kGames[data[0] % kGames.size()]);
  game.RunFrames(2);
  std::string_view rest = fuzz::Text(data + 1, size - 1);
  while (!rest.empty()) {
    const std::size_t end = std::min(rest.find('\n'), rest.size());
    const std::string_view line = rest.substr(0, end);
    rest.remove_prefix(std::min(end + 1, rest.size()));
    if (line.empty()) continue;
    const auto& [object, method] = kMessages[static_cast<unsigned char>(line[0] - 'A') % kMessages.size()];
    game.native().QueueInbound(object, method, std::string(line.substr(1)));
    game.RunFrames(1);
  }
  return 0;
}
