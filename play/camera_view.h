#pragma once
// How the player looks at the cube: a drag beside it turns the whole cube,
// two fingers pinch to zoom and twist it about the viewing axis, and the reset
// button faces it home again.

#include <array>

#include "platform/component.h"
#include "platform/math.h"

namespace platform {
class Button;
class Camera;
}  // namespace platform

namespace game {

class CubeRig;
class LayerHighlight;
class PlayTutorial;

class CameraView : public platform::Component {
 public:
  static constexpr float kNarrowestView = 30.0f;
  static constexpr float kWidestView = 80.0f;

  // A finger went down beside the cube: a whole-cube drag may follow.
  void BeginDrag(platform::Vec2 pointer, int fingerId);
  void DragWholeCube(platform::Vec2 pointer);
  // The last finger of a drag lifted.
  void EndDrag();
  void TwoFingerHandling();
  // Narrows (ZoomOut) or widens (ZoomIn) the view, within 30 ... 80 degrees.
  void ZoomOut(float deltaDistance);
  void ZoomIn(float deltaDistance);
  void ZoomAllTheWayOut();
  // Back to the field of view the game started with.
  void ZoomToStart();
  // Turns the whole cube about the viewing axis by `deltaMove` degrees,
  // counter-clockwise (left) or clockwise; the fingers' line turned as much.
  void TwoTouchRotateLeft(float deltaMove, float deltaDistance);
  void TwoTouchRotateRight(float deltaMove, float deltaDistance);
  // Turns the whole cube (tiles and cubies) about the world axis `axis` through its centre.
  void RotateWholeCube(platform::Vec3 axis, float degrees);
  // Button handler of _returnBt: the whole cube back to its home orientation.
  void PositionReset();
  // A fresh game: no pinch under way, the reset button off.
  void ResetForNewGame();
  platform::Camera* ViewCamera() const;
  // The whole cube faces the player as at the start; the reset button is dark then.
  bool FacingHome() const;

  platform::Camera* mainCamera = nullptr;  // the engine's main camera when unset
  platform::Button* _returnBt = nullptr;
  float OldTouchDistance = 0.0f;
  float NowTouchDistance = 0.0f;
  std::array<platform::Vec2, 2> OldTouchPos{};
  platform::Vec2 _lastTouchPos{0.0f};
  bool isOutTouch = false;  // a drag beside the cube is under way
  // That drag moved the cube from a press that was not on a button: the
  // tutorial's rotate step counts only such a drag.
  bool isOutDragged = false;
  bool isScaleTouch = false;
  bool isRotateTouch = false;
  CubeRig* rig = nullptr;
  LayerHighlight* highlight = nullptr;
  PlayTutorial* tutorial = nullptr;

 protected:
  void LateUpdate() override;

 private:
  void UpdateReturnButton();
  void Twist(float deltaMove, float deltaDistance, float sense);
  void EndTwoFingers();

  platform::Vec2 dragStart_{0.0f};
  bool dragOnUi_ = false;
  float startFieldOfView_ = kWidestView;
};

}  // namespace game
