/*
 * Plays synthesised sounds through SDL_mixer. Paths become clip handles, and each opened source
 * gets a mixer channel of its own for its main sound, while short effects from all sources share a
 * fixed group of channels. A clip's samples are made on first play; a loop may be made on another
 * thread, in which case the source remembers the request until StartMadeClips finds the clip
 * ready, so that has to be called regularly. If no mixer opens, handles are still given out but
 * nothing plays.
 */
#include "platform/sdl/sdl_audio_device.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <chrono>
#include <cmath>

#include "platform/sdl/beside_the_frame.h"
#include "platform/sdl/sound_recipes.h"
#include "platform/sdl/sound_synth.h"

namespace platform::sdl {
namespace {

constexpr int kSampleRate = 44100;
// The clips are soft and low (nothing much above 3 kHz): made at half the
// output rate and doubled, a music loop takes half the time to make.
constexpr int kSynthesisRate = kSampleRate / 2;
constexpr int kOneShotChannels = 16;  // channels 0..15; voices come after them
// The tag keeps the search for a free or oldest effect channel away from the voices.
constexpr int kOneShotGroup = 1;

// A failed open undoes the subsystem start, so a retry can pick another driver and a success is
// matched by the one quit in the destructor.
bool OpenMixer() {
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return false;
  if (Mix_OpenAudio(kSampleRate, AUDIO_S16SYS, 2, 1024) == 0) return true;
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
  return false;
}

// Maps 0..1 to 0..128, so 0.5 gives 64. The clamp also matters because SDL_mixer takes a negative
// volume as a query and changes nothing.
int MixerVolume(float volume) { return static_cast<int>(std::lround(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME)); }

}  // namespace

// For a chunk made by Mix_QuickLoad_RAW this frees only the header; the samples belong to the
// clip's frames.
void SdlAudioDevice::ChunkFree::operator()(Mix_Chunk* chunk) const { Mix_FreeChunk(chunk); }

// In the mixer's own format the samples are played where they are; else a WAV
// in memory lets SDL_mixer convert them.
SdlAudioDevice::MadeClip SdlAudioDevice::Make(const SoundRecipe& recipe, MixerFormat mixer) {
  // Can run on a worker thread, so it works only from its arguments. A null chunk in the result
  // means failure.
  MadeClip made;
  const Pcm pcm = UpsampleTwice(Synthesize(recipe, kSynthesisRate));
  if (pcm.samples.empty()) return made;
  if (mixer.format == AUDIO_S16SYS && mixer.frequency == pcm.sampleRate) {
    // The chunk points into frames, which must therefore live, unmoved in memory, as long as the
    // chunk does.
    made.frames = Interleave(pcm, mixer.channels);
    made.chunk.reset(Mix_QuickLoad_RAW(reinterpret_cast<Uint8*>(made.frames.data()),
                                       static_cast<Uint32>(made.frames.size() * sizeof(std::int16_t))));
  } else {
    const std::vector<std::uint8_t> wav = EncodeWav(pcm);
    // The mixer converts into a buffer of its own, so wav may go at the end of the block; the
    // final 1 closes the stream.
    made.chunk.reset(Mix_LoadWAV_RW(SDL_RWFromConstMem(wav.data(), static_cast<int>(wav.size())), 1));
  }
  return made;
}

SdlAudioDevice::SdlAudioDevice() : oneShots_(kOneShotChannels) {
  mixerOpen_ = OpenMixer();
  if (!mixerOpen_) {
    // No usable sound card (SDL picks ALSA, which then fails): play into the dummy driver.
    SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "dummy", SDL_HINT_OVERRIDE);
    mixerOpen_ = OpenMixer();
    SDL_ResetHint(SDL_HINT_AUDIODRIVER);
  }
  if (!mixerOpen_) return;
  // The channels must exist before they can be grouped.
  Mix_AllocateChannels(kOneShotChannels);
  Mix_GroupChannels(0, kOneShotChannels - 1, kOneShotGroup);
}

SdlAudioDevice::~SdlAudioDevice() {
  if (!mixerOpen_) return;
  Mix_HaltChannel(-1);
  // This also waits for loops still being made, since a future from std::async joins its thread
  // when destroyed.
  clips_.clear();  // chunks go before the mixer closes
  Mix_CloseAudio();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

// A closed source gives null just as a bad handle does, so callers need one check.
SdlAudioDevice::Source* SdlAudioDevice::Find(int source) {
  if (source < 0 || static_cast<std::size_t>(source) >= sources_.size()) return nullptr;
  Source& found = sources_[static_cast<std::size_t>(source)];
  return found.open ? &found : nullptr;
}

const SdlAudioDevice::Source* SdlAudioDevice::Find(int source) const {
  return const_cast<SdlAudioDevice*>(this)->Find(source);
}

// Synthesised on first play, not at load: a scene loads every clip it might
// play, and the start-up would wait for them all. A loop takes tens of
// milliseconds: made on a thread of its own, it keeps the frame from waiting.
Mix_Chunk* SdlAudioDevice::Chunk(int clip) {
  // Null can mean a bad handle, a failed clip or a loop still being made; BeingMade tells the last
  // apart.
  if (clip < 0 || static_cast<std::size_t>(clip) >= clips_.size() || !mixerOpen_) return nullptr;
  Clip& entry = clips_[static_cast<std::size_t>(clip)];
  if (entry.recipe != nullptr) {
    const SoundRecipe& recipe = *entry.recipe;
    entry.recipe = nullptr;  // made, or failed for good
    Uint16 format = 0;
    MixerFormat mixer;
    Mix_QuerySpec(&mixer.frequency, &format, &mixer.channels);
    mixer.format = format;
    if (recipe.loop && kWorkBesideTheFrame) {
      // The lambda refers to the recipe itself, not to the entry, so clips_ may grow meanwhile.
      // The mixer's format was read beforehand and is copied in.
      entry.making = std::async(std::launch::async, [&recipe, mixer] {
        SDL_SetThreadPriority(SDL_THREAD_PRIORITY_LOW);  // the frame comes first
        return Make(recipe, mixer);
      });
    } else {
      entry.made = Make(recipe, mixer);
    }
  }
  return entry.made.chunk.get();
}

bool SdlAudioDevice::BeingMade(int clip) const {
  return clip >= 0 && static_cast<std::size_t>(clip) < clips_.size() &&
         clips_[static_cast<std::size_t>(clip)].making.valid();
}

// With wait set it blocks until every pending clip is done; otherwise it only polls. A waiting
// source starts with its present mute state and volume, and one whose clip failed just stops
// waiting.
void SdlAudioDevice::StartMadeClips(bool wait) {
  for (std::size_t clip = 0; clip < clips_.size(); ++clip) {
    Clip& entry = clips_[clip];
    if (!entry.making.valid()) continue;
    if (!wait && entry.making.wait_for(std::chrono::seconds(0)) != std::future_status::ready) continue;
    entry.made = entry.making.get();
    for (Source& source : sources_) {
      if (!source.open || source.waitingClip != static_cast<int>(clip)) continue;
      source.waitingClip = -1;
      if (entry.made.chunk != nullptr) {
        Start(source.voice, entry.made.chunk.get(), source.waitingLoop ? -1 : 0, source.muted ? 0.0f : source.volume);
      }
    }
  }
}

// Repeated loads of a path share one handle. An unknown path gives -1, which Chunk turns into
// null.
int SdlAudioDevice::LoadClip(const std::string& path) {
  if (auto found = clipByPath_.find(path); found != clipByPath_.end()) return found->second;
  const SoundRecipe* recipe = FindSoundRecipe(path);
  if (recipe == nullptr) return -1;
  clips_.push_back(Clip{recipe, {}, {}});
  const int handle = static_cast<int>(clips_.size()) - 1;
  clipByPath_.emplace(path, handle);
  return handle;
}

// Reuses a closed source's channel before adding one. The first voice raises the total to 17 and
// gets channel 16.
int SdlAudioDevice::VoiceChannel() {
  if (!mixerOpen_) return -1;
  if (!freeVoices_.empty()) {
    const int channel = freeVoices_.back();
    freeVoices_.pop_back();
    return channel;
  }
  ++voiceCount_;
  Mix_AllocateChannels(kOneShotChannels + voiceCount_);
  return kOneShotChannels + voiceCount_ - 1;
}

int SdlAudioDevice::OpenSource() {
  // The handle is the index, so closing a source clears its slot without removing it.
  sources_.push_back({true, false, VoiceChannel(), 1.0f});
  return static_cast<int>(sources_.size()) - 1;
}

void SdlAudioDevice::CloseSource(int source) {
  Source* found = Find(source);
  if (found == nullptr) return;
  // Silence the channel before it goes back on the free list, or its next owner would inherit the
  // sound.
  Stop(source);
  if (found->voice >= 0) freeVoices_.push_back(found->voice);
  *found = Source{};
}

// The volume is set first so that no sound starts at the channel's old level. Playing clears a
// channel's pause, hence the renewed pause; SetPaused(false) then lets it run. A loops value of -1
// repeats forever, 0 plays once.
void SdlAudioDevice::Start(int channel, Mix_Chunk* chunk, int loops, float volume) {
  Mix_Volume(channel, MixerVolume(volume));
  Mix_PlayChannel(channel, chunk, loops);
  if (paused_) Mix_Pause(channel);
}

void SdlAudioDevice::Play(int source, int clip, bool loop, float volume) {
  Source* found = Find(source);
  if (found == nullptr || found->voice < 0) return;
  Mix_Chunk* chunk = Chunk(clip);
  if (chunk == nullptr && BeingMade(clip)) {
    // The old sound ends now, not when the new loop is ready; a later Play replaces the remembered
    // request.
    Mix_HaltChannel(found->voice);
    found->volume = volume;
    found->waitingClip = clip;
    found->waitingLoop = loop;
    return;
  }
  if (chunk == nullptr) return;
  found->volume = volume;
  found->waitingClip = -1;
  // A muted voice keeps playing silently, so unmuting resumes it where it is.
  Start(found->voice, chunk, loop ? -1 : 0, found->muted ? 0.0f : volume);
}

// Owners outlast their sounds, but a channel taken by another source has a new owner and is left
// alone.
void SdlAudioDevice::HaltOneShots(int source) {
  for (std::size_t channel = 0; channel < oneShots_.size(); ++channel) {
    if (oneShots_[channel].owner != source) continue;
    Mix_HaltChannel(static_cast<int>(channel));
    oneShots_[channel].owner = -1;
  }
}

void SdlAudioDevice::Stop(int source) {
  Source* found = Find(source);
  // Without a mixer the voice is -1, which SDL_mixer would read as every channel.
  if (found == nullptr || !mixerOpen_) return;
  // Otherwise a loop finished later would start on a stopped source.
  found->waitingClip = -1;
  Mix_HaltChannel(found->voice);
  HaltOneShots(source);
}

void SdlAudioDevice::PlayOneShot(int source, int clip, float volume) {
  const Source* found = Find(source);
  Mix_Chunk* chunk = Chunk(clip);
  // A muted source's effects are short; nothing would be heard of them.
  if (found == nullptr || found->muted || chunk == nullptr) return;
  int channel = Mix_GroupAvailable(kOneShotGroup);
  // With all 16 channels busy, the longest-playing effect is cut off.
  if (channel < 0) channel = Mix_GroupOldest(kOneShotGroup);
  if (channel < 0) return;
  // The volume is kept so that unmuting can restore it.
  oneShots_[static_cast<std::size_t>(channel)] = {source, volume};
  Start(channel, chunk, 0, volume);
}

void SdlAudioDevice::SetMute(int source, bool mute) {
  Source* found = Find(source);
  if (found == nullptr) return;
  found->muted = mute;
  if (!mixerOpen_) return;
  Mix_Volume(found->voice, MixerVolume(mute ? 0.0f : found->volume));
  for (std::size_t channel = 0; channel < oneShots_.size(); ++channel) {
    if (oneShots_[channel].owner == source) {
      Mix_Volume(static_cast<int>(channel), MixerVolume(mute ? 0.0f : oneShots_[channel].volume));
    }
  }
}

void SdlAudioDevice::SetPaused(bool paused) {
  // Remembered even without a mixer, because Start consults it for sounds begun during a pause.
  paused_ = paused;
  if (!mixerOpen_) return;
  if (paused) {
    Mix_Pause(-1);
  } else {
    Mix_Resume(-1);
  }
}

int SdlAudioDevice::AudibleSounds(int source) const {
  const Source* found = Find(source);
  if (found == nullptr || !mixerOpen_) return 0;
  const auto audible = [](int channel) { return Mix_Playing(channel) != 0 && Mix_Volume(channel, -1) > 0; };
  // The voice counts once at most, and a loop still being made counts as audible unless muted.
  // Paused channels still count as playing, so a paused loop with two effects gives 3.
  int count = audible(found->voice) || (found->waitingClip >= 0 && !found->muted) ? 1 : 0;
  for (std::size_t channel = 0; channel < oneShots_.size(); ++channel) {
    if (oneShots_[channel].owner == source && audible(static_cast<int>(channel))) ++count;
  }
  return count;
}

}  // namespace platform::sdl
