#include "play/camera_view.h"

#include <cmath>

#include "core/cube_rig.h"
#include "platform/engine.h"
#include "platform/ui.h"
#include "play/layer_highlight.h"
#include "play/play_tutorial.h"
#include "play/swipe_gestures.h"
#include "shell/sound_manager.h"

namespace game {
namespace {

using platform::TouchPhase;
using platform::Vec2;
using platform::Vec3;

constexpr float kDragDegreesPerPixel = 5.0f;  // times the frame time
constexpr float kTwistDegreesPerPixel = 3.0f;
constexpr float kTwistMaxDistanceChange = 20.0f;  // a larger pinch in one frame is a zoom, not a twist
constexpr float kReturnButtonAngle = 5.0f;

float Distance(Vec2 a, Vec2 b) { return glm::length(a - b); }

}  // namespace

platform::Camera* CameraView::ViewCamera() const { return mainCamera != nullptr ? mainCamera : engine().mainCamera(); }

void CameraView::BeginDrag(Vec2 pointer) {
  isOutTouch = true;
  _lastTouchPos = pointer;
}

void CameraView::EndDrag() {
  if (tutorial->tutorialStep == 2 && isOutTouch) tutorial->tutorialStep = 3;
  isOutTouch = false;
}

void CameraView::DragWholeCube(Vec2 pointer) {
  if (!SwipeGestures::InSwipeBand(_lastTouchPos.y, static_cast<float>(engine().screen().height))) return;
  const platform::Camera* camera = ViewCamera();
  if (camera == nullptr) return;
  Vec3 flat = camera->gameObject()->forward();
  flat.y = 0.0f;
  const float length = glm::length(flat);
  if (length > 0.0f) flat /= length;
  const Vec3 horizontal{flat.z, 0.0f, -flat.x};
  const Vec3 vertical = -camera->gameObject()->up();
  const float frame = engine().time().deltaTime();
  RotateWholeCube(vertical, (pointer.x - _lastTouchPos.x) * frame * kDragDegreesPerPixel);
  RotateWholeCube(horizontal, (pointer.y - _lastTouchPos.y) * frame * kDragDegreesPerPixel);
  _lastTouchPos = pointer;

  if (rig->TouchCheckParent == nullptr || _returnBt == nullptr) return;
  const Vec3 angles = rig->TouchCheckParent->localEulerAngles();
  if (angles.x >= kReturnButtonAngle || angles.y >= kReturnButtonAngle || angles.z >= kReturnButtonAngle) {
    _returnBt->SetInteractable(true);
  }
}

void CameraView::RotateWholeCube(Vec3 axis, float degrees) {
  const Vec3 centre{0.0f};
  if (rig->TouchCheckParent != nullptr) rig->TouchCheckParent->RotateAround(centre, axis, degrees);
  if (rig->CubeBlock != nullptr) rig->CubeBlock->RotateAround(centre, axis, degrees);
}

void CameraView::TwoFingerHandling() {
  const platform::Input& input = engine().input();
  const platform::Touch& first = input.GetTouch(0);
  const platform::Touch& second = input.GetTouch(1);
  switch (second.phase) {
    case TouchPhase::Began:
      OldTouchDistance = Distance(first.position, second.position);
      OldTouchPos = {first.position, second.position};
      return;
    case TouchPhase::Ended:
    case TouchPhase::Canceled: EndTwoFingers(); return;
    case TouchPhase::Stationary: highlight->RestoreBodies(); return;
    case TouchPhase::Moved: break;
  }

  NowTouchDistance = Distance(first.position, second.position);
  const float change = std::fabs(NowTouchDistance - OldTouchDistance);
  if (NowTouchDistance > OldTouchDistance) {
    ZoomOut(change);
  } else if (NowTouchDistance < OldTouchDistance) {
    ZoomIn(change);
  }

  const Vec2 p0 = first.position;
  const Vec2 p1 = second.position;
  const Vec2 d0 = first.deltaPosition;
  const Vec2 d1 = second.deltaPosition;
  const bool risingRightOrFallingLeft = p1.y >= OldTouchPos[1].y || p0.y < OldTouchPos[0].y;
  if (p0.x < p1.x) {
    const float a = std::fabs(d1.y - d1.x);
    const float b = std::fabs(d0.x - d0.y);
    const float amount = a > b ? a : (b > a ? b : 0.0f);
    if (risingRightOrFallingLeft) {
      TwoTouchRotateLeft(amount, change);
    } else {
      TwoTouchRotateRight(amount, change);
    }
  } else if (p0.x > p1.x) {
    const float a = std::fabs(d1.y + d1.x);
    const float b = std::fabs(d0.y + d0.x);
    const float amount = a > b ? a : b;
    if (risingRightOrFallingLeft) {
      TwoTouchRotateRight(amount, change);
    } else {
      TwoTouchRotateLeft(amount, change);
    }
  }
  OldTouchDistance = NowTouchDistance;
  OldTouchPos = {p0, p1};
}

void CameraView::EndTwoFingers() {
  highlight->RestoreBodies();
  int& step = tutorial->tutorialStep;
  if (step == 2) {
    if (isOutTouch) step = 3;
  } else if (step == 1 && isScaleTouch) {
    step = 2;
  }
  if (step == 3 && isRotateTouch) step = 4;
  isOutTouch = false;
  isScaleTouch = false;
  isRotateTouch = false;
}

void CameraView::ZoomOut(float deltaDistance) {
  const int step = tutorial->tutorialStep;
  if (step >= 2 && step <= 4) return;
  isScaleTouch = true;
  platform::Camera* camera = ViewCamera();
  if (camera == nullptr || camera->fieldOfView <= kNarrowestView) return;
  camera->fieldOfView -= engine().time().deltaTime() * deltaDistance;
  if (camera->fieldOfView <= kNarrowestView) camera->fieldOfView = kNarrowestView;
}

void CameraView::ZoomIn(float deltaDistance) {
  const int step = tutorial->tutorialStep;
  if (step >= 2 && step <= 4) return;
  isScaleTouch = true;
  platform::Camera* camera = ViewCamera();
  if (camera == nullptr || camera->fieldOfView >= kWidestView) return;
  camera->fieldOfView += engine().time().deltaTime() * deltaDistance;
  if (camera->fieldOfView >= kWidestView) camera->fieldOfView = kWidestView;
}

void CameraView::ZoomAllTheWayOut() {
  if (platform::Camera* camera = ViewCamera()) camera->fieldOfView = kWidestView;
}

void CameraView::TwoTouchRotateLeft(float deltaMove, float deltaDistance) { Twist(deltaMove, deltaDistance, 1.0f); }

void CameraView::TwoTouchRotateRight(float deltaMove, float deltaDistance) { Twist(deltaMove, deltaDistance, -1.0f); }

void CameraView::Twist(float deltaMove, float deltaDistance, float sense) {
  if (deltaDistance > kTwistMaxDistanceChange || tutorial->Running()) return;
  isRotateTouch = true;
  const platform::Camera* camera = ViewCamera();
  if (camera == nullptr) return;
  RotateWholeCube(camera->gameObject()->forward(),
                  engine().time().deltaTime() * deltaMove * kTwistDegreesPerPixel * sense);
}

void CameraView::PositionReset() {
  SoundManager::Play(engine(), sounds::kClick);
  if (tutorial->Running()) return;
  if (_returnBt != nullptr) _returnBt->SetInteractable(false);
  rig->FaceHome();
}

void CameraView::ResetForNewGame() {
  if (_returnBt != nullptr) _returnBt->SetInteractable(false);
  OldTouchDistance = 0.0f;
  NowTouchDistance = 0.0f;
}

}  // namespace game
