#pragma once
// A tiny vector painter for the sprites drawn at load: filled and stroked
// shapes with one pixel of antialiasing, blended over a transparent picture.
// Coordinates are pixels from the top-left corner, y down.

#include <vector>

#include "platform/math.h"
#include "platform/sdl/picture.h"

namespace platform::sdl {

class Painter {
 public:
  Painter(int width, int height);

  void FillRect(Vec2 low, Vec2 high, Vec4 color) { FillRoundedRect(low, high, 0.0f, color); }
  void FillRoundedRect(Vec2 low, Vec2 high, float radius, Vec4 color);
  void FillCircle(Vec2 centre, float radius, Vec4 color);
  void StrokeCircle(Vec2 centre, float radius, float width, Vec4 color);
  // An arc from `fromDegrees` to `toDegrees`, clockwise on screen from the top.
  void StrokeArc(Vec2 centre, float radius, float width, float fromDegrees, float toDegrees, Vec4 color);
  void StrokeLine(Vec2 from, Vec2 to, float width, Vec4 color);
  void FillPolygon(const std::vector<Vec2>& points, Vec4 color);
  // Five-pointed star, point up.
  void FillStar(Vec2 centre, float outerRadius, float innerRadius, Vec4 color, int points = 5);
  // Keeps only what lies inside the rounded rectangle of the whole picture.
  void ClipToRoundedRect(float radius);

  Picture Finish() { return std::move(picture_); }

 private:
  template <typename Distance>
  void Fill(Vec2 low, Vec2 high, Vec4 color, Distance distance);
  void Blend(int x, int y, Vec4 color, float coverage);
  Picture picture_;
};

// Signed distance to a polygon (negative inside), for any simple polygon.
float PolygonDistance(const std::vector<Vec2>& points, Vec2 p);
std::vector<Vec2> StarPoints(Vec2 centre, float outerRadius, float innerRadius, int points);

}  // namespace platform::sdl
