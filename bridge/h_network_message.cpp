#include "bridge/h_network_message.h"

#include <optional>

#include "bridge/native_message_text.h"
#include "data/h_data_manager.h"
#include "platform/engine.h"

namespace game {
namespace {

constexpr int kAINameNumberLimit = 10000;

// The fifth "-"-separated group, or empty when there are fewer than five.
std::string ShortIdentifier(std::string_view uuid) {
  for (int group = 0; group < 4; ++group) {
    const std::size_t dash = uuid.find('-');
    if (dash == std::string_view::npos) return {};
    uuid.remove_prefix(dash + 1);
  }
  return std::string(uuid.substr(0, uuid.find('-')));
}

}  // namespace

hNetworkMessage& hNetworkMessage::getInstance(platform::Engine& engine) {
  return engine.FindOrCreateSingleton<hNetworkMessage>(native_objects::kBridge);
}

void hNetworkMessage::Awake() { engine().DontDestroyOnLoad(gameObject()); }

void hNetworkMessage::JniMessage(int msgKind, int num1) { JniMessage(msgKind, num1, 0); }

void hNetworkMessage::JniMessage(int msgKind, int num1, int num2) {
  engine().native().GetCSMessage(FormatNativeMessage(msgKind, num1, num2));
}

void hNetworkMessage::JniMessageStr(int msgKind, const std::string& str1) {
  if (const std::optional<std::string> text = FormatNativeTextMessage(msgKind, str1)) {
    engine().native().GetCSMessage(*text);
  }
}

void hNetworkMessage::GetUUID() {
  hDataManager& store = hDataManager::getInstance(engine());
  store.uuid = engine().native().getDeviceUuid();
  store.shortUUID = ShortIdentifier(store.uuid);
}

std::string hNetworkMessage::GetAIName() {
  platform::RandomSource& random = engine().random();
  const int name = random.Range(0, static_cast<int>(AIName.size()));
  return std::string(AIName[name]) + std::to_string(random.Range(0, kAINameNumberLimit));
}

std::string hNetworkMessage::GetAINation() {
  return kAINations[engine().random().Range(0, static_cast<int>(kAINations.size()))];
}

}  // namespace game
