// Drawing between two logic steps: a turning, moving object is drawn part way
// along its turn (not along the chord between two matrices, which shrinks it),
// a sliding UI rectangle part way along its slide, and an object that stayed
// still or is new is drawn exactly where it is.

#include "platform/sdl/transform_blend.h"

#include <gtest/gtest.h>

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

Mat4 Placed(Vec3 at, float degreesAboutY, float scale) {
  Mat4 m = glm::translate(Mat4{1.0f}, at);
  m = glm::rotate(m, glm::radians(degreesAboutY), Vec3{0.0f, 1.0f, 0.0f});
  return glm::scale(m, Vec3{scale});
}

void ExpectNear(const Mat4& actual, const Mat4& expected) {
  for (int column = 0; column < 4; ++column) {
    for (int row = 0; row < 4; ++row) EXPECT_NEAR(actual[column][row], expected[column][row], 1e-4f) << column << row;
  }
}

TEST(BlendTransforms, TurnsMovesAndScalesPartWay) {
  const Mat4 from = Placed(Vec3{0.0f}, 0.0f, 1.0f);
  const Mat4 to = Placed(Vec3{2.0f, 0.0f, 0.0f}, 90.0f, 3.0f);
  ExpectNear(BlendTransforms(from, to, 0.5f), Placed(Vec3{1.0f, 0.0f, 0.0f}, 45.0f, 2.0f));
  ExpectNear(BlendTransforms(from, to, 0.0f), from);
  ExpectNear(BlendTransforms(from, to, 1.0f), to);
  // A flattened object is drawn where it is now rather than blended from nothing.
  const Mat4 flat = glm::scale(Mat4{1.0f}, Vec3{0.0f, 1.0f, 1.0f});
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
  before.Remember(engine);
  turning->SetLocalRotation(glm::angleAxis(glm::radians(90.0f), Vec3{0.0f, 1.0f, 0.0f}));
  platform::GameObject* added = engine.CreateObject("added");
  added->AddComponent<platform::MeshRenderer>()->mesh = platform::MeshKind::Sticker;
  added->SetLocalPosition(Vec3{5.0f, 0.0f, 0.0f});

  ExpectNear(before.At(turning, turning->localToWorldMatrix(), 0.5f), Placed(Vec3{0.0f}, 45.0f, 1.0f));
  EXPECT_EQ(before.At(still, still->localToWorldMatrix(), 0.5f), still->localToWorldMatrix());
  EXPECT_EQ(before.At(added, added->localToWorldMatrix(), 0.5f), added->localToWorldMatrix());
  EXPECT_EQ(before.At(turning, turning->localToWorldMatrix(), 1.0f), turning->localToWorldMatrix());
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
  EXPECT_FLOAT_EQ(drawn.min.x, from.min.x + 10.0f);
  EXPECT_FLOAT_EQ(drawn.max.y, from.max.y - 5.0f);
  EXPECT_FLOAT_EQ(drawn.size().x, to.size().x);
  const platform::Rect stillNow = stillRect->CanvasRect();
  EXPECT_EQ(before.At(still, stillNow, 0.25f).min, stillNow.min);
  EXPECT_EQ(before.At(sliding, to, 1.0f).min, to.min);
}

}  // namespace
