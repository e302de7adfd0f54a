#pragma once
// Lays out the cubies of an N-cube from a stored cubie template: the centred
// grid, x fastest, with the stickers of the outer faces shown.

#include <functional>
#include <string>
#include <vector>

#include "core/cube_data.h"

namespace platform {
class Engine;
class GameObject;
}  // namespace platform

namespace game {

inline constexpr const char* kCubieTemplate = "Prefabs/CubeObject";    // + skin number
inline constexpr const char* kTouchTemplate = "Prefabs/TouchChecks_";  // + cube size
inline constexpr int kBodyChild = 7;                                   // stickers are children 1 ... 6
// The render layer of the opponent's miniature: only the corner camera draws it.
inline constexpr int kOppCubesLayer = 17;
// The miniature's whole edge, against 1 for the player's cube.
inline constexpr float kMiniatureScale = 0.05f;

// Each new cubie, with its layer numbers (1 ... N).
using CubieAdded = std::function<void(platform::GameObject& cubie, int x, int y, int z)>;

// Builds the num^3 cubies of edge `edge` under `parent`; a missing template
// falls back to the default look, and with none at all nothing is built.
void BuildCubies(platform::Engine& engine, const std::string& templatePath, platform::GameObject* parent, int num,
                 float edge, const CubieAdded& added);

// The opponent's miniature: the default look at a twentieth of the player's
// cube, on the layer only the opponent's camera draws.
std::vector<CubeData> BuildMiniatureCube(platform::Engine& engine, platform::GameObject* parent, int num);

}  // namespace game
