#pragma once
// The drawn objects' world transforms, the cameras' views and the UI
// rectangles and turns before the last logic step, so that a frame between two
// steps can draw them part way from one to the next.

#include <vector>

#include "platform/engine.h"
#include "platform/ui.h"

namespace platform::sdl {

// Where a camera looks from, as drawn.
struct CameraPose {
  Mat4 view{1.0f};
  Mat4 projection{1.0f};
  Vec3 eye{0.0f};
  Vec3 forward{0.0f, 0.0f, 1.0f};
};

// The camera where it is now.
CameraPose PoseOf(const Camera& camera);
// The turn about z, in radians, of a UI object drawn turned about its pivot.
float UiTurnOf(const GameObject& object);

class TransformBlend {
 public:
  // Takes the transforms of every drawn object; call before a logic step.
  void Remember(const Engine& engine);
  // Forgets them: every object is then drawn where it is.
  void Clear() {
    before_.clear();
    rects_.clear();
    cameras_.clear();
  }
  // Where `object`, now at `now`, is drawn at `blend` (0 the step before, 1 now).
  // Exactly `now` when it did not move or was not there before.
  Mat4 At(const GameObject* object, const Mat4& now, float blend) const;
  // The same for a UI object's rectangle on its canvas.
  Rect At(const GameObject* object, const Rect& now, float blend) const;
  // The same for a UI object's turn, the short way round.
  float TurnAt(const GameObject* object, float now, float blend) const;
  // The same for a camera's view: its move, turn and zoom.
  CameraPose At(const Camera& camera, float blend) const;

 private:
  struct Before {
    const GameObject* object;
    Mat4 model;
  };
  struct RectBefore {
    const GameObject* object;
    Rect rect;
    float turn;
  };
  struct CameraBefore {
    const Camera* camera;
    Vec3 position;
    Quat rotation;
    float fieldOfView;
  };
  std::vector<Before> before_;  // by object address
  std::vector<RectBefore> rects_;
  std::vector<CameraBefore> cameras_;  // few: in the engine's order
};

// `from` turned, moved and scaled `t` of the way to `to`.
Mat4 BlendTransforms(const Mat4& from, const Mat4& to, float t);

}  // namespace platform::sdl
