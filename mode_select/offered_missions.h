#pragma once
// Which classic missions a cube size offers. The 2x2x2 never shows exactly
// four complete faces (every position has 0, 1, 2, 3 or 6), so its missions 7
// and 8 could never be met; they are not offered there. Saved records and
// statistics of those missions stay as they are.

namespace game {

// Play mode `mode` (1 .. 8) on a cube of `cubeSize` (2 .. 8); false out of range.
bool ClassicModeOffered(int cubeSize, int mode);

}  // namespace game
