/*
 * Checks how a canvas's reference size is fitted to the screen and how a safe-area scale moves the
 * edges of a panel and its background. The parameterized cases call ScaledResolution directly,
 * while the fixture's tests build objects in a headless game and read the sizes and offsets from
 * their components. After each ResizeScreen a frame is run before anything is read.
 */
#include <gmock/gmock.h>

#include <cmath>
#include <ostream>

#include "platform/headless/headless_game.h"
#include "platform/ui.h"
#include "scenes/ui_builder.h"
#include "ui/ui_safearea.h"

namespace game {
namespace {

using platform::Vec2;

struct FitCase {
  const char* name;
  Vec2 screen;
  Vec2 scaled;
};
// The printed name becomes the test's name through PrintToStringParamName, so it must be unique
// and use only letters, digits and underscores.
void PrintTo(const FitCase& c, std::ostream* out) { *out << c.name; }

class ScreenFit : public ::testing::TestWithParam<FitCase> {};

TEST_P(ScreenFit, KeepsTheShorterSideAndGainsRoomAlongTheLonger) {
  // The smaller of the two screen-to-reference ratios divides both sides. For tall_phone they are
  // 1080/720 = 1.5 and 2340/1280 = 1.83, so 2340/1.5 gives a height of 1560; for tablet they are
  // 2.13 and 1.6, so 1536/1.6 gives a width of 960.
  const Vec2 scaled = ScaledResolution({720.0f, 1280.0f}, GetParam().screen, {1.0f, 1.0f});
  EXPECT_FLOAT_EQ(scaled.x, GetParam().scaled.x);
  EXPECT_FLOAT_EQ(scaled.y, GetParam().scaled.y);
}

INSTANTIATE_TEST_SUITE_P(Screens, ScreenFit,
                         ::testing::Values(FitCase{"tall_phone", {1080.0f, 2340.0f}, {720.0f, 1560.0f}},
                                           FitCase{"tablet", {1536.0f, 2048.0f}, {960.0f, 1280.0f}},
                                           FitCase{"same_shape", {540.0f, 960.0f}, {720.0f, 1280.0f}}),
                         ::testing::PrintToStringParamName());

MATCHER_P2(IsSize, width, height, "") { return std::abs(arg.x - width) < 1e-3f && std::abs(arg.y - height) < 1e-3f; }

class ScreenFittingTest : public ::testing::Test {
 protected:
  platform::GameObject* Canvas(const char* name) {
    return engine.Build([&] { return ui::Canvas(engine, name); });
  }
  Vec2 Reference(platform::GameObject* canvas) {
    return canvas->GetComponent<platform::CanvasScaler>()->referenceResolution;
  }
  platform::headless::HeadlessGame game;
  // Declared after game because it is initialized from it.
  platform::Engine& engine = game.engine();
};

TEST_F(ScreenFittingTest, EveryCanvasFollowsTheScreenWhenItsSizeChanges) {
  game.ResizeScreen(1080, 2340);
  game.RunFrames(1);
  platform::GameObject* shown = Canvas("Shown");
  platform::GameObject* hidden = Canvas("Hidden");
  EXPECT_THAT(Reference(shown), IsSize(720.0f, 1560.0f));
  // Hidden only after its first fit, so it still holds 720 x 1560 and the later check proves that
  // the resize reached it while inactive.
  hidden->SetActive(false);

  game.ResizeScreen(1536, 2048);
  game.RunFrames(1);
  EXPECT_THAT(Reference(shown), IsSize(960.0f, 1280.0f));
  EXPECT_THAT(Reference(hidden), IsSize(960.0f, 1280.0f)) << "a hidden canvas shows at the new size";
  EXPECT_THAT(Reference(Canvas("Later")), IsSize(960.0f, 1280.0f));

  // Fitting from the last result, 960 x 1280, would take the ratio 1080/960 = 1.125 and give 960 x
  // 2080 instead of 720 x 1560.
  game.ResizeScreen(1080, 2340);
  game.RunFrames(1);
  EXPECT_THAT(Reference(shown), IsSize(720.0f, 1560.0f)) << "from the scene's reference, not the last fitted one";
  const platform::Canvas* canvas = shown->GetComponent<platform::Canvas>();
  EXPECT_NEAR(canvas->size().x, 720.0f, 1e-3f);
  EXPECT_NEAR(canvas->size().y, 1560.0f, 1e-3f);
}

TEST_F(ScreenFittingTest, WithoutACanvasScalerNothingChanges) {
  platform::GameObject* panel = engine.Build([&] {
    platform::GameObject* object = engine.CreateObject("Panel");
    auto* rect = object->AddComponent<platform::RectTransform>();
    // Offsets other than zero, so that a reset would show as well as an inset.
    rect->SetOffsets({10.0f, 10.0f}, {-10.0f, -10.0f});
    object->AddComponent<UISafearea>()->_panel = rect;
    return object;
  });
  EXPECT_EQ(panel->GetComponent<platform::RectTransform>()->offsetMin(), Vec2(10.0f, 10.0f));
  EXPECT_THAT(game.log().Formatted(), ::testing::Contains(::testing::HasSubstr("Panel has no canvas scaler")));
}

TEST_F(ScreenFittingTest, ASafeAreaScaleInsetsThePanelAndPushesTheBackgroundOut) {
  EXPECT_EQ(UISafearea::screenScale(engine), Vec2(1.0f, 1.0f)) << "\"1.0|1.0\": no inset";
  // Set before the canvas is built, so the first fit already uses it.
  UISafearea::setScreenScale(engine, {0.9f, 0.8f});
  platform::RectTransform* panel = nullptr;
  platform::RectTransform* bg = nullptr;
  engine.Build([&] {
    platform::GameObject* canvas = engine.CreateObject("Canvas");
    canvas->AddComponent<platform::RectTransform>();
    canvas->AddComponent<platform::CanvasScaler>();
    panel = engine.CreateObject("Panel", canvas)->AddComponent<platform::RectTransform>();
    bg = engine.CreateObject("Bg", canvas)->AddComponent<platform::RectTransform>();
    panel->Stretch();
    bg->Stretch();
    auto* fit = canvas->AddComponent<UISafearea>();
    fit->_panel = panel;
    fit->_bg = {bg};
  });
  // Scale 0.9 x 0.8 on a 720 x 1280 screen: s = 1.25 and the shape is the
  // reference's, so the width grows to 900 and the shift is (45, 128).
  const Vec2 shift{0.1f * 900.0f * 0.5f, 0.2f * 1280.0f * 0.5f};
  // The panel's edges move inward, min by +45 and +128 and max by the negatives; the background's
  // move outward by the same amounts.
  EXPECT_NEAR(panel->offsetMin().x, shift.x, 1e-3f);
  EXPECT_NEAR(panel->offsetMin().y, shift.y, 1e-3f);
  EXPECT_NEAR(panel->offsetMax().y, -shift.y, 1e-3f);
  EXPECT_NEAR(bg->offsetMin().x, -shift.x, 1e-3f);
  EXPECT_NEAR(bg->offsetMax().x, shift.x, 1e-3f);

  // A landscape screen of 1280 x 720 widens the canvas to 2844.4 x 1280: the inset
  // follows it, and it comes back to the first when the screen does.
  game.ResizeScreen(1280, 720);
  game.RunFrames(1);
  // The sideways inset is now 0.1 x 2844.4 / 2 = 142.2, while the upright one stays at 128 because
  // the canvas is still 1280 high.
  EXPECT_NEAR(panel->offsetMin().x, 0.1f * 2844.444f * 0.5f, 1e-2f);
  EXPECT_NEAR(panel->offsetMin().y, shift.y, 1e-2f);
  EXPECT_NEAR(bg->offsetMax().x, 0.1f * 2844.444f * 0.5f, 1e-2f);
  game.ResizeScreen(720, 1280);
  game.RunFrames(1);
  // Back to 45 exactly: insets that added up over the three fits would give 45 + 142.2 + 45 =
  // 232.2.
  EXPECT_NEAR(panel->offsetMin().x, shift.x, 1e-3f);
  EXPECT_NEAR(panel->offsetMax().y, -shift.y, 1e-3f);
  EXPECT_NEAR(bg->offsetMin().x, -shift.x, 1e-3f);
}

}  // namespace
}  // namespace game
