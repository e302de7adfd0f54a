/*
 * Instantiates num^3 cubies, places and scales each one, shows its outward stickers, then reports
 * it through the callback. The callback is where callers keep their own lists, so the order of the
 * calls becomes the order of those lists. The miniature goes through the same path with a smaller
 * edge and its own layer.
 */
#include "core/cube_builder.h"

#include "core/cube_geometry.h"
#include "platform/engine.h"
#include "platform/render.h"

namespace game {
namespace {

using platform::GameObject;
using platform::Vec3;

enum StickerChild { kPlusZ = 1, kMinusZ = 2, kPlusX = 3, kMinusX = 4, kPlusY = 5, kMinusY = 6 };

void ShowSticker(GameObject& cubie, int child) {
  if (GameObject* sticker = cubie.GetChild(child)) sticker->SetActive(true);
}

// Grid indices (k, j, i) along (X, Y, Z), each 0 ... num - 1.
void ShowSurfaceStickers(GameObject& cubie, int num, int k, int j, int i) {
  const int last = num - 1;
  // With num = 1 every index is both 0 and last; testing last first shows only the plus side.
  if (k == last) {
    ShowSticker(cubie, kPlusX);
  } else if (k == 0) {
    ShowSticker(cubie, kMinusX);
  }
  if (j == last) {
    ShowSticker(cubie, kPlusY);
  } else if (j == 0) {
    ShowSticker(cubie, kMinusY);
  }
  if (i == last) {
    ShowSticker(cubie, kPlusZ);
  } else if (i == 0) {
    ShowSticker(cubie, kMinusZ);
  }
}

}  // namespace

void BuildCubies(platform::Engine& engine, const std::string& templatePath, GameObject* parent, int num, float edge,
                 const CubieAdded& added) {
  for (int i = 0; i < num; ++i) {
    for (int j = 0; j < num; ++j) {
      for (int k = 0; k < num; ++k) {
        GameObject* cubie = engine.Instantiate(templatePath);
        if (cubie == nullptr) cubie = engine.Instantiate(std::string(kCubieTemplate) + "0");
        // Ends all three loops, not just this pass; cubies already reported stay.
        if (cubie == nullptr) return;
        cubie->SetPosition(
            Vec3{GridCoordinate(k, num, edge), GridCoordinate(j, num, edge), GridCoordinate(i, num, edge)});
        cubie->SetLocalScale(Vec3{edge});
        cubie->SetParent(parent, true);
        ShowSurfaceStickers(*cubie, num, k, j, i);
        // Layer numbers start at 1. For num = 3, indices (0, 2, 1) are reported as (1, 3, 2) on
        // call 15 counted from 0, the same number HomeIndex gives.
        added(*cubie, k + 1, j + 1, i + 1);
      }
    }
  }
}

std::vector<CubeData> BuildMiniatureCube(platform::Engine& engine, GameObject* parent, int num) {
  std::vector<CubeData> cubies;
  if (num <= 0) return cubies;
  // For num = 4 each cubie's edge is 0.05 / 4 = 0.0125.
  const float edge = kMiniatureScale / static_cast<float>(num);
  BuildCubies(engine, std::string(kCubieTemplate) + "0", parent, num, edge,
              [&cubies](GameObject& cubie, int x, int y, int z) {
                cubie.SetLayer(kOppCubesLayer);
                cubies.emplace_back(&cubie, x, y, z);
              });
  if (parent != nullptr) parent->SetLayerRecursively(kOppCubesLayer);
  return cubies;
}

}  // namespace game
