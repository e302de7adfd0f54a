/*
 * Keeps icons in step with on/off states that are owned elsewhere. AddSwitch gathers a host's
 * switches in one component and ties each button to an index; a tap runs that entry's flip and
 * then Refresh. Refresh asks every isOn, but changes a sprite only when the answer differs from
 * shown_.
 */
#include "ui/switches.h"

#include <utility>

#include "platform/button_picture.h"
#include "platform/engine.h"
#include "platform/game_object.h"
#include "platform/system_services.h"
#include "platform/ui.h"
#include "sound/sound_manager.h"

namespace game {

void Switches::Flip(std::size_t index) {
  switches[index].flip();
  Refresh();
}

void Switches::OnEnable() {
  // An empty shown_ means nothing has been refreshed yet; the first Update does that.
  if (!shown_.empty()) Refresh();
}

void Switches::Refresh() {
  // New entries start at -1, which equals neither state, so their icon is set in this pass.
  shown_.resize(switches.size(), -1);
  for (std::size_t i = 0; i < switches.size(); ++i) {
    const Switch& entry = switches[i];
    const int on = entry.isOn() ? 1 : 0;
    if (shown_[i] == on) continue;
    shown_[i] = on;
    platform::SetSprite(entry.button, on != 0 ? entry.onIcon : entry.offIcon);
  }
}

Switches* AddSwitch(platform::GameObject* host, platform::Button* button, Switch entry) {
  auto* set = host->GetComponent<Switches>();
  if (set == nullptr) set = host->AddComponent<Switches>();
  entry.button = button->gameObject();
  // Read before push_back, the size is the new entry's index. Entries must not be removed or
  // reordered, or buttons would flip the wrong one.
  button->AddOnClick([set, index = set->switches.size()] { set->Flip(index); });
  set->switches.push_back(std::move(entry));
  return set;
}

Switches* AddFullscreenSwitch(platform::GameObject* host, platform::Button* button) {
  platform::Engine& engine = host->engine();
  return AddSwitch(host, button,
                   {.onIcon = "icon/fullscreen_on",
                    .offIcon = "icon/fullscreen_off",
                    .isOn = [&engine] { return engine.system().fullscreen(); },
                    .flip =
                        [&engine] {
                          SoundManager::Play(engine, sounds::kClick);
                          engine.system().SetFullscreen(!engine.system().fullscreen());
                        }});
}

}  // namespace game
