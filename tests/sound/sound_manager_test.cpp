/*
 * Checks the music and effect switches, which are kept in the engine's settings as isBGM and
 * isEffect, and the playing that depends on them. Each test has its own headless game, whose audio
 * records the clips started in order, so a skipped or repeated start shows in that list. Switching
 * and playing are separate steps: turning music on starts no track, and turning it off is followed
 * by StopBGM.
 */
#include "sound/sound_manager.h"

#include <gtest/gtest.h>

#include "platform/headless/headless_game.h"

namespace {

using game::SoundManager;
namespace sounds = game::sounds;

class SoundManagerTest : public ::testing::Test {
 protected:
  platform::headless::HeadlessGame game;
  platform::Engine& engine = game.engine();
  std::vector<std::string> Heard() { return game.audio().Heard(); }
};

TEST_F(SoundManagerTest, FreshInstallHasMusicAndEffectsOn) {
  EXPECT_TRUE(SoundManager::GetIsBGM(engine));
  EXPECT_TRUE(SoundManager::GetIsEffect(engine));
  // The calls above take only the engine, yet afterwards the manager's object has to exist in it.
  ASSERT_NE(engine.Find("SoundManager"), nullptr);
  EXPECT_EQ(sounds::Path(sounds::kTimeUp), "sound/10");
}

TEST_F(SoundManagerTest, TheSameTrackIsNotRestartedAndANewOneReplacesIt) {
  SoundManager::PlayMusic(engine, sounds::kMenuMusic);
  SoundManager::PlayMusic(engine, sounds::kMenuMusic);
  SoundManager::PlayMusic(engine, sounds::kGameMusic);
  // Three calls give two starts, as the second call finds its track already playing.
  EXPECT_EQ(Heard(), (std::vector<std::string>{"sound/00", "sound/01"}));
  const auto& events = game.audio().events();
  ASSERT_FALSE(events.empty());
  EXPECT_TRUE(events.back().loop);
}

TEST_F(SoundManagerTest, MusicOffAtStartPlaysNothingUntilSwitchedOn) {
  // Written before the first call to the manager, as if an earlier run had left the music off.
  engine.settings().SetInt("isBGM", 0);
  SoundManager::PlayMusic(engine, sounds::kMenuMusic);
  EXPECT_TRUE(Heard().empty());
  // The toggle's steps: switch on, then start the screen's track.
  SoundManager::SetIsBGM(engine, true);
  SoundManager::PlayMusic(engine, sounds::kMenuMusic);
  EXPECT_EQ(Heard(), (std::vector<std::string>{"sound/00"}));
  // The fallback of -1 tells a missing entry from a stored 0.
  EXPECT_EQ(engine.settings().GetInt("isBGM", -1), 1);
}

TEST_F(SoundManagerTest, SwitchingMusicOffStopsAndClearsTheTrack) {
  SoundManager::PlayMusic(engine, sounds::kMenuMusic);
  SoundManager::SetIsBGM(engine, false);
  SoundManager::StopBGM(engine);
  // The clip itself must be gone, since a track that is still set counts as playing and the later
  // PlayMusic would skip it.
  EXPECT_EQ(SoundManager::Instance(engine)._audioSource->clip(), nullptr);
  EXPECT_EQ(engine.settings().GetInt("isBGM", -1), 0);
  SoundManager::SetIsBGM(engine, true);
  SoundManager::PlayMusic(engine, sounds::kMenuMusic);  // cleared, so it starts again
  EXPECT_EQ(Heard(), (std::vector<std::string>{"sound/00", "sound/00"}));
}

TEST_F(SoundManagerTest, EffectsOffPlayNothingAndOnAgainPlaysTheNextOne) {
  SoundManager::SetIsEffect(engine, false);
  SoundManager::Play(engine, sounds::kClick);
  EXPECT_TRUE(Heard().empty());
  EXPECT_EQ(engine.settings().GetInt("isEffect", -1), 0);
  SoundManager::SetIsEffect(engine, true);
  SoundManager::Play(engine, sounds::kTurn);
  SoundManager::Play(engine, sounds::kTurn);  // effects overlap
  EXPECT_EQ(Heard(), (std::vector<std::string>{"sound/05", "sound/05"}));
}

TEST_F(SoundManagerTest, SwitchesAreReadFromTheSettingsOfAnEarlierRun) {
  // A folder of its own keeps these two games apart from the fixture's game.
  const auto folder = game.dataDir() / "earlier";
  {
    // The inner block ends the first game before the second one opens the same folder, so the
    // switch can only arrive through the stored settings.
    platform::headless::HeadlessGame run(folder);
    SoundManager::SetIsEffect(run.engine(), false);
  }
  platform::headless::HeadlessGame again(folder);
  EXPECT_FALSE(SoundManager::GetIsEffect(again.engine()));
  EXPECT_TRUE(SoundManager::GetIsBGM(again.engine()));
}

TEST_F(SoundManagerTest, AMissingClipIsSilent) {
  // The clip is reported as missing before it is first asked for, and a failed load must leave no
  // entry in the list.
  game.audio().missingClips = {"sound/07"};
  SoundManager::Play(engine, sounds::kHint);
  EXPECT_TRUE(Heard().empty());
}

}  // namespace
