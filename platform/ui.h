#pragma once
// The UI model: canvases scaled from a reference resolution, rectangles with
// anchors, offsets and pivot, images, text labels, buttons and scroll views.
// Canvas units grow right and up from the bottom-left corner. Draw order, and
// so hit-test priority, is sibling order: later siblings are on top.

#include <functional>
#include <string>
#include <vector>

#include "platform/component.h"
#include "platform/math.h"

namespace platform {

struct Rect {
  Vec2 min{0.0f};
  Vec2 max{0.0f};
  Vec2 size() const { return max - min; }
  Vec2 center() const { return (min + max) * 0.5f; }
  bool Contains(Vec2 point) const {
    return point.x >= min.x && point.x <= max.x && point.y >= min.y && point.y <= max.y;
  }
};

class Canvas;

// Placement of a UI object inside its parent's rectangle. The object's
// localScale scales it about its pivot; its localPosition is not used. Its
// local rotation about z turns its own image (not its children) about the pivot.
class RectTransform : public Component {
 public:
  Vec2 anchorMin{0.5f};
  Vec2 anchorMax{0.5f};
  Vec2 pivot{0.5f};
  Vec2 anchoredPosition{0.0f};
  Vec2 sizeDelta{100.0f};

  // Edges relative to the anchors, as the engine's offsetMin / offsetMax.
  Vec2 offsetMin() const { return anchoredPosition - sizeDelta * pivot; }
  Vec2 offsetMax() const { return anchoredPosition + sizeDelta * (Vec2{1.0f} - pivot); }
  void SetOffsets(Vec2 offsetMin, Vec2 offsetMax);
  // Anchors spread over the whole parent, offsets zero.
  void Stretch();

  // The rectangle in canvas units, with every ancestor's scale applied.
  Rect CanvasRect() const;
  // The rectangle in the parent's space, before this object's own scale.
  Rect LocalRect() const;
  Canvas* canvas() const;
};

// Anything drawn: a colour and whether it catches pointer events.
class Graphic : public Component {
 public:
  Vec4 color{1.0f};
  bool raycastTarget = true;
};

enum class FillMethod { Horizontal, Vertical, Radial360 };

class Image : public Graphic {
 public:
  std::string sprite;  // sprite name known to the drawing backend; empty draws a plain rectangle
  bool filled = false;
  FillMethod fillMethod = FillMethod::Horizontal;
  float fillAmount = 1.0f;
  bool preserveAspect = false;
};

enum class TextAnchor {
  UpperLeft,
  UpperCenter,
  UpperRight,
  MiddleLeft,
  MiddleCenter,
  MiddleRight,
  LowerLeft,
  LowerCenter,
  LowerRight
};

class Label : public Graphic {
 public:
  Label() { raycastTarget = false; }
  const std::string& text() const { return text_; }
  void SetText(std::string text);
  // Grows on every change, so a renderer can cache by it.
  unsigned revision() const { return revision_; }

  float fontSize = 30.0f;
  bool bold = false;
  bool tabularDigits = false;
  TextAnchor alignment = TextAnchor::MiddleCenter;
  float lineSpacing = 1.0f;
  // Shrink to fit the rectangle instead of overflowing it.
  bool shrinkToFit = true;

 private:
  std::string text_;
  unsigned revision_ = 0;
};

struct PointerEvent {
  int fingerId = 0;
  Vec2 position{0.0f};       // canvas units
  Vec2 delta{0.0f};          // canvas units since the last event
  Vec2 pressPosition{0.0f};  // canvas units
};

// Mixed into components that want pointer events. Events go to the first
// object, from the hit graphic upward, that has a handler.
class PointerHandler {
 public:
  virtual ~PointerHandler() = default;
  virtual bool WantsDrag() const { return false; }
  virtual void OnPointerDown(const PointerEvent&) {}
  virtual void OnPointerUp(const PointerEvent&) {}
  virtual void OnPointerClick(const PointerEvent&) {}
  virtual void OnBeginDrag(const PointerEvent&) {}
  virtual void OnDrag(const PointerEvent&) {}
  virtual void OnEndDrag(const PointerEvent&) {}
};

class Button : public Component, public PointerHandler {
 public:
  bool interactable() const { return interactable_; }
  void SetInteractable(bool interactable) { interactable_ = interactable; }
  bool pressed() const { return pressed_; }
  void AddOnClick(std::function<void()> handler) { onClick_.push_back(std::move(handler)); }
  void RemoveAllOnClick() { onClick_.clear(); }
  // Runs the click handlers as a tap would (when interactable).
  void Click();

  // Colour tints of the target graphic by state.
  Vec4 normalTint{1.0f};
  Vec4 pressedTint{0.85f, 0.85f, 0.85f, 1.0f};
  Vec4 disabledTint{0.6f, 0.6f, 0.6f, 0.6f};
  Vec4 CurrentTint() const;

  void OnPointerDown(const PointerEvent&) override;
  void OnPointerUp(const PointerEvent&) override;
  void OnPointerClick(const PointerEvent&) override;

 private:
  bool interactable_ = true;
  bool pressed_ = false;
  std::vector<std::function<void()>> onClick_;
};

// Clips its children's drawing and hit tests to its own rectangle.
class RectMask : public Component {};

// Drags its content inside its viewport, with inertia and an elastic edge.
class ScrollRect : public Component, public PointerHandler {
 public:
  RectTransform* content = nullptr;
  RectTransform* viewport = nullptr;  // its own rectangle when null
  bool horizontal = false;
  bool vertical = true;
  bool inertia = true;
  float decelerationRate = 0.135f;  // velocity kept per second
  float elasticity = 0.1f;          // seconds to spring back
  Vec2 velocity{0.0f};
  std::vector<std::function<void(Vec2)>> onValueChanged;  // content position

  bool dragging() const { return dragging_; }
  bool WantsDrag() const override { return true; }
  void OnBeginDrag(const PointerEvent& event) override;
  void OnDrag(const PointerEvent& event) override;
  void OnEndDrag(const PointerEvent& event) override;

 protected:
  void LateUpdate() override;

 private:
  Vec2 OutOfBounds(Vec2 contentPosition) const;
  void SetContentPosition(Vec2 position);
  bool dragging_ = false;
};

// Scales a canvas from its reference resolution to the screen.
class CanvasScaler : public Component {
 public:
  Vec2 referenceResolution{720.0f, 1280.0f};
  // 0 fits the width, 1 the height; in between blends logarithmically.
  float matchWidthOrHeight = 0.5f;
  float ScaleFactor(Vec2 screenSize) const;
};

class Canvas : public Component {
 public:
  int sortingOrder = 0;
  // Drawn on the 3D scene's far plane, so only where the scene shows its
  // background: an effect behind the cube. It still takes pointer events.
  bool behindScene = false;
  // Screen pixels per canvas unit.
  float scaleFactor() const;
  // Canvas size in canvas units.
  Vec2 size() const;
  Vec2 ScreenToCanvas(Vec2 screenPoint) const { return screenPoint / scaleFactor(); }

 protected:
  void OnEnable() override;
  void OnDisable() override;
};

// Routes touches to UI handlers, one press per finger.
class EventSystem {
 public:
  void Register(Canvas* canvas);
  void Unregister(Canvas* canvas);
  // Canvases in draw order (sorting order, then registration).
  const std::vector<Canvas*>& canvases() const { return canvases_; }

  // Topmost raycast-target graphic under a screen point, or null.
  GameObject* RaycastUi(Vec2 screenPoint) const;
  bool IsPointerOverUi(int fingerId) const;
  void Process(const std::vector<struct Touch>& touches);
  // Drops every reference to a component that is going away.
  void Forget(const Component* component);

  static constexpr float kDragThreshold = 10.0f;  // screen pixels

 private:
  struct Press {
    int fingerId = 0;
    GameObject* overUi = nullptr;
    PointerHandler* pressHandler = nullptr;
    Component* pressComponent = nullptr;
    PointerHandler* dragHandler = nullptr;
    Component* dragComponent = nullptr;
    Canvas* canvas = nullptr;
    Vec2 pressScreen{0.0f};
    Vec2 lastCanvas{0.0f};
    bool dragging = false;
    bool eligibleForClick = true;
  };
  void Began(const struct Touch& touch);
  void Moved(Press& press, const struct Touch& touch);
  void Ended(Press& press, const struct Touch& touch);
  std::vector<Canvas*> canvases_;
  std::vector<Press> presses_;
};

}  // namespace platform
