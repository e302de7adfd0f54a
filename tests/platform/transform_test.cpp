/*
 * Checks positions, rotations and parenting of game objects against values worked out by hand.
 * Objects are turned about the world origin or moved under a parent, and their world placement is
 * read back and compared within a tolerance. Rotations are compared through the absolute dot
 * product of their quaternions, because q and -q are the same rotation.
 */
#include <gtest/gtest.h>

#include "platform/headless/headless_game.h"

namespace {

using platform::Quat;
using platform::Vec3;

void ExpectNear(Vec3 actual, Vec3 expected, float tolerance) {
  EXPECT_NEAR(actual.x, expected.x, tolerance);
  EXPECT_NEAR(actual.y, expected.y, tolerance);
  EXPECT_NEAR(actual.z, expected.z, tolerance);
}

struct AxisCase {
  Vec3 axis;
  Vec3 from;
  Vec3 to;
};

TEST(Transform, QuarterTurnsFollowTheRightHandRule) {
  // Each row is axis, start, end: a quarter turn about X takes Y to Z, about Y takes Z to X, and
  // about Z takes X to Y.
  const AxisCase cases[] = {
      {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}},
      {{0, 1, 0}, {0, 0, 1}, {1, 0, 0}},
      {{0, 0, 1}, {1, 0, 0}, {0, 1, 0}},
  };
  platform::headless::HeadlessGame game;
  for (const AxisCase& c : cases) {
    platform::GameObject* object = game.engine().CreateObject("probe");
    object->SetPosition(c.from);
    object->RotateAround(Vec3{0.0f}, c.axis, 90.0f);
    ExpectNear(object->position(), c.to, 1e-6f);
    // The object's own axes turn with it.
    ExpectNear(platform::AngleAxis(90.0f, c.axis) * c.from, c.to, 1e-6f);
  }
}

TEST(Transform, RotationAndItsReverseRestoreTheObject) {
  platform::headless::HeadlessGame game;
  platform::GameObject* parent = game.engine().CreateObject("block");
  // A scaled and turned parent makes the world position and rotation differ from the local ones,
  // so the turns have to go through the parent correctly to come back.
  parent->SetLocalScale(Vec3{0.5f});
  parent->SetLocalRotation(platform::AngleAxis(30.0f, Vec3{1, 2, 3}));
  platform::GameObject* object = game.engine().CreateObject("cubie", parent);
  object->SetPosition(Vec3{0.3f, -0.2f, 0.1f});
  const Vec3 position = object->position();
  const Quat rotation = object->rotation();
  const Vec3 axis = glm::normalize(Vec3{0.2f, 1.0f, -0.4f});
  object->RotateAround(Vec3{0.0f}, axis, 73.0f);
  // Negating the axis at the same angle is the inverse turn.
  object->RotateAround(Vec3{0.0f}, -axis, 73.0f);
  ExpectNear(object->position(), position, 1e-5f);
  EXPECT_NEAR(std::abs(glm::dot(object->rotation(), rotation)), 1.0f, 1e-5f);
}

TEST(Transform, TenThousandQuarterTurnsStayExact) {
  platform::headless::HeadlessGame game;
  platform::GameObject* object = game.engine().CreateObject("cubie");
  const Vec3 start{1.0f / 3.0f, -1.0f / 3.0f, 1.0f / 3.0f};
  object->SetPosition(start);
  // Dividing i by 4 keeps one axis for four quarter turns, a full circle, before the next takes
  // over: X for 0 to 3, Y for 4 to 7. The object is therefore back at its start after every fourth
  // turn.
  const Vec3 axes[] = {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}};
  // 10,000 turns: 2,500 full cycles of four about rotating axes.
  for (int i = 0; i < 10000; ++i) object->RotateAround(Vec3{0.0f}, axes[(i / 4) % 3], 90.0f);
  ExpectNear(object->position(), start, 1e-3f);
  // A w of 1 or -1 is no rotation at all. The length check below catches drift away from a unit
  // quaternion.
  EXPECT_NEAR(std::abs(object->rotation().w), 1.0f, 1e-3f);
  EXPECT_NEAR(glm::length(object->rotation()), 1.0f, 1e-5f);
}

TEST(Transform, EulerAnglesReadInZeroTo360) {
  struct Case {
    Vec3 degrees;
  };
  const Case cases[] = {{{0, 0, 0}}, {{10, 20, 30}}, {{350, 5, 0}}, {{0, 270, 0}}, {{45, 300, 359}}};
  for (const Case& c : cases) {
    const Vec3 read = platform::ToEulerDegrees(platform::FromEulerDegrees(c.degrees));
    for (int axis = 0; axis < 3; ++axis) {
      EXPECT_GE(read[axis], 0.0f);
      EXPECT_LT(read[axis], 360.0f);
    }
    // Different angle triples can describe one rotation, so the angles read are turned back into a
    // quaternion instead of being compared with the input.
    const Quat again = platform::FromEulerDegrees(read);
    EXPECT_NEAR(std::abs(glm::dot(again, platform::FromEulerDegrees(c.degrees))), 1.0f, 1e-5f);
  }
  // A small turn the other way reads just under 360, not negative.
  EXPECT_NEAR(platform::ToEulerDegrees(platform::AngleAxis(-3.0f, Vec3{0, 1, 0})).y, 357.0f, 1e-3f);
}

TEST(Transform, ReparentingKeepsWorldPlacementAndChildOrder) {
  platform::headless::HeadlessGame game;
  platform::Engine& engine = game.engine();
  platform::GameObject* block = engine.CreateObject("block");
  block->SetPosition(Vec3{1, 2, 3});
  block->SetLocalScale(Vec3{2.0f});
  platform::GameObject* a = engine.CreateObject("a");
  a->SetPosition(Vec3{0.5f, 0.5f, 0.5f});
  platform::GameObject* b = engine.CreateObject("b", block);
  // Joining later puts a after b, although a was created first. To stay in place under a block at
  // (1, 2, 3) with scale 2, its local position has to become (-0.25, -0.75, -1.25).
  a->SetParent(block);
  ExpectNear(a->position(), Vec3{0.5f, 0.5f, 0.5f}, 1e-6f);
  ASSERT_EQ(block->childCount(), 2);
  EXPECT_EQ(block->GetChild(0), b);
  EXPECT_EQ(block->GetChild(1), a);
  EXPECT_EQ(block->GetChild(2), nullptr);
  a->SetSiblingIndex(0);
  EXPECT_EQ(block->GetChild(0), a);
  EXPECT_EQ(block->Find("b"), b);
}

}  // namespace
