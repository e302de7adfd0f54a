#pragma once
// A minimal in-game scene for `--play` until the play screen exists: the
// camera, the cube of the chosen size in the classic colours, a title label,
// and for versus the opponent's miniature through its own camera.

#include "platform/engine.h"
#include "shell/app_options.h"

namespace game {

struct PreviewScene {
  platform::GameObject* cube = nullptr;
  platform::GameObject* opponentCube = nullptr;  // versus only
  platform::Camera* camera = nullptr;
};

PreviewScene BuildPreviewScene(platform::Engine& engine, const PlayChoice& play);

// The cube shown at any size: `size`^3 cubies with stickers on the outside,
// scaled to an edge of `edge` world units, centred on `parent`.
platform::GameObject* BuildPreviewCube(platform::Engine& engine, int size, float edge, int layer,
                                       platform::GameObject* parent = nullptr);

}  // namespace game
