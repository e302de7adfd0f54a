#include "play/play_debug_lines.h"

#include "core/cube_rig.h"
#include "platform/engine.h"
#include "platform/game_object.h"
#include "platform/render.h"
#include "play/camera_view.h"
#include "play/game_record.h"
#include "play/hint_item.h"
#include "play/play_popups.h"
#include "play/play_tutorial.h"
#include "play/swipe_gestures.h"

namespace game {
namespace {

const char* HoldName(InputHold hold) {
  switch (hold) {
    case InputHold::None: return "none";
    case InputHold::Hold: return "hold";
    case InputHold::HoldAndLetGo: return "hold, lit layers off";
  }
  return "?";
}

}  // namespace

void PlayDebugLines::Awake() {
  lines_ = engine().debug().Register("play", [this](platform::DebugWriter& out) { Write(out); });
}

void PlayDebugLines::Write(platform::DebugWriter& out) const {
  out.Line("size", rig->cubeMaxSize);
  out.Line("stage", record->stageNum);
  out.Line("roundMove", record->roundMove);
  out.Line("undo list", rig->moveList.size());
  out.Line("isTurning", rig->isTurning);
  out.Line("isShuffling", rig->isShuffling);
  out.Line("shuffle turns", rig->shuffleList.size());
  out.Line("solved", rig->Mission_One_SuccessCheck());
  out.Line("tutorialStep", tutorial->tutorialStep);
  out.Line("isItem", hint->isItem);
  out.Line("input", HoldName(popups->Hold()));

  const auto height = static_cast<float>(engine().screen().height);
  out.HorizontalLine(height * SwipeGestures::kTopBand, "top of swipe band");
  out.HorizontalLine(height * SwipeGestures::kBottomBand, "bottom of swipe band");
  const platform::Camera* camera = view->mainCamera;
  if (camera == nullptr || rig->TouchCheckParent == nullptr) return;
  // A tile on a face that looks at the camera is one a press can pick. Its face is
  // the main axis of its offset from the centre, in the cube's own frame: a ray
  // per tile would cost a cast against every collider, per tile, per frame.
  const platform::Vec3 centre = rig->TouchCheckParent->position();
  const platform::Quat turn = rig->TouchCheckParent->rotation();
  const platform::Vec3 eye = camera->gameObject()->position();
  for (const CubeData& tile : rig->touchObj) {
    if (tile.cubeObject == nullptr || !tile.cubeObject->activeInHierarchy()) continue;
    const platform::Vec3 at = tile.cubeObject->position();
    const platform::Vec3 offset = glm::inverse(turn) * (at - centre);
    const platform::Vec3 size = glm::abs(offset);
    const int axis = size.x >= size.y && size.x >= size.z ? 0 : (size.y >= size.z ? 1 : 2);
    platform::Vec3 face{0.0f};
    face[axis] = offset[axis] >= 0.0f ? 1.0f : -1.0f;
    if (glm::dot(turn * face, eye - at) <= 0.0f) continue;
    const platform::Vec3 screen = camera->WorldToScreenPoint(at);
    out.Point(platform::Vec2{screen.x, screen.y}, "");
  }
}

}  // namespace game
