// What the result and the play screen tell a player in words and pictures: a
// failed stage's heading, the captions of the times and of the move counter,
// an empty best time, the picture of each classic mission, and the classic
// result's size and mission.

#include <algorithm>
#include <array>
#include <bitset>
#include <string>

#include "core/solve_check.h"
#include "platform/theme.h"
#include "platform/ui.h"
#include "tests/screens/classic_result_fixture.h"
#include "tests/screens/screens_fixture.h"
#include "text/mission_picture.h"
#include "text/texts.h"

namespace game::testing {
namespace {

// Plays stages and classic games to the point where a text or picture should appear, then reads
// labels, colours and visibility from scene objects found by name. The derived classes repeat this
// over languages, play styles and missions, and they set these values before the scene starts, so
// that it comes up with them. For the mission pictures, the lit faces are turned into a set of
// face kinds and put to the game's own mission check, which ties what is drawn to what is
// accepted.
class ReadableResultTest : public ScreensTest {
 protected:
  // A missing object or label yields a text with its name, such as "(no label BestTime)", and not
  // a null access. Two missing labels therefore never compare as equal, since their names differ.
  std::string TextOf(const std::string& name) const {
    const platform::GameObject* object = Object(name);
    const platform::Label* label = object != nullptr ? object->GetComponent<platform::Label>() : nullptr;
    return label != nullptr ? label->text() : "(no label " + name + ")";
  }

  // The one move is used up without a solve, two frames bring the continue offer, and closing it
  // declines. The failed result then gets one frame to appear.
  void RunOutAndDecline() {
    StartStage(2, 1, 1, 2);
    TurnOnce();
    RunFrames(2);
    Object("ContinuePopupClose")->GetComponent<platform::Button>()->Click();
    RunFrames(1);
  }
};

TEST_F(ReadableResultTest, AFailedStageSaysSoInItsHeadingWithoutStarsOrShine) {
  RunOutAndDecline();
  // Asserted first, because the checks for hidden parts below would also pass if no result were up
  // at all.
  ASSERT_TRUE(Shown(popups->ResultPopup));
  EXPECT_TRUE(Shown(Object("FailTitle")));
  EXPECT_EQ(TextOf("FailTitle"), "Stage 2 failed");
  EXPECT_EQ(TextOf("FailReason"), "Out of moves");
  EXPECT_FALSE(Shown(popups->ResultPopup->Find("Title"))) << "not the cleared stage's \"Stage\"";
  EXPECT_FALSE(Shown(Object("ResultStageText")));
  EXPECT_FALSE(Shown(Object("ShineImg")));
  EXPECT_FALSE(Shown(Object("EmptyStar2")));
}

TEST_F(ReadableResultTest, AClearedStageKeepsItsTitleNumberStarsAndShine) {
  StartStage(2, 20, 1, 2);
  SolveInTwoMoves();
  ASSERT_TRUE(Shown(popups->ResultPopup));
  EXPECT_TRUE(Shown(popups->ResultPopup->Find("Title")));
  EXPECT_EQ(TextOf("ResultStageText"), "2");
  EXPECT_TRUE(Shown(Object("ShineImg")));
  EXPECT_FALSE(Shown(Object("FailTitle")));
  EXPECT_FALSE(Shown(Object("FailReason")));
}

TEST_F(ReadableResultTest, BothTimesOfAStageResultHaveTheirCaptions) {
  StartStage(2, 20, 1, 2);
  SolveInTwoMoves();
  EXPECT_EQ(TextOf("ResultTimeTextCaption"), "Time");
  EXPECT_EQ(TextOf("BestTimeCaption"), "Best");
  EXPECT_EQ(TextOf("BestTime"), TextOf("ResultTimeText")) << "a first clear is its own best";
}

TEST_F(ReadableResultTest, AStageWithoutABestTimeReadsAsNone) {
  // A failed stage sets no best time, so the value emptied here is still empty when the result
  // opens and has to be read out in words.
  Progress().stageBestHour[1][2] = kEmptyBestHour;
  RunOutAndDecline();
  EXPECT_EQ(TextOf("BestTime"), "none yet");
}

struct CaptionCase {
  std::string name;
  int style;
  int language;
  std::string caption;
};
void PrintTo(const CaptionCase& c, std::ostream* out) { *out << c.name; }

class MoveCaptionTest : public ReadableResultTest, public ::testing::WithParamInterface<CaptionCase> {};

TEST_P(MoveCaptionTest, TheMoveCounterSaysWhatItCounts) {
  const CaptionCase& c = GetParam();
  CurrentSession(engine).languageCode = c.language;
  PrepareStage(3, 2, "", 20);
  // Written after PrepareStage and before StartScene, so that it is the style the scene starts
  // with.
  Game().style = c.style;
  StartScene();
  RunFrames(2);
  EXPECT_TRUE(Shown(Object("MoveCaption")));
  EXPECT_EQ(TextOf("MoveCaption"), c.caption);
}

// Stage play counts the moves left and classic play the moves made, so there are two captions. The
// mission case shares the plain classic one, and the last two cases show each caption in another
// language.
INSTANTIATE_TEST_SUITE_P(Modes, MoveCaptionTest,
                         ::testing::Values(CaptionCase{"StageMovesLeft", eGameStyle_Stage, 0, "Moves left"},
                                           CaptionCase{"ClassicMovesMade", eGameStyle_Simul_1, 0, "Moves"},
                                           CaptionCase{"ClassicMissionMovesMade", eGameStyle_Simul_6, 0, "Moves"},
                                           CaptionCase{"StageInJapanese", eGameStyle_Stage, 2, "残り手数"},
                                           CaptionCase{"ClassicInThai", eGameStyle_Simul_1, 11, "จำนวนครั้ง"}),
                         ::testing::PrintToStringParamName());

class ContinueCoinTest : public ReadableResultTest, public ::testing::WithParamInterface<int> {};

// The continue offer's coin stands after its price, inside the button, however long the words.
TEST_P(ContinueCoinTest, TheCoinStandsAfterThePriceInsideTheButton) {
  CurrentSession(engine).languageCode = GetParam();
  StartStage(2, 1, 1, 2);
  TurnOnce();
  RunFrames(2);
  platform::GameObject* button = Object("ContinueBt");
  ASSERT_TRUE(Shown(button));
  const platform::Label& words = *button->GetComponentInChildren<platform::Label>();
  // The words are centred on the button, so they end half their measured width right of its
  // centre: at a centre of 300, words 120 wide end at 360.
  const float textEnd =
      button->GetComponent<platform::RectTransform>()->CanvasRect().center().x +
      static_cast<float>(
          engine.textMeasure().Measure(words, static_cast<int>(words.fontSize), 0, engine.hanForms()).width) *
          0.5f;
  const platform::Rect coin = button->Find("Coin")->GetComponent<platform::RectTransform>()->CanvasRect();
  const platform::Rect edge = button->GetComponent<platform::RectTransform>()->CanvasRect();
  // Long words may leave no room after them, so the coin's start has a limit 8 units short of a
  // flush right edge. With the edge at 400 and a coin 40 wide, words ending at 370 require only
  // 352.
  EXPECT_GE(coin.min.x, std::min(textEnd, edge.max.x - coin.size().x - 8.0f)) << words.text();
  EXPECT_LE(coin.max.x, edge.max.x) << words.text();
}

std::string LanguageName(const ::testing::TestParamInfo<int>& code) { return "Language" + std::to_string(code.param); }

// The range leaves out its end, so the language codes run from 0 to 15.
INSTANTIATE_TEST_SUITE_P(Languages, ContinueCoinTest, ::testing::Range(0, 16), LanguageName);

// The net's faces as a cube's: up +Y, left -X, front +Z, right +X, back -Z, down -Y.
constexpr std::array<int, kNetFaces> kKindOfNetFace{5, 4, 1, 3, 2, 6};

class MissionPictureTest : public ReadableResultTest, public ::testing::WithParamInterface<int> {
 protected:
  // The kinds the play screen's mission picture lights in classic play of `mode`.
  KindSet PictureInPlay(int mode) {
    PrepareStage(3, 0, "", 0);
    Game().style = mode;
    StartScene();
    RunFrames(2);
    const platform::GameObject* badge = Object("SimulImg");
    const platform::GameObject* net = badge != nullptr ? badge->Find("MissionImg") : nullptr;
    // Each step allows for a missing object, so a screen without the badge ends in one clear
    // failure and an empty set. ASSERT macros cannot be used here because the function returns a
    // value.
    const auto* picture = net != nullptr ? net->GetComponent<MissionPicture>() : nullptr;
    if (picture == nullptr || !Shown(net)) {
      ADD_FAILURE() << "no mission picture shows";
      return 0;
    }
    KindSet lit = 0;
    for (std::size_t face = 0; face < picture->faces.size(); ++face) {
      // A face counts as lit when it has exactly the theme's star colour. Its place in the net is
      // then turned into a kind: faces 0 and 2, up and front, give the kinds 5 and 1.
      if (picture->faces[face]->color == platform::theme::kStar) lit |= Kinds({kKindOfNetFace[face]});
    }
    return lit;
  }
};

// Each picture is an example its own mission accepts and no other mission
// does, so the missions that share their words (two, three or four faces,
// next to each other or opposite) look apart.
TEST_P(MissionPictureTest, ShowsFacesOnlyItsMissionAccepts) {
  const int mode = GetParam();
  const KindSet lit = PictureInPlay(mode);
  // Printed with any failure below as six bits, one for each kind, so the picture can be read from
  // the log.
  SCOPED_TRACE("lit kinds " + std::bitset<6>(lit).to_string());
  // The whole cube mission needs all six kinds and is compared directly, since the loop below
  // covers modes 2 to 8 only.
  if (mode == eGameStyle_Simul_1) {
    EXPECT_EQ(lit, kAllKinds);
    return;
  }
  for (int other = eGameStyle_Simul_2; other <= eGameStyle_Simul_8; ++other) {
    // One comparison checks both directions: for mode 4 the lit faces must be accepted as mode 4
    // and refused as 2, 3 and 5 to 8.
    EXPECT_EQ(OtherMissionMet(other, lit), other == mode) << "as mode " << other;
  }
}

std::string ModeName(const ::testing::TestParamInfo<int>& mode) { return "Mode" + std::to_string(mode.param); }

// The end is left out here too, so the modes run from 1 to 8.
INSTANTIATE_TEST_SUITE_P(Classic, MissionPictureTest, ::testing::Range(1, 9), ModeName);

TEST_F(ReadableResultTest, StagePlayShowsNoMissionPicture) {
  StartStage(2, 20, 1, 2);
  EXPECT_FALSE(Shown(Object("SimulImg")));
}

}  // namespace
}  // namespace game::testing

namespace game::testing {
namespace {

TEST_F(ClassicResultTest, TheClassicResultNamesItsSizeAndMissionBesideTheMissionsPicture) {
  StartOneTurnFromSolved();
  Solve();
  ASSERT_TRUE(Shown(Object("SimulResultPopup")));
  const platform::GameObject* name = Object("SimulResultPopup")->Find("MissionName");
  ASSERT_NE(name, nullptr);
  EXPECT_EQ(name->GetComponent<platform::Label>()->text(), Text(TextKey::WholeCube, kEnglish));
  const auto* picture = name->Find("MissionImg")->GetComponent<MissionPicture>();
  // The whole cube lights the full net, so no face of the picture may have another colour.
  for (const platform::Image* face : picture->faces) EXPECT_EQ(face->color, platform::theme::kStar);
  // The object is named as an image, but the size is read from its label.
  EXPECT_EQ(Object("CubeSizeImg")->GetComponent<platform::Label>()->text(), "3x3x3");
}

}  // namespace
}  // namespace game::testing
