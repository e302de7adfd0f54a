#pragma once
// Move codes as the keys a player types: the notation move that turns exactly
// one layer turn from where the cube is seen, and the codes that undo a history.

#include <optional>
#include <vector>

#include "play/cube_notation.h"

namespace tools {

// Where a game's cube is seen from at its start (scenes/ingame_scene.cpp's
// camera): its +Z points right, +Y up and +X toward the player.
inline constexpr game::ViewAxes kHomeView{{game::TurnAxis::Z, 1}, {game::TurnAxis::Y, 1}, {game::TurnAxis::X, 1}};

// Nothing for a code that does not decode or a layer no key move turns alone.
std::optional<game::NotationMove> KeyMoveFor(int moveCode, const game::ViewAxes& view, int cubeSize);

// The codes that take `history` back: each inverted, last first; nothing when
// a code does not decode.
std::optional<std::vector<int>> UndoingCodes(const std::vector<int>& history);

}  // namespace tools
