#include "platform/sdl/transform_blend.h"

#include <algorithm>
#include <functional>

#include "platform/render.h"

namespace platform::sdl {

namespace {

template <typename Entry>
void SortByObject(std::vector<Entry>& entries) {
  std::sort(entries.begin(), entries.end(),
            [](const Entry& a, const Entry& b) { return std::less<const GameObject*>()(a.object, b.object); });
}

// The entry of `object`, or null.
template <typename Entry>
const Entry* Find(const std::vector<Entry>& entries, const GameObject* object) {
  const auto found = std::lower_bound(
      entries.begin(), entries.end(), object,
      [](const Entry& entry, const GameObject* key) { return std::less<const GameObject*>()(entry.object, key); });
  return found != entries.end() && found->object == object ? &*found : nullptr;
}

}  // namespace

void TransformBlend::Remember(const Engine& engine) {
  before_.clear();
  rects_.clear();
  for (const auto& object : engine.objects()) {
    const MeshRenderer* renderer = object->GetComponent<MeshRenderer>();
    if (renderer != nullptr && renderer->mesh != MeshKind::None) {
      before_.push_back(Before{object.get(), object->localToWorldMatrix()});
    }
    if (const RectTransform* rect = object->GetComponent<RectTransform>()) {
      rects_.push_back(RectBefore{object.get(), rect->CanvasRect()});
    }
  }
  SortByObject(before_);
  SortByObject(rects_);
}

Mat4 TransformBlend::At(const GameObject* object, const Mat4& now, float blend) const {
  if (blend >= 1.0f) return now;
  const Before* before = Find(before_, object);
  if (before == nullptr || before->model == now) return now;
  return BlendTransforms(before->model, now, blend);
}

Rect TransformBlend::At(const GameObject* object, const Rect& now, float blend) const {
  if (blend >= 1.0f) return now;
  const RectBefore* before = Find(rects_, object);
  if (before == nullptr || (before->rect.min == now.min && before->rect.max == now.max)) return now;
  return Rect{glm::mix(before->rect.min, now.min, blend), glm::mix(before->rect.max, now.max, blend)};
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
