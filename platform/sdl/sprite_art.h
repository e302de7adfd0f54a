#pragma once
// Every sprite of platform/theme.h, painted by code at start-up from the
// theme's palette and sizes.

#include "platform/sdl/sprite_atlas.h"

namespace platform::sdl {

// Adds the shapes, icons and flags to `atlas` (before it is packed).
void PaintSprites(SpriteAtlas& atlas);
void PaintFlags(SpriteAtlas& atlas);

}  // namespace platform::sdl
