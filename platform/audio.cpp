/*
 * Passes each component's calls on to the engine's AudioDevice through a source that is open from
 * Awake to OnDestroy; outside that time `source_` is -1 and nothing is played.
 */
#include "platform/audio.h"

#include "platform/engine.h"

namespace platform {

AudioDevice& AudioSource::device() const { return engine().audio(); }

void AudioSource::Awake() {
  source_ = device().OpenSource();
  // SetMute before Awake only stores the flag, so it is applied here.
  device().SetMute(source_, mute_);
}

void AudioSource::OnDestroy() {
  if (source_ >= 0) device().CloseSource(source_);
  source_ = -1;
}

void AudioSource::SetMute(bool mute) {
  mute_ = mute;
  if (source_ >= 0) device().SetMute(source_, mute);
}

void AudioSource::Play() {
  if (source_ < 0 || clip_ == nullptr) return;
  device().Play(source_, clip_->handle, loop_, volume_);
}

void AudioSource::Stop() {
  if (source_ >= 0) device().Stop(source_);
}

void AudioSource::PlayOneShot(const AudioClip* clip, float volume) {
  if (source_ < 0 || clip == nullptr) return;
  device().PlayOneShot(source_, clip->handle, volume);
}

}  // namespace platform
