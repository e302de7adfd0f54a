#pragma once
// Sound through SDL_mixer. Each source has its own voice (music, or anything
// that loops); one-shots overlap on a shared pool of channels. Clips
// "sound/00" ... "sound/10" are synthesised from their recipes on first play:
// a short one at once, a music loop in the background (it starts when made).
// With no sound card the dummy driver stands in, and if even that fails the
// device stays silent: every call still works and nothing is reported.

#include <future>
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
  // How many of the source's sounds are playing, or about to (their clip
  // still being made), and not muted.
  int AudibleSounds(int source) const;
  // Starts what waits for a clip made meanwhile; with `wait`, first waits
  // until every clip being made is done. Called once a frame.
  void StartMadeClips(bool wait = false);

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
    int waitingClip = -1;  // played while still being made
    bool waitingLoop = false;
  };
  // A chunk loaded in place plays from `frames`, which must outlive it.
  struct MadeClip {
    std::vector<std::int16_t> frames;
    std::unique_ptr<Mix_Chunk, ChunkFree> chunk;  // null when silent
  };
  struct MixerFormat {
    int frequency = 0;
    unsigned format = 0;  // SDL's AUDIO_... code
    int channels = 0;
  };
  static MadeClip Make(const SoundRecipe& recipe, MixerFormat mixer);
  struct OneShot {
    int owner = -1;  // source, or -1 when the channel is free
    float volume = 1.0f;
  };

  Source* Find(int source);
  const Source* Find(int source) const;
  Mix_Chunk* Chunk(int clip);
  bool BeingMade(int clip) const;
  void Start(int channel, Mix_Chunk* chunk, int loops, float volume);
  void HaltOneShots(int source);
  int VoiceChannel();

  bool mixerOpen_ = false;
  bool paused_ = false;
  struct Clip {
    const SoundRecipe* recipe = nullptr;  // until it is made or being made
    std::future<MadeClip> making;
    MadeClip made;
  };
  std::vector<Clip> clips_;
  std::unordered_map<std::string, int> clipByPath_;
  std::vector<Source> sources_;
  std::vector<OneShot> oneShots_;  // one per channel of the shared pool
  std::vector<int> freeVoices_;
  int voiceCount_ = 0;
};

}  // namespace platform::sdl
