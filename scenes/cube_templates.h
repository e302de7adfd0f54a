#pragma once
// The cube's object templates:
//   "Prefabs/CubeObject0" ... "Prefabs/CubeObject16"  one cubie per skin: child 0
//       unused, 1 ... 6 the stickers of +Z, -Z, +X, -X, +Y, -Y (inactive, each
//       facing along its face normal), 7 the body with its mesh renderer
//   "Prefabs/TouchChecks_2" ... "Prefabs/TouchChecks_8"  the invisible tiles over
//       the six faces of a cube of edge 1 centred on the origin, N x N per face,
//       each with its touchCheckData and a box collider on its child 0

#include "platform/engine.h"

namespace game {

void RegisterCubeTemplates(platform::Engine& engine);

// The body material of a highlighted layer (the play screen's testMat).
platform::Material* CubeHighlightMaterial(platform::Engine& engine);

}  // namespace game
