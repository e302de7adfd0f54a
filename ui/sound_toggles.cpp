#include "ui/sound_toggles.h"

#include "platform/button_picture.h"
#include "platform/game_object.h"
#include "platform/ui.h"
#include "sound/sound_manager.h"

namespace game {

void SoundToggles::ToggleMusic() {
  SoundManager::Play(engine(), sounds::kClick);
  const bool on = !SoundManager::GetIsBGM(engine());
  SoundManager::SetIsBGM(engine(), on);
  if (on) {
    SoundManager::PlayMusic(engine(), music);
  } else {
    SoundManager::StopBGM(engine());
  }
  ShowState();
}

void SoundToggles::ToggleEffects() {
  SoundManager::SetIsEffect(engine(), !SoundManager::GetIsEffect(engine()));
  ShowState();
  SoundManager::Play(engine(), sounds::kClick);
}

void SoundToggles::Start() {
  started_ = true;
  ShowState();
}

void SoundToggles::OnEnable() {
  if (started_) ShowState();
}

void SoundToggles::ShowState() {
  platform::SetSprite(musicButton, SoundManager::GetIsBGM(engine()) ? musicOn : musicOff);
  platform::SetSprite(effectButton, SoundManager::GetIsEffect(engine()) ? effectOn : effectOff);
}

SoundToggles* AddSoundToggles(platform::GameObject* host, platform::Button* music, platform::Button* effect,
                              int musicTrack) {
  auto* toggles = host->AddComponent<SoundToggles>();
  toggles->musicButton = music->gameObject();
  toggles->effectButton = effect->gameObject();
  toggles->music = musicTrack;
  music->AddOnClick([toggles] { toggles->ToggleMusic(); });
  effect->AddOnClick([toggles] { toggles->ToggleEffects(); });
  return toggles;
}

}  // namespace game
