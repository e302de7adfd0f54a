#pragma once
// Vector and quaternion types shared by the engine layer and the game.

#include <glm/glm.hpp>
#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/quaternion.hpp>

namespace platform {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Quat = glm::quat;
using Mat4 = glm::mat4;

inline constexpr Vec3 kRight{1.0f, 0.0f, 0.0f};
inline constexpr Vec3 kUp{0.0f, 1.0f, 0.0f};
inline constexpr Vec3 kForward{0.0f, 0.0f, 1.0f};

inline Quat IdentityQuat() { return Quat{1.0f, 0.0f, 0.0f, 0.0f}; }

// Right-hand rotation by `degrees` about `axis`: +90 about +X maps +Y to +Z.
Quat AngleAxis(float degrees, Vec3 axis);

// Euler angles (degrees, each in 0..360) in the engine's order: a rotation is
// applied about Z, then X, then Y, i.e. q = Ry * Rx * Rz.
Vec3 ToEulerDegrees(Quat rotation);
Quat FromEulerDegrees(Vec3 degrees);

}  // namespace platform
