// The side panels slide in over their width at 1600 units per second and
// out again; a close while sliding out is ignored; each showing of the
// options swaps YouTube and Facebook, and the sign-in panel offers signing
// out while signed in.

#include "bridge/native_protocol.h"
#include "menus/google_slide_bt.h"
#include "tests/menus/menu_fixture.h"
#include "text/texts.h"
#include "ui/option_slide_bt.h"
#include "ui/panel_pictures.h"

namespace game::testing {
namespace {

// Opens the side panels through the main menu's own methods and watches them move on the headless
// backend. A fixed step of 0.05 seconds makes a sliding frame worth 80 units, so the tests can
// name exact positions, and a test that wants a finished slide runs more frames than it needs. The
// sign-in tests send the native layer's answer to the bridge and read the button's label. The last
// suite needs no scene: it checks a plain function from language code to picture set.
class SlidePanelTest : public MenuTest {
 protected:
  OptionSlideBt& Options() { return *Object("OptionObject")->GetComponent<OptionSlideBt>(); }
  float X() { return Options().optionSlide->GetComponent<platform::RectTransform>()->anchoredPosition.x; }
  static constexpr float kWidth = 460.0f;
  static constexpr double kStep = 0.05;  // 80 units a frame
};

TEST_F(SlidePanelTest, SlidesInOverItsWidthAndOutToWhereItWaited) {
  const float hidden = X();
  const long slides = Heard("sound/03");
  menu->OptionSlideBt();
  EXPECT_EQ(Heard("sound/03"), slides + 1);
  game.RunFrames(1, kStep);
  EXPECT_FLOAT_EQ(X(), hidden - 80.0f);
  EXPECT_EQ(Options().slideState, SlidePanel::kSlidingIn);
  // The width of 460 takes 5.75 frames at 80 units, so ten more frames would overshoot unless the
  // panel stops exactly at its width.
  game.RunFrames(10, kStep);
  EXPECT_EQ(Options().slideState, SlidePanel::kStill);
  EXPECT_FLOAT_EQ(X(), hidden - kWidth);

  Options().Close();
  game.RunFrames(2, kStep);
  EXPECT_FLOAT_EQ(X(), hidden - kWidth + 160.0f);
  game.RunFrames(10, kStep);
  EXPECT_FALSE(Shown(Object("OptionObject")));
  EXPECT_FLOAT_EQ(X(), hidden);
}

TEST_F(SlidePanelTest, ASecondCloseWhileSlidingOutIsIgnored) {
  menu->OptionSlideBt();
  game.RunSeconds(0.5, kStep);
  Options().Close();
  game.RunFrames(2, kStep);
  const long slides = Heard("sound/03");
  const platform::Vec2 from = Options().finalPos;
  Options().Close();
  EXPECT_EQ(Heard("sound/03"), slides);
  EXPECT_EQ(Options().finalPos, from);
  // Two frames before the second close and two after give 4 x 80 = 320; a slide started anew would
  // show 160.
  game.RunFrames(2, kStep);
  EXPECT_FLOAT_EQ(Options().moveDistance, 4 * 80.0f) << "the slide-out runs on from where it was";
}

TEST_F(SlidePanelTest, EachShowingOfTheOptionsSwapsTheSocialButtons) {
  // Two rounds cover the swap in both directions; each ends with the panel fully out, so the next
  // opening counts as a new showing.
  for (int showing = 0; showing < 2; ++showing) {
    const bool youtube = Options().youtubeBt->activeSelf();
    menu->OptionSlideBt();
    game.RunSeconds(0.5, kStep);
    EXPECT_EQ(Options().youtubeBt->activeSelf(), !youtube) << showing;
    EXPECT_EQ(Options().faceBookBt->activeSelf(), youtube) << showing;
    Options().Close();
    game.RunSeconds(0.5, kStep);
  }
}

TEST_F(SlidePanelTest, TheSignButtonOffersSigningOutWhileSignedIn) {
  platform::GameObject* panel = Object("GoogleObject");
  auto* sign = Object("googleSignBt")->children().front()->GetComponent<platform::Label>();
  menu->GoogleSlideBt();
  game.RunFrames(1);
  EXPECT_EQ(sign->text(), "Sign in");
  engine.SendMessage(native_objects::kBridge, native_methods::kGoogleSignResult, "1");
  // No frame runs after the message, so the label and the note must change while it is handled.
  EXPECT_EQ(sign->text(), "Sign out");
  EXPECT_EQ(panel->GetComponent<GoogleSlideBt>()->signNote->text(), Text(TextKey::SignedInNote, 0));
}

TEST_F(SlidePanelTest, TheSignButtonsWordsFollowALanguageChange) {
  auto* sign = Object("googleSignBt")->children().front()->GetComponent<platform::Label>();
  menu->GoogleSlideBt();
  game.RunFrames(1);
  RunSession().languageCode = 7;
  game.RunFrames(1);
  EXPECT_EQ(sign->text(), Text(TextKey::SignIn, 7)) << "while shown";
  Object("GoogleObject")->GetComponent<GoogleSlideBt>()->Close();
  game.RunSeconds(0.5, kStep);
  // Language and sign state both change while the panel is hidden, so the next showing has to
  // bring the label up to date.
  RunSession().languageCode = 2;
  engine.SendMessage(native_objects::kBridge, native_methods::kGoogleSignResult, "1");
  menu->GoogleSlideBt();
  game.RunFrames(1);
  EXPECT_EQ(sign->text(), Text(TextKey::SignOut, 2)) << "changed while hidden";
}

struct PictureCase {
  int language;
  std::size_t set;
};
// The printed text becomes part of the test's name, which may not contain spaces.
void PrintTo(const PictureCase& c, std::ostream* out) { *out << "language" << c.language; }
class PictureSetTest : public ::testing::TestWithParam<PictureCase> {};

TEST_P(PictureSetTest, KoreanAndJapaneseHaveTheirOwnSetOthersTheFirst) {
  EXPECT_EQ(PictureSet(GetParam().language), GetParam().set);
}

INSTANTIATE_TEST_SUITE_P(Languages, PictureSetTest,
                         ::testing::Values(PictureCase{0, 0}, PictureCase{1, 1}, PictureCase{2, 2}, PictureCase{3, 0},
                                           PictureCase{15, 0}),
                         ::testing::PrintToStringParamName());

}  // namespace
}  // namespace game::testing
