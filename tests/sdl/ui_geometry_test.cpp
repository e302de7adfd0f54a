/*
 * Checks the arithmetic that places UI blocks and cuts sprites into triangles, with no window or
 * engine. Align and FitPreservingAspect return a rectangle inside an area, with y running up.
 * AppendSliced and AppendFilled add triangle corners to the caller's vector, so a test that reuses
 * the vector clears it between calls.
 */
#include "platform/sdl/ui_geometry.h"

#include <gtest/gtest.h>

namespace {

using platform::Rect;
using platform::TextAnchor;
using platform::Vec2;
using platform::sdl::SpriteFrame;

// The block leaves 100 - 20 = 80 free across and 50 - 10 = 40 free up; left, centre and right take
// 0, 40 and 80 of the first, lower, middle and upper 0, 20 and 40 of the second.
TEST(UiGeometryTest, AlignPlacesABlockAtEachAnchor) {
  const Rect area{{0, 0}, {100, 50}};
  const struct {
    TextAnchor anchor;
    Vec2 low;
  } cases[] = {
      {TextAnchor::UpperLeft, {0, 40}},  {TextAnchor::UpperCenter, {40, 40}},  {TextAnchor::UpperRight, {80, 40}},
      {TextAnchor::MiddleLeft, {0, 20}}, {TextAnchor::MiddleCenter, {40, 20}}, {TextAnchor::MiddleRight, {80, 20}},
      {TextAnchor::LowerLeft, {0, 0}},   {TextAnchor::LowerCenter, {40, 0}},   {TextAnchor::LowerRight, {80, 0}},
  };
  for (const auto& c : cases) {
    const Rect placed = platform::sdl::Align(area, {20, 10}, c.anchor);
    EXPECT_EQ(placed.min, c.low) << static_cast<int>(c.anchor);
    EXPECT_EQ(placed.size(), (Vec2{20, 10}));
  }
}

TEST(UiGeometryTest, PreservedAspectFitsInsideAndCentres) {
  // The height limits the scale to 100 / 64, giving a 100 by 100 square; the 100 left over in
  // width is split into 50 on either side.
  const Rect fitted = platform::sdl::FitPreservingAspect(Rect{{0, 0}, {200, 100}}, {64, 64});
  EXPECT_EQ(fitted.min, (Vec2{50, 0}));
  EXPECT_EQ(fitted.max, (Vec2{150, 100}));
  // A sprite without size leaves the area as it is.
  EXPECT_EQ(platform::sdl::FitPreservingAspect(Rect{{1, 2}, {3, 4}}, {0, 5}).max, (Vec2{3, 4}));
}

TEST(UiGeometryTest, SlicedCornersKeepTheirSizeAndShrinkInSmallAreas) {
  SpriteFrame frame;
  frame.uvMin = Vec2{0.0f};
  frame.uvMax = Vec2{1.0f};
  frame.size = Vec2{64.0f};
  frame.border = 16.0f;
  std::vector<platform::sdl::UiPoint> points;
  platform::sdl::AppendSliced(Rect{{0, 0}, {300, 100}}, frame, 16.0f, points);
  // Nine pieces of two triangles, three points to a triangle.
  ASSERT_EQ(points.size(), 9u * 6u);
  // The bottom-left corner piece spans 16 pixels and a quarter of the sprite.
  EXPECT_EQ(points[2].position, (Vec2{16, 16}));
  EXPECT_FLOAT_EQ(points[2].uv.x, 0.25f);
  EXPECT_FLOAT_EQ(points[2].uv.y, 0.75f);  // v runs down the sprite
  points.clear();
  platform::sdl::AppendSliced(Rect{{0, 0}, {20, 100}}, frame, 16.0f, points);
  // Two 16 pixel borders do not fit into a width of 20, so they shrink to 10. Skipping points on
  // the right edge leaves the inner cut as the largest x; unshrunk it would be 16.
  float maxX = 0.0f;
  for (const auto& point : points) {
    if (point.position.x < 20.0f) maxX = std::max(maxX, point.position.x);
  }
  EXPECT_FLOAT_EQ(maxX, 10.0f);  // two corners meet in the middle, none overlap
  points.clear();
  platform::sdl::AppendSliced(Rect{{5, 5}, {5, 50}}, frame, 16.0f, points);
  EXPECT_TRUE(points.empty());
}

TEST(UiGeometryTest, RadialFillCoversItsShareOfTheArea) {
  SpriteFrame frame;
  frame.uvMax = Vec2{1.0f};
  for (const float amount : {0.0f, 0.1f, 0.25f, 0.5f, 0.8f, 1.0f, 2.0f}) {
    std::vector<platform::sdl::UiPoint> points;
    platform::sdl::AppendFilled(Rect{{0, 0}, {100, 100}}, frame, platform::FillMethod::Radial360, amount, points);
    float area = 0.0f;
    // Written as i + 2 < size so that an empty list, as for amount 0, does not wrap the unsigned
    // count.
    for (std::size_t i = 0; i + 2 < points.size(); i += 3) {
      const Vec2 a = points[i + 1].position - points[i].position, b = points[i + 2].position - points[i].position;
      area += std::abs(a.x * b.y - a.y * b.x) * 0.5f;
    }
    // On a square, equal angles from the centre cover equal areas only per eighth; these amounts are exact.
    EXPECT_NEAR(area, 10000.0f * std::min(amount, 1.0f), amount == 0.1f || amount == 0.8f ? 600.0f : 1.0f) << amount;
  }
}

}  // namespace
