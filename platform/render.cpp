/*
 * Keeps the named materials and does the cameras' arithmetic between screen pixels and the world.
 * Both directions use the same viewport rectangle, vertical field of view and aspect, so a change
 * to one must be matched in the other. Renderers and cameras list themselves with the engine while
 * enabled.
 */
#include "platform/render.h"

#include <cmath>

#include "platform/engine.h"

namespace platform {

Material* MaterialLibrary::Create(const std::string& name) {
  // A new name gets an empty slot here, filled below. A known name gives back the same material
  // with its colour and pattern as they were, so pointers handed out earlier stay good.
  auto& slot = materials_[name];
  if (!slot) slot = std::make_unique<Material>();
  slot->name = name;
  return slot.get();
}

Material* MaterialLibrary::Find(const std::string& name) const {
  const auto it = materials_.find(name);
  return it == materials_.end() ? nullptr : it->second.get();
}

float Camera::aspect() const {
  const Screen& screen = engine().screen();
  const float width = static_cast<float>(screen.width) * viewport.width;
  const float height = static_cast<float>(screen.height) * viewport.height;
  // A viewport without height counts as square, which avoids dividing by zero.
  return height > 0.0f ? width / height : 1.0f;
}

Ray Camera::ScreenPointToRay(Vec2 screenPoint) const {
  const Screen& screen = engine().screen();
  const Vec2 origin{viewport.x * static_cast<float>(screen.width), viewport.y * static_cast<float>(screen.height)};
  const Vec2 size{viewport.width * static_cast<float>(screen.width),
                  viewport.height * static_cast<float>(screen.height)};
  // Maps the viewport to -1 ... 1 on both axes: in a full viewport 800 pixels wide, x = 600 gives
  // 600 / 800 * 2 - 1 = 0.5.
  const Vec2 ndc = (screenPoint - origin) / size * 2.0f - Vec2{1.0f};
  const float tanHalf = std::tan(glm::radians(fieldOfView) * 0.5f);
  const GameObject& object = *gameObject();
  const Vec3 direction =
      object.forward() + object.right() * (ndc.x * tanHalf * aspect()) + object.up() * (ndc.y * tanHalf);
  return Ray{object.position(), glm::normalize(direction)};
}

Vec3 Camera::WorldToScreenPoint(Vec3 worldPoint) const {
  const GameObject& object = *gameObject();
  const Vec3 relative = worldPoint - object.position();
  const float depthAlong = glm::dot(relative, object.forward());
  const float tanHalf = std::tan(glm::radians(fieldOfView) * 0.5f);
  // Keeps the divisions below finite for a point level with the camera. A point behind keeps its
  // negative depth, which mirrors x and y, so callers must look at the sign of the returned z,
  // which is the unadjusted depth.
  const float safeDepth = std::abs(depthAlong) < 1e-6f ? 1e-6f : depthAlong;
  const Vec2 ndc{glm::dot(relative, object.right()) / (safeDepth * tanHalf * aspect()),
                 glm::dot(relative, object.up()) / (safeDepth * tanHalf)};
  const Screen& screen = engine().screen();
  const Vec2 size{viewport.width * static_cast<float>(screen.width),
                  viewport.height * static_cast<float>(screen.height)};
  const Vec2 origin{viewport.x * static_cast<float>(screen.width), viewport.y * static_cast<float>(screen.height)};
  const Vec2 pixel = origin + (ndc + Vec2{1.0f}) * 0.5f * size;
  return {pixel.x, pixel.y, depthAlong};
}

Mat4 Camera::ViewMatrix() const {
  const GameObject& object = *gameObject();
  const Vec3 eye = object.position();
  // Left-handed: screen x along right, y along up, depth along forward.
  return glm::lookAtLH(eye, eye + object.forward(), object.up());
}

Mat4 Camera::ProjectionMatrix() const {
  // The NO variant maps depth to -1 ... 1, the OpenGL clip range, and LH matches the left-handed
  // view matrix.
  return glm::perspectiveLH_NO(glm::radians(fieldOfView), aspect(), nearClip, farClip);
}

void MeshRenderer::OnEnable() { engine().RegisterMeshRenderer(this); }
void MeshRenderer::OnDisable() { engine().UnregisterMeshRenderer(this); }

void Camera::OnEnable() { engine().RegisterCamera(this); }
void Camera::OnDisable() { engine().UnregisterCamera(this); }

}  // namespace platform
