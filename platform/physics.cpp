#include "platform/physics.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "platform/engine.h"

namespace platform {

void BoxCollider::OnEnable() { engine().RegisterCollider(this); }
void BoxCollider::OnDisable() { engine().UnregisterCollider(this); }

std::optional<float> IntersectBox(const Ray& ray, const BoxCollider& collider) {
  // Slab test in the collider's local space; the ray parameter carries over
  // because the direction is transformed as a vector, then rescaled to world units.
  const Mat4 toLocal = collider.gameObject()->worldToLocalMatrix();
  const Vec3 worldDirection = glm::normalize(ray.direction);
  const Vec3 origin = Vec3(toLocal * Vec4(ray.origin, 1.0f));
  const Vec3 direction = Vec3(toLocal * Vec4(worldDirection, 0.0f));
  const Vec3 boxMin = collider.center - collider.size * 0.5f;
  const Vec3 boxMax = collider.center + collider.size * 0.5f;
  float tNear = 0.0f;
  float tFar = std::numeric_limits<float>::max();
  for (int axis = 0; axis < 3; ++axis) {
    if (std::abs(direction[axis]) < 1e-12f) {
      if (origin[axis] < boxMin[axis] || origin[axis] > boxMax[axis]) return std::nullopt;
      continue;
    }
    float t0 = (boxMin[axis] - origin[axis]) / direction[axis];
    float t1 = (boxMax[axis] - origin[axis]) / direction[axis];
    if (t0 > t1) std::swap(t0, t1);
    tNear = std::max(tNear, t0);
    tFar = std::min(tFar, t1);
    if (tNear > tFar) return std::nullopt;
  }
  return tNear;
}

}  // namespace platform
