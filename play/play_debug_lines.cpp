#include "play/play_debug_lines.h"

#include <optional>

#include "core/cube_rig.h"
#include "platform/engine.h"
#include "platform/game_object.h"
#include "platform/physics.h"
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
  out.Line("isTurnning", rig->isTurnning);
  out.Line("isShuffling", rig->isShuffling);
  out.Line("tutorialStep", tutorial->tutorialStep);
  out.Line("isItem", hint->isItem);
  out.Line("input", HoldName(popups->Hold()));

  const auto height = static_cast<float>(engine().screen().height);
  out.HorizontalLine(height * SwipeGestures::kTopBand, "top of swipe band");
  out.HorizontalLine(height * SwipeGestures::kBottomBand, "bottom of swipe band");
  const platform::Camera* camera = view->mainCamera;
  if (camera == nullptr) return;
  // A tile the camera's ray reaches first is one a press can pick.
  for (const CubeData& tile : rig->touchObj) {
    if (tile.cubeObject == nullptr || !tile.cubeObject->activeInHierarchy()) continue;
    const platform::Vec3 at = camera->WorldToScreenPoint(tile.cubeObject->position());
    const platform::Vec2 point{at.x, at.y};
    const std::optional<platform::RaycastHit> hit = engine().Raycast(camera->ScreenPointToRay(point));
    if (hit && hit->object == tile.cubeObject->GetChild(0)) out.Point(point, "");
  }
}

}  // namespace game
