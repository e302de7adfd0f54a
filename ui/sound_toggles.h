#pragma once
// The music and sound-effect switches that the options panel, the stage
// select and the pause menu each show: a tap turns the kind on or off (kept in
// the settings for the next run). They are two of the host's Switches.

#include "platform/component.h"

namespace platform {
class Button;
}

namespace game {

class SoundToggles : public platform::Component {
 public:
  platform::GameObject* musicButton = nullptr;
  platform::GameObject* effectButton = nullptr;
  int music = 0;  // the screen's track, started when music comes back on (sounds::kMenuMusic ...)

  void ToggleMusic();
  // The click sounds after the switch: heard only when effects are now on.
  void ToggleEffects();
};

// Puts the switches on `host`, answering the taps of the two buttons.
SoundToggles* AddSoundToggles(platform::GameObject* host, platform::Button* music, platform::Button* effect,
                              int musicTrack);

}  // namespace game
