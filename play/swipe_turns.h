#pragma once
// Which layer turn a one-finger swipe starts, as pure functions of the start
// and current touch tiles: the cross-face table (the finger left the start
// face for an adjacent one) and the same-face checks. With the faces laid out
// Front +X, Back -X, Right +Z, Left -Z, Top +Y, Bottom -Y, every swipe moves
// the layer the way the finger moves.

#include <optional>
#include <string_view>
#include <utility>

#include "core/cube_data.h"
#include "core/move_code.h"

namespace game {

enum class TouchFace { Front, Back, Left, Right, Top, Bottom };

// The face a touch tile covers, by the tile's object name ("FrontTouch(Clone)" ...).
std::optional<TouchFace> FaceOfTile(std::string_view tileName);

// The two cube axes that lie in a face: the layers a swipe there can turn.
std::pair<TurnAxis, TurnAxis> InFaceAxes(TouchFace face);

// A swipe from `start` on `startFace` that reached `current` on `currentFace`.
// Nothing for the opposite face, or a same-face tile in both of the start's layers.
std::optional<LayerTurn> SwipeTurn(TouchFace startFace, const CubeData& start, TouchFace currentFace,
                                   const CubeData& current);

// A swipe that stayed on one face; the first layer number that differs decides.
std::optional<LayerTurn> SameFaceTurn(TouchFace face, const CubeData& start, const CubeData& current);

// A swipe onto an adjacent face turns the start tile's layer along the axis of the table.
std::optional<LayerTurn> CrossFaceTurn(TouchFace startFace, const CubeData& start, TouchFace currentFace);

}  // namespace game
