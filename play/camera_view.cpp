/*
 * Turns one-finger drags and two-finger gestures into turns of the whole cube and changes of the
 * camera's field of view. A drag runs through BeginDrag, DragWholeCube and EndDrag, while
 * TwoFingerHandling compares the fingers with the positions it stored on its previous update. The
 * gestures leave flags behind that the end methods use to advance the tutorial step and then
 * clear. The return button is enabled whenever the cube is turned away from home.
 */
#include "play/camera_view.h"

#include <cmath>

#include "core/cube_rig.h"
#include "platform/engine.h"
#include "platform/ui.h"
#include "play/layer_highlight.h"
#include "play/play_tutorial.h"
#include "play/swipe_gestures.h"
#include "sound/sound_manager.h"

namespace game {
namespace {

using platform::TouchPhase;
using platform::Vec2;
using platform::Vec3;

// With a frame time of 0.02 s, a move of 10 pixels turns the cube 1 degree.
constexpr float kDragDegreesPerPixel = 5.0f;      // times the frame time
constexpr float kTwistMaxDistanceChange = 20.0f;  // a larger pinch in one frame is a zoom, not a twist
constexpr float kHomeToleranceDegrees = 0.5f;     // float noise, well below a visible turn

float Distance(Vec2 a, Vec2 b) { return glm::length(a - b); }

}  // namespace

// May be null, so callers check before use.
platform::Camera* CameraView::ViewCamera() const { return mainCamera != nullptr ? mainCamera : engine().mainCamera(); }

void CameraView::BeginDrag(Vec2 pointer, int fingerId) {
  isOutTouch = true;
  isOutDragged = false;
  _lastTouchPos = pointer;
  dragStart_ = pointer;
  // A press on a button is the button's, even where no cube is under it.
  dragOnUi_ = engine().ui().IsPointerOverUi(fingerId);
}

void CameraView::EndDrag() {
  // Must run before the flags are cleared, as isOutDragged tells whether the drag went far enough
  // to count.
  if (tutorial->tutorialStep == 2 && isOutDragged) tutorial->tutorialStep = 3;
  isOutTouch = false;
  isOutDragged = false;
}

void CameraView::DragWholeCube(Vec2 pointer) {
  // Tests the previous position, which an early return leaves unchanged. Once that lies outside
  // the band, later moves do nothing until BeginDrag stores a new one.
  if (!SwipeGestures::InSwipeBand(_lastTouchPos.y, static_cast<float>(engine().screen().height))) return;
  const platform::Camera* camera = ViewCamera();
  if (camera == nullptr) return;
  // The forward direction is flattened so that up and down drags turn the cube about a level axis
  // even when the camera looks down at it: forward (0, 0, 1) gives the axis (1, 0, 0).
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
  // A drag that began on the UI still turns the cube but never counts for the tutorial. The
  // distance is measured from the press, and the flag stays set if the pointer comes back.
  if (!dragOnUi_ && glm::length(pointer - dragStart_) >= platform::EventSystem::kDragThreshold) isOutDragged = true;
}

// Both parents must get the same turn about the origin. FacingHome looks at TouchCheckParent alone
// and lets it stand for both.
void CameraView::RotateWholeCube(Vec3 axis, float degrees) {
  const Vec3 centre{0.0f};
  if (rig->TouchCheckParent != nullptr) rig->TouchCheckParent->RotateAround(centre, axis, degrees);
  if (rig->CubeBlock != nullptr) rig->CubeBlock->RotateAround(centre, axis, degrees);
}

void CameraView::TwoFingerHandling() {
  const platform::Input& input = engine().input();
  const platform::Touch& first = input.GetTouch(0);
  const platform::Touch& second = input.GetTouch(1);
  // The second finger's phase alone drives the gesture. While it is stationary the stored
  // positions are kept, so movement of the first finger is counted at the second's next move.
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

  // The twist is the turn of the line between the fingers, so the cube follows
  // it in sense and angle wherever the fingers are (also mirrored mouse fingers).
  const Vec2 before = OldTouchPos[1] - OldTouchPos[0];
  const Vec2 now = second.position - first.position;
  // Cross and dot product give the signed angle between the two lines, from -180 to 180 degrees,
  // without a jump where a single line's angle wraps. From (100, 0) to (0, 100) the cross is 10000
  // and the dot 0, so the turn is +90.
  const float turned =
      glm::degrees(std::atan2(before.x * now.y - before.y * now.x, before.x * now.x + before.y * now.y));
  if (turned > 0.0f) {
    TwoTouchRotateLeft(turned, change);
  } else if (turned < 0.0f) {
    TwoTouchRotateRight(-turned, change);
  }
  OldTouchDistance = NowTouchDistance;
  OldTouchPos = {first.position, second.position};
}

void CameraView::EndTwoFingers() {
  highlight->RestoreBodies();
  int& step = tutorial->tutorialStep;
  // From step 1 a pinch leads only to step 2, even if a drag was made too. From step 2 one call
  // can reach step 4, because the rotate test below sees the updated step.
  if (step == 2) {
    if (isOutDragged) step = 3;
  } else if (step == 1 && isScaleTouch) {
    step = 2;
  }
  if (step == 3 && isRotateTouch) step = 4;
  isOutTouch = false;
  isOutDragged = false;
  isScaleTouch = false;
  isRotateTouch = false;
}

// Fingers moving apart narrow the field of view, which makes the cube look larger. A change of 30
// pixels in a 0.02 s frame takes off 0.6.
void CameraView::ZoomOut(float deltaDistance) {
  const int step = tutorial->tutorialStep;
  if (step >= 2 && step <= 4) return;
  // Set before the limit check, so a pinch counts even when the view can go no further.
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

void CameraView::ZoomToStart() {
  // The value comes from ResetForNewGame, which has to run before this.
  if (platform::Camera* camera = ViewCamera()) camera->fieldOfView = startFieldOfView_;
}

void CameraView::TwoTouchRotateLeft(float deltaMove, float deltaDistance) { Twist(deltaMove, deltaDistance, 1.0f); }

void CameraView::TwoTouchRotateRight(float deltaMove, float deltaDistance) { Twist(deltaMove, deltaDistance, -1.0f); }

void CameraView::Twist(float deltaMove, float deltaDistance, float sense) {
  // A change of exactly 20 pixels still twists, and the same movement may zoom as well.
  if (deltaDistance > kTwistMaxDistanceChange || tutorial->Running()) return;
  isRotateTouch = true;
  const platform::Camera* camera = ViewCamera();
  if (camera == nullptr) return;
  RotateWholeCube(camera->gameObject()->forward(), deltaMove * sense);
}

void CameraView::PositionReset() {
  // The click sounds even when the running tutorial blocks the reset.
  SoundManager::Play(engine(), sounds::kClick);
  if (tutorial->Running()) return;
  rig->FaceHome();
  UpdateReturnButton();
}

void CameraView::ResetForNewGame() {
  if (const platform::Camera* camera = ViewCamera()) startFieldOfView_ = camera->fieldOfView;
  UpdateReturnButton();
  OldTouchDistance = 0.0f;
  NowTouchDistance = 0.0f;
}

bool CameraView::FacingHome() const {
  if (rig->TouchCheckParent == nullptr) return true;
  // The dot product with the identity is the cosine of half the turn, hence the halved tolerance
  // below. The absolute value is needed because q and -q are the same rotation.
  const float cosHalf = std::fabs(glm::dot(rig->TouchCheckParent->localRotation(), platform::IdentityQuat()));
  return cosHalf >= std::cos(glm::radians(kHomeToleranceDegrees) * 0.5f);
}

void CameraView::UpdateReturnButton() {
  if (_returnBt != nullptr) _returnBt->SetInteractable(!FacingHome());
}

// Drags, twists, the hint's rebuilt cube and the tutorial all move the view,
// so the button is set from where the view is.
void CameraView::LateUpdate() { UpdateReturnButton(); }

}  // namespace game
