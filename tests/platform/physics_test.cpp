/*
 * Casts rays into a headless engine and checks which box collider they meet, how far away and at
 * what point. The first case builds its targets with Box, the second places a collider through its
 * parent's scale and turn, and the last goes back and forth between screen points and world points
 * through a camera. Each case has a game of its own, so no object carries over.
 */
#include <gtest/gtest.h>

#include "platform/headless/headless_game.h"

namespace {

using platform::Vec3;

platform::GameObject* Box(platform::Engine& engine, const char* name, Vec3 position) {
  platform::GameObject* object = engine.CreateObject(name);
  object->SetPosition(position);
  object->AddComponent<platform::BoxCollider>()->size = Vec3{0.5f};
  return object;
}

TEST(Physics, RayHitsTheNearestActiveCollider) {
  platform::headless::HeadlessGame game;
  platform::Engine& engine = game.engine();
  Box(engine, "far", Vec3{-2, 0, 0});
  platform::GameObject* near = Box(engine, "near", Vec3{0, 0, 0});
  const platform::Ray ray{Vec3{5, 0, 0}, Vec3{-1, 0, 0}};
  // The near box is 0.5 wide, so its +X face is at x = 0.25 and the ray from x = 5 travels 4.75 to
  // it.
  auto hit = engine.Raycast(ray);
  ASSERT_TRUE(hit);
  EXPECT_EQ(hit->object, near);
  EXPECT_NEAR(hit->distance, 4.75f, 1e-5f);
  EXPECT_NEAR(hit->point.x, 0.25f, 1e-5f);

  near->SetActive(false);
  hit = engine.Raycast(ray);
  ASSERT_TRUE(hit);
  EXPECT_EQ(hit->object->name(), "far");
  // This ray runs at y = 3, above both boxes. The next one is aimed well but its limit of 1 ends
  // before the far box's face, 6.75 away.
  EXPECT_FALSE(engine.Raycast(platform::Ray{Vec3{5, 3, 0}, Vec3{-1, 0, 0}}));
  EXPECT_FALSE(engine.Raycast(ray, 1.0f));
}

TEST(Physics, CollidersFollowTheirObjectsRotationAndScale) {
  platform::headless::HeadlessGame game;
  platform::Engine& engine = game.engine();
  platform::GameObject* parent = engine.CreateObject("parent");
  parent->SetLocalScale(Vec3{0.1f});
  platform::GameObject* tile = engine.CreateObject("tile", parent);
  tile->SetLocalPosition(Vec3{0, 0, 5});  // world z = 0.5
  tile->AddComponent<platform::BoxCollider>()->size = Vec3{1, 1, 0.1f};
  parent->RotateAround(Vec3{0.0f}, Vec3{0, 1, 0}, 90.0f);  // tile now faces +X at x = 0.5
  // The parent's scale of 0.1 thins the tile from 0.1 to 0.01, so its front face is half of that
  // beyond 0.5, at x = 0.505.
  const auto hit = engine.Raycast(platform::Ray{Vec3{3, 0, 0}, Vec3{-1, 0, 0}});
  ASSERT_TRUE(hit);
  EXPECT_EQ(hit->object, tile);
  EXPECT_NEAR(hit->point.x, 0.505f, 1e-4f);
}

TEST(Physics, CameraRaysPassThroughTheScreenPointsTheyAreCastFrom) {
  platform::headless::HeadlessGame game;
  platform::Engine& engine = game.engine();
  // Looking at the cube's front (+X) face: right is +Z, up is +Y.
  platform::GameObject* eye = engine.CreateObject("Main Camera");
  eye->SetPosition(Vec3{5, 0, 0});
  eye->SetRotation(platform::AngleAxis(-90.0f, Vec3{0, 1, 0}));
  auto& camera = *eye->AddComponent<platform::Camera>();
  EXPECT_NEAR(eye->right().z, 1.0f, 1e-6f);
  const platform::Vec2 centre{360.0f, 640.0f};
  const platform::Ray middle = camera.ScreenPointToRay(centre);
  EXPECT_NEAR(middle.direction.x, -1.0f, 1e-6f);
  // A point right of centre on screen is toward +Z in the world.
  const platform::Ray right = camera.ScreenPointToRay(centre + platform::Vec2{100.0f, 0.0f});
  EXPECT_GT(right.direction.z, 0.0f);
  const Vec3 screen = camera.WorldToScreenPoint(Vec3{0.0f, 0.2f, 0.3f});
  const platform::Ray back = camera.ScreenPointToRay(platform::Vec2{screen.x, screen.y});
  // Dividing 5 by -direction.x stretches the ray until it has gone 5 units toward -X, from the eye
  // to the plane x = 0 where the projected point lies.
  const Vec3 onPlane = back.origin + back.direction * (5.0f / -back.direction.x);
  EXPECT_NEAR(onPlane.y, 0.2f, 1e-4f);
  EXPECT_NEAR(onPlane.z, 0.3f, 1e-4f);
}

}  // namespace
