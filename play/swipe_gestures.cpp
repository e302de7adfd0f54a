#include "play/swipe_gestures.h"

#include <algorithm>
#include <cmath>

#include "core/cube_rig.h"
#include "data/game_in_play.h"
#include "data/run_values.h"
#include "platform/engine.h"
#include "play/camera_view.h"
#include "play/layer_highlight.h"
#include "play/play_tutorial.h"
#include "play/player_turn.h"
#include "play/swipe_turns.h"

namespace game {
namespace {

using platform::TouchPhase;
using platform::Vec2;

// Well below a tile's width on screen, at size 8 zoomed all the way out.
constexpr float kPathStepPixels = 4.0f;

bool Ended(TouchPhase phase) { return phase == TouchPhase::Ended || phase == TouchPhase::Canceled; }

}  // namespace

void SwipeGestures::OneFingerHandling() {
  const platform::Input& input = engine().input();
  const platform::Camera* camera = view->ViewCamera();
  const bool anyTouch = input.touchCount() > 0;
  const platform::Touch* touch = anyTouch ? &input.GetTouch(0) : nullptr;

  if (touch != nullptr && Ended(touch->phase) && isSingleTouch && _lastPick.cubeObject != nullptr &&
      camera != nullptr) {
    // A flick may be released in the frame it crosses the cube.
    FollowPath(*camera, *touch);
  }
  if (touch == nullptr || Ended(touch->phase)) {
    highlight->RestoreBodies();
    if (touch != nullptr && input.touchCount() == 1) view->EndDrag();
    isSingleTouch = true;
    return;
  }
  if (camera == nullptr) return;
  const Vec2 pointer = touch->position;
  const platform::Ray ray = camera->ScreenPointToRay(pointer);
  const int step = tutorial->tutorialStep;

  if (touch->phase == TouchPhase::Began) {
    isSingleTouch = true;
    hit = engine().Raycast(ray);
    if (hit) {
      if (const CubeData* tile = TileOwning(hit->object)) _lastPick = *tile;
      if (_lastPick.cubeObject != nullptr && (step < 1 || step > 3)) highlight->Highlight(_lastPick);
    } else {
      _lastPick = CubeData{};
      view->BeginDrag(pointer, touch->fingerId);
    }
    return;
  }
  if (!isSingleTouch) return;

  if (_lastPick.cubeObject != nullptr) {
    FollowPath(*camera, *touch);
  } else if (view->isOutTouch && step != 1) {
    view->DragWholeCube(pointer);
  }
}

void SwipeGestures::FollowPath(const platform::Camera& camera, const platform::Touch& touch) {
  // A fast flick leaves the start tile and the cube between two frames: the
  // tiles it crossed on the way count as a slow drag's would.
  const Vec2 from = touch.position - touch.deltaPosition;
  const int samples = std::max(1, static_cast<int>(std::ceil(glm::length(touch.deltaPosition) / kPathStepPixels)));
  bool overCube = false;
  for (int sample = 1; sample <= samples; ++sample) {
    const Vec2 at = from + touch.deltaPosition * (static_cast<float>(sample) / static_cast<float>(samples));
    hit = engine().Raycast(camera.ScreenPointToRay(at));
    if (!hit) {
      // The cube's outline is convex: a straight path that has left it never comes back.
      if (overCube) return;
      continue;
    }
    overCube = true;
    // Tiles crossed in the top or bottom band do nothing; the path goes on.
    if (hit->object != _lastPick.cubeObject->GetChild(0) && SwipeReached(at)) return;
  }
}

bool SwipeGestures::SwipeReached(Vec2 pointer) {
  const CubeData* tile = TileOwning(hit->object);
  if (tile == nullptr) return true;
  _currentPick = *tile;
  if (!InSwipeBand(pointer.y, static_cast<float>(engine().screen().height))) return false;

  if (CurrentGame(engine()).style != eGameStyle_Multi) {
    int& step = tutorial->tutorialStep;
    if (step == 1 || step == 2) return true;
    if (step == 3) step = 4;
    // Classic play counts every swipe that reaches another tile, turn or not.
    CountPlayerMove(engine());
  }

  const std::optional<TouchFace> current = FaceOfTile(_currentPick.cubeObject->name());
  const std::optional<TouchFace> start = FaceOfTile(_lastPick.cubeObject->name());
  if (current && start) {
    if (*current == *start) {
      CheckTurnDirection(*current);
    } else {
      StartSwipeTurn(CrossFaceTurn(*start, _lastPick, *current));
    }
  }
  _lastPick = CubeData{};
  _currentPick = CubeData{};
  return true;
}

void SwipeGestures::CheckTurnDirection(TouchFace face) { StartSwipeTurn(SameFaceTurn(face, _lastPick, _currentPick)); }
void SwipeGestures::CheckTurnDirectionFront() { CheckTurnDirection(TouchFace::Front); }
void SwipeGestures::CheckTurnDirectionBack() { CheckTurnDirection(TouchFace::Back); }
void SwipeGestures::CheckTurnDirectionLeft() { CheckTurnDirection(TouchFace::Left); }
void SwipeGestures::CheckTurnDirectionRight() { CheckTurnDirection(TouchFace::Right); }
void SwipeGestures::CheckTurnDirectionTop() { CheckTurnDirection(TouchFace::Top); }
void SwipeGestures::CheckTurnDirectionBottom() { CheckTurnDirection(TouchFace::Bottom); }

void SwipeGestures::StartSwipeTurn(const std::optional<LayerTurn>& turn) {
  StartPlayerTurn(engine(), *rig, timer, turn ? OneLayer(*turn) : LayerTurns{});
}

const CubeData* SwipeGestures::TileOwning(const platform::GameObject* colliderObject) const {
  for (const CubeData& tile : rig->touchObj) {
    if (tile.cubeObject->GetChild(0) == colliderObject) return &tile;
  }
  return nullptr;
}

}  // namespace game
