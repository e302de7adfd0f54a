#pragma once
// The game's music and sound effects: one looping music track at a time and
// overlapping effects, each kind switched on and off by the player. The
// switches live in the settings ("isBGM", "isEffect"), not in the save file.

#include <string>

#include "platform/audio.h"
#include "platform/component.h"

namespace platform {
class Engine;
}

namespace game {

// The eleven clips, "sound/00" ... "sound/10", by role.
namespace sounds {
inline constexpr int kMenuMusic = 0;
inline constexpr int kGameMusic = 1;
inline constexpr int kClick = 2;
inline constexpr int kSlidePanel = 3;
inline constexpr int kPurchase = 4;
inline constexpr int kTurn = 5;
inline constexpr int kSolved = 6;
inline constexpr int kHint = 7;
inline constexpr int kStarLost = 8;
inline constexpr int kStarShown = 9;
inline constexpr int kTimeUp = 10;
inline constexpr int kCount = 11;
// "sound/05" for 5.
std::string Path(int clip);
}  // namespace sounds

class SoundManager : public platform::Component {
 public:
  // The manager on the object "SoundManager", created on first use.
  static SoundManager& Instance(platform::Engine& engine);

  static void PlaySound(platform::Engine& engine, const platform::AudioClip* audioClip, float volume);
  static void PlayBGM(platform::Engine& engine, const platform::AudioClip* audioClip);
  static void StopBGM(platform::Engine& engine);
  static void SetIsBGM(platform::Engine& engine, bool isBGM);
  static void SetIsEffect(platform::Engine& engine, bool isEffect);
  static bool GetIsBGM(platform::Engine& engine);
  static bool GetIsEffect(platform::Engine& engine);

  // Shorthand for the common case: the clip of a role at volume 1.
  static void Play(platform::Engine& engine, int clip);
  static void PlayMusic(platform::Engine& engine, int clip);

  platform::AudioSource* _audioSource = nullptr;
  platform::AudioSource* _audioSourceEffect = nullptr;
  bool _isBgm = true;
  bool _isEffect = true;

 protected:
  void Awake() override;
};

}  // namespace game
