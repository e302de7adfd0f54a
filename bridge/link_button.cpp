/*
 * Each time the component is enabled, it tints its button by whether the link kind is among the
 * session's unset links, writing the tint either way so an earlier disabled look does not linger.
 */
#include "bridge/link_button.h"

#include <algorithm>

#include "data/run_values.h"
#include "data/session.h"
#include "platform/engine.h"
#include "platform/ui.h"

namespace game {

void LinkButton::OnEnable() {
  auto* button = gameObject()->GetComponent<platform::Button>();
  if (button == nullptr) return;
  const std::vector<int>& unset = CurrentSession(engine()).unsetLinks;
  const bool missing = std::find(unset.begin(), unset.end(), kind) != unset.end();
  button->normalTint = missing ? button->disabledTint : platform::Vec4{1.0f};
}

void AddLinkButton(platform::GameObject* button, int kind) { button->AddComponent<LinkButton>()->kind = kind; }

}  // namespace game
