// The shared switches on a bare object: the state they start from, and a
// screen whose switches were changed elsewhere showing the change.

#include "ui/sound_toggles.h"

#include <gtest/gtest.h>

#include "platform/headless/headless_game.h"
#include "platform/ui.h"
#include "sound/sound_manager.h"
#include "tests/ui/sound_toggle_checks.h"

namespace game::testing {
namespace {

class SoundTogglesTest : public ::testing::Test {
 protected:
  platform::Button* Icon(const std::string& name, platform::GameObject* parent) {
    platform::GameObject* object = engine.CreateObject(name, parent);
    // Neither an on nor an off icon, so whatever a test reads later must have been put there by
    // the toggles.
    object->AddComponent<platform::Image>()->sprite = "icon/none";
    return object->AddComponent<platform::Button>();
  }
  SoundToggles* Build(platform::GameObject* host) {
    // Both buttons are children of the host, so hiding the host hides them with it.
    return AddSoundToggles(host, Icon("Music", host), Icon("Effects", host), sounds::kGameMusic);
  }

  platform::headless::HeadlessGame game;
  platform::Engine& engine = game.engine();
};

TEST_F(SoundTogglesTest, ShowTheSettingsOfAnEarlierRunFromTheStart) {
  // Switched off before the toggles exist, so they must read the setting when they start rather
  // than wait for a click. The effects are left alone and still show as on.
  SoundManager::SetIsBGM(engine, false);
  SoundToggles* toggles = Build(engine.CreateObject("Panel"));
  game.RunFrames(1);
  EXPECT_EQ(Sprite(toggles->musicButton), "icon/music_off");
  EXPECT_EQ(Sprite(toggles->effectButton), "icon/sound_on");
}

TEST_F(SoundTogglesTest, AHiddenPanelShowsWhatAnotherScreensSwitchChangedWhenItShowsAgain) {
  platform::GameObject* shown = engine.CreateObject("Toolbar");
  platform::GameObject* hidden = engine.CreateObject("Options");
  SoundToggles* toolbar = Build(shown);
  SoundToggles* options = Build(hidden);
  game.RunFrames(1);
  hidden->SetActive(false);
  // Clicked while the options are hidden; both kinds go from on to off.
  toolbar->musicButton->GetComponent<platform::Button>()->Click();
  toolbar->effectButton->GetComponent<platform::Button>()->Click();
  // No frame runs between this and the checks, so the icons have to be right as soon as the panel
  // is active.
  hidden->SetActive(true);
  EXPECT_EQ(Sprite(options->musicButton), "icon/music_off");
  EXPECT_EQ(Sprite(options->effectButton), "icon/sound_off");
}

}  // namespace
}  // namespace game::testing
