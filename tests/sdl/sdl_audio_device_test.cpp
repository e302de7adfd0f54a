/*
 * Checks the sound device by what its mixer would let through: clips are loaded to handles, played
 * on sources, and AudibleSounds is read after each step instead of listening to output. Play gives
 * a source one replaceable voice, while PlayOneShot adds voices beside it. The fixture's tests
 * share one setup of a paused device with two open sources. The last two tests build their own
 * device, one to force a driver through the environment and one to put the engine and SoundManager
 * on top.
 */
#include "platform/sdl/sdl_audio_device.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>

#include "platform/engine.h"
#include "platform/headless/headless_services.h"
#include "platform/recording_log.h"
#include "platform/recording_native_layer.h"
#include "sound/sound_manager.h"

namespace {

using platform::sdl::SdlAudioDevice;

// The mixer is paused throughout, so nothing finishes while a test looks at it.
class SdlAudioDeviceTest : public ::testing::Test {
 protected:
  // A fatal failure here keeps the test body from running, so no test counts sounds on a device
  // without output.
  void SetUp() override {
    ASSERT_TRUE(device.HasOutput());
    device.SetPaused(true);
  }
  int Clip(int number) { return device.LoadClip(game::sounds::Path(number)); }
  // Must stay declared before the two sources: members are initialised in declaration order, and
  // both initialisers call the device.
  SdlAudioDevice device;
  int music = device.OpenSource();
  int effects = device.OpenSource();
};

TEST_F(SdlAudioDeviceTest, LoadsTheElevenClipsOnceEach) {
  std::set<int> handles;
  for (int i = 0; i < game::sounds::kCount; ++i) {
    const int handle = Clip(i);
    EXPECT_GE(handle, 0) << i;
    EXPECT_EQ(Clip(i), handle) << "loaded again";
    handles.insert(handle);
  }
  EXPECT_EQ(handles.size(), 11u);
  // Names with no clip give -1, which the loop above rules out as the handle of a loaded clip.
  EXPECT_EQ(device.LoadClip("sound/11"), -1);
  EXPECT_EQ(device.LoadClip(""), -1);
}

TEST_F(SdlAudioDeviceTest, ASourcesVoicePlaysOneClipAtATime) {
  device.Play(music, Clip(0), true, 1.0f);
  EXPECT_EQ(device.AudibleSounds(music), 1);
  device.Play(music, Clip(1), true, 1.0f);
  EXPECT_EQ(device.AudibleSounds(music), 1);
  device.Stop(music);
  EXPECT_EQ(device.AudibleSounds(music), 0);
}

TEST_F(SdlAudioDeviceTest, OneShotsOverlapEachOtherAndTheMusic) {
  device.Play(music, Clip(0), true, 1.0f);
  // Clip 5 is listed twice on purpose: a repeat adds a voice instead of restarting the first, so
  // the count is 3, not 2.
  for (int clip : {2, 5, 5}) device.PlayOneShot(effects, Clip(clip), 1.0f);
  EXPECT_EQ(device.AudibleSounds(effects), 3);
  EXPECT_EQ(device.AudibleSounds(music), 1);
  // More than the pool holds: the oldest make room, nothing fails.
  for (int i = 0; i < 40; ++i) device.PlayOneShot(effects, Clip(5), 1.0f);
  // 3 + 40 = 43 one-shots were asked for and 16 remain. The music's count stays 1, so making room
  // must not take its voice.
  EXPECT_EQ(device.AudibleSounds(effects), 16);
  EXPECT_EQ(device.AudibleSounds(music), 1);
  device.Stop(effects);
  EXPECT_EQ(device.AudibleSounds(effects), 0);
}

TEST_F(SdlAudioDeviceTest, MutedMusicPlaysOnSilentlyAndMutedEffectsAreDropped) {
  device.Play(music, Clip(0), true, 1.0f);
  device.SetMute(music, true);
  EXPECT_EQ(device.AudibleSounds(music), 0);
  device.SetMute(music, false);
  EXPECT_EQ(device.AudibleSounds(music), 1) << "unmuting resumes without a new Play";

  device.PlayOneShot(effects, Clip(2), 1.0f);
  device.SetMute(effects, true);
  EXPECT_EQ(device.AudibleSounds(effects), 0);
  device.PlayOneShot(effects, Clip(2), 1.0f);
  device.SetMute(effects, false);
  // The one-shot begun before the mute comes back, and the one requested during it does not, hence
  // 1 and not 2.
  EXPECT_EQ(device.AudibleSounds(effects), 1) << "the one played while muted is not heard";
}

// Music is made in the background: the voice waits for it and starts it then,
// unless it was stopped or given another clip meanwhile.
TEST_F(SdlAudioDeviceTest, MusicStillBeingMadeStartsWhenMadeUnlessStoppedMeanwhile) {
  device.Play(music, Clip(1), true, 1.0f);
  // The mute arrives before the clip has started, so it has to be remembered and applied at the
  // start.
  device.SetMute(music, true);
  EXPECT_EQ(device.AudibleSounds(music), 0) << "muted while waiting";
  device.StartMadeClips(true);
  device.SetMute(music, false);
  EXPECT_EQ(device.AudibleSounds(music), 1) << "started muted once made, heard when unmuted";

  device.Play(music, Clip(0), true, 1.0f);
  EXPECT_EQ(device.AudibleSounds(music), 1) << "the old loop gives way at once";
  device.Stop(music);
  // Clip 0 gets made here although its request was cancelled; the next Play relies on that.
  device.StartMadeClips(true);
  EXPECT_EQ(device.AudibleSounds(music), 0) << "stopped before it was made";

  device.Play(music, Clip(0), true, 1.0f);
  EXPECT_EQ(device.AudibleSounds(music), 1) << "made already: plays at once";
}

TEST_F(SdlAudioDeviceTest, ClosedSourcesFallSilentAndBadHandlesAreIgnored) {
  device.Play(effects, Clip(6), false, 1.0f);
  device.PlayOneShot(effects, Clip(6), 1.0f);
  device.CloseSource(effects);
  EXPECT_EQ(device.AudibleSounds(effects), 0);
  // The new handle must differ from the closed one: the loop below calls Stop and CloseSource on
  // the old handle, and the last check expects this sound to survive.
  const int reopened = device.OpenSource();
  device.Play(reopened, Clip(3), false, 1.0f);
  EXPECT_EQ(device.AudibleSounds(reopened), 1);

  for (int source : {-1, effects, 99}) {
    device.Play(source, Clip(0), true, 1.0f);
    device.PlayOneShot(source, Clip(2), 1.0f);
    device.SetMute(source, true);
    device.Stop(source);
    device.CloseSource(source);
  }
  for (int clip : {-1, 99}) {
    device.Play(music, clip, true, 1.0f);
    device.PlayOneShot(music, clip, 1.0f);
  }
  EXPECT_EQ(device.AudibleSounds(music), 0);
  EXPECT_EQ(device.AudibleSounds(reopened), 1);
}

// A driver that cannot be used (unknown, or ALSA with no sound card) gives
// way to the dummy driver, and the game's calls work the same.
TEST(SdlAudioDeviceFallbackTest, OpensTheDummyDriverWhenTheChosenOneFails) {
  const char* before = std::getenv("SDL_AUDIODRIVER");
  // Copied into a string because setenv may invalidate the pointer getenv returned.
  const std::optional<std::string> saved = before != nullptr ? std::optional<std::string>(before) : std::nullopt;
  for (const char* driver : {"no-such-driver", "alsa"}) {
    setenv("SDL_AUDIODRIVER", driver, 1);
    // Created inside the loop, after setenv, so that each pass opens a device under its own driver
    // name.
    SdlAudioDevice device;
    EXPECT_TRUE(device.HasOutput()) << driver;
    device.SetPaused(true);
    const int source = device.OpenSource();
    device.PlayOneShot(source, device.LoadClip("sound/02"), 1.0f);
    EXPECT_EQ(device.AudibleSounds(source), 1) << driver;
  }
  if (saved) {
    setenv("SDL_AUDIODRIVER", saved->c_str(), 1);
  } else {
    // A variable that was unset is removed again, not left empty, since the environment is shared
    // by later tests in the process.
    unsetenv("SDL_AUDIODRIVER");
  }
}

// The game's SoundManager on the real device: its music and effect players
// are the first two sources the engine opens.
TEST(SdlAudioDeviceSoundManagerTest, MusicSwitchesAndEffectsReachTheMixer) {
  SdlAudioDevice device;
  device.SetPaused(true);
  platform::RecordingNativeLayer native;
  platform::headless::RecordingSystem system;
  platform::SeededRandom random(1);
  platform::RecordingLog log;
  const auto dataDir = std::filesystem::temp_directory_path() / ("brindleton-audio-" + std::to_string(::getpid()));
  platform::Paths paths = platform::OneFolderPaths(dataDir);
  paths.assetDir = BRINDLETON_ASSET_DIR;
  {
    // The block destroys the engine before its data folder is removed, and while the device and
    // the other services passed to it still exist.
    platform::Engine engine(paths, {device, native, system, random, log});
    // These numbers hold only while nothing else opens a source on this device before the engine
    // does.
    constexpr int kMusicSource = 0;
    constexpr int kEffectSource = 1;
    game::SoundManager::PlayMusic(engine, game::sounds::kMenuMusic);
    EXPECT_EQ(device.AudibleSounds(kMusicSource), 1);
    game::SoundManager::SetIsBGM(engine, false);
    EXPECT_EQ(device.AudibleSounds(kMusicSource), 0);
    game::SoundManager::SetIsBGM(engine, true);
    EXPECT_EQ(device.AudibleSounds(kMusicSource), 1);
    game::SoundManager::Play(engine, game::sounds::kClick);
    game::SoundManager::Play(engine, game::sounds::kTurn);
    EXPECT_EQ(device.AudibleSounds(kEffectSource), 2);
  }
  std::filesystem::remove_all(dataDir);
}

}  // namespace
