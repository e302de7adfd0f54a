// The star display of stage play: one star lost per "StarCheck" below its
// threshold, each with its sound and shrink, and the one star back when
// unlimited moves are bought.

#include "bridge/native_protocol.h"
#include "tests/screens/screens_fixture.h"

namespace game::testing {
namespace {

struct StarStep {
  int movesLeft;
  int starsLeft;
};

// The steps run in order on one stage, so each check starts from the stars the step before it
// left.
struct StarLossCase {
  std::string name;
  int twoStar;
  int threeStar;
  std::vector<StarStep> steps;
};
void PrintTo(const StarLossCase& c, std::ostream* out) { *out << c.name; }

class StarLossTest : public ScreensTest, public ::testing::WithParamInterface<StarLossCase> {
 protected:
  int StarsShown() {
    int shown = 0;
    for (const char* name : {"Star1", "Star2", "Star3"}) shown += Shown(manager->StageImg->Find(name)) ? 1 : 0;
    return shown;
  }
};

TEST_P(StarLossTest, LosesOneStarPerCheckBelowItsThreshold) {
  const StarLossCase& c = GetParam();
  StartStage(2, 20, c.twoStar, c.threeStar);
  // The list of heard clips keeps growing through the case, so the expected total rises only when
  // a star went; a check that takes none has to stay silent.
  long sounds = 0;
  for (const StarStep& step : c.steps) {
    const int before = StarsShown();
    Game().moveCount = step.movesLeft;
    engine.SendMessage("StageImg", screen_methods::kStarCheck, "");
    game.RunSeconds(0.3, kFrame);  // the shrink runs out
    EXPECT_EQ(StarsShown(), step.starsLeft) << "at " << step.movesLeft << " moves left";
    if (StarsShown() < before) ++sounds;
    EXPECT_EQ(Heard("sound/08"), sounds) << "at " << step.movesLeft << " moves left";
  }
}

// A star goes only strictly below its threshold: with 5 and 10, 10 moves keep three and 9 leave
// two, 5 keep two and 4 leave one. The last star holds at 1 and goes at 0. Equal thresholds, or a
// drop straight to 0, still cost one star per check.
INSTANTIATE_TEST_SUITE_P(
    Cases, StarLossTest,
    ::testing::Values(StarLossCase{"ThresholdsFiveAndTen", 5, 10, {{10, 3}, {9, 2}, {5, 2}, {4, 1}, {1, 1}, {0, 0}}},
                      StarLossCase{"EqualThresholdsLoseOneAtATime", 5, 5, {{5, 3}, {4, 2}, {4, 1}, {3, 1}}},
                      StarLossCase{"AtMostOnePerCheck", 5, 10, {{0, 2}, {0, 1}, {0, 0}}}),
    ::testing::PrintToStringParamName());

TEST_F(ScreensTest, UnlimitedMovesBringTheOneStarBackAtFullSize) {
  StartStage(2, 20, 5, 10);
  for (int check = 0; check < 3; ++check) {
    Game().moveCount = 0;
    engine.SendMessage("StageImg", screen_methods::kStarCheck, "");
    game.RunSeconds(0.3, kFrame);
  }
  platform::GameObject* one = manager->StageImg->Find("Star1");
  ASSERT_FALSE(Shown(one));
  Game().moveCount = -200;
  engine.SendMessage("StageImg", screen_methods::kStarCheck, "");
  // No time runs after the check, so the star has to be back at once and at scale 1, whatever its
  // shrink left behind.
  EXPECT_TRUE(Shown(one));
  EXPECT_FLOAT_EQ(one->localScale().x, 1.0f);
  EXPECT_FLOAT_EQ(one->localScale().y, 1.0f);
}

}  // namespace
}  // namespace game::testing
