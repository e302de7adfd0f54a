#pragma once
// Engine-neutral input: the finger list and key states of the current frame,
// in screen pixels with y growing upward. Backends feed it through a
// TouchTracker and SetKey; game code only reads.

#include <array>
#include <cstdint>
#include <vector>

#include "platform/math.h"

namespace platform {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

struct Touch {
  int fingerId = 0;
  TouchPhase phase = TouchPhase::Began;
  Vec2 position{0.0f};
  Vec2 deltaPosition{0.0f};
};

// Letters and digits are the ones the game reads (help pages, cube notation);
// Shift and Ctrl stand for either key of the pair.
enum class Key : std::uint8_t {
  Escape,
  Return,
  Space,
  Backspace,
  Tab,
  F1,
  F2,
  F3,
  F4,
  F5,
  F12,
  A,
  S,
  R,
  L,
  U,
  D,
  F,
  B,
  M,
  E,
  W,
  X,
  Y,
  Z,
  Digit2,
  Digit3,
  Digit4,
  Digit5,
  Digit6,
  Digit7,
  Digit8,
  PageUp,
  PageDown,
  Shift,
  Ctrl,
  Count
};

// Shift and Ctrl as they were held at one key's press.
struct KeyModifiers {
  bool shift = false;
  bool ctrl = false;

  bool operator==(const KeyModifiers&) const = default;
};

class Input {
 public:
  int touchCount() const { return static_cast<int>(touches_.size()); }
  const Touch& GetTouch(int index) const { return touches_[static_cast<std::size_t>(index)]; }
  const std::vector<Touch>& touches() const { return touches_; }

  // True only in the frame the key went down / up.
  bool GetKeyDown(Key key) const { return down_[Index(key)]; }
  bool GetKeyUp(Key key) const { return up_[Index(key)]; }
  bool GetKey(Key key) const { return held_[Index(key)]; }
  // The modifiers held when `key` went down this frame: a Shift pressed later
  // in the same frame does not change a letter typed before it.
  KeyModifiers KeyDownModifiers(Key key) const { return downModifiers_[Index(key)]; }
  // This frame's release has been answered; later readers do not see it.
  void ConsumeKeyUp(Key key) { up_[Index(key)] = false; }

  // Mouse-wheel steps of this frame, positive away from the player.
  int wheelSteps() const { return wheelSteps_; }
  // A screen that scrolls with the wheel turns this off while it shows;
  // elsewhere the wheel pinches (zooms) as well.
  bool wheelPinches = true;

  // True only in the frame after the window lost the player's focus: the
  // desktop's "the player turned away", short of the game going to the background.
  bool focusLost() const { return focusLost_; }

  // --- Backend side ---
  void BeginFrame() {
    down_.fill(false);
    up_.fill(false);
    downModifiers_.fill(KeyModifiers{});
    focusLost_ = false;
  }
  void LoseFocus() { focusLost_ = true; }
  std::vector<Touch>& mutableTouches() { return touches_; }
  void SetWheelSteps(int steps) { wheelSteps_ = steps; }
  // Key changes come in the order they happened; without the event's own
  // modifiers, a press takes those the changes before it left held.
  void SetKey(Key key, bool pressed) { SetKey(key, pressed, KeyModifiers{GetKey(Key::Shift), GetKey(Key::Ctrl)}); }
  void SetKey(Key key, bool pressed, KeyModifiers modifiers) {
    const auto i = Index(key);
    if (pressed && !held_[i]) {
      down_[i] = true;
      downModifiers_[i] = modifiers;
    }
    if (!pressed && held_[i]) up_[i] = true;
    held_[i] = pressed;
  }

 private:
  static std::size_t Index(Key key) { return static_cast<std::size_t>(key); }
  static constexpr std::size_t kKeys = static_cast<std::size_t>(Key::Count);
  std::vector<Touch> touches_;
  int wheelSteps_ = 0;
  bool focusLost_ = false;
  std::array<bool, kKeys> held_{};
  std::array<bool, kKeys> down_{};
  std::array<bool, kKeys> up_{};
  std::array<KeyModifiers, kKeys> downModifiers_{};
};

// Turns press / move / release events between frames into per-frame touch
// phases. A finger pressed and released between two frames still shows Began
// in one frame and Ended in the next.
class TouchTracker {
 public:
  void Press(int fingerId, Vec2 position);
  void Move(int fingerId, Vec2 position);
  void Release(int fingerId, Vec2 position);
  void ReleaseAll();
  bool IsDown(int fingerId) const;
  // Writes this frame's touches into `input`.
  void Emit(Input& input);

 private:
  struct Finger {
    int id = 0;
    Vec2 position{0.0f};
    Vec2 reported{0.0f};
    bool began = false;     // Began not yet reported
    bool released = false;  // release seen, Ended not yet reported
  };
  Finger* FindFinger(int fingerId);
  std::vector<Finger> fingers_;
};

}  // namespace platform
