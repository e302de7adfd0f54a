#include "platform/sdl/transform_blend.h"

#include <algorithm>
#include <functional>

#include "platform/render.h"

namespace platform::sdl {

void TransformBlend::Remember(const Engine& engine) {
  before_.clear();
  for (const auto& object : engine.objects()) {
    const MeshRenderer* renderer = object->GetComponent<MeshRenderer>();
    if (renderer == nullptr || renderer->mesh == MeshKind::None) continue;
    before_.push_back(Before{object.get(), object->localToWorldMatrix()});
  }
  std::sort(before_.begin(), before_.end(),
            [](const Before& a, const Before& b) { return std::less<const GameObject*>()(a.object, b.object); });
}

Mat4 TransformBlend::At(const GameObject* object, const Mat4& now, float blend) const {
  if (blend >= 1.0f) return now;
  const auto found = std::lower_bound(
      before_.begin(), before_.end(), object,
      [](const Before& entry, const GameObject* key) { return std::less<const GameObject*>()(entry.object, key); });
  if (found == before_.end() || found->object != object || found->model == now) return now;
  return BlendTransforms(found->model, now, blend);
}

namespace {

Vec3 ScaleOf(const Mat4& m) { return Vec3{glm::length(Vec3{m[0]}), glm::length(Vec3{m[1]}), glm::length(Vec3{m[2]})}; }

// A mirrored or flattened transform has no turn to blend.
bool Turnable(const Mat4& m, Vec3 scale) {
  return glm::min(glm::min(scale.x, scale.y), scale.z) > 1e-6f && glm::determinant(glm::mat3{m}) > 0.0f;
}

Quat TurnOf(const Mat4& m, Vec3 scale) {
  return glm::quat_cast(glm::mat3{Vec3{m[0]} / scale.x, Vec3{m[1]} / scale.y, Vec3{m[2]} / scale.z});
}

}  // namespace

Mat4 BlendTransforms(const Mat4& from, const Mat4& to, float t) {
  const Vec3 fromScale = ScaleOf(from);
  const Vec3 toScale = ScaleOf(to);
  if (!Turnable(from, fromScale) || !Turnable(to, toScale)) return to;
  Mat4 blended = glm::mat4_cast(glm::slerp(TurnOf(from, fromScale), TurnOf(to, toScale), t));
  const Vec3 scale = glm::mix(fromScale, toScale, t);
  blended[0] *= scale.x;
  blended[1] *= scale.y;
  blended[2] *= scale.z;
  blended[3] = glm::mix(from[3], to[3], t);
  return blended;
}

}  // namespace platform::sdl
