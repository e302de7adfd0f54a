#pragma once
// Scripted fingers on the headless backend, one frame after each step, in the
// 720x1280 screen of the headless game.

#include "platform/headless/headless_game.h"
#include "platform/math.h"

namespace game::testing {

inline void OneFingerSwipe(platform::headless::HeadlessGame& game, platform::Vec2 from, platform::Vec2 to,
                           double frame) {
  game.TouchDown(0, from);
  game.RunFrames(1, frame);
  game.TouchMove(0, to);
  game.RunFrames(1, frame);
  game.TouchUp(0, to);
  game.RunFrames(1, frame);
}

// Two fingers on the centre line, `from` then `to` pixels apart.
inline void TwoFingerPinch(platform::headless::HeadlessGame& game, float from, float to, double frame) {
  game.TouchDown(0, platform::Vec2{360.0f - from * 0.5f, 640.0f});
  game.TouchDown(1, platform::Vec2{360.0f + from * 0.5f, 640.0f});
  game.RunFrames(1, frame);
  game.TouchMove(0, platform::Vec2{360.0f - to * 0.5f, 640.0f});
  game.TouchMove(1, platform::Vec2{360.0f + to * 0.5f, 640.0f});
  game.RunFrames(1, frame);
  game.TouchUp(1, platform::Vec2{0.0f});
  game.RunFrames(1, frame);
  game.TouchUp(0, platform::Vec2{0.0f});
  game.RunFrames(1, frame);
}

// A drag from the left edge, beside the cube: it turns the whole view.
inline void DragBesideTheCube(platform::headless::HeadlessGame& game, double frame) {
  OneFingerSwipe(game, platform::Vec2{20.0f, 500.0f}, platform::Vec2{160.0f, 560.0f}, frame);
}

}  // namespace game::testing
