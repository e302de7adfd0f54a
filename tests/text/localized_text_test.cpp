/*
 * Checks labels that write their own text in the session's language and follow it while the game
 * runs. A test makes a label with some scene text, sets its key and language, and runs a frame, in
 * which the component takes over the label. Later changes of languageCode are picked up by the
 * next frame or by showing the label again. The mission tests add a picture of six faces, whose
 * colours and text both depend on the style of the game in play.
 */
#include "text/localized_text.h"

#include <gtest/gtest.h>

#include "data/game_in_play.h"
#include "data/run_values.h"
#include "data/session.h"
#include "platform/headless/headless_game.h"
#include "platform/theme.h"
#include "platform/ui.h"
#include "text/in_game_mission_text.h"
#include "text/mission_picture.h"

namespace game {
namespace {

class LocalizedTextTest : public ::testing::Test {
 protected:
  // The label and its scene text come first, so that the text component finds both when it is
  // added. The object is given its active state before that too.
  template <typename T = LocalizedText>
  T* Labelled(const char* sceneText, bool active = true) {
    platform::GameObject* object = engine.CreateObject("Label");
    object->AddComponent<platform::Label>()->SetText(sceneText);
    object->SetActive(active);
    return object->AddComponent<T>();
  }
  Session& RunSession() { return CurrentSession(engine); }

  platform::headless::HeadlessGame game;
  // Must stay below game, because members are initialised in the order of their declaration.
  platform::Engine& engine = game.engine();
};

TEST_F(LocalizedTextTest, WritesTheLanguageOnStartAndAgainWhenItChanges) {
  LocalizedText* label = Labelled("scene");
  // The key is set before the first frame, which is when the text is first written.
  label->key = TextKey::Paused;
  game.RunFrames(1);
  EXPECT_EQ(label->text->text(), "Paused");
  RunSession().languageCode = 7;
  game.RunFrames(1);
  EXPECT_EQ(label->text->text(), "Pause");
  RunSession().languageCode = 16;
  game.RunFrames(1);
  EXPECT_EQ(label->text->text(), "Paused");  // English for other labels
}

TEST_F(LocalizedTextTest, ATextWrittenOverItGivesWayOnTheNextFrame) {
  LocalizedText* label = Labelled("scene");
  label->key = TextKey::ContinueButton;
  RunSession().languageCode = 7;
  game.RunFrames(1);
  // The language has not changed here, so comparing language codes alone would leave this text
  // standing.
  label->text->SetText("Continue");  // an English picture set written after it started
  game.RunFrames(1);
  EXPECT_EQ(label->text->text(), "Weiter");
}

TEST_F(LocalizedTextTest, AHiddenLabelRelabelsWhenItIsShownAgain) {
  LocalizedText* label = Labelled("scene");
  label->key = TextKey::Shop;
  game.RunFrames(1);
  label->gameObject()->SetActive(false);
  RunSession().languageCode = 2;
  label->gameObject()->SetActive(true);
  // No frame runs between the showing and this check: being shown must itself renew the text, or
  // the old language would flash up.
  EXPECT_EQ(label->text->text(), "ショップ");
}

// Where an ordinary label falls back to English, these questions return to the text from the
// scene. It therefore has to be remembered before the first translation replaces it.
TEST_F(LocalizedTextTest, PopupQuestionsKeepTheSceneTextForAnUnknownLanguage) {
  RunSession().languageCode = 16;
  auto* exit = Labelled<AppExitText>("scene question");
  game.RunFrames(1);
  EXPECT_EQ(exit->text->text(), "scene question");
  RunSession().languageCode = 11;
  game.RunFrames(1);
  EXPECT_EQ(exit->text->text(), "คุณต้องการ/ปิดเกมหรือไม่?");
  RunSession().languageCode = 0;
  game.RunFrames(1);
  EXPECT_EQ(exit->text->text(), "Are you sure you want to close the game?");
  RunSession().languageCode = 16;  // a later unknown code gives the scene's text back
  game.RunFrames(1);
  EXPECT_EQ(exit->text->text(), "scene question");
}

TEST_F(LocalizedTextTest, AValueIsFilledInAndKeptAcrossLanguages) {
  LocalizedText* label = Labelled("");
  label->key = TextKey::StageNumber;
  // Set before the label has started, so the value must be held until the first frame fills it in.
  label->SetValue("7");
  game.RunFrames(1);
  EXPECT_EQ(label->text->text(), "Stage 7");
  RunSession().languageCode = 1;
  game.RunFrames(1);
  EXPECT_EQ(label->text->text(), "스테이지 7");
  label->SetValue("8");
  // A new value is written at once, in the current language and without waiting for a frame.
  EXPECT_EQ(label->text->text(), "스테이지 8");
}

class InGameMissionTextTest : public LocalizedTextTest {
 protected:
  // Serves as a mark for an untouched face, so it must differ from both the lit and the unlit
  // colour.
  static constexpr platform::Vec4 kSceneColour{1.0f};

  InGameMissionText* Mission(int gameStyle, int language) {
    CurrentGame(engine).style = gameStyle;
    RunSession().languageCode = language;
    picture = engine.CreateObject("MissionImg")->AddComponent<MissionPicture>();
    // The reference to the pointer fills the picture's own slots. A plain copy would leave them
    // empty.
    for (platform::Image*& face : picture->faces) {
      face = engine.CreateObject("Face")->AddComponent<platform::Image>();
      face->color = kSceneColour;
    }
    auto* mission = Labelled<InGameMissionText>("scene mission");
    // The picture and its faces are complete and linked before the first frame, in which the
    // mission text uses them.
    mission->_missionImg = picture;
    game.RunFrames(1);
    return mission;
  }
  // The faces as the picture shows them: L lit, - unlit, s as the scene has it.
  std::string Picture() const {
    std::string faces;
    for (const platform::Image* face : picture->faces) {
      // The scene's colour is tested first, and any colour that is neither it nor the star colour
      // counts as unlit.
      faces += face->color == kSceneColour ? 's' : face->color == platform::theme::kStar ? 'L' : '-';
    }
    return faces;
  }
  MissionPicture* picture = nullptr;
};

TEST_F(InGameMissionTextTest, ClassicPlayShowsItsModesTextAndPicture) {
  InGameMissionText* mission = Mission(4, 1);
  EXPECT_EQ(mission->text->text(), "2면만 맞추세요.");
  EXPECT_EQ(Picture(), "L----L");  // up and down, the opposite pair
  RunSession().languageCode = 7;
  game.RunFrames(1);
  EXPECT_EQ(mission->text->text(), "Löse nur 2 Seiten.");
}

TEST_F(InGameMissionTextTest, AnUnknownLanguageShowsEnglish) {
  // The fallback concerns the language only: style 2 still puts its own count, 1, into the English
  // sentence.
  EXPECT_EQ(Mission(2, 16)->text->text(), "Match only 1 sides.");
}

TEST_F(InGameMissionTextTest, StageAndVersusPlayLeaveLabelAndPictureAsTheSceneHasThem) {
  for (int gameStyle : {0, 9}) {
    // Language 1 does have mission texts, so the scene text stays because of the style and not for
    // want of a translation. Each call builds new objects and points picture at the new faces.
    InGameMissionText* mission = Mission(gameStyle, 1);
    EXPECT_EQ(mission->text->text(), "scene mission") << gameStyle;
    EXPECT_EQ(Picture(), "ssssss") << gameStyle;
  }
}

}  // namespace
}  // namespace game
