// The popup stack: the back key closes the newest popup that shows, then the
// next, and only then runs the screen's own back action; Enter presses the top
// popup's main button.

#include "platform/popup_stack.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/engine.h"
#include "platform/headless/headless_game.h"
#include "platform/ui.h"

namespace platform {
namespace {

// Shows and hides popups in a headless game, taps Escape or Enter, and checks which popup
// answered. Popups are made hidden, and each test then activates them in the order it wants on the
// stack. Main buttons, the screen's back action and a popup's own close add their text to one
// shared list of events, so a test sees both what ran and in what order.
class PopupStackTest : public ::testing::Test {
 protected:
  headless::HeadlessGame game;
  std::vector<std::string> events;

  Engine& engine() { return game.engine(); }

  // A hidden popup with a main button that records its presses.
  GameObject* MakePopup(const std::string& name) {
    GameObject* object = engine().CreateObject(name);
    auto* popup = object->AddComponent<Popup>();
    GameObject* ok = engine().CreateObject(name + " OK", object);
    auto* button = ok->AddComponent<Button>();
    // The name is captured by value because the parameter is a reference that may be gone by the
    // time the button is pressed.
    button->AddOnClick([this, name] { events.push_back(name + " pressed"); });
    popup->mainButton = button;
    // Hidden as the last step, so a popup's place on the stack comes from the test's later
    // SetActive(true) and not from the order of creation.
    object->SetActive(false);
    return object;
  }
  void SetScreenBack() {
    engine().popups().SetScreenBack([this] { events.push_back("screen back"); });
  }
};

TEST_F(PopupStackTest, TheBackKeyClosesTheNewestFirstThenTheScreenGoesBack) {
  GameObject* first = MakePopup("first");
  GameObject* second = MakePopup("second");
  SetScreenBack();
  first->SetActive(true);
  second->SetActive(true);
  // Each tap closes one popup: the first hides second, the next hides first, and only the third
  // finds the stack empty and reaches the screen's action.
  game.TapKey(Key::Escape);
  EXPECT_FALSE(second->activeSelf());
  EXPECT_TRUE(first->activeSelf());
  game.TapKey(Key::Escape);
  EXPECT_FALSE(first->activeSelf());
  EXPECT_TRUE(events.empty()) << "no screen back while a popup showed";
  game.TapKey(Key::Escape);
  EXPECT_EQ(events, std::vector<std::string>{"screen back"});
}

TEST_F(PopupStackTest, APopupShownAgainComesToTheTopAndOneHiddenUnderneathLeaves) {
  GameObject* first = MakePopup("first");
  GameObject* second = MakePopup("second");
  first->SetActive(true);
  second->SetActive(true);
  // Hiding takes first off the stack and showing it puts it back on top: first, second becomes
  // second alone, then second, first.
  first->SetActive(false);
  first->SetActive(true);
  EXPECT_EQ(engine().popups().top(), first->GetComponent<Popup>());
  // Now second lies underneath, and hiding it must remove it from there without disturbing first.
  second->SetActive(false);
  ASSERT_EQ(engine().popups().popups().size(), 1u);
  game.TapKey(Key::Escape);
  EXPECT_TRUE(engine().popups().empty());
}

TEST_F(PopupStackTest, APopupHiddenWithItsParentLeavesAndReturnsWithIt) {
  GameObject* panel = engine().CreateObject("panel");
  GameObject* inner = MakePopup("inner");
  inner->SetParent(panel);
  inner->SetActive(true);
  // The popup's own flag stays on; only its state in the hierarchy changes, and the stack has to
  // follow that.
  panel->SetActive(false);
  EXPECT_TRUE(engine().popups().empty());
  panel->SetActive(true);
  EXPECT_EQ(engine().popups().top(), inner->GetComponent<Popup>());
}

TEST_F(PopupStackTest, BackRunsThePopupsOwnCloseInsteadOfHidingIt) {
  GameObject* object = MakePopup("question");
  // A popup with its own onBack is not hidden by the stack, so it still shows after the tap unless
  // the action hides it.
  object->GetComponent<Popup>()->onBack = [this] { events.push_back("answered no"); };
  object->SetActive(true);
  game.TapKey(Key::Escape);
  EXPECT_EQ(events, std::vector<std::string>{"answered no"});
  EXPECT_TRUE(object->activeSelf()) << "its close decides whether it hides";
}

TEST_F(PopupStackTest, EnterPressesTheTopPopupsMainButtonOnly) {
  GameObject* first = MakePopup("first");
  GameObject* second = MakePopup("second");
  first->SetActive(true);
  second->SetActive(true);
  game.TapKey(Key::Return);
  EXPECT_EQ(events, std::vector<std::string>{"second pressed"});
  // With its button hidden, second still holds the top, so Enter does nothing and does not fall
  // through to first. Only when second itself is hidden does first's button get the key.
  second->GetComponent<Popup>()->mainButton->gameObject()->SetActive(false);
  game.TapKey(Key::Return);
  EXPECT_EQ(events.size(), 1u) << "a hidden main button is not pressed";
  second->SetActive(false);
  game.TapKey(Key::Return);
  EXPECT_EQ(events.back(), "first pressed");
}

TEST_F(PopupStackTest, AScenesBackActionGoesWithIt) {
  // The scene's builder is empty, so it sets no back action that could replace the earlier one.
  engine().RegisterScene(1, [](Engine&) {});
  SetScreenBack();
  engine().LoadScene(1);
  // A frame runs after the load is requested and before the key is tapped.
  game.RunFrames(1);
  game.TapKey(Key::Escape);
  EXPECT_TRUE(events.empty());
}

TEST_F(PopupStackTest, ADestroyedPopupLeavesTheStack) {
  GameObject* object = MakePopup("gone");
  object->SetActive(true);
  engine().Destroy(object);
  // Gives the engine a frame to carry out the destruction before the stack is looked at.
  game.RunFrames(1);
  EXPECT_TRUE(engine().popups().empty());
  // Nothing is compared after this tap; it only has to get through with an empty stack and no
  // screen action set.
  game.TapKey(Key::Escape);
}

}  // namespace
}  // namespace platform
