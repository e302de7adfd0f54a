// Every button of the menus and the play screen, found on the built scene (no
// list of buttons), under the desktop layer with nothing set up: no store, no
// adverts, no gifts, no rating, no links, no sign-in. Each button a player can
// see does something a player can see, and nothing it shows speaks of files,
// settings or folders.

#include <gtest/gtest.h>

#include <algorithm>
#include <iostream>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/ui.h"
#include "tests/scenes/desktop_scene.h"
#include "text/texts.h"

namespace game::testing {
namespace {

using platform::GameObject;

constexpr double kAnswerSeconds = 1.5;  // the desktop layer's slowest answer to a tap, and a slide

// Every Button of the scene, hidden ones too, in creation order.
std::vector<platform::Button*> ButtonsOf(const platform::Engine& engine) {
  std::vector<platform::Button*> buttons;
  for (const auto& object : engine.objects()) {
    if (object->destroyed()) continue;
    if (auto* button = object->GetComponent<platform::Button>()) buttons.push_back(button);
  }
  return buttons;
}

// What a player sees: each shown object with its words, its picture and its tint.
std::vector<std::string> Seen(const platform::Engine& engine) {
  std::vector<std::string> seen;
  std::map<std::string, int> repeats;
  for (const auto& object : engine.objects()) {
    if (object->destroyed() || !object->activeInHierarchy()) continue;
    std::string entry = PathOf(object.get());
    entry += "#" + std::to_string(repeats[entry]++);
    if (const auto* label = object->GetComponent<platform::Label>()) entry += " text=" + label->text();
    if (const auto* image = object->GetComponent<platform::Image>()) entry += " sprite=" + image->sprite;
    if (const auto* button = object->GetComponent<platform::Button>()) {
      const platform::Vec4 tint = button->CurrentTint();
      entry += " tint=" + std::to_string(tint.r + tint.g + tint.b + tint.a);
    }
    seen.push_back(entry);
  }
  return seen;
}

// Words of a developer's note, never of a player's.
constexpr const char* kDeveloperWords[] = {"native.json",          ".json", "folder", "setting",
                                           "hasn't been inquired", "/tmp/", "/home/"};

std::vector<std::string> DeveloperNotesShown(const platform::Engine& engine) {
  std::vector<std::string> notes;
  for (const auto& object : engine.objects()) {
    if (object->destroyed() || !object->activeInHierarchy()) continue;
    const auto* label = object->GetComponent<platform::Label>();
    if (label == nullptr) continue;
    for (const char* word : kDeveloperWords) {
      if (label->text().find(word) != std::string::npos) notes.push_back(PathOf(object.get()) + ": " + label->text());
    }
  }
  return notes;
}

struct ButtonCase {
  int scene;
  std::size_t index;  // among the scene's buttons
  std::string name;   // scene and object path
};

// The play screen's own controls follow the game in play; its results, shop and gold popups are walked.
bool Walked(int scene, const std::string& path) {
  if (scene != eSCENE_INGAME) return true;
  const bool overlay = path.find("/ResultObject/") != std::string::npos ||
                       path.find("/ShopObject/") != std::string::npos ||
                       path.find("/GoldBuyObject/") != std::string::npos;
  return overlay && path.find("/Result_Multi/") == std::string::npos;
}

std::vector<ButtonCase> WalkButtons(int scene) {
  std::vector<ButtonCase> cases;
  {
    DesktopScene run(scene);
    const std::vector<platform::Button*> buttons = ButtonsOf(run.engine());
    for (std::size_t i = 0; i < buttons.size(); ++i) {
      // A button hidden in its own right is a state of its screen or a missing service: not a player's to tap.
      if (!buttons[i]->gameObject()->activeSelf()) continue;
      const std::string path = PathOf(buttons[i]->gameObject());
      if (Walked(scene, path)) cases.push_back({scene, i, SceneName(scene) + ": " + path});
    }
  }
  return cases;
}

// Taps that rightly change nothing a player sees: the shop tab or the size tab already open (the
// fixture chose the 3x3x3), a locked stage (it shows its lock), the previous stage of the fixture's
// stage 1 (its result hides that button).
bool ChangesNothingByRight(const std::string& name) {
  return name.ends_with("/ShopPopup/ItemtapBt") || name.ends_with("/SizeTabs/SizeTab3") ||
         name.find("/StageLists/") != std::string::npos ||
         name.ends_with("/StageSuccessBts/StageMoveRow/beforeStageBt");
}

// One run of the scene: the button's screen shown, then tapped or not, and the time for an answer.
struct Outcome {
  std::vector<std::string> seen;
  std::vector<std::string> notes;
  bool left = false;       // the scene changed, or the game ends
  bool hidden = false;     // its screen hid the button once shown: a state of that screen
  std::size_t opened = 0;  // pages opened in the browser
};

Outcome RunButtonCase(const ButtonCase& c, bool tap) {
  DesktopScene run(c.scene);
  platform::Button* button = ButtonsOf(run.engine()).at(c.index);
  ShowUpTo(button->gameObject());
  run.game().RunSeconds(0.5);
  const bool hidden = !button->gameObject()->activeInHierarchy();
  if (tap) button->Click();
  run.game().RunSeconds(kAnswerSeconds);
  return {Seen(run.engine()), DeveloperNotesShown(run.engine()), !run.built() || run.engine().quitRequested(), hidden,
          run.game().system().openedUrls.size()};
}

class ServiceButtonsTest : public ::testing::TestWithParam<int> {};

TEST_P(ServiceButtonsTest, EveryButtonAPlayerCanSeeDoesSomethingAndNoneShowsADevelopersNote) {
  const std::vector<ButtonCase> cases = WalkButtons(GetParam());
  std::cout << "walked " << cases.size() << " buttons\n";
  ASSERT_GT(cases.size(), 10u);
  for (const ButtonCase& c : cases) {
    SCOPED_TRACE(c.name);
    const Outcome untouched = RunButtonCase(c, false);
    const Outcome tapped = RunButtonCase(c, true);
    EXPECT_TRUE(tapped.notes.empty()) << ::testing::PrintToString(tapped.notes);
    if (tapped.left || tapped.hidden || tapped.opened > untouched.opened || ChangesNothingByRight(c.name)) continue;
    EXPECT_NE(tapped.seen, untouched.seen) << "the tap leads to nothing";
  }
}

INSTANTIATE_TEST_SUITE_P(Scenes, ServiceButtonsTest, ::testing::Values(eSCENE_MAIN, eSCENE_STAGESELECT, eSCENE_INGAME),
                         [](const ::testing::TestParamInfo<int>& scene) {
                           std::string name = SceneName(scene.param);
                           std::erase(name, ' ');
                           return name;
                         });

// The same words in every language: no text of the table names a file or a setting.
TEST(TextTableTest, NoTextOfAnyLanguageNamesTheDesktopLayersFileOrItsSettings) {
  for (const TextKey key : kAllTextKeys) {
    for (int language = 0; language < kLanguageCount; ++language) {
      for (const char* word : {"native.json", ".json", "cloudFolder", "{0}/"}) {
        EXPECT_EQ(Text(key, language).find(word), std::string_view::npos)
            << "key " << static_cast<int>(key) << ", language " << language << ": " << Text(key, language);
      }
    }
  }
}

}  // namespace
}  // namespace game::testing
