/*
 * Takes a snapshot of mesh transforms, UI rectangles and turns, and camera poses before a logic
 * step, then works out where to draw them between that snapshot and the present. Remember fills
 * three vectors and sorts the two keyed by object, because their lookups are binary searches. The
 * queries get the present value from the caller or the camera and return it untouched when blend
 * is 1 or more, when there is no entry, or when nothing changed. Stored pointers are compared as
 * addresses and not followed.
 */
#include "platform/sdl/transform_blend.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <numbers>

#include "platform/render.h"

namespace platform::sdl {

namespace {

template <typename Entry>
void SortByObject(std::vector<Entry>& entries) {
  // std::less orders pointers to unrelated objects consistently, which a plain < does not promise.
  // Find has to search with this same order.
  std::sort(entries.begin(), entries.end(),
            [](const Entry& a, const Entry& b) { return std::less<const GameObject*>()(a.object, b.object); });
}

// The entry of `object`, or null.
template <typename Entry>
const Entry* Find(const std::vector<Entry>& entries, const GameObject* object) {
  const auto found = std::lower_bound(
      entries.begin(), entries.end(), object,
      [](const Entry& entry, const GameObject* key) { return std::less<const GameObject*>()(entry.object, key); });
  // lower_bound may stop at the end or at another object's entry, so the address is checked before
  // the entry counts as found.
  return found != entries.end() && found->object == object ? &*found : nullptr;
}

// Builds the matrices from blended values instead of asking the camera, whose own matrices
// describe the present. Aspect and clip planes are not blended.
CameraPose PoseFrom(const Camera& camera, Vec3 eye, Quat rotation, float fieldOfView) {
  CameraPose pose;
  pose.eye = eye;
  pose.forward = rotation * Vec3{0.0f, 0.0f, 1.0f};
  // The up vector is turned as well, so a camera's roll survives.
  pose.view = glm::lookAtLH(eye, eye + pose.forward, rotation * Vec3{0.0f, 1.0f, 0.0f});
  pose.projection = glm::perspectiveLH_NO(glm::radians(fieldOfView), camera.aspect(), camera.nearClip, camera.farClip);
  return pose;
}

}  // namespace

CameraPose PoseOf(const Camera& camera) {
  const GameObject& object = *camera.gameObject();
  CameraPose pose;
  pose.eye = object.position();
  pose.forward = object.forward();
  pose.view = camera.ViewMatrix();
  pose.projection = camera.ProjectionMatrix();
  return pose;
}

float UiTurnOf(const GameObject& object) {
  // The angle is read off where the local x axis ends up: a quarter turn moves it to (0, 1, 0),
  // and atan2(1, 0) is pi/2. A parent's turn is not included.
  const Vec3 xAxis = object.localRotation() * Vec3{1.0f, 0.0f, 0.0f};
  return std::atan2(xAxis.y, xAxis.x);
}

void TransformBlend::Remember(const Engine& engine) {
  before_.clear();
  rects_.clear();
  cameras_.clear();
  for (const Camera* camera : engine.cameras()) {
    const GameObject& object = *camera->gameObject();
    cameras_.push_back(CameraBefore{camera, object.position(), object.rotation(), camera->fieldOfView});
  }
  for (const auto& object : engine.objects()) {
    const MeshRenderer* renderer = object->GetComponent<MeshRenderer>();
    // An object left out here has no entry, so it is drawn at its present place.
    if (renderer != nullptr && renderer->mesh != MeshKind::None) {
      before_.push_back(Before{object.get(), object->localToWorldMatrix()});
    }
    if (const RectTransform* rect = object->GetComponent<RectTransform>()) {
      rects_.push_back(RectBefore{object.get(), rect->CanvasRect(), UiTurnOf(*object)});
    }
  }
  SortByObject(before_);
  SortByObject(rects_);
}

Mat4 TransformBlend::At(const GameObject* object, const Mat4& now, float blend) const {
  if (blend >= 1.0f) return now;
  const Before* before = Find(before_, object);
  // Returning early for an unmoved object also avoids the rounding of taking its matrix apart and
  // rebuilding it.
  if (before == nullptr || before->model == now) return now;
  return BlendTransforms(before->model, now, blend);
}

Rect TransformBlend::At(const GameObject* object, const Rect& now, float blend) const {
  if (blend >= 1.0f) return now;
  const RectBefore* before = Find(rects_, object);
  if (before == nullptr || (before->rect.min == now.min && before->rect.max == now.max)) return now;
  return Rect{glm::mix(before->rect.min, now.min, blend), glm::mix(before->rect.max, now.max, blend)};
}

float TransformBlend::TurnAt(const GameObject* object, float now, float blend) const {
  if (blend >= 1.0f) return now;
  const RectBefore* before = Find(rects_, object);
  if (before == nullptr || before->turn == now) return now;
  constexpr float kFullTurn = 2.0f * std::numbers::pi_v<float>;
  // Wraps the change into half a turn either way. From 3.0 to -3.0 the plain difference is -6.0,
  // but the remainder is about 0.283; at blend 0.5 the result is about -3.14, midway along the
  // short way.
  const float change = std::remainder(now - before->turn, kFullTurn);
  return now - (1.0f - blend) * change;
}

CameraPose TransformBlend::At(const Camera& camera, float blend) const {
  if (blend >= 1.0f) return PoseOf(camera);
  const auto before = std::find_if(cameras_.begin(), cameras_.end(),
                                   [&](const CameraBefore& entry) { return entry.camera == &camera; });
  const GameObject& object = *camera.gameObject();
  // A camera at rest uses its own matrices; a change of aspect or clip planes alone does not start
  // a blend.
  if (before == cameras_.end() || (before->position == object.position() && before->rotation == object.rotation() &&
                                   before->fieldOfView == camera.fieldOfView)) {
    return PoseOf(camera);
  }
  return PoseFrom(camera, glm::mix(before->position, object.position(), blend),
                  glm::slerp(before->rotation, object.rotation(), blend),
                  glm::mix(before->fieldOfView, camera.fieldOfView, blend));
}

namespace {

// The lengths of the first three columns. They carry no sign, so Turnable has to look for
// mirroring through the determinant.
Vec3 ScaleOf(const Mat4& m) { return Vec3{glm::length(Vec3{m[0]}), glm::length(Vec3{m[1]}), glm::length(Vec3{m[2]})}; }

// A mirrored or flattened transform has no turn to blend.
bool Turnable(const Mat4& m, Vec3 scale) {
  // The lower bound keeps TurnOf from dividing by almost nothing.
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
  // Turn, scale and position are blended apart because mixing raw matrices would squash a turning
  // object: halfway through a half turn, the columns (1, 0, 0) and (-1, 0, 0) average to zero.
  Mat4 blended = glm::mat4_cast(glm::slerp(TurnOf(from, fromScale), TurnOf(to, toScale), t));
  const Vec3 scale = glm::mix(fromScale, toScale, t);
  blended[0] *= scale.x;
  blended[1] *= scale.y;
  blended[2] *= scale.z;
  blended[3] = glm::mix(from[3], to[3], t);
  return blended;
}

}  // namespace platform::sdl
