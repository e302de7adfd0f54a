#pragma once
// The launcher icon: a 3x3x3 cube seen from above a corner (white top, green
// front, red right, the classic skin's colours) on the game's night-blue tile;
// 2x2x2 at the smallest sizes, where three stickers a side blur.

#include "platform/sdl/picture.h"

namespace tools {

platform::sdl::Picture PaintAppIcon(int size);

}  // namespace tools
