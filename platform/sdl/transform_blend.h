#pragma once
// The drawn objects' world transforms and UI rectangles before the last logic
// step, so that a frame between two steps can draw them part way from one to
// the next.

#include <vector>

#include "platform/engine.h"
#include "platform/ui.h"

namespace platform::sdl {

class TransformBlend {
 public:
  // Takes the transforms of every drawn object; call before a logic step.
  void Remember(const Engine& engine);
  // Forgets them: every object is then drawn where it is.
  void Clear() {
    before_.clear();
    rects_.clear();
  }
  // Where `object`, now at `now`, is drawn at `blend` (0 the step before, 1 now).
  // Exactly `now` when it did not move or was not there before.
  Mat4 At(const GameObject* object, const Mat4& now, float blend) const;
  // The same for a UI object's rectangle on its canvas.
  Rect At(const GameObject* object, const Rect& now, float blend) const;

 private:
  struct Before {
    const GameObject* object;
    Mat4 model;
  };
  struct RectBefore {
    const GameObject* object;
    Rect rect;
  };
  std::vector<Before> before_;  // by object address
  std::vector<RectBefore> rects_;
};

// `from` turned, moved and scaled `t` of the way to `to`.
Mat4 BlendTransforms(const Mat4& from, const Mat4& to, float t);

}  // namespace platform::sdl
