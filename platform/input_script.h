#pragma once
// Timed input for automation: a text file of touches, mouse events, keys and resizes,
// played into either backend at the real times they name.
//
//   # seconds  event     arguments (screen pixels, y up)
//   0.50       down      0 360 640     finger 0 lands
//   0.55       move      0 420 640
//   0.60       up        0 420 640
//   1.00       keydown   Escape
//   1.05       keyup     Escape
//   2.00       mousedown left 360 640  a button: left or right
//   2.05       mousemove 420 640
//   2.10       mouseup   left 420 640
//   3.00       wheel     2             steps: positive away from the player, negative toward
//   4.00       resize    1280 720      the screen's new size in pixels (the window's, on the window backend)
//
// Touches reach the game's touch input as they are; mouse events go through
// the mouse's translation into fingers (platform/mouse_fingers.h), on the
// window backend as real window-system events.
// Blank lines and lines starting with "#" are skipped. Events run in time
// order; events of equal time keep their file order.

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/input.h"
#include "platform/mouse_fingers.h"

namespace platform {

struct ScriptEvent {
  enum class Kind { Down, Move, Up, KeyDown, KeyUp, MouseDown, MouseMove, MouseUp, Wheel, Resize };
  double time = 0.0;
  Kind kind = Kind::Down;
  int finger = 0;
  Vec2 position{0.0f};
  Key key = Key::Escape;
  MouseButton button = MouseButton::Left;
  int wheelSteps = 0;
  int width = 0;  // of a resize, in pixels
  int height = 0;
};

inline constexpr int kMaxScriptFinger = 9;
inline constexpr int kMaxScriptWheelSteps = 20;
inline constexpr int kMinScriptScreenSide = 64;
inline constexpr int kMaxScriptScreenSide = 8192;

// Null, with `error` naming the line, when any line is malformed.
std::optional<std::vector<ScriptEvent>> ParseInputScript(std::string_view text, std::string& error);
// Key by its script name ("Escape", "F5", ...).
std::optional<Key> KeyFromName(std::string_view name);

class ScriptPlayer {
 public:
  explicit ScriptPlayer(std::vector<ScriptEvent> events) : events_(std::move(events)) {}
  // Events due by `now` that were not handed out yet.
  std::span<const ScriptEvent> TakeDue(double now);
  bool finished() const { return next_ >= events_.size(); }

 private:
  std::vector<ScriptEvent> events_;
  std::size_t next_ = 0;
};

// Feeds one event to a backend with the headless game's input calls.
template <typename Backend>
void ApplyScriptEvent(const ScriptEvent& event, Backend& backend) {
  switch (event.kind) {
    case ScriptEvent::Kind::Down: backend.TouchDown(event.finger, event.position); break;
    case ScriptEvent::Kind::Move: backend.TouchMove(event.finger, event.position); break;
    case ScriptEvent::Kind::Up: backend.TouchUp(event.finger, event.position); break;
    case ScriptEvent::Kind::KeyDown: backend.PressKey(event.key); break;
    case ScriptEvent::Kind::KeyUp: backend.ReleaseKey(event.key); break;
    case ScriptEvent::Kind::MouseDown: backend.MouseDown(event.button, event.position); break;
    case ScriptEvent::Kind::MouseMove: backend.MouseMove(event.position); break;
    case ScriptEvent::Kind::MouseUp: backend.MouseUp(event.button, event.position); break;
    case ScriptEvent::Kind::Wheel: backend.MouseWheel(event.wheelSteps); break;
    case ScriptEvent::Kind::Resize: backend.ResizeScreen(event.width, event.height); break;
  }
}

}  // namespace platform
