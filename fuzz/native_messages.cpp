// Inbound native messages to the store, the bridge and the cross-promotion,
// as they arrive outside a game (in the menus): every line is one message
// (fuzz/lib/native_message_lines.h), each at the start of a frame, as the
// native layer delivers it. The messages that act on a game in play are
// fuzzed in native_play_messages.

#include <array>

#include "bridge/native_protocol.h"
#include "fuzz/lib/fuzz_input.h"
#include "fuzz/lib/native_message_lines.h"
#include "platform/headless/headless_game.h"
#include "promo/more_manager.h"
#include "scenes/store_and_bridge.h"

namespace {

namespace objects = game::native_objects;
namespace methods = game::native_methods;

constexpr std::array<fuzz::NativeMessageKind, 40> kMessages{{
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
    {objects::kCrossPromotion, methods::kNativeMoreSet},
    {objects::kCrossPromotion, methods::kNativeInstallPackage},
    // Receivers that are not there outside a game, and names the game does not know.
    {objects::kOpponent, methods::kOppMoveCube},
    {objects::kPlayController, methods::kOnResumeCheck},
    {objects::kBridge, "NoSuchMethod"},
    {"NoSuchObject", methods::kNativeLoadData},
    {objects::kPlayController, methods::kNativeLoadData},
    // More on the bridge, after the rest so that the seeds keep their letters.
    {objects::kBridge, methods::kNativeServiceUnavailable},
    {objects::kBridge, methods::kNativeServices},
    {objects::kBridge, methods::kOppIcon},
    {objects::kBridge, methods::kMyIcon},
    {objects::kBridge, methods::kFullAdSoundOff},
    {objects::kBridge, methods::kRewardCheck},
    {objects::kBridge, methods::kInappPriceCall},
}};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  platform::headless::HeadlessGame game;
  game::CreateStoreAndBridge(game.engine());
  game::MoreManager::Instance(game.engine());
  game.RunFrames(2);
  fuzz::ForEachNativeMessage(fuzz::Text(data, size), kMessages,
                             [&](const fuzz::NativeMessageKind& kind, std::string text) {
                               game.native().QueueInbound(kind.object, kind.method, std::move(text));
                               game.RunFrames(1);
                             });
  return 0;
}
