#pragma once
// The shop's skin buttons each show a small cube in their skin, drawn by the
// 3D renderer and turning. The cubes stand far from every scene's own view,
// on a layer of their own, each with a camera of its own.

#include "platform/engine.h"

namespace game {

class Shop;

inline constexpr int kShopCubesLayer = 18;

void AddSkinCubeViews(platform::Engine& engine, const Shop& shop);

}  // namespace game
