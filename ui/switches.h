#pragma once
// The game's one kind of on/off switch: a round button with an icon for each
// state. A tap flips the state where its owner keeps it (the sound settings,
// the window), and the icon follows whatever changed the state: this
// screen's button, another screen's, or a key.

#include <cstddef>
#include <functional>
#include <string>
#include <vector>

#include "platform/component.h"

namespace platform {
class Button;
}

namespace game {

struct Switch {
  platform::GameObject* button = nullptr;
  std::string onIcon;
  std::string offIcon;
  std::function<bool()> isOn;
  std::function<void()> flip;
};

class Switches : public platform::Component {
 public:
  std::vector<Switch> switches;

  // A tap: the state flips and the icon shows it at once.
  void Flip(std::size_t index);

 protected:
  // Not while the scene is built: what a switch reads may not be awake yet.
  void Update() override { Refresh(); }
  // A screen shown again at once shows what changed while it was hidden.
  void OnEnable() override;

 private:
  void Refresh();

  std::vector<int> shown_;  // per switch: the state its icon shows, -1 none yet
};

// Adds the switch to the host's set (made on first use) and has the button flip it.
Switches* AddSwitch(platform::GameObject* host, platform::Button* button, Switch entry);

// The desktop's fullscreen (F11, Alt+Enter), kept with the window's size.
Switches* AddFullscreenSwitch(platform::GameObject* host, platform::Button* button);

}  // namespace game
