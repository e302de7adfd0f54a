#pragma once
// What the drawing backend reads off the scene: meshes with materials, and
// cameras with their layer masks. Nothing here draws.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>

#include "platform/component.h"
#include "platform/math.h"

namespace platform {

// Render layers the game names. Layer numbers 0..31; a camera draws the
// layers set in its culling mask.
namespace layers {
inline constexpr int kDefault = 0;
inline constexpr int kUi = 5;
inline constexpr std::uint32_t Mask(int layer) { return 1u << static_cast<unsigned>(layer); }
}  // namespace layers

// What the drawing backend prints on a sticker. Symbols are drawn dark on the
// sticker's colour; surfaces modulate the colour itself.
namespace patterns {
inline constexpr int kNone = 0;
inline constexpr int kCircle = 1;
inline constexpr int kTriangle = 2;
inline constexpr int kSquare = 3;
inline constexpr int kCross = 4;
inline constexpr int kDiamond = 5;
inline constexpr int kStar = 6;
inline constexpr int kWoodGrain = 7;
inline constexpr int kMarble = 8;
inline constexpr int kBrushed = 9;
inline constexpr int kGradient = 10;
inline constexpr int kStripes = 11;
inline constexpr int kDots = 12;
}  // namespace patterns

struct Material {
  std::string name;
  Vec4 color{1.0f};  // alpha below 1 draws see-through
  int pattern = patterns::kNone;
  float gloss = 0.3f;     // 0 matte .. 1 mirror-like highlight
  float emission = 0.0f;  // glow; on a cubie body it lights the edges
};

// Materials are shared between objects and live as long as the engine.
class MaterialLibrary {
 public:
  Material* Create(const std::string& name);
  Material* Find(const std::string& name) const;

 private:
  std::unordered_map<std::string, std::unique_ptr<Material>> materials_;
};

enum class MeshKind { None, CubieBody, Sticker, Box, Quad };

// Enabled ones are listed by the engine (Engine::meshRenderers), so the
// renderer visits what it may draw instead of every object.
class MeshRenderer : public Component {
 public:
  MeshKind mesh = MeshKind::None;
  Material* material = nullptr;

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  friend class Engine;
  std::size_t listSlot_ = 0;  // where Engine::meshRenderers has it
};

struct Ray {
  Vec3 origin{0.0f};
  Vec3 direction{0.0f, 0.0f, 1.0f};
};

struct ViewportRect {
  float x = 0.0f, y = 0.0f, width = 1.0f, height = 1.0f;  // fractions of the screen
};

// Looks along its object's forward axis, up along its up axis; screen x grows
// along its right axis. With right = +Z, up = +Y, forward = -X that is the
// left-handed view the cube's swipe tables are written for.
class Camera : public Component {
 public:
  float fieldOfView = 60.0f;  // vertical, degrees
  float nearClip = 0.1f;
  float farClip = 100.0f;
  std::uint32_t cullingMask = ~0u;
  int depth = 0;  // lower draws first
  bool clearColor = true;
  Vec4 backgroundColor{0.0f, 0.0f, 0.0f, 1.0f};
  ViewportRect viewport;
  // Drawn after the UI, so its view shows inside a popup (a shop's turning cubes).
  bool overUi = false;

  // Screen pixels, y up, origin at the bottom-left of the screen.
  Ray ScreenPointToRay(Vec2 screenPoint) const;
  // x, y in screen pixels; z the distance along the forward axis.
  Vec3 WorldToScreenPoint(Vec3 worldPoint) const;
  Mat4 ViewMatrix() const;
  Mat4 ProjectionMatrix() const;
  float aspect() const;

 protected:
  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace platform
