#pragma once
// One finger on the cube: pressed on a tile, the layers under it light up;
// moved onto another tile inside the swipe band, it turns one layer the way
// the finger went. Pressed beside the cube, it hands over to the view's drag.

#include <optional>

#include "core/cube_data.h"
#include "core/move_code.h"
#include "platform/component.h"
#include "platform/math.h"
#include "platform/physics.h"

namespace platform {
class Camera;
struct Touch;
}  // namespace platform

namespace game {

class CameraView;
class CubeRig;
class LayerHighlight;
class PlayTutorial;
class TimerText;
enum class TouchFace;

class SwipeGestures : public platform::Component {
 public:
  static constexpr float kTopBand = 0.78f;     // swipes above this share of the height do nothing
  static constexpr float kBottomBand = 0.09f;  // nor below this one

  // Whether a touch at height y (pixels from the bottom) is inside the swipe band.
  static bool InSwipeBand(float y, float screenHeight) {
    return y < kTopBand * screenHeight && y > kBottomBand * screenHeight;
  }

  void OneFingerHandling();
  // Same-face swipes from _lastPick to _currentPick: start the turn the face's check picks.
  void CheckTurnDirectionFront();
  void CheckTurnDirectionBack();
  void CheckTurnDirectionLeft();
  void CheckTurnDirectionRight();
  void CheckTurnDirectionTop();
  void CheckTurnDirectionBottom();
  // A fresh game: the next press starts a new swipe.
  void ResetForNewGame() { isSingleTouch = true; }
  // A second finger came down: the press is a pinch or twist now, not a swipe.
  void CancelSwipe() { isSingleTouch = false; }

  CubeData _lastPick;  // no tile object: none
  CubeData _currentPick;
  std::optional<platform::RaycastHit> hit;
  bool isSingleTouch = true;
  CubeRig* rig = nullptr;
  CameraView* view = nullptr;
  LayerHighlight* highlight = nullptr;
  PlayTutorial* tutorial = nullptr;
  TimerText* timer = nullptr;

 private:
  // Casts along the pointer's path since the last frame; the first tile other
  // than the start tile is where the swipe reached.
  void FollowPath(const platform::Camera& camera, const platform::Touch& touch);
  // False while the pointer is in the top or bottom band, where a swipe does nothing.
  bool SwipeReached(platform::Vec2 pointer);
  void CheckTurnDirection(TouchFace face);
  void StartSwipeTurn(const std::optional<LayerTurn>& turn);
  const CubeData* TileOwning(const platform::GameObject* colliderObject) const;
};

}  // namespace game
