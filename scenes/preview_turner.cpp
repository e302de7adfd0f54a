/*
 * Turns random layers of the cube one after another, a quarter turn each, moving the chosen cubies
 * a little every frame; startDelay is waited out only before the first turn.
 */
#include "scenes/preview_turner.h"

#include <algorithm>
#include <cmath>

#include "platform/engine.h"

namespace game {

void PreviewTurner::BeginTurn() {
  if (cube == nullptr) return;
  platform::RandomSource& random = engine().random();
  const int axis = random.Range(0, 3);
  const float middle = static_cast<float>(size - 1) * 0.5f;
  // Layers lie one unit apart around the middle: size 3 gives -1, 0 or 1, size 4 gives -1.5 to
  // 1.5.
  const float line = static_cast<float>(random.Range(0, size)) - middle;
  axis_ = platform::Vec3{0.0f};
  axis_[axis] = random.Range(0, 2) == 0 ? 1.0f : -1.0f;
  layer_.clear();
  for (platform::GameObject* cubie : cube->children()) {
    if (std::abs(cubie->localPosition()[axis] - line) < 0.25f) layer_.push_back(cubie);
  }
  turned_ = 0.0f;
  turning_ = true;
}

void PreviewTurner::Update() {
  const float dt = engine().time().unscaledDeltaTime();
  if (!turning_) {
    waited_ += dt;
    if (waited_ < startDelay) return;
    BeginTurn();
  }
  // Capped at what is left, so a long frame can't pass 90 degrees.
  const float step = std::min(90.0f - turned_, 90.0f * dt / std::max(turnSeconds, 1e-3f));
  const platform::Vec3 centre = cube->position();
  const platform::Vec3 worldAxis = cube->rotation() * axis_;
  for (platform::GameObject* cubie : layer_) cubie->RotateAround(centre, worldAxis, step);
  turned_ += step;
  if (turned_ < 90.0f - 1e-4f) return;
  // Snap to the grid so that many turns never drift.
  for (platform::GameObject* cubie : layer_) {
    // Doubling first keeps the halves of even sizes: 1.4998 becomes 3, then 1.5.
    cubie->SetLocalPosition(glm::round(cubie->localPosition() * 2.0f) * 0.5f);
  }
  BeginTurn();
}

}  // namespace game
