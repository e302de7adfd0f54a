#include "scenes/cube_templates.h"

#include <gtest/gtest.h>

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

// At 8x8x8 on a phone the six kinds of a skin must stay apart: by colour, or
// by the symbol printed on them.
TEST(CubeSkins, EverySkinKeepsItsSixKindsApart) {
  constexpr float kMinimumDistance = 0.2f;
  for (int skin = 0; skin < kCubeSkinCount; ++skin) {
    const CubeSkin& look = CubeSkinLook(skin);
    for (std::size_t a = 0; a < 6; ++a) {
      for (std::size_t b = a + 1; b < 6; ++b) {
        const float distance = glm::length(Vec3(look.stickerColors[a]) - Vec3(look.stickerColors[b]));
        EXPECT_TRUE(distance >= kMinimumDistance || look.stickerPatterns[a] != look.stickerPatterns[b])
            << look.name << ": stickers " << a + 1 << " and " << b + 1 << " are " << distance << " apart";
      }
    }
  }
  EXPECT_EQ(CubeSkinLook(17).name, CubeSkinLook(0).name);
}

}  // namespace
}  // namespace game
