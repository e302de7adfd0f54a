// Drawing between two logic steps: a turning, moving object is drawn part way
// along its turn (not along the chord between two matrices, which shrinks it),
// a sliding UI rectangle part way along its slide, a turned UI image and a
// moving, turning, zooming camera part way (a turn the short way round), and an
// object or camera that stayed still or is new is drawn exactly where it is.

#include "platform/sdl/transform_blend.h"

#include <gtest/gtest.h>

#include <numbers>

#include "platform/headless/headless_game.h"
#include "platform/render.h"
#include "platform/ui.h"

namespace {

using platform::Mat4;
using platform::Quat;
using platform::Vec3;
using platform::Vec4;
using platform::sdl::BlendTransforms;
using platform::sdl::TransformBlend;

// The matrices multiply as move, turn, scale, so a point is scaled first, then turned, then moved,
// and neither scale nor turn shifts the place given in at.
Mat4 Placed(Vec3 at, float degreesAboutY, float scale) {
  Mat4 m = glm::translate(Mat4{1.0f}, at);
  m = glm::rotate(m, glm::radians(degreesAboutY), Vec3{0.0f, 1.0f, 0.0f});
  return glm::scale(m, Vec3{scale});
}

// Compares element by element, with 1e-4 of room for float rounding. glm indexes the column first,
// so the two digits printed on failure are column, then row.
void ExpectNear(const Mat4& actual, const Mat4& expected) {
  for (int column = 0; column < 4; ++column) {
    for (int row = 0; row < 4; ++row) EXPECT_NEAR(actual[column][row], expected[column][row], 1e-4f) << column << row;
  }
}

TEST(BlendTransforms, TurnsMovesAndScalesPartWay) {
  const Mat4 from = Placed(Vec3{0.0f}, 0.0f, 1.0f);
  const Mat4 to = Placed(Vec3{2.0f, 0.0f, 0.0f}, 90.0f, 3.0f);
  // Halfway from scale 1 to 3 is 2, and from 0 to 90 degrees is 45. The first element should be 2
  // cos 45, about 1.41; averaging the two matrices would give 0.5 there.
  ExpectNear(BlendTransforms(from, to, 0.5f), Placed(Vec3{1.0f, 0.0f, 0.0f}, 45.0f, 2.0f));
  ExpectNear(BlendTransforms(from, to, 0.0f), from);
  ExpectNear(BlendTransforms(from, to, 1.0f), to);
  // A flattened object is drawn where it is now rather than blended from nothing.
  const Mat4 flat = glm::scale(Mat4{1.0f}, Vec3{0.0f, 1.0f, 1.0f});
  // With x scaled to 0, the first column holds no direction to read a turn from. Exact equality,
  // not ExpectNear, shows that the target comes back untouched.
  EXPECT_EQ(BlendTransforms(flat, to, 0.5f), to);
}

TEST(TransformBlend, DrawsOnlyWhatMovedBetweenItsTwoPlaces) {
  platform::headless::HeadlessGame game;
  platform::Engine& engine = game.engine();
  platform::GameObject* turning = engine.CreateObject("turning");
  turning->AddComponent<platform::MeshRenderer>()->mesh = platform::MeshKind::Sticker;
  platform::GameObject* still = engine.CreateObject("still");
  still->AddComponent<platform::MeshRenderer>()->mesh = platform::MeshKind::Sticker;
  still->SetLocalPosition(Vec3{0.3f, 0.1f, 0.7f});
  TransformBlend before;
  // Takes the earlier places, so it has to run after still is positioned and before turning turns
  // or added exists.
  before.Remember(engine);
  turning->SetLocalRotation(glm::angleAxis(glm::radians(90.0f), Vec3{0.0f, 1.0f, 0.0f}));
  platform::GameObject* added = engine.CreateObject("added");
  added->AddComponent<platform::MeshRenderer>()->mesh = platform::MeshKind::Sticker;
  added->SetLocalPosition(Vec3{5.0f, 0.0f, 0.0f});

  ExpectNear(before.At(turning, turning->localToWorldMatrix(), 0.5f), Placed(Vec3{0.0f}, 45.0f, 1.0f));
  // 0.3, 0.1 and 0.7 have no exact float form, so blending a place with itself could shift the
  // last bits; exact equality rules that out.
  EXPECT_EQ(before.At(still, still->localToWorldMatrix(), 0.5f), still->localToWorldMatrix());
  // added was created after Remember, so it has no earlier place; blended from the origin it would
  // be drawn at x 2.5 instead of 5.
  EXPECT_EQ(before.At(added, added->localToWorldMatrix(), 0.5f), added->localToWorldMatrix());
  EXPECT_EQ(before.At(turning, turning->localToWorldMatrix(), 1.0f), turning->localToWorldMatrix());
  // With the earlier places forgotten, the same call that gave 45 degrees above must give the full
  // 90.
  before.Clear();
  EXPECT_EQ(before.At(turning, turning->localToWorldMatrix(), 0.5f), turning->localToWorldMatrix());
}

TEST(TransformBlend, SlidesAMovedUiRectanglePartWayAndLeavesAStillOneAlone) {
  platform::headless::HeadlessGame game;
  platform::Engine& engine = game.engine();
  platform::GameObject* sliding = engine.CreateObject("sliding");
  auto* slidingRect = sliding->AddComponent<platform::RectTransform>();
  platform::GameObject* still = engine.CreateObject("still");
  auto* stillRect = still->AddComponent<platform::RectTransform>();
  stillRect->anchoredPosition = platform::Vec2{7.0f, 9.0f};
  TransformBlend before;
  before.Remember(engine);
  const platform::Rect from = slidingRect->CanvasRect();
  slidingRect->anchoredPosition += platform::Vec2{40.0f, -20.0f};
  const platform::Rect to = slidingRect->CanvasRect();

  const platform::Rect drawn = before.At(sliding, to, 0.25f);
  // A quarter of the slide (40, -20) is (10, -5), added to the earlier rectangle.
  EXPECT_FLOAT_EQ(drawn.min.x, from.min.x + 10.0f);
  EXPECT_FLOAT_EQ(drawn.max.y, from.max.y - 5.0f);
  EXPECT_FLOAT_EQ(drawn.size().x, to.size().x);
  const platform::Rect stillNow = stillRect->CanvasRect();
  EXPECT_EQ(before.At(still, stillNow, 0.25f).min, stillNow.min);
  EXPECT_EQ(before.At(sliding, to, 1.0f).min, to.min);
}

TEST(TransformBlend, TurnsAUiImagePartWayTheShortWayRound) {
  constexpr float kPi = std::numbers::pi_v<float>;
  platform::headless::HeadlessGame game;
  platform::Engine& engine = game.engine();
  platform::GameObject* spinner = engine.CreateObject("spinner");
  spinner->AddComponent<platform::RectTransform>();
  const auto turnTo = [spinner](float radians) {
    spinner->SetLocalRotation(glm::angleAxis(radians, Vec3{0.0f, 0.0f, 1.0f}));
  };
  turnTo(0.9f * kPi);
  TransformBlend before;
  before.Remember(engine);
  EXPECT_NEAR(platform::sdl::UiTurnOf(*spinner), 0.9f * kPi, 1e-5f);
  // From 0.9 pi on to -0.9 pi is a fifth of a half turn forward, across the half turn.
  turnTo(-0.9f * kPi);
  const float now = platform::sdl::UiTurnOf(*spinner);
  const float half = before.TurnAt(spinner, now, 0.5f);
  // Halfway is 0.9 pi + 0.1 pi = pi, which may come back as pi or -pi, so the cosine is compared:
  // it is -1 for both. A plain average of the two angles would be 0, with cosine 1.
  EXPECT_NEAR(std::cos(half), -1.0f, 1e-4f);
  EXPECT_EQ(before.TurnAt(spinner, now, 1.0f), now);
  platform::GameObject* still = engine.CreateObject("still");
  still->AddComponent<platform::RectTransform>();
  EXPECT_EQ(before.TurnAt(still, 0.25f, 0.5f), 0.25f);
}

// Gives each test one camera, 10 units from the origin on the -z side and facing it, with nothing
// remembered yet; the tests choose when Remember runs.
class CameraBlend : public ::testing::Test {
 protected:
  void SetUp() override {
    platform::GameObject* eye = engine.CreateObject("eye");
    eye->SetLocalPosition(Vec3{0.0f, 0.0f, -10.0f});
    camera = eye->AddComponent<platform::Camera>();
    camera->fieldOfView = 40.0f;
  }
  static void ExpectSamePose(const platform::sdl::CameraPose& actual, const platform::sdl::CameraPose& expected) {
    ExpectNear(actual.view, expected.view);
    ExpectNear(actual.projection, expected.projection);
  }

  platform::headless::HeadlessGame game;
  // Refers into game, so it must stay declared after it: members are initialised in declaration
  // order.
  platform::Engine& engine = game.engine();
  platform::Camera* camera = nullptr;
};

TEST_F(CameraBlend, DrawsAStillOrUnseenCameraExactlyAsItIs) {
  const platform::sdl::CameraPose now = platform::sdl::PoseOf(*camera);
  EXPECT_EQ(now.view, camera->ViewMatrix());
  EXPECT_EQ(now.projection, camera->ProjectionMatrix());
  TransformBlend before;
  // Nothing is remembered at this point; after Remember the camera is known but unmoved. Both
  // cases must give exactly the camera's own matrices.
  EXPECT_EQ(before.At(*camera, 0.5f).view, camera->ViewMatrix());
  before.Remember(engine);
  EXPECT_EQ(before.At(*camera, 0.5f).view, camera->ViewMatrix());
  EXPECT_EQ(before.At(*camera, 0.5f).projection, camera->ProjectionMatrix());
}

TEST_F(CameraBlend, OrbitsAndZoomsPartWayBetweenTwoSteps) {
  TransformBlend before;
  before.Remember(engine);
  platform::GameObject* eye = camera->gameObject();
  // A quarter orbit about the origin, looking at it, and a wider view.
  eye->SetLocalPosition(Vec3{-10.0f, 0.0f, 0.0f});
  // An unturned camera faces +z, and 90 degrees about y turns that to +x, towards the origin from
  // (-10, 0, 0).
  eye->SetLocalRotation(glm::angleAxis(glm::radians(90.0f), Vec3{0.0f, 1.0f, 0.0f}));
  camera->fieldOfView = 60.0f;
  const platform::sdl::CameraPose end = before.At(*camera, 1.0f);
  ExpectSamePose(end, platform::sdl::PoseOf(*camera));

  const platform::sdl::CameraPose half = before.At(*camera, 0.5f);
  // Half the turn, half the way along the chord, half the zoom.
  EXPECT_NEAR(half.forward.x, std::sqrt(0.5f), 1e-4f);
  EXPECT_NEAR(half.forward.z, std::sqrt(0.5f), 1e-4f);
  // The midpoint of (0, 0, -10) and (-10, 0, 0) is (-5, 0, -5), about 7.07 from the origin, where
  // a point on the orbit's circle would be 10 away.
  EXPECT_NEAR(half.eye.x, -5.0f, 1e-4f);
  EXPECT_NEAR(half.eye.z, -5.0f, 1e-4f);
  // A second camera built from the expected values supplies the matrices to compare: 45 degrees,
  // and a field of view of 50 as the mean of 40 and 60.
  platform::GameObject* halfway = engine.CreateObject("halfway");
  halfway->SetLocalPosition(half.eye);
  halfway->SetLocalRotation(glm::angleAxis(glm::radians(45.0f), Vec3{0.0f, 1.0f, 0.0f}));
  auto* expected = halfway->AddComponent<platform::Camera>();
  expected->fieldOfView = 50.0f;
  ExpectSamePose(half, platform::sdl::PoseOf(*expected));
}

}  // namespace
