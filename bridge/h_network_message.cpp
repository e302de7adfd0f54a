/*
 * Carries texts both ways between the game and the native layer, and makes up the AI opponent's
 * name and country. On waking, the component registers a callback for each inbound method name,
 * and a table of member pointers leads from the name to the handler. Handlers write to the
 * session, the current game or the data store, or call a screen if one is present. Outbound
 * requests are formatted into one string and handed to the engine's native layer within the call,
 * with nothing queued here.
 */
#include "bridge/h_network_message.h"

#include <optional>

#include "bridge/native_message_text.h"
#include "data/device_identifier.h"
#include "data/h_data_manager.h"
#include "platform/engine.h"

namespace game {
namespace {

// Exclusive upper end of the draw, so the number is at most 9999; it is not padded, so a 7 gives
// "Mila7".
constexpr int kAINameNumberLimit = 10000;

using InboundHandler = void (hNetworkMessage::*)(const std::string&);
// Handlers share one signature so that they fit this table, which is why those without a payload
// still take a text.
struct Inbound {
  const char* method;
  InboundHandler handler;
};

namespace methods = native_methods;
// A new inbound method needs a row here besides its name and declaration, or Awake registers no
// callback for it.
constexpr Inbound kInbound[] = {
    {methods::kNativeNationAndLanguage, &hNetworkMessage::NativeNationAndLanguage},
    {methods::kGetNationFromIOS, &hNetworkMessage::GetNationFromIOS},
    {methods::kGetLanguageFromIOS, &hNetworkMessage::GetLanguageFromIOS},
    {methods::kRecvUUIDfromIOS, &hNetworkMessage::RecvUUIDfromIOS},
    {methods::kPlayerName, &hNetworkMessage::PlayerName},
    {methods::kOppName, &hNetworkMessage::OppName},
    {methods::kOppNation, &hNetworkMessage::OppNation},
    {methods::kMultiWatingShow, &hNetworkMessage::MultiWatingShow},
    {methods::kMultiPlayStart, &hNetworkMessage::MultiPlayStart},
    {methods::kNativeMatchingFail, &hNetworkMessage::NativeMatchingFail},
    {methods::kMatchingFailAIStart, &hNetworkMessage::MatchingFailAIStart},
    {methods::kNativeOppExit, &hNetworkMessage::NativeOppExit},
    {methods::kNativeMeExit, &hNetworkMessage::NativeMeExit},
    {methods::kRecvMultiRematch, &hNetworkMessage::RecvMultiRematch},
    {methods::kMultiRaceStart, &hNetworkMessage::MultiRaceStart},
    {methods::kNativeConnectionWait, &hNetworkMessage::NativeConnectionWait},
    {methods::kNativeConnectionBack, &hNetworkMessage::NativeConnectionBack},
    {methods::kRecvInappPurchase, &hNetworkMessage::RecvInappPurchase},
    {methods::kRecvInappList, &hNetworkMessage::RecvInappList},
    {methods::kRewardAdLoaded, &hNetworkMessage::RewardAdLoaded},
    {methods::kRewardAdOnRewarded, &hNetworkMessage::RewardAdOnRewarded},
    {methods::kNativeRewardResult, &hNetworkMessage::NativeRewardResult},
    {methods::kGoogleSignResult, &hNetworkMessage::GoogleSignResult},
    {methods::kNativeServiceUnavailable, &hNetworkMessage::NativeServiceUnavailable},
    {methods::kNativeServices, &hNetworkMessage::NativeServices},
};

// Messages the native layer may send that the game has no use for.
constexpr const char* kAcceptedAndIgnored[] = {
    methods::kNativeMultiMsg,    methods::kOppIcon,     methods::kMyIcon,         methods::kFullAdSoundOff,
    methods::kSavedGameSave_IOS, methods::kRewardCheck, methods::kInappPriceCall,
};

}  // namespace

hNetworkMessage& hNetworkMessage::getInstance(platform::Engine& engine) {
  // The singleton lives under the very name the native layer addresses; under another name its
  // messages would miss this component.
  return engine.FindOrCreateSingleton<hNetworkMessage>(native_objects::kBridge);
}

void hNetworkMessage::Awake() {
  // Matchmaking and races run across scene changes, so the bridge and its isOppLeft flag have to
  // outlive each scene.
  engine().DontDestroyOnLoad(gameObject());
  for (const Inbound& inbound : kInbound) {
    RegisterMessage(inbound.method,
                    [this, handler = inbound.handler](const std::string& text) { (this->*handler)(text); });
  }
  // An empty callback gives these names a receiver, though their texts are dropped.
  for (const char* method : kAcceptedAndIgnored) RegisterMessage(method, [](const std::string&) {});
}

void hNetworkMessage::JniMessage(int msgKind, int num1) { JniMessage(msgKind, num1, 0); }

void hNetworkMessage::JniMessage(int msgKind, int num1, int num2) {
  engine().native().GetCSMessage(FormatNativeMessage(msgKind, num1, num2));
}

void hNetworkMessage::JniMessageStr(int msgKind, const std::string& str1) {
  // With kind 103, the text "a|b" would become "103|a|b|99", four fields instead of three, so the
  // formatter returns nothing and only a warning is logged.
  if (const std::optional<std::string> text = FormatNativeTextMessage(msgKind, str1)) {
    engine().native().GetCSMessage(*text);
  } else {
    engine().log().Warning("bridge", "not sent: request " + std::to_string(msgKind) + " with \"" + str1 +
                                         R"(", whose "|" would add fields)");
  }
}

// Only logs. Stopping is up to the caller, and some callers carry on after it.
void hNetworkMessage::Refuse(const char* method, const std::string& text) {
  engine().log().Warning("bridge", std::string("refused ") + method + " \"" + text + "\"");
}

// The identifier comes back as a return value and goes through the inbound handler, so both routes
// store it the same way.
void hNetworkMessage::GetUUID() { RecvUUIDfromIOS(engine().native().getDeviceUuid()); }

std::string hNetworkMessage::GetAIName() {
  platform::RandomSource& random = engine().random();
  // Names listed twice in AIName, such as Aiden, are drawn twice as often.
  const int name = random.Range(0, static_cast<int>(AIName.size()));
  return std::string(AIName[name]) + std::to_string(random.Range(0, kAINameNumberLimit));
}

std::string hNetworkMessage::GetAINation() {
  return kAINations[engine().random().Range(0, static_cast<int>(kAINations.size()))];
}

}  // namespace game
