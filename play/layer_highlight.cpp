/*
 * Swaps the body material of the cubies that share a layer with the touched tile, and sets it back
 * for the whole cube.
 */
#include "play/layer_highlight.h"

#include "core/cube_builder.h"
#include "core/cube_rig.h"
#include "platform/game_object.h"
#include "platform/render.h"
#include "play/swipe_turns.h"

namespace game {

void LayerHighlight::Highlight(const CubeData& tile) {
  const std::optional<TouchFace> face = FaceOfTile(tile.cubeObject->name());
  if (!face) return;
  const auto [first, second] = InFaceAxes(*face);
  for (const CubeData& cubie : rig->cubes) {
    // One match is enough, so in a full 3x3x3 grid the two crossing layers light 9 + 9 - 3 = 15
    // cubies.
    if (LayerAlong(first, cubie) == LayerAlong(first, tile) || LayerAlong(second, cubie) == LayerAlong(second, tile)) {
      SetBodyMaterial(cubie, testMat);
    }
  }
}

void LayerHighlight::RestoreBodies() {
  for (const CubeData& cubie : rig->cubes) SetBodyMaterial(cubie, rig->originMat);
}

void LayerHighlight::SetBodyMaterial(const CubeData& cubie, platform::Material* material) {
  // An unset material leaves the body as it is.
  if (material == nullptr) return;
  if (platform::GameObject* body = cubie.cubeObject->GetChild(kBodyChild)) {
    if (auto* renderer = body->GetComponent<platform::MeshRenderer>()) renderer->material = material;
  }
}

}  // namespace game
