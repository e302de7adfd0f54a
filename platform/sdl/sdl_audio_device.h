#pragma once
// Sound through SDL_mixer. Each source has its own voice (music, or anything
// that loops); one-shots overlap on a shared pool of channels. Clips
// "sound/00" ... "sound/10" are synthesised from their recipes when loaded.
// With no sound card the dummy driver stands in, and if even that fails the
// device stays silent: every call still works and nothing is reported.

#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/audio.h"

struct Mix_Chunk;

namespace platform::sdl {

struct SoundRecipe;

class SdlAudioDevice : public AudioDevice {
 public:
  SdlAudioDevice();
  ~SdlAudioDevice() override;
  SdlAudioDevice(const SdlAudioDevice&) = delete;
  SdlAudioDevice& operator=(const SdlAudioDevice&) = delete;

  // Whether a mixer is open, on a real or the dummy driver.
  bool HasOutput() const { return mixerOpen_; }
  // Holds every sound where it is (a minimised window); sounds started
  // meanwhile wait too.
  void SetPaused(bool paused);
  // How many of the source's sounds are playing and not muted.
  int AudibleSounds(int source) const;

  int LoadClip(const std::string& path) override;
  int OpenSource() override;
  void CloseSource(int source) override;
  void Play(int source, int clip, bool loop, float volume) override;
  void Stop(int source) override;
  void PlayOneShot(int source, int clip, float volume) override;
  void SetMute(int source, bool mute) override;

 private:
  struct ChunkFree {
    void operator()(Mix_Chunk* chunk) const;
  };
  struct Source {
    bool open = false;
    bool muted = false;
    int voice = -1;  // mixer channel
    float volume = 1.0f;
  };
  struct OneShot {
    int owner = -1;  // source, or -1 when the channel is free
    float volume = 1.0f;
  };

  Source* Find(int source);
  const Source* Find(int source) const;
  Mix_Chunk* Chunk(int clip);
  void Start(int channel, Mix_Chunk* chunk, int loops, float volume);
  void HaltOneShots(int source);
  int VoiceChannel();

  bool mixerOpen_ = false;
  bool paused_ = false;
  struct Clip {
    const SoundRecipe* recipe = nullptr;
    std::unique_ptr<Mix_Chunk, ChunkFree> chunk;  // null when silent or not yet played
  };
  std::vector<Clip> clips_;
  std::unordered_map<std::string, int> clipByPath_;
  std::vector<Source> sources_;
  std::vector<OneShot> oneShots_;  // one per channel of the shared pool
  std::vector<int> freeVoices_;
  int voiceCount_ = 0;
};

}  // namespace platform::sdl
