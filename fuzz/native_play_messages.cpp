// Inbound native messages that act on a game in play, on a fresh headless
// game with the store, the bridge and a play screen. The first byte picks the
// game; then every line is one message (fuzz/lib/native_message_lines.h),
// each at the start of a frame, as the native layer delivers it. The other
// messages are fuzzed without a play screen in native_messages.

#include <array>

#include "bridge/native_protocol.h"
#include "fuzz/lib/fuzz_input.h"
#include "fuzz/lib/native_message_lines.h"
#include "platform/headless/headless_game.h"
#include "scenes/play_launcher.h"
#include "scenes/store_and_bridge.h"

namespace {

namespace objects = game::native_objects;
namespace methods = game::native_methods;

constexpr std::array<fuzz::NativeMessageKind, 20> kMessages{{
    {objects::kBridge, methods::kOppName},
    {objects::kBridge, methods::kOppNation},
    {objects::kBridge, methods::kMultiWatingShow},
    {objects::kBridge, methods::kMultiPlayStart},
    {objects::kBridge, methods::kNativeMatchingFail},
    {objects::kBridge, methods::kMatchingFailAIStart},
    {objects::kBridge, methods::kNativeOppExit},
    {objects::kBridge, methods::kNativeMeExit},
    {objects::kBridge, methods::kRecvMultiRematch},
    {objects::kBridge, methods::kNativeMultiMsg},
    {objects::kOpponent, methods::kOppMoveCube},
    {objects::kOpponent, methods::kOppItem},
    {objects::kOpponent, methods::kOppSuccess},
    {objects::kPlayController, methods::kOnResumeCheck},
    {objects::kBridge, methods::kRewardAdLoaded},
    {objects::kBridge, methods::kRewardAdOnRewarded},
    {objects::kBridge, methods::kNativeRewardResult},
    {objects::kBridge, methods::kMultiRaceStart},
    {objects::kBridge, methods::kNativeConnectionWait},
    {objects::kBridge, methods::kNativeConnectionBack},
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
  fuzz::ForEachNativeMessage(fuzz::Text(data + 1, size - 1), kMessages,
                             [&](const fuzz::NativeMessageKind& kind, std::string text) {
                               game.native().QueueInbound(kind.object, kind.method, std::move(text));
                               game.RunFrames(1);
                             });
  return 0;
}
