#pragma once
// The shapes the UI pass draws, as triangles in screen pixels (y up) with
// texture coordinates (v = 0 at the sprite's top). Pure: no GL.

#include <vector>

#include "platform/sdl/sprite_atlas.h"
#include "platform/ui.h"

namespace platform::sdl {

struct UiPoint {
  Vec2 position;
  Vec2 uv;
};

// The largest rectangle of the sprite's proportions centred in `area`.
Rect FitPreservingAspect(const Rect& area, Vec2 spriteSize);

// The sprite stretched over `area`; with a border its corners keep `borderPixels`
// on screen (shrunk when the area is too small for two of them).
void AppendSliced(const Rect& area, const SpriteFrame& frame, float borderPixels, std::vector<UiPoint>& out);

// The part of the sprite a fill shows: horizontal from the left, vertical from
// the bottom, radial clockwise from the bottom (the engine's defaults).
void AppendFilled(const Rect& area, const SpriteFrame& frame, FillMethod method, float amount,
                  std::vector<UiPoint>& out);

// Where a block of `size` sits in `area` for a text anchor.
Rect Align(const Rect& area, Vec2 size, TextAnchor anchor);

Rect Intersect(const Rect& a, const Rect& b);

}  // namespace platform::sdl
