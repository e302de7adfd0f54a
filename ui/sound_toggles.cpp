/*
 * Turns music and effects on and off through SoundManager and ties two buttons to it.
 * AddSoundToggles puts a SoundToggles on the host and adds two entries to the host's Switches:
 * isOn reads the manager's flag, flip calls back into the component. The component keeps no on/off
 * state of its own.
 */
#include "ui/sound_toggles.h"

#include <functional>

#include "platform/engine.h"
#include "platform/game_object.h"
#include "platform/ui.h"
#include "sound/sound_manager.h"
#include "ui/switches.h"

namespace game {
namespace {

// Read every frame: the manager, which outlives every screen, is looked up once.
std::function<bool()> SoundSetting(platform::Engine& engine, bool SoundManager::*setting) {
  // The cached pointer lives in the closure, hence mutable, and is filled at the first read, not
  // when the switch is made.
  return [&engine, setting, manager = static_cast<SoundManager*>(nullptr)]() mutable {
    if (manager == nullptr) manager = &SoundManager::Instance(engine);
    return manager->*setting;
  };
}

}  // namespace

void SoundToggles::ToggleMusic() {
  SoundManager::Play(engine(), sounds::kClick);
  const bool on = !SoundManager::GetIsBGM(engine());
  SoundManager::SetIsBGM(engine(), on);
  if (on) {
    // Coming back on starts this screen's own track, whatever was playing before.
    SoundManager::PlayMusic(engine(), music);
  } else {
    SoundManager::StopBGM(engine());
  }
}

void SoundToggles::ToggleEffects() {
  SoundManager::SetIsEffect(engine(), !SoundManager::GetIsEffect(engine()));
  SoundManager::Play(engine(), sounds::kClick);
}

SoundToggles* AddSoundToggles(platform::GameObject* host, platform::Button* music, platform::Button* effect,
                              int musicTrack) {
  auto* toggles = host->AddComponent<SoundToggles>();
  toggles->musicButton = music->gameObject();
  toggles->effectButton = effect->gameObject();
  toggles->music = musicTrack;
  platform::Engine& engine = host->engine();
  // The flip lambdas hold `toggles` as a raw pointer; it sits on the same host as the Switches
  // that call them.
  AddSwitch(host, music,
            {.onIcon = "icon/music_on",
             .offIcon = "icon/music_off",
             .isOn = SoundSetting(engine, &SoundManager::_isBgm),
             .flip = [toggles] { toggles->ToggleMusic(); }});
  AddSwitch(host, effect,
            {.onIcon = "icon/sound_on",
             .offIcon = "icon/sound_off",
             .isOn = SoundSetting(engine, &SoundManager::_isEffect),
             .flip = [toggles] { toggles->ToggleEffects(); }});
  return toggles;
}

}  // namespace game
