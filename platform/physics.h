#pragma once
// Box colliders and ray casts against them.

#include <cstdint>
#include <optional>

#include "platform/component.h"
#include "platform/render.h"

namespace platform {

class BoxCollider : public Component {
 public:
  Vec3 center{0.0f};
  Vec3 size{1.0f};

 protected:
  void OnEnable() override;
  void OnDisable() override;
};

struct RaycastHit {
  GameObject* object = nullptr;
  BoxCollider* collider = nullptr;
  Vec3 point{0.0f};
  float distance = 0.0f;
};

// Distance along `ray` to the box of `collider`, if the ray hits it.
std::optional<float> IntersectBox(const Ray& ray, const BoxCollider& collider);

}  // namespace platform
