/*
 * Lays out UI rectangles, gives widgets their behaviour and turns touches into pointer events.
 * Rectangles and canvas scales are not cached: each query climbs the parents to the root and works
 * them out again, so a changed anchor or scale counts at once. An enabled canvas registers with
 * the EventSystem, whose Process feeds each touch to Began, Moved and Ended. Began finds the
 * topmost graphic and its handlers and keeps them in a Press, which the later phases of that
 * finger use. Buttons and scroll views react through the PointerHandler calls, and a ScrollRect
 * goes on moving in LateUpdate after the finger lifts.
 */
#include "platform/ui.h"

#include <algorithm>
#include <cmath>

#include "platform/engine.h"

namespace platform {

// --- RectTransform -----------------------------------------------------------

void RectTransform::SetOffsets(Vec2 newOffsetMin, Vec2 newOffsetMax) {
  // The inverse of offsetMin() and offsetMax(): offsets 10 and 110 with pivot 0.5 give size 100
  // and position 60, and 60 - 100 * 0.5 is 10 again. The size must be set first, as the position
  // uses it.
  sizeDelta = newOffsetMax - newOffsetMin;
  anchoredPosition = newOffsetMin + sizeDelta * pivot;
}

void RectTransform::Stretch() {
  anchorMin = Vec2{0.0f};
  anchorMax = Vec2{1.0f};
  SetOffsets(Vec2{0.0f}, Vec2{0.0f});
}

namespace {

// Maps a point of an object's parent space into canvas units.
struct Placement {
  Vec2 offset{0.0f};
  Vec2 scale{1.0f};
  Vec2 Apply(Vec2 point) const { return offset + point * scale; }
};

const RectTransform* ParentRect(const RectTransform& rect) {
  const GameObject* parent = rect.gameObject()->parent();
  return parent == nullptr ? nullptr : parent->GetComponent<RectTransform>();
}

Rect ParentSpaceRect(const RectTransform& rect);

// Placement of `rect`'s own space (where its children are laid out).
Placement InnerPlacement(const RectTransform& rect) {
  Placement outer;
  // Recursion ends at the object whose parent has no RectTransform; its outer placement is the
  // identity.
  if (const RectTransform* parent = ParentRect(rect)) outer = InnerPlacement(*parent);
  const Rect local = ParentSpaceRect(rect);
  const Vec2 pivotPoint = local.min + local.size() * rect.pivot;
  const Vec2 scale{rect.gameObject()->localScale()};
  // Scale about the pivot, then the outer placement.
  Placement inner;
  inner.scale = outer.scale * scale;
  // This offset keeps the pivot in place under the scale. With the pivot at 50 and scale 2 it is
  // 50 - 100 = -50, so 50 maps to 50 and 60 maps to 70.
  inner.offset = outer.Apply(pivotPoint - pivotPoint * scale);
  return inner;
}

Rect ParentSpaceRect(const RectTransform& rect) {
  const RectTransform* parent = ParentRect(rect);
  if (parent == nullptr) {
    // A root with a Canvas fills the whole canvas whatever its own anchors and offsets say. A root
    // without one has nothing to anchor to, so its offsets alone place it.
    if (const Canvas* canvas = rect.gameObject()->GetComponent<Canvas>()) return Rect{Vec2{0.0f}, canvas->size()};
    return Rect{rect.offsetMin(), rect.offsetMax()};
  }
  const Rect parentRect = ParentSpaceRect(*parent);
  const Vec2 parentSize = parentRect.size();
  // Children lay out in the parent's own rectangle, whose origin is its min corner.
  const Vec2 anchorLow = parentRect.min + parentSize * rect.anchorMin;
  const Vec2 anchorHigh = parentRect.min + parentSize * rect.anchorMax;
  // In a parent from 0 to 200, both anchors at 0.5 lie at 100, and offsets of -50 and 50 give 50
  // to 150. With anchors apart, the rectangle grows with the parent.
  return Rect{anchorLow + rect.offsetMin(), anchorHigh + rect.offsetMax()};
}

}  // namespace

Rect RectTransform::LocalRect() const { return ParentSpaceRect(*this); }

Rect RectTransform::CanvasRect() const {
  Placement outer;
  if (const RectTransform* parent = ParentRect(*this)) outer = InnerPlacement(*parent);
  const Rect local = LocalRect();
  const Vec2 pivotPoint = local.min + local.size() * pivot;
  const Vec2 scale{gameObject()->localScale()};
  const Vec2 a = outer.Apply(pivotPoint + (local.min - pivotPoint) * scale);
  const Vec2 b = outer.Apply(pivotPoint + (local.max - pivotPoint) * scale);
  // A negative scale swaps the corners; sorting them again keeps min below max, which Contains
  // relies on.
  return Rect{glm::min(a, b), glm::max(a, b)};
}

// The search starts at the object itself, so the nearest canvas wins when canvases are nested.
Canvas* RectTransform::canvas() const {
  for (GameObject* object = gameObject(); object != nullptr; object = object->parent()) {
    if (auto* found = object->GetComponent<Canvas>()) return found;
  }
  return nullptr;
}

// --- Label, Button -----------------------------------------------------------

void Label::SetText(std::string text) {
  // Setting the same text again leaves the revision alone, so a renderer's cached text stays
  // valid.
  if (text == text_) return;
  text_ = std::move(text);
  ++revision_;
}

void Button::Click() {
  if (!interactable_) return;
  // Handlers may add or clear handlers; run over a copy.
  const auto handlers = onClick_;
  for (const auto& handler : handlers) handler();
}

Vec4 Button::CurrentTint() const {
  if (!interactable_) return disabledTint;
  return pressed_ ? pressedTint : normalTint;
}

// A button that is not interactable takes the press without showing it as pressed.
void Button::OnPointerDown(const PointerEvent&) { pressed_ = interactable_; }
void Button::OnPointerUp(const PointerEvent&) { pressed_ = false; }
void Button::OnPointerClick(const PointerEvent&) {
  if (isActiveAndEnabled()) Click();
}

// --- ScrollRect ----------------------------------------------------------------

void ScrollRect::OnBeginDrag(const PointerEvent&) {
  dragging_ = true;
  // Catching a gliding list stops it, so the old speed does not mix into the new drag.
  velocity = Vec2{0.0f};
}

void ScrollRect::OnDrag(const PointerEvent& event) {
  if (content == nullptr) return;
  Vec2 delta = event.delta;
  if (!horizontal) delta.x = 0.0f;
  if (!vertical) delta.y = 0.0f;
  Vec2 next = content->anchoredPosition + delta;
  // Resist being pulled past the edge.
  const Vec2 overshoot = OutOfBounds(next);
  // Half of the overshoot is taken back: pulling from y = 0 by -20 lands at -10, so the content
  // follows the finger at a lag beyond the edge.
  next -= overshoot * 0.5f;
  SetContentPosition(next);
  const float dt = engine().time().unscaledDeltaTime();
  // Averaging each new speed with the last evens out uneven touch steps. The result is the glide
  // speed LateUpdate starts from. A frame of zero length is skipped, as it would divide by zero.
  if (dt > 0.0f) velocity = glm::mix(velocity, delta / dt, 0.5f);
}

void ScrollRect::OnEndDrag(const PointerEvent&) { dragging_ = false; }

Vec2 ScrollRect::OutOfBounds(Vec2 contentPosition) const {
  const RectTransform* view = viewport != nullptr ? viewport : gameObject()->GetComponent<RectTransform>();
  if (content == nullptr || view == nullptr) return Vec2{0.0f};
  const Vec2 viewSize = view->LocalRect().size();
  const Vec2 contentSize = content->LocalRect().size();
  // Content anchored at the top-left of the viewport scrolls up (y grows) and left.
  const Vec2 slack = glm::max(contentSize - viewSize, Vec2{0.0f});
  // The result is the signed distance past the allowed range, zero inside it. Content 1000 high in
  // a view 600 high has slack 400, so y may run from 0 to 400, and 430 gives 30. Content smaller
  // than the view has no slack and rests only at 0.
  Vec2 out{0.0f};
  if (contentPosition.y < 0.0f) out.y = contentPosition.y;
  if (contentPosition.y > slack.y) out.y = contentPosition.y - slack.y;
  if (contentPosition.x > 0.0f) out.x = contentPosition.x;
  if (contentPosition.x < -slack.x) out.x = contentPosition.x + slack.x;
  return out;
}

void ScrollRect::SetContentPosition(Vec2 position) {
  // LateUpdate ends here every frame the content is not dragged, so listeners are called only when
  // the position really changes.
  if (content == nullptr || position == content->anchoredPosition) return;
  content->anchoredPosition = position;
  for (const auto& listener : onValueChanged) listener(position);
}

void ScrollRect::LateUpdate() {
  if (content == nullptr || dragging_) return;
  // Unscaled time keeps lists gliding and springing back while the game's time scale is 0.
  const float dt = engine().time().unscaledDeltaTime();
  Vec2 position = content->anchoredPosition;
  const Vec2 overshoot = OutOfBounds(position);
  if (overshoot != Vec2{0.0f}) {
    // Spring back: close the gap over about `elasticity` seconds.
    const float keep = std::exp(-dt / std::max(elasticity, 1e-3f) * 3.0f);
    // After `elasticity` seconds exp(-3), about 5%, of the gap is left, whatever the frame rate.
    position -= overshoot * (1.0f - keep);
    velocity = Vec2{0.0f};
    // The exponential only approaches the edge, so the last half unit is closed in one step.
    if (glm::length(OutOfBounds(position)) < 0.5f) position -= OutOfBounds(position);
  } else if (inertia && glm::length(velocity) > 1.0f) {
    position += velocity * dt;
    // Raising the rate to dt makes the slowdown independent of the frame rate: at 0.135, two
    // frames of half a second keep about 0.367 each, together 0.135.
    velocity *= std::pow(decelerationRate, dt);
  } else {
    velocity = Vec2{0.0f};
  }
  SetContentPosition(position);
}

// --- Canvas -----------------------------------------------------------------------

float CanvasScaler::ScaleFactor(Vec2 screenSize) const {
  if (referenceResolution.x <= 0.0f || referenceResolution.y <= 0.0f) return 1.0f;
  const float logWidth = std::log2(screenSize.x / referenceResolution.x);
  const float logHeight = std::log2(screenSize.y / referenceResolution.y);
  // Blending logarithms treats twice as wide and half as wide as equal and opposite. A 1440x1280
  // screen on a 720x1280 reference has logs 1 and 0, so a match of 0.5 gives 2^0.5, about 1.41.
  return std::exp2(glm::mix(logWidth, logHeight, matchWidthOrHeight));
}

float Canvas::scaleFactor() const {
  const Screen& screen = engine().screen();
  const Vec2 screenSize{static_cast<float>(screen.width), static_cast<float>(screen.height)};
  const CanvasScaler* scaler = gameObject()->GetComponent<CanvasScaler>();
  const float factor = scaler != nullptr ? scaler->ScaleFactor(screenSize) : 1.0f;
  // size() and ScreenToCanvas divide by this factor, so zero or NaN, as from a screen without
  // width, becomes 1.
  return factor > 0.0f ? factor : 1.0f;
}

Vec2 Canvas::size() const {
  const Screen& screen = engine().screen();
  return Vec2{static_cast<float>(screen.width), static_cast<float>(screen.height)} / scaleFactor();
}

void Canvas::OnEnable() { engine().ui().Register(this); }
void Canvas::OnDisable() { engine().ui().Unregister(this); }

// --- EventSystem ---------------------------------------------------------------------

void EventSystem::Register(Canvas* canvas) {
  if (std::find(canvases_.begin(), canvases_.end(), canvas) != canvases_.end()) return;
  canvases_.push_back(canvas);
  // The stable sort keeps canvases of equal sortingOrder in the order they registered. The order
  // is compared when a canvas registers.
  std::stable_sort(canvases_.begin(), canvases_.end(),
                   [](const Canvas* a, const Canvas* b) { return a->sortingOrder < b->sortingOrder; });
}

void EventSystem::Unregister(Canvas* canvas) { std::erase(canvases_, canvas); }

namespace {

// Depth-first in draw order; the last hit wins because it is drawn on top.
void RaycastObject(GameObject* object, Vec2 canvasPoint, GameObject*& topmost) {
  if (!object->activeSelf()) return;
  const auto* rect = object->GetComponent<RectTransform>();
  if (rect != nullptr && object->GetComponent<RectMask>() != nullptr && !rect->CanvasRect().Contains(canvasPoint)) {
    return;  // clipped away with all children
  }
  const auto* graphic = object->GetComponent<Graphic>();
  if (graphic != nullptr && rect != nullptr && graphic->enabled() && graphic->raycastTarget &&
      rect->CanvasRect().Contains(canvasPoint)) {
    topmost = object;
  }
  // Children are tested even when the point misses this object, since without a RectMask they may
  // reach outside its rectangle.
  for (GameObject* child : object->children()) RaycastObject(child, canvasPoint, topmost);
}

// Returns the handler both as an interface to call and as the Component that Forget compares with.
// A disabled handler is passed over, and the search goes on up the parents.
template <typename Predicate>
std::pair<PointerHandler*, Component*> HandlerFor(GameObject* object, Predicate accept) {
  for (; object != nullptr; object = object->parent()) {
    for (const auto& component : object->components()) {
      auto* handler = dynamic_cast<PointerHandler*>(component.get());
      if (handler != nullptr && component->isActiveAndEnabled() && accept(*handler)) return {handler, component.get()};
    }
  }
  return {nullptr, nullptr};
}

}  // namespace

GameObject* EventSystem::RaycastUi(Vec2 screenPoint) const {
  // The last canvas is drawn on top, so it is asked first.
  // Reverse iterators, not std::views::reverse: clang 14 cannot build that view with libstdc++ 12.
  for (auto it = canvases_.rbegin(); it != canvases_.rend(); ++it) {  // NOLINT(modernize-loop-convert)
    Canvas* canvas = *it;
    if (!canvas->isActiveAndEnabled()) continue;
    GameObject* topmost = nullptr;
    RaycastObject(canvas->gameObject(), canvas->ScreenToCanvas(screenPoint), topmost);
    if (topmost != nullptr) return topmost;
  }
  return nullptr;
}

bool EventSystem::IsPointerOverUi(int fingerId) const {
  // Answers from where the finger went down, not from where it is now, so a touch begun on the UI
  // stays a UI touch until it ends.
  return std::any_of(presses_.begin(), presses_.end(),
                     [fingerId](const Press& p) { return p.fingerId == fingerId && p.overUi != nullptr; });
}

void EventSystem::Forget(const Component* component) {
  // The press itself stays in the list with its pointers cleared, so later touches of that finger
  // find it but no longer call the component.
  for (Press& press : presses_) {
    if (press.pressComponent == component) {
      press.pressComponent = nullptr;
      press.pressHandler = nullptr;
    }
    if (press.dragComponent == component) {
      press.dragComponent = nullptr;
      press.dragHandler = nullptr;
    }
    if (press.overUi != nullptr && press.overUi == component->gameObject()) press.overUi = nullptr;
  }
  if (const auto* canvas = dynamic_cast<const Canvas*>(component)) {
    std::erase(canvases_, canvas);
    for (Press& press : presses_) {
      // Without a canvas, Moved and Ended return at once, because positions can no longer be
      // converted.
      if (press.canvas == canvas) press.canvas = nullptr;
    }
  }
}

void EventSystem::Process(const std::vector<Touch>& touches) {
  for (const Touch& touch : touches) {
    if (touch.phase == TouchPhase::Began) {
      Began(touch);
      continue;
    }
    const auto press = std::find_if(presses_.begin(), presses_.end(),
                                    [&touch](const Press& p) { return p.fingerId == touch.fingerId; });
    // A finger whose beginning was not seen has no press, and its touches are ignored.
    if (press == presses_.end()) continue;
    if (touch.phase == TouchPhase::Ended || touch.phase == TouchPhase::Canceled) {
      Ended(*press, touch);
      presses_.erase(press);
    } else if (touch.phase == TouchPhase::Moved) {
      Moved(*press, touch);
    }
  }
}

void EventSystem::Began(const Touch& touch) {
  // A finger id that begins again replaces any press left under it, which keeps one press per
  // finger.
  std::erase_if(presses_, [&touch](const Press& p) { return p.fingerId == touch.fingerId; });
  Press press;
  press.fingerId = touch.fingerId;
  press.pressScreen = touch.position;
  press.overUi = RaycastUi(touch.position);
  if (press.overUi != nullptr) {
    // The RectTransform is there without a check, because RaycastObject picks only objects that
    // have one.
    press.canvas = press.overUi->GetComponent<RectTransform>()->canvas();
    press.lastCanvas = press.canvas != nullptr ? press.canvas->ScreenToCanvas(touch.position) : touch.position;
    std::tie(press.pressHandler, press.pressComponent) =
        HandlerFor(press.overUi, [](const PointerHandler&) { return true; });
    // The drag handler is looked up on its own: for a button in a scroll view, the button takes
    // the press but does not want drags, so the search climbs on to the ScrollRect.
    std::tie(press.dragHandler, press.dragComponent) =
        HandlerFor(press.overUi, [](const PointerHandler& h) { return h.WantsDrag(); });
    if (press.pressHandler != nullptr) {
      press.pressHandler->OnPointerDown(PointerEvent{touch.fingerId, press.lastCanvas, Vec2{0.0f}, press.lastCanvas});
    }
  }
  // A touch that hit no UI is stored too, with a null canvas and null overUi.
  presses_.push_back(press);
}

void EventSystem::Moved(Press& press, const Touch& touch) {
  if (press.canvas == nullptr) return;
  const Vec2 position = press.canvas->ScreenToCanvas(touch.position);
  const Vec2 pressCanvas = press.canvas->ScreenToCanvas(press.pressScreen);
  PointerEvent event{touch.fingerId, position, position - press.lastCanvas, pressCanvas};
  // Measured in screen pixels from the press point, so the canvas scale does not matter: a move of
  // 6 across and 8 up has length 10 and starts the drag. Once started, it lasts until release.
  if (!press.dragging && glm::length(touch.position - press.pressScreen) >= kDragThreshold) {
    press.dragging = true;
    if (press.dragHandler != nullptr) {
      // A drag that belongs to another handler cancels the press's click.
      if (press.dragHandler != press.pressHandler && press.pressHandler != nullptr) {
        press.pressHandler->OnPointerUp(event);
        press.eligibleForClick = false;
      }
      press.dragHandler->OnBeginDrag(event);
    }
  }
  if (press.dragging && press.dragHandler != nullptr) press.dragHandler->OnDrag(event);
  // This advances below the threshold too, so the first OnDrag gets only the latest step and the
  // content does not jump by the whole way from the press.
  press.lastCanvas = position;
}

void EventSystem::Ended(Press& press, const Touch& touch) {
  if (press.canvas == nullptr) return;
  const Vec2 position = press.canvas->ScreenToCanvas(touch.position);
  const PointerEvent event{touch.fingerId, position, position - press.lastCanvas,
                           press.canvas->ScreenToCanvas(press.pressScreen)};
  if (press.dragging && press.dragHandler != nullptr) press.dragHandler->OnEndDrag(event);
  // A press that lost its click to a drag already had its OnPointerUp in Moved and must not get a
  // second.
  if (press.pressHandler == nullptr || !press.eligibleForClick) return;
  press.pressHandler->OnPointerUp(event);
  // A click needs the release over the same handler.
  GameObject* over = RaycastUi(touch.position);
  const auto [releaseHandler, releaseComponent] = HandlerFor(over, [](const PointerHandler&) { return true; });
  // Handlers are compared, not graphics, so a release over another graphic inside the same button
  // still clicks.
  if (releaseHandler == press.pressHandler) press.pressHandler->OnPointerClick(event);
}

}  // namespace platform
