#pragma once
// The classic popups the main menu shows: the other-sizes popup (a size, then
// a mission) and the 3x3x3 popup (a mission), both hidden; each mission a
// size offers has a button that shows what it asks in words and as a cube net
// with the faces to solve lit, its best time, and a gold rim when a saved
// cube waits.

#include "platform/engine.h"

namespace game {

class ClassicPopup;
class Shop;
class ThreeSizeCubeObject;

struct ClassicPopups {
  ClassicPopup* otherSizes = nullptr;
  ThreeSizeCubeObject* threeSize = nullptr;
};

// Builds both popups, hidden, on `canvas` (inside Engine::Build); their skin
// buttons open `shop`, which is moved over them, on its skin tab.
ClassicPopups BuildClassicPopups(platform::Engine& engine, platform::GameObject* canvas, Shop& shop);

}  // namespace game
