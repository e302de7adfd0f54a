// Every popup of every scene the game registers, found on the built scene
// (no list of popups): shown as the game shows it, the back key closes it and
// nothing else, without leaving the screen; Enter presses its main button.

#include <gtest/gtest.h>

#include <iostream>
#include <memory>
#include <string>
#include <vector>

#include "platform/popup_stack.h"
#include "platform/ui.h"
#include "tests/scenes/scene_on_its_own.h"

namespace game::testing {
namespace {

using platform::GameObject;
using platform::Popup;

bool Shown(const Popup* popup) { return popup->isActiveAndEnabled(); }

// Every Popup of the scene, hidden ones too, in creation order.
std::vector<Popup*> PopupsOf(const platform::Engine& engine) {
  std::vector<Popup*> popups;
  for (const auto& object : engine.objects()) {
    if (object->destroyed()) continue;
    for (const auto& component : object->components()) {
      if (auto* popup = dynamic_cast<Popup*>(component.get())) popups.push_back(popup);
    }
  }
  return popups;
}

bool StillThere(const platform::Engine& engine, const GameObject* object) {
  for (const auto& candidate : engine.objects()) {
    if (candidate.get() == object) return !candidate->destroyed();
  }
  return false;
}

// A scene of its own whose popups can be shown as the game shows them.
class PopupScene : public SceneOnItsOwn {
 public:
  explicit PopupScene(int scene) : SceneOnItsOwn(scene) {}

  // Shows the popup as the game does: its object and every object above it.
  void Show(Popup* popup) { ShowUpTo(popup->gameObject()); }
  // Shows the popup with its main button, which its screen shows only in some states.
  void ShowWithMainButton(Popup* popup) { ShowUpTo(popup->mainButton->gameObject()); }

  // Long enough for a side panel to slide in or out.
  static constexpr double kSettleSeconds = 0.5;

 private:
  void ShowUpTo(GameObject* last) {
    std::vector<GameObject*> chain;
    for (GameObject* object = last; object != nullptr; object = object->parent()) chain.push_back(object);
    for (auto it = chain.rbegin(); it != chain.rend(); ++it) (*it)->SetActive(true);
    game().RunSeconds(kSettleSeconds);
  }
};

struct PopupCase {
  int scene;
  std::size_t index;  // among the scene's popups
  std::string name;   // scene and object path
  bool hasMainButton;
};

struct Walk {
  std::vector<int> scenes;
  std::vector<std::string> unbuilt;  // scenes that did not build or left at once
  std::vector<PopupCase> cases;
};

// The registered scenes and each one's popups, from a build of each.
Walk WalkRegisteredScenes() {
  Walk walk;
  walk.scenes = RegisteredScenes();
  for (const int scene : walk.scenes) {
    PopupScene run(scene);
    if (!run.built()) walk.unbuilt.push_back(SceneName(scene));
    const std::vector<Popup*> popups = PopupsOf(run.engine());
    for (std::size_t i = 0; i < popups.size(); ++i) {
      walk.cases.push_back(
          {scene, i, SceneName(scene) + ": " + PathOf(popups[i]->gameObject()), popups[i]->mainButton != nullptr});
    }
  }
  return walk;
}

class PopupRegistryTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    walk_ = std::make_unique<Walk>(WalkRegisteredScenes());
    int withMain = 0;
    for (const PopupCase& c : walk_->cases) withMain += c.hasMainButton ? 1 : 0;
    std::cout << "walked " << walk_->scenes.size() << " scenes, " << walk_->cases.size() << " popups, " << withMain
              << " with a main button\n";
  }
  static void TearDownTestSuite() { walk_.reset(); }

  static const std::vector<PopupCase>& Cases() { return walk_->cases; }
  static std::unique_ptr<Walk> walk_;
};

std::unique_ptr<Walk> PopupRegistryTest::walk_;

TEST_F(PopupRegistryTest, EveryRegisteredSceneBuildsAndStays) {
  EXPECT_GT(walk_->scenes.size(), 1u);
  EXPECT_TRUE(walk_->unbuilt.empty()) << ::testing::PrintToString(walk_->unbuilt);
  EXPECT_FALSE(Cases().empty());
}

TEST_F(PopupRegistryTest, TheBackKeyClosesEachPopupAndNothingElse) {
  for (const PopupCase& c : Cases()) {
    SCOPED_TRACE(c.name);
    PopupScene run(c.scene);
    const std::vector<Popup*> popups = PopupsOf(run.engine());
    ASSERT_LT(c.index, popups.size());
    Popup* popup = popups[c.index];
    GameObject* object = popup->gameObject();
    run.Show(popup);
    ASSERT_TRUE(Shown(popup));
    ASSERT_EQ(run.engine().popups().top(), popup) << "shown last, it is on top";
    std::vector<bool> before;
    for (const Popup* each : popups) before.push_back(Shown(each));

    const bool movesOn = popup->movesOn;  // read now: a result's popup goes with its screen
    run.game().TapKey(platform::Key::Escape);
    run.game().RunSeconds(PopupScene::kSettleSeconds);

    if (movesOn) {
      EXPECT_FALSE(run.built() && StillThere(run.engine(), object) && Shown(popup)) << "its back moves on";
      continue;
    }
    ASSERT_TRUE(run.built() && StillThere(run.engine(), object)) << "the back key left the screen";
    EXPECT_FALSE(Shown(popup));
    for (std::size_t i = 0; i < popups.size(); ++i) {
      if (i == c.index) continue;
      EXPECT_EQ(Shown(popups[i]), before[i]) << PathOf(popups[i]->gameObject());
    }
  }
}

TEST_F(PopupRegistryTest, EnterPressesEachPopupsMainButton) {
  for (const PopupCase& c : Cases()) {
    if (!c.hasMainButton) continue;
    SCOPED_TRACE(c.name);
    PopupScene run(c.scene);
    Popup* popup = PopupsOf(run.engine()).at(c.index);
    platform::Button* main = popup->mainButton;
    bool inside = false;
    for (const GameObject* up = main->gameObject(); up != nullptr; up = up->parent()) {
      inside = inside || up == popup->gameObject();
    }
    EXPECT_TRUE(inside) << "the main button " << PathOf(main->gameObject()) << " is another popup's";
    run.ShowWithMainButton(popup);
    bool pressed = false;
    main->AddOnClick([&pressed] { pressed = true; });
    run.game().TapKey(platform::Key::Return);
    EXPECT_TRUE(pressed);
  }
}

}  // namespace
}  // namespace game::testing
