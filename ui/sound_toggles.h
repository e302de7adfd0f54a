#pragma once
// The music and sound-effect switches that the options panel, the stage
// select and the pause menu each show: a tap turns the kind on or off (kept in
// the settings for the next run) and the button shows its on or off icon.

#include <string>

#include "platform/component.h"

namespace platform {
class Button;
}

namespace game {

class SoundToggles : public platform::Component {
 public:
  platform::GameObject* musicButton = nullptr;
  platform::GameObject* effectButton = nullptr;
  std::string musicOn = "icon/music_on";
  std::string musicOff = "icon/music_off";
  std::string effectOn = "icon/sound_on";
  std::string effectOff = "icon/sound_off";
  int music = 0;  // the screen's track, started when music comes back on (sounds::kMenuMusic ...)

  void ToggleMusic();
  // The click sounds after the switch: heard only when effects are now on.
  void ToggleEffects();
  void ShowState();

 protected:
  // Not while the scene is built: the sound manager may not be awake yet.
  void Start() override;
  // Each later showing, since another screen's switches may have changed them.
  void OnEnable() override;

 private:
  bool started_ = false;
};

// Puts the switches on `host`, answering the taps of the two buttons.
SoundToggles* AddSoundToggles(platform::GameObject* host, platform::Button* music, platform::Button* effect,
                              int musicTrack);

}  // namespace game
