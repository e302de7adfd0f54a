#pragma once
// Audio: clips loaded by resource path, played through AudioSource components.
// The backend's AudioDevice does the actual mixing (or records, headless).

#include <string>

#include "platform/component.h"

namespace platform {

struct AudioClip {
  std::string path;
  int handle = -1;
};

class AudioDevice {
 public:
  virtual ~AudioDevice() = default;
  // Returns a clip handle, or -1 when the path names no clip.
  virtual int LoadClip(const std::string& path) = 0;
  virtual int OpenSource() = 0;
  virtual void CloseSource(int source) = 0;
  // Plays on the source's own voice, replacing what it played.
  virtual void Play(int source, int clip, bool loop, float volume) = 0;
  virtual void Stop(int source) = 0;
  // Fire-and-forget playback that overlaps whatever else plays.
  virtual void PlayOneShot(int source, int clip, float volume) = 0;
  virtual void SetMute(int source, bool mute) = 0;
};

class AudioSource : public Component {
 public:
  const AudioClip* clip() const { return clip_; }
  void SetClip(const AudioClip* clip) { clip_ = clip; }
  bool loop() const { return loop_; }
  void SetLoop(bool loop) { loop_ = loop; }
  bool mute() const { return mute_; }
  void SetMute(bool mute);
  float volume() const { return volume_; }
  void SetVolume(float volume) { volume_ = volume; }

  void Play();
  void Stop();
  void PlayOneShot(const AudioClip* clip, float volume);

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  AudioDevice& device() const;
  const AudioClip* clip_ = nullptr;
  bool loop_ = false;
  bool mute_ = false;
  float volume_ = 1.0f;
  int source_ = -1;
};

}  // namespace platform
