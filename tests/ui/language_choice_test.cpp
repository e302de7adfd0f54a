/*
 * Opens the language list through the menu's own buttons and reads back the labels that result.
 * Tapping a language only sends a request to the native layer; the labels change once an answer
 * has been queued and frames have run. Other tests skip that exchange and write languageCode
 * straight into the session.
 */
#include "ui/language_choice.h"

#include <gtest/gtest.h>

#include "bridge/native_protocol.h"
#include "tests/menus/menu_fixture.h"

namespace game::testing {
namespace {

class LanguageChoiceTest : public MenuTest {
 protected:
  // The label of a button (its first child) or of a panel (its title).
  std::string LabelText(const std::string& name) {
    platform::GameObject* object = Object(name);
    if (object == nullptr) return "";
    platform::GameObject* title = object->Find("Title");
    // Without a "Title" child the first child must exist and hold a Label, since neither is
    // checked; only a missing object gives "".
    platform::GameObject* holder = title != nullptr ? title : object->children().front();
    return holder->GetComponent<platform::Label>()->text();
  }
  void OpenList() {
    menu->OptionSlideBt();
    game.RunSeconds(0.5);
    Click("LanguageBt");
    game.RunFrames(1);
  }
};

TEST_F(LanguageChoiceTest, ChoosingALanguageAsksTheNativeLayerAndTheAnswerRelabelsAtOnce) {
  OpenList();
  ASSERT_TRUE(Shown(Object("LanguagePopup")));
  Click("LanguageBt7");
  game.RunFrames(1);
  // The middle number is the chosen language, the same 7 as in the button's name.
  EXPECT_TRUE(Sent("128|7|0"));
  EXPECT_FALSE(Shown(Object("LanguagePopup")));
  EXPECT_EQ(LabelText("LanguageBt"), "Language") << "nothing changes before the native layer answers";
  game.native().QueueInbound(native_objects::kBridge, native_methods::kNativeNationAndLanguage, "de|7");
  game.RunFrames(2);
  EXPECT_EQ(RunSession().languageCode, 7);
  EXPECT_EQ(LabelText("LanguageBt"), "Sprache");
  Click("LanguageBt");
  game.RunFrames(1);
  EXPECT_EQ(LabelText("LanguagePanel"), "Sprache wählen") << "a hidden popup relabels when it shows";
}

TEST_F(LanguageChoiceTest, TheWholeMenuRelabelsAndTheExitQuestionKeepsItsSceneTextForAnUnknownCode) {
  RunSession().languageCode = 1;
  game.RunFrames(1);
  EXPECT_EQ(LabelText("StageBt"), "스테이지");
  EXPECT_EQ(LabelText("SimulationBt"), "클래식");
  Back();  // the exit question
  game.RunFrames(1);
  const auto question = [this] {
    return Object("ExitObjectPanel")->Find("Body")->GetComponent<platform::Label>()->text();
  };
  EXPECT_EQ(question(), "게임을 종료 하시겠습니까?");
  // Code 16 is set while Korean is on screen, so the English text has to replace it; labels merely
  // left alone would still read Korean.
  RunSession().languageCode = 16;
  game.RunFrames(1);
  EXPECT_EQ(question(), "Are you sure you want to close the game?");
  EXPECT_EQ(LabelText("StageBt"), "Stages");
}

TEST_F(LanguageChoiceTest, TheListMarksTheLanguageInUse) {
  RunSession().languageCode = 11;
  OpenList();
  const auto sprite = [this](const std::string& name) { return Object(name)->GetComponent<platform::Image>()->sprite; };
  // Sprites are compared with each other rather than by name: 11 must differ from 0, while 0 and
  // 5, both not in use, must match.
  EXPECT_NE(sprite("LanguageBt11"), sprite("LanguageBt0"));
  EXPECT_EQ(sprite("LanguageBt0"), sprite("LanguageBt5"));
  EXPECT_EQ(LabelText("LanguageBt11"), "ไทย");
}

TEST_F(LanguageChoiceTest, TheBackKeyClosesTheListBeforeTheOptionsPanel) {
  OpenList();
  Back();
  game.RunFrames(1);
  EXPECT_FALSE(Shown(Object("LanguagePopup")));
  EXPECT_TRUE(Shown(Object("OptionObject")));
}

}  // namespace
}  // namespace game::testing
