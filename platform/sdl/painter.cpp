/*
 * Shapes are rasterised from signed distances. A public shape method hands Fill a bounding box and
 * a function giving the distance from a point to the shape's edge, negative inside. Fill samples
 * that function at pixel centres and turns it into coverage, and Blend composites the colour into
 * picture_. The methods share that one picture, so later shapes lie over earlier ones and
 * ClipToRoundedRect trims just what was painted before it. Finish moves the picture out and so
 * comes last.
 */
#include "platform/sdl/painter.h"

#include <algorithm>
#include <cmath>

namespace platform::sdl {
namespace {

constexpr float kPi = 3.14159265358979f;

// Projects p onto the line and clamps t to the segment's ends. With a = (0,0), b = (10,0), p =
// (13,4), t is 1.3, held to 1, and the distance is 5. A segment of no length keeps t at 0 and
// measures to a, which avoids a division by zero.
float SegmentDistance(Vec2 p, Vec2 a, Vec2 b) {
  const Vec2 ab = b - a;
  const float length2 = glm::dot(ab, ab);
  const float t = length2 > 0.0f ? std::clamp(glm::dot(p - a, ab) / length2, 0.0f, 1.0f) : 0.0f;
  return glm::length(p - (a + ab * t));
}

// The radius is held to half the shorter side, so a large one gives a pill or circle. q is
// measured from the centre of the corner's arc: its positive parts give the distance outside, its
// larger component the depth inside. For (0,0) to (10,10) with radius 2, the point (5,5) has q =
// (-3,-3) and gives -3 - 2 = -5.
float RoundedRectDistance(Vec2 p, Vec2 low, Vec2 high, float radius) {
  const Vec2 centre = (low + high) * 0.5f;
  const Vec2 half = (high - low) * 0.5f;
  radius = std::min({radius, half.x, half.y});
  const Vec2 q = glm::abs(p - centre) - half + Vec2{radius};
  return glm::length(glm::max(q, Vec2{0.0f})) + std::min(std::max(q.x, q.y), 0.0f) - radius;
}

}  // namespace

// j trails i and starts at the last point, so the closing edge is included. With no points the
// loop never runs and the result is the large starting distance.
float PolygonDistance(const std::vector<Vec2>& points, Vec2 p) {
  float best = 1e9f;
  bool inside = false;
  for (std::size_t i = 0, j = points.size() - 1; i < points.size(); j = i++) {
    const Vec2 a = points[i], b = points[j];
    best = std::min(best, SegmentDistance(p, a, b));
    // Even-odd test: the edge counts when its ends lie on opposite sides of p's row and it crosses
    // that row to the right of p. A horizontal edge fails the first half, so the division never
    // sees a zero height.
    if ((a.y > p.y) != (b.y > p.y) && p.x < (b.x - a.x) * (p.y - a.y) / (b.y - a.y) + a.x) inside = !inside;
  }
  return inside ? -best : best;
}

// Outer and inner vertices alternate clockwise from the top, pi / points apart: 36 degrees for
// five points. The cosine is negated because y points down.
std::vector<Vec2> StarPoints(Vec2 centre, float outerRadius, float innerRadius, int points) {
  std::vector<Vec2> result;
  for (int i = 0; i < points * 2; ++i) {
    const float angle = kPi * static_cast<float>(i) / static_cast<float>(points);
    const float radius = i % 2 == 0 ? outerRadius : innerRadius;
    result.push_back(centre + Vec2{std::sin(angle), -std::cos(angle)} * radius);
  }
  return result;
}

Painter::Painter(int width, int height)
    : picture_{width, height, std::vector<std::uint8_t>(static_cast<std::size_t>(width) * height * 4, 0)} {}

// Source-over blending on straight alpha. x and y must lie inside the picture, as nothing here
// checks them; Fill clamps its loops for that. White at alpha 0.5 over an empty pixel stores
// colour 255 and alpha 128.
void Painter::Blend(int x, int y, Vec4 color, float coverage) {
  const float alpha = color.a * coverage;
  if (alpha <= 0.0f) return;
  std::uint8_t* pixel = picture_.rgba.data() + (static_cast<std::size_t>(y) * picture_.width + x) * 4;
  const float below = static_cast<float>(pixel[3]) / 255.0f;
  const float out = alpha + below * (1.0f - alpha);
  for (int channel = 0; channel < 3; ++channel) {
    const float under = static_cast<float>(pixel[channel]) / 255.0f;
    // Dividing by the resulting alpha takes the weighting out of the colour again, since the
    // picture stores straight alpha.
    const float mixed = (color[channel] * alpha + under * below * (1.0f - alpha)) / std::max(out, 1e-6f);
    pixel[channel] = static_cast<std::uint8_t>(std::lround(std::clamp(mixed, 0.0f, 1.0f) * 255.0f));
  }
  pixel[3] = static_cast<std::uint8_t>(std::lround(std::clamp(out, 0.0f, 1.0f) * 255.0f));
}

// Low and high merely bound the search, widened by a pixel for the soft edge and cut to the
// picture; the distance decides what is painted. Coverage is full at d = -0.5, half on the edge
// and none from 0.5 outwards.
template <typename Distance>
void Painter::Fill(Vec2 low, Vec2 high, Vec4 color, Distance distance) {
  const int x0 = std::max(0, static_cast<int>(std::floor(low.x)) - 1);
  const int y0 = std::max(0, static_cast<int>(std::floor(low.y)) - 1);
  const int x1 = std::min(picture_.width - 1, static_cast<int>(std::ceil(high.x)) + 1);
  const int y1 = std::min(picture_.height - 1, static_cast<int>(std::ceil(high.y)) + 1);
  for (int y = y0; y <= y1; ++y) {
    for (int x = x0; x <= x1; ++x) {
      const float d = distance(Vec2{static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f});
      Blend(x, y, color, std::clamp(0.5f - d, 0.0f, 1.0f));
    }
  }
}

void Painter::FillRoundedRect(Vec2 low, Vec2 high, float radius, Vec4 color) {
  Fill(low, high, color, [&](Vec2 p) { return RoundedRectDistance(p, low, high, radius); });
}

void Painter::FillCircle(Vec2 centre, float radius, Vec4 color) {
  Fill(centre - Vec2{radius}, centre + Vec2{radius}, color, [&](Vec2 p) { return glm::length(p - centre) - radius; });
}

void Painter::StrokeCircle(Vec2 centre, float radius, float width, Vec4 color) {
  const Vec2 reach{radius + width};
  Fill(centre - reach, centre + reach, color,
       [&](Vec2 p) { return std::abs(glm::length(p - centre) - radius) - width * 0.5f; });
}

// Angles are zero at the top and grow clockwise. atan2 gives at most half a turn either way, so
// the angle is raised by full turns until it reaches `from`. For an arc from 90 to 300 degrees, a
// point left of the centre starts at -90, becomes 270 and lies on the arc.
void Painter::StrokeArc(Vec2 centre, float radius, float width, float fromDegrees, float toDegrees, Vec4 color) {
  const float from = glm::radians(fromDegrees), to = glm::radians(toDegrees);
  const auto pointAt = [&](float angle) { return centre + Vec2{std::sin(angle), -std::cos(angle)} * radius; };
  const Vec2 reach{radius + width};
  Fill(centre - reach, centre + reach, color, [&](Vec2 p) {
    const Vec2 d = p - centre;
    float angle = std::atan2(d.x, -d.y);
    while (angle < from) angle += 2.0f * kPi;
    if (angle <= to) return std::abs(glm::length(d) - radius) - width * 0.5f;
    // Round caps at both ends.
    return std::min(glm::length(p - pointAt(from)), glm::length(p - pointAt(to))) - width * 0.5f;
  });
}

// SegmentDistance clamps to the ends, so the line gets round caps reaching half its width past
// them.
void Painter::StrokeLine(Vec2 from, Vec2 to, float width, Vec4 color) {
  const Vec2 reach{width};
  Fill(glm::min(from, to) - reach, glm::max(from, to) + reach, color,
       [&](Vec2 p) { return SegmentDistance(p, from, to) - width * 0.5f; });
}

void Painter::FillPolygon(const std::vector<Vec2>& points, Vec4 color) {
  if (points.size() < 3) return;
  Vec2 low{1e9f}, high{-1e9f};
  for (const Vec2& point : points) {
    low = glm::min(low, point);
    high = glm::max(high, point);
  }
  Fill(low, high, color, [&](Vec2 p) { return PolygonDistance(points, p); });
}

void Painter::FillStar(Vec2 centre, float outerRadius, float innerRadius, Vec4 color, int points) {
  FillPolygon(StarPoints(centre, outerRadius, innerRadius, points), color);
}

void Painter::ClipToRoundedRect(float radius) {
  const Vec2 high{static_cast<float>(picture_.width), static_cast<float>(picture_.height)};
  for (int y = 0; y < picture_.height; ++y) {
    for (int x = 0; x < picture_.width; ++x) {
      const float d = RoundedRectDistance(Vec2{static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f}, Vec2{0.0f},
                                          high, radius);
      std::uint8_t& alpha = picture_.rgba[(static_cast<std::size_t>(y) * picture_.width + x) * 4 + 3];
      // Scales the alpha already there and leaves the colour as it is, which straight alpha
      // allows.
      alpha = static_cast<std::uint8_t>(std::lround(static_cast<float>(alpha) * std::clamp(0.5f - d, 0.0f, 1.0f)));
    }
  }
}

}  // namespace platform::sdl
