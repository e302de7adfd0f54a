#pragma once
// What every screen's music and effect switches must do, checked through the
// screen's own buttons: the tap switches the kind, the icon follows, the
// screen's track starts again, and the next run starts with the choice.

#include <gtest/gtest.h>

#include <cstddef>
#include <string>
#include <vector>

#include "platform/headless/headless_game.h"
#include "platform/ui.h"
#include "sound/sound_manager.h"

namespace game::testing {

inline std::string Sprite(const platform::GameObject* button) {
  return button->GetComponent<platform::Image>()->sprite;
}

// What was heard after the first `before` clips.
inline std::vector<std::string> HeardSince(platform::headless::HeadlessGame& game, std::size_t before) {
  const std::vector<std::string> heard = game.audio().Heard();
  return {heard.begin() + static_cast<std::ptrdiff_t>(before), heard.end()};
}

// The switch as the next run of the program finds it.
inline bool MusicAfterRestart(const platform::headless::HeadlessGame& game) {
  platform::headless::HeadlessGame next(game.dataDir());
  return SoundManager::GetIsBGM(next.engine());
}

inline void ExpectMusicToggles(platform::headless::HeadlessGame& game, platform::GameObject* button,
                               const std::string& track) {
  ASSERT_NE(button, nullptr);
  platform::Engine& engine = game.engine();
  ASSERT_TRUE(SoundManager::GetIsBGM(engine));
  EXPECT_EQ(Sprite(button), "icon/music_on");
  button->GetComponent<platform::Button>()->Click();
  EXPECT_FALSE(SoundManager::GetIsBGM(engine));
  EXPECT_EQ(Sprite(button), "icon/music_off");
  EXPECT_EQ(SoundManager::Instance(engine)._audioSource->clip(), nullptr);
  EXPECT_FALSE(MusicAfterRestart(game));

  const std::size_t before = game.audio().Heard().size();
  button->GetComponent<platform::Button>()->Click();
  EXPECT_TRUE(SoundManager::GetIsBGM(engine));
  EXPECT_EQ(Sprite(button), "icon/music_on");
  EXPECT_EQ(HeardSince(game, before), (std::vector<std::string>{"sound/02", track}));
  EXPECT_TRUE(MusicAfterRestart(game));
}

inline void ExpectEffectToggles(platform::headless::HeadlessGame& game, platform::GameObject* button) {
  ASSERT_NE(button, nullptr);
  platform::Engine& engine = game.engine();
  const std::size_t before = game.audio().Heard().size();
  button->GetComponent<platform::Button>()->Click();
  EXPECT_FALSE(SoundManager::GetIsEffect(engine));
  EXPECT_EQ(Sprite(button), "icon/sound_off");
  EXPECT_TRUE(HeardSince(game, before).empty());  // the click comes after the switch
  button->GetComponent<platform::Button>()->Click();
  EXPECT_TRUE(SoundManager::GetIsEffect(engine));
  EXPECT_EQ(Sprite(button), "icon/sound_on");
  EXPECT_EQ(HeardSince(game, before), (std::vector<std::string>{"sound/02"}));
}

}  // namespace game::testing
