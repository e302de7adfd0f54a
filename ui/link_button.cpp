#include "ui/link_button.h"

#include <algorithm>

#include "bridge/h_network_message.h"
#include "bridge/native_protocol.h"
#include "data/run_values.h"
#include "data/session.h"
#include "platform/engine.h"
#include "platform/ui.h"
#include "sound/sound_manager.h"

namespace game {

void LinkButton::OnEnable() {
  auto* button = gameObject()->GetComponent<platform::Button>();
  if (button == nullptr) return;
  const std::vector<int>& unset = CurrentSession(engine()).unsetLinks;
  const bool missing = std::find(unset.begin(), unset.end(), kind) != unset.end();
  button->normalTint = missing ? button->disabledTint : platform::Vec4{1.0f};
}

void OpenLink(platform::Engine& engine, int kind) {
  SoundManager::Play(engine, sounds::kClick);
  const int language = kind == MSG_HELP_LINK ? CurrentSession(engine).languageCode : 0;
  hNetworkMessage::getInstance(engine).JniMessage(kind, language, 0);
}

void AddLinkButton(platform::GameObject* button, int kind) {
  button->AddComponent<LinkButton>()->kind = kind;
  platform::Engine& engine = button->engine();
  if (auto* tap = button->GetComponent<platform::Button>())
    tap->AddOnClick([&engine, kind] { OpenLink(engine, kind); });
}

}  // namespace game
