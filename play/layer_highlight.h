#pragma once
// Lights up the bodies of the layers under the finger while it rests on a
// tile, and puts every body back to its own material.

#include "platform/component.h"

namespace platform {
struct Material;
}

namespace game {

class CubeRig;
struct CubeData;

class LayerHighlight : public platform::Component {
 public:
  // The two layers through `tile` that a swipe there can turn.
  void Highlight(const CubeData& tile);
  void RestoreBodies();

  platform::Material* testMat = nullptr;  // the highlight
  CubeRig* rig = nullptr;

 private:
  static void SetBodyMaterial(const CubeData& cubie, platform::Material* material);
};

}  // namespace game
