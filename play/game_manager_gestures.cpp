// The play screen's per-frame handler: the back key, the input gate, one-finger
// swipes and whole-cube drags, two-finger pinch zoom and twist.

#include <algorithm>
#include <cmath>

#include "core/game_manager.h"
#include "data/h_data_manager.h"
#include "platform/engine.h"
#include "play/play_mode.h"
#include "play/shown.h"
#include "play/swipe_turns.h"
#include "play/timer_text.h"
#include "shell/sound_manager.h"

namespace game {
namespace {

using platform::TouchPhase;
using platform::Vec2;
using platform::Vec3;

constexpr int kBodyChild = 7;
constexpr float kDragDegreesPerPixel = 5.0f;  // times the frame time
constexpr float kTwistDegreesPerPixel = 3.0f;
constexpr float kTwistMaxDistanceChange = 20.0f;  // a larger pinch in one frame is a zoom, not a twist
constexpr float kReturnButtonAngle = 5.0f;

// A shown container whose children are all inactive counts as not showing, so an empty help layer
// blocks neither touches nor the back key.
bool AnyChildShowing(const platform::GameObject* object) {
  if (!Showing(object)) return false;
  return std::any_of(object->children().begin(), object->children().end(),
                     [](const platform::GameObject* child) { return child->activeSelf(); });
}

// Calling an empty std::function throws, so an action that was not wired is skipped.
void Run(const std::function<void()>& action) {
  if (action) action();
}

bool Ended(TouchPhase phase) { return phase == TouchPhase::Ended || phase == TouchPhase::Canceled; }

// The back key's cascade, in priority order: the first row whose screen shows acts.
struct BackKeyRow {
  bool (*showing)(const GameManager&);
  // A pointer to the member, not a copy of the function, so the constant table finds whatever
  // action is assigned at the time the key is pressed.
  std::function<void()> PlayScreenActions::*action;
};
// Rows for a popup stand before the row for the screen that holds it. If the plain PauseObject row
// came first, it would match while the exit popup is open and the popup's own row would not be
// reached.
const std::array<BackKeyRow, 11> kBackKeyCascade{{
    {[](const GameManager& g) { return Showing(g.PauseObject) && Showing(g._ExitPopup); },
     &PlayScreenActions::ExitPopupNo},
    {[](const GameManager& g) { return Showing(g.PauseObject) && Showing(g._RetryPopup); },
     &PlayScreenActions::RetryPopupNo},
    {[](const GameManager& g) { return Showing(g.PauseObject); }, &PlayScreenActions::ContinueBt},
    {[](const GameManager& g) { return Showing(g.shopObject); }, &PlayScreenActions::ShopClose},
    {[](const GameManager& g) { return Showing(g.goldBuyObject) && Showing(g._goldBuyPopup); },
     &PlayScreenActions::goldBuyCloseBt},
    {[](const GameManager& g) { return Showing(g.goldBuyObject) && Showing(g._itemBuyPopup); },
     &PlayScreenActions::CloseBt},
    {[](const GameManager& g) { return Showing(g.ResultObject) && Showing(g._ReviewObject); },
     &PlayScreenActions::ReviewNoBt},
    {[](const GameManager& g) { return Showing(g.ResultObject) && Showing(g.ContinuePopup); },
     &PlayScreenActions::ContinuePopupClose},
    {[](const GameManager& g) { return Showing(g.ResultObject); }, &PlayScreenActions::GoMainBt},
    {[](const GameManager& g) { return AnyChildShowing(g._helpManager); }, &PlayScreenActions::ErasePopup},
    {[](const GameManager& g) { return Showing(g._SimulCubeTypeObject); }, &PlayScreenActions::PopupClose},
}};

float Distance(Vec2 a, Vec2 b) { return glm::length(a - b); }

}  // namespace

void GameManager::Update() {
  platform::Engine& host = engine();
  // Handled ahead of the gates below, so the back key also works during a turn, a shuffle or an
  // open popup.
  if (host.input().GetKeyUp(platform::Key::Escape)) HandleBackKey();

  if (isTurnning || isShuffling || Showing(_SimulCubeTypeObject) || AnyChildShowing(_helpManager) ||
      Showing(shopObject) || Showing(PauseObject)) {
    return;
  }
  // Unlike the return above, this one also resets the body materials, so a highlight from the last
  // press does not remain under the result screen.
  if (Showing(ResultObject) || Showing(PauseObject) || Showing(SuccessShine)) {
    RestoreBodies();
    return;
  }
  const int touches = host.input().touchCount();
  // Zero touches go this way too, because OneFingerHandling then clears the highlight and rearms
  // single-touch input. Three or more fingers are ignored.
  if (touches < 2) {
    OneFingerHandling();
  } else if (touches == 2) {
    TwoFingerHandling();
  }
}

void GameManager::HandleBackKey() {
  for (const BackKeyRow& row : kBackKeyCascade) {
    if (row.showing(*this)) {
      // The search ends at the first showing row even if its action is unset; the key does not
      // fall through to a screen below.
      Run(screens.*row.action);
      return;
    }
  }
  if (Store().gameStyle != eGameStyle_Multi) Run(screens.PauseBtClick);
}

platform::Camera* GameManager::ViewCamera() const { return mainCamera != nullptr ? mainCamera : engine().mainCamera(); }

// A press picks a tile or, on a miss, starts a whole-cube drag. Later frames compare the ray with
// that first tile until it reaches another one, and lifting the finger resets the state.
void GameManager::OneFingerHandling() {
  const platform::Input& input = engine().input();
  const platform::Camera* camera = ViewCamera();
  const bool anyTouch = input.touchCount() > 0;
  const platform::Touch* touch = anyTouch ? &input.GetTouch(0) : nullptr;

  if (touch == nullptr || Ended(touch->phase)) {
    RestoreBodies();
    if (touch != nullptr && input.touchCount() == 1) {
      if (tutorialStep == 2 && isOutTouch) tutorialStep = 3;
      isOutTouch = false;
    }
    isSingleTouch = true;
    return;
  }
  // Tested after the release branch, so the highlight is still cleared when there is no camera.
  if (camera == nullptr) return;
  const Vec2 pointer = touch->position;
  const platform::Ray ray = camera->ScreenPointToRay(pointer);

  if (touch->phase == TouchPhase::Began) {
    isSingleTouch = true;
    hit = engine().Raycast(ray);
    if (hit) {
      if (const CubeData* tile = TileOwning(hit->object)) _lastPick = *tile;
      if (_lastPick.cubeObject != nullptr && (tutorialStep < 1 || tutorialStep > 3)) Highlight(_lastPick);
    } else {
      // An empty pick together with `isOutTouch` is what sends the following frames to
      // DragWholeCube instead of a swipe.
      _lastPick = CubeData{};
      isOutTouch = true;
      _lastTouchPos = pointer;
    }
    return;
  }
  // TwoFingerHandling clears this flag, so a finger left on the screen after a pinch does nothing
  // until it lifts or a new press begins.
  if (!isSingleTouch) return;

  if (_lastPick.cubeObject != nullptr) {
    hit = engine().Raycast(ray);
    // A tile's collider is its child 0. While the ray still meets the first tile's collider the
    // finger has not left it, so no swipe is decided yet.
    if (hit && hit->object != _lastPick.cubeObject->GetChild(0)) SwipeReached(pointer);
  } else if (isOutTouch && tutorialStep != 1) {
    DragWholeCube(pointer);
  }
}

bool GameManager::InSwipeBand(float y) const {
  const float height = static_cast<float>(engine().screen().height);
  return y < kTopBand * height && y > kBottomBand * height;
}

void GameManager::SwipeReached(Vec2 pointer) {
  const CubeData* tile = TileOwning(hit->object);
  if (tile == nullptr) return;
  _currentPick = *tile;
  // Leaves `_lastPick` in place, so the same swipe can still complete if the finger comes back
  // into the band.
  if (!InSwipeBand(pointer.y)) return;

  hDataManager& store = Store();
  if (store.gameStyle != eGameStyle_Multi) {
    if (tutorialStep == 1 || tutorialStep == 2) return;
    if (tutorialStep == 3) tutorialStep = 4;
    // Classic play counts every swipe that reaches another tile, turn or not.
    if (IsClassicStyle(store.gameStyle)) ++store.stage_CurrentMoveCount;
  }

  // The face comes from the tile object's name. If either name gives no face, no turn starts, but
  // the picks are still cleared below.
  const std::optional<TouchFace> current = FaceOfTile(_currentPick.cubeObject->name());
  const std::optional<TouchFace> start = FaceOfTile(_lastPick.cubeObject->name());
  if (current && start) {
    SoundManager::Play(engine(), sounds::kTurn);
    if (timer != nullptr) timer->TimerStart();
    // Within one face the two tiles give the swipe's direction. Across an edge, the starting tile
    // and the two faces decide the turn.
    if (*current == *start) {
      CheckTurnDirection(*current);
    } else {
      StartSwipeTurn(CrossFaceTurn(*start, _lastPick, *current));
    }
  }
  // Clearing the picks limits a press to one turn: further movement finds no starting tile until
  // the next press.
  _lastPick = CubeData{};
  _currentPick = CubeData{};
}

void GameManager::CheckTurnDirection(TouchFace face) { StartSwipeTurn(SameFaceTurn(face, _lastPick, _currentPick)); }
void GameManager::CheckTurnDirectionFront() { CheckTurnDirection(TouchFace::Front); }
void GameManager::CheckTurnDirectionBack() { CheckTurnDirection(TouchFace::Back); }
void GameManager::CheckTurnDirectionLeft() { CheckTurnDirection(TouchFace::Left); }
void GameManager::CheckTurnDirectionRight() { CheckTurnDirection(TouchFace::Right); }
void GameManager::CheckTurnDirectionTop() { CheckTurnDirection(TouchFace::Top); }
void GameManager::CheckTurnDirectionBottom() { CheckTurnDirection(TouchFace::Bottom); }

void GameManager::StartSwipeTurn(const std::optional<LayerTurn>& turn) {
  if (turn) StartRoutine(RotateCube(*turn, 90, 30, 0, false));
}

void GameManager::DragWholeCube(Vec2 pointer) {
  // Tests the previous position, which is updated only after a rotation. A drag that starts
  // outside the band, or leaves it, therefore stays dead until a new press.
  if (!InSwipeBand(_lastTouchPos.y)) return;
  const platform::Camera* camera = ViewCamera();
  Vec3 flat = camera->gameObject()->forward();
  flat.y = 0.0f;
  const float length = glm::length(flat);
  // A camera looking straight up or down has no horizontal part, and dividing by that zero length
  // would give invalid axes.
  if (length > 0.0f) flat /= length;
  // The flattened forward vector turned a quarter about the vertical: (0, 0, 1) becomes (1, 0, 0).
  // Vertical finger movement tips the cube about this axis.
  const Vec3 horizontal{flat.z, 0.0f, -flat.x};
  const Vec3 vertical = -camera->gameObject()->up();
  const float frame = engine().time().deltaTime();
  // A 12 pixel move in a frame of 1/60 second turns the cube 12 × 5 / 60 = 1 degree.
  RotateWholeCube(vertical, (pointer.x - _lastTouchPos.x) * frame * kDragDegreesPerPixel);
  RotateWholeCube(horizontal, (pointer.y - _lastTouchPos.y) * frame * kDragDegreesPerPixel);
  _lastTouchPos = pointer;

  if (TouchCheckParent == nullptr || _returnBt == nullptr) return;
  const Vec3 angles = TouchCheckParent->localEulerAngles();
  if (angles.x >= kReturnButtonAngle || angles.y >= kReturnButtonAngle || angles.z >= kReturnButtonAngle) {
    _returnBt->SetInteractable(true);
  }
}

// Both objects get the same turn about the world origin. Turning just one would break their
// alignment.
void GameManager::RotateWholeCube(Vec3 axis, float degrees) {
  const Vec3 centre{0.0f};
  if (TouchCheckParent != nullptr) TouchCheckParent->RotateAround(centre, axis, degrees);
  if (CubeBlock != nullptr) CubeBlock->RotateAround(centre, axis, degrees);
}

// The second finger's phase alone drives the gesture: its press stores the baselines, its moves
// zoom and twist, and its release advances the tutorial and clears the flags.
void GameManager::TwoFingerHandling() {
  isSingleTouch = false;
  const platform::Input& input = engine().input();
  const platform::Touch& first = input.GetTouch(0);
  const platform::Touch& second = input.GetTouch(1);
  switch (second.phase) {
    case TouchPhase::Began:
      OldTouchDistance = Distance(first.position, second.position);
      OldTouchPos = {first.position, second.position};
      return;
    case TouchPhase::Ended:
    case TouchPhase::Canceled:
      RestoreBodies();
      // The else keeps one release from passing two steps: a pinch that completes step 1 cannot
      // also complete step 2.
      if (tutorialStep == 2) {
        if (isOutTouch) tutorialStep = 3;
      } else if (tutorialStep == 1 && isScaleTouch) {
        tutorialStep = 2;
      }
      if (tutorialStep == 3 && isRotateTouch) tutorialStep = 4;
      isOutTouch = false;
      isScaleTouch = false;
      isRotateTouch = false;
      return;
    case TouchPhase::Stationary: RestoreBodies(); return;
    case TouchPhase::Moved: break;
  }

  NowTouchDistance = Distance(first.position, second.position);
  const float change = std::fabs(NowTouchDistance - OldTouchDistance);
  // Spreading the fingers calls ZoomOut, which narrows the field of view and so enlarges the cube.
  // Going from 200 to 230 pixels in 1/60 second takes 30 / 60 = 0.5 degrees off, and the change of
  // 30 is too large for a twist.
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
    // Subtracting the parts adds up movement across the diagonal and cancels movement along it: a
    // delta of (-3, 4) gives 7, while (4, 4) gives 0.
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
  // Moving the baselines each frame makes the next distance change cover one frame, which the
  // twist limit relies on.
  OldTouchDistance = NowTouchDistance;
  OldTouchPos = {p0, p1};
}

void GameManager::ZoomOut(float deltaDistance) {
  if (tutorialStep >= 2 && tutorialStep <= 4) return;
  // Set before the limit test, so a pinch counts for tutorial step 1 even when the view is already
  // at its narrowest.
  isScaleTouch = true;
  platform::Camera* camera = ViewCamera();
  if (camera == nullptr || camera->fieldOfView <= kNarrowestView) return;
  camera->fieldOfView -= engine().time().deltaTime() * deltaDistance;
  if (camera->fieldOfView <= kNarrowestView) camera->fieldOfView = kNarrowestView;
}

void GameManager::ZoomIn(float deltaDistance) {
  if (tutorialStep >= 2 && tutorialStep <= 4) return;
  isScaleTouch = true;
  platform::Camera* camera = ViewCamera();
  if (camera == nullptr || camera->fieldOfView >= kWidestView) return;
  camera->fieldOfView += engine().time().deltaTime() * deltaDistance;
  if (camera->fieldOfView >= kWidestView) camera->fieldOfView = kWidestView;
}

void GameManager::TwoTouchRotateLeft(float deltaMove, float deltaDistance) { Twist(deltaMove, deltaDistance, 1.0f); }

void GameManager::TwoTouchRotateRight(float deltaMove, float deltaDistance) { Twist(deltaMove, deltaDistance, -1.0f); }

// Turns the cube about the viewing direction, with `sense` giving the sign. A change of exactly 20
// pixels still twists, and 20 pixels of movement in 1/60 second give 20 × 3 / 60 = 1 degree.
void GameManager::Twist(float deltaMove, float deltaDistance, float sense) {
  if (deltaDistance > kTwistMaxDistanceChange || tutorialStep != 0) return;
  isRotateTouch = true;
  const platform::Camera* camera = ViewCamera();
  if (camera == nullptr) return;
  RotateWholeCube(camera->gameObject()->forward(),
                  engine().time().deltaTime() * deltaMove * kTwistDegreesPerPixel * sense);
}

// The result points into `touchObj` and is valid only until that list changes, so callers copy the
// tile. Null means the ray met something other than a touch tile.
const CubeData* GameManager::TileOwning(const platform::GameObject* colliderObject) const {
  for (const CubeData& tile : touchObj) {
    if (tile.cubeObject->GetChild(0) == colliderObject) return &tile;
  }
  return nullptr;
}

void GameManager::Highlight(const CubeData& tile) {
  const std::optional<TouchFace> face = FaceOfTile(tile.cubeObject->name());
  if (!face) return;
  const auto [first, second] = InFaceAxes(*face);
  for (const CubeData& cubie : cubes) {
    // A swipe can turn the tile's layer about either in-face axis, so a cubie in one of those two
    // layers is enough to match.
    if (LayerAlong(first, cubie) == LayerAlong(first, tile) || LayerAlong(second, cubie) == LayerAlong(second, tile)) {
      SetBodyMaterial(cubie, testMat);
    }
  }
}

// Resets every cubie because the highlighted ones are not recorded. Calling it with nothing
// highlighted changes nothing visible.
void GameManager::RestoreBodies() {
  for (const CubeData& cubie : cubes) SetBodyMaterial(cubie, originMat);
}

void GameManager::SetBodyMaterial(const CubeData& cubie, platform::Material* material) {
  if (material == nullptr) return;
  if (platform::GameObject* body = cubie.cubeObject->GetChild(kBodyChild)) {
    if (auto* renderer = body->GetComponent<platform::MeshRenderer>()) renderer->material = material;
  }
}

}  // namespace game
