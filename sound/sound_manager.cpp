/*
 * Plays music and effects through two audio sources on one shared object. The static calls reach
 * it through Instance, which creates it on first use, and Awake reads both switches from the
 * settings. Changing a switch updates the flag, the source's mute and the setting together, so the
 * choice lasts beyond the run.
 */
#include "sound/sound_manager.h"

#include <cstdio>

#include "platform/engine.h"

namespace game {

namespace {
constexpr const char* kBgmKey = "isBGM";
constexpr const char* kEffectKey = "isEffect";
}  // namespace

// The 16 bytes hold "sound/", up to nine digits and the closing zero.
std::string sounds::Path(int clip) {
  char path[16];
  std::snprintf(path, sizeof path, "sound/%02d", clip);
  return path;
}

// Callers use both audio sources without a null test, so Awake must have run before they do.
SoundManager& SoundManager::Instance(platform::Engine& engine) {
  return engine.FindOrCreateSingleton<SoundManager>("SoundManager");
}

void SoundManager::Awake() {
  platform::GameObject* object = gameObject();
  _audioSource = object->AddComponent<platform::AudioSource>();
  _audioSourceEffect = object->AddComponent<platform::AudioSource>();
  const platform::Settings& settings = engine().settings();
  // A setting not stored yet counts as 1, so both kinds start switched on.
  _isBgm = settings.GetInt(kBgmKey, 1) != 0;
  _isEffect = settings.GetInt(kEffectKey, 1) != 0;
  _audioSource->SetMute(!_isBgm);
  _audioSourceEffect->SetMute(!_isEffect);
}

void SoundManager::PlaySound(platform::Engine& engine, const platform::AudioClip* audioClip, float volume) {
  SoundManager& manager = Instance(engine);
  if (manager._isEffect) manager._audioSourceEffect->PlayOneShot(audioClip, volume);
}

void SoundManager::PlayBGM(platform::Engine& engine, const platform::AudioClip* audioClip) {
  SoundManager& manager = Instance(engine);
  platform::AudioSource& music = *manager._audioSource;
  // Asking for the track already set does not restart it, so scenes may repeat the request. With
  // music off the request is dropped, not remembered.
  if (!manager._isBgm || music.clip() == audioClip) return;
  music.SetLoop(true);
  music.SetClip(audioClip);
  music.Play();
}

void SoundManager::StopBGM(platform::Engine& engine) {
  platform::AudioSource& music = *Instance(engine)._audioSource;
  music.Stop();
  // Without clearing the clip, PlayBGM would take the same track for one already playing and
  // return.
  music.SetClip(nullptr);
}

// Only the mute changes here: the clip stays set, and switching on starts no track by itself.
void SoundManager::SetIsBGM(platform::Engine& engine, bool isBGM) {
  SoundManager& manager = Instance(engine);
  manager._isBgm = isBGM;
  manager._audioSource->SetMute(!isBGM);
  engine.settings().SetInt(kBgmKey, isBGM ? 1 : 0);
}

void SoundManager::SetIsEffect(platform::Engine& engine, bool isEffect) {
  SoundManager& manager = Instance(engine);
  manager._isEffect = isEffect;
  manager._audioSourceEffect->SetMute(!isEffect);
  engine.settings().SetInt(kEffectKey, isEffect ? 1 : 0);
}

bool SoundManager::GetIsBGM(platform::Engine& engine) { return Instance(engine)._isBgm; }
bool SoundManager::GetIsEffect(platform::Engine& engine) { return Instance(engine)._isEffect; }

void SoundManager::Play(platform::Engine& engine, int clip) {
  PlaySound(engine, engine.LoadAudioClip(sounds::Path(clip)), 1.0f);
}

void SoundManager::PlayMusic(platform::Engine& engine, int clip) {
  PlayBGM(engine, engine.LoadAudioClip(sounds::Path(clip)));
}

}  // namespace game
