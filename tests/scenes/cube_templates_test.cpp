/*
 * Checks the cubie prefabs and the skins' looks in a headless engine. The first test registers the
 * templates, instantiates one cubie for each skin and compares its children with that skin's look
 * by index. The second needs no engine: it turns sticker colours into Lab and measures how far
 * apart they lie. Both rely on a look's six sticker entries keeping one fixed order.
 */
#include "scenes/cube_templates.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "platform/headless/headless_game.h"
#include "scenes/cube_skins.h"

namespace game {
namespace {

using platform::Vec3;

TEST(CubeTemplates, EverySkinBuildsTheCubieLayoutTheCubeReadsByChildIndex) {
  platform::headless::HeadlessGame game;
  platform::Engine& engine = game.engine();
  RegisterCubeTemplates(engine);
  // The facing of children 1 to 6, in order: +z, -z, +x, -x, +y, -y. Child n pairs with entry n -
  // 1, so child 3 must face +x and wear stickerColors[2]; reordering one side alone would put
  // colours on the wrong faces.
  const std::array<Vec3, 6> normals{{{0, 0, 1}, {0, 0, -1}, {1, 0, 0}, {-1, 0, 0}, {0, 1, 0}, {0, -1, 0}}};
  for (int skin = 0; skin < kCubeSkinCount; ++skin) {
    SCOPED_TRACE(skin);
    platform::GameObject* cubie = engine.Instantiate("Prefabs/CubeObject" + std::to_string(skin));
    ASSERT_NE(cubie, nullptr);
    ASSERT_EQ(cubie->childCount(), 8);
    for (int child = 1; child <= 6; ++child) {
      const platform::GameObject& sticker = *cubie->GetChild(child);
      EXPECT_FALSE(sticker.activeSelf());
      EXPECT_LT(glm::length(sticker.forward() - normals[static_cast<std::size_t>(child - 1)]), 1e-6f) << child;
      const auto* renderer = sticker.GetComponent<platform::MeshRenderer>();
      ASSERT_NE(renderer, nullptr);
      EXPECT_EQ(renderer->mesh, platform::MeshKind::Sticker);
      EXPECT_EQ(renderer->material->color, CubeSkinLook(skin).stickerColors[static_cast<std::size_t>(child - 1)]);
    }
    const auto* body = cubie->GetChild(7)->GetComponent<platform::MeshRenderer>();
    ASSERT_NE(body, nullptr);
    EXPECT_EQ(body->mesh, platform::MeshKind::CubieBody);
    EXPECT_EQ(body->material->color, CubeSkinLook(skin).bodyColor);
    std::vector<platform::BoxCollider*> colliders;
    cubie->GetComponentsInChildren(colliders);
    EXPECT_TRUE(colliders.empty()) << "only touch tiles are hit by ray casts";
  }
  for (int size = 2; size <= 8; ++size) EXPECT_TRUE(engine.HasTemplate("Prefabs/TouchChecks_" + std::to_string(size)));
  EXPECT_FALSE(engine.HasTemplate("Prefabs/TouchChecks_9"));
}

// CIELAB (D65) of an sRGB colour: distances in it follow how far apart colours look.
Vec3 Lab(const platform::Vec4& color) {
  const auto linear = [](float c) { return c <= 0.04045f ? c / 12.92f : std::pow((c + 0.055f) / 1.055f, 2.4f); };
  const float r = linear(color.r), g = linear(color.g), b = linear(color.b);
  // Dividing by the white point scales white to about 1 on each axis, so f gives 1 three times and
  // Lab comes out near (100, 0, 0).
  const float x = (0.4124f * r + 0.3576f * g + 0.1805f * b) / 0.95047f;
  const float y = 0.2126f * r + 0.7152f * g + 0.0722f * b;
  const float z = (0.0193f * r + 0.1192f * g + 0.9505f * b) / 1.08883f;
  const auto f = [](float t) { return t > 0.008856f ? std::cbrt(t) : 7.787f * t + 16.0f / 116.0f; };
  return Vec3{116.0f * f(y) - 16.0f, 500.0f * (f(x) - f(y)), 200.0f * (f(y) - f(z))};
}

// At 8x8x8 on a phone the six kinds of a skin must stay apart: by colour, or
// by the symbol printed on them. The classic colours are 48 apart at the least.
TEST(CubeSkins, EverySkinKeepsItsSixKindsApart) {
  constexpr float kMinimumDistance = 30.0f;
  for (int skin = 0; skin < kCubeSkinCount; ++skin) {
    const CubeSkin& look = CubeSkinLook(skin);
    for (std::size_t a = 0; a < 6; ++a) {
      // Starting at a + 1 visits each of the 15 pairs once and never compares a sticker with
      // itself.
      for (std::size_t b = a + 1; b < 6; ++b) {
        const float distance = glm::length(Lab(look.stickerColors[a]) - Lab(look.stickerColors[b]));
        EXPECT_TRUE(distance >= kMinimumDistance || look.stickerPatterns[a] != look.stickerPatterns[b])
            << look.name << ": stickers " << a + 1 << " and " << b + 1 << " are " << distance << " apart";
      }
    }
  }
  // Index 17 must answer with the same name as skin 0, so the lookup accepts it.
  EXPECT_EQ(CubeSkinLook(17).name, CubeSkinLook(0).name);
}

}  // namespace
}  // namespace game
