// The world matrix an object keeps and the engine's list of mesh renderers
// must always match what a walk over the scene would find now.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/headless/headless_game.h"

namespace {

using platform::GameObject;
using platform::Mat4;
using platform::MeshRenderer;
using platform::Vec3;

// Worked out from scratch, as the matrix was before it was kept.
Mat4 WalkedWorld(const GameObject& object) {
  // The rightmost factor acts on a point first, so this scales, then turns, then moves.
  const Mat4 local = glm::translate(Mat4{1.0f}, object.localPosition()) * glm::mat4_cast(object.localRotation()) *
                     glm::scale(Mat4{1.0f}, object.localScale());
  // A root ends the recursion; for the leaf the product comes to root * middle * leaf.
  return object.parent() == nullptr ? local : WalkedWorld(*object.parent()) * local;
}

// A chain three deep, plus a second root that serves as a new parent. Other has no link to the
// chain at first, so it also shows whether a move disturbs an object it should leave alone.
struct Scene {
  GameObject* root;
  GameObject* middle;
  GameObject* leaf;
  GameObject* other;
};

// The name becomes part of the test's name, so GoogleTest needs it to be unique and made of
// letters, digits or underscores.
struct MoveCase {
  std::string name;
  std::function<void(const Scene&)> move;
};

class KeptWorld : public testing::TestWithParam<MoveCase> {};

// The matrices are read once before the move on purpose. One that had never been asked for could
// be worked out fresh afterwards, and a missed update would go unseen.
TEST_P(KeptWorld, FollowsEveryMoveOfTheObjectOrAnAncestor) {
  platform::headless::HeadlessGame game;
  platform::Engine& engine = game.engine();
  Scene scene{engine.CreateObject("root"), nullptr, nullptr, engine.CreateObject("other")};
  scene.middle = engine.CreateObject("middle", scene.root);
  scene.leaf = engine.CreateObject("leaf", scene.middle);
  // Places other than the origin keep these matrices from being the identity, so a parent left out
  // of a product shows up as a difference.
  scene.middle->SetLocalPosition(Vec3{1.0f, 2.0f, 3.0f});
  scene.other->SetLocalPosition(Vec3{-4.0f, 0.0f, 0.0f});
  // Kept now, all of them.
  for (const GameObject* object : {scene.root, scene.middle, scene.leaf, scene.other}) {
    // The comparison is exact, with no tolerance, so WalkedWorld has to multiply in the same order
    // as the engine; a regrouped product could differ in the last bits.
    EXPECT_EQ(object->localToWorldMatrix(), WalkedWorld(*object));
  }
  GetParam().move(scene);
  for (const GameObject* object : {scene.root, scene.middle, scene.leaf, scene.other}) {
    EXPECT_EQ(object->localToWorldMatrix(), WalkedWorld(*object)) << object->name();
  }
}

INSTANTIATE_TEST_SUITE_P(
    Moves, KeptWorld,
    testing::Values(MoveCase{"RootMoved",
                             [](const Scene& s) {
                               s.root->SetLocalPosition(Vec3{5.0f, 0.0f, 0.0f});
                             }},
                    MoveCase{"RootTurned",
                             [](const Scene& s) {
                               s.root->SetLocalRotation(platform::AngleAxis(30.0f, Vec3{0, 1, 0}));
                             }},
                    MoveCase{"RootScaled", [](const Scene& s) { s.root->SetLocalScale(Vec3{2.0f}); }},
                    MoveCase{"MiddlePlacedInTheWorld",
                             [](const Scene& s) {
                               s.middle->SetPosition(Vec3{0.0f, 9.0f, 0.0f});
                             }},
                    MoveCase{"MiddleTurnedInTheWorld",
                             [](const Scene& s) {
                               s.middle->SetRotation(platform::AngleAxis(45.0f, Vec3{1, 0, 0}));
                             }},
                    MoveCase{"MiddleEulerAngles",
                             [](const Scene& s) {
                               s.middle->SetLocalEulerAngles(Vec3{0.0f, 90.0f, 0.0f});
                             }},
                    MoveCase{"MiddleTurnedAround",
                             [](const Scene& s) {
                               // The middle stands at 1, 2, 3, off the axis through the origin, so
                               // this changes its place as well as its rotation.
                               s.middle->RotateAround(Vec3{0.0f}, Vec3{0, 0, 1}, 90.0f);
                             }},
                    MoveCase{"RootTurnedAfterTheMiddleMoved",
                             [](const Scene& s) {
                               // The middle goes stale first: the root's move must still reach the leaf.
                               s.middle->SetLocalPosition(Vec3{0.0f});
                               // Marking that stops at an object already stale is right only while
                               // everything below that object is stale too.
                               s.root->Rotate(Vec3{0, 1, 0}, 90.0f);
                             }},
                    MoveCase{"LeafMovedUnderAnotherParent", [](const Scene& s) { s.leaf->SetParent(s.other, false); }},
                    MoveCase{"LeafKeptInPlaceUnderAnotherParent",
                             [](const Scene& s) { s.leaf->SetParent(s.other, true); }},
                    MoveCase{"MiddleMadeARoot", [](const Scene& s) { s.middle->SetParent(nullptr, false); }}),
    [](const testing::TestParamInfo<MoveCase>& param) { return param.param.name; });

// The renderers a walk over every object finds drawable, in creation order.
std::vector<MeshRenderer*> WalkedRenderers(const platform::Engine& engine) {
  std::vector<MeshRenderer*> found;
  for (const auto& object : engine.objects()) {
    auto* renderer = object->GetComponent<MeshRenderer>();
    if (renderer != nullptr && renderer->isActiveAndEnabled()) found.push_back(renderer);
  }
  return found;
}

TEST(MeshRendererList, MatchesAWalkOverTheSceneThroughEveryChange) {
  platform::headless::HeadlessGame game;
  platform::Engine& engine = game.engine();
  std::vector<GameObject*> parents;
  std::vector<GameObject*> pieces;
  for (int p = 0; p < 4; ++p) {
    parents.push_back(engine.CreateObject("parent"));
    // Piece c of parent p is pieces[p * 5 + c]: pieces[3] is under parents[0], pieces[12] under
    // parents[2], and hiding parents[1] hides pieces 5 to 9.
    for (int c = 0; c < 5; ++c) {
      pieces.push_back(engine.CreateObject("piece", parents.back()));
      pieces.back()->AddComponent<MeshRenderer>()->mesh = platform::MeshKind::Sticker;
    }
  }
  // The changes pile up on one scene, so their order matters: parents[1] is hidden before it is
  // shown, and nothing may use parents[3] or pieces 15 to 19 after the destroy. The renderer added
  // to parents[2] is the newest there but belongs to an older object, so it must be listed ahead
  // of the renderers of its pieces.
  const std::vector<std::pair<std::string, std::function<void()>>> changes = {
      {"built", [] {}},
      {"a piece hidden", [&] { pieces[3]->SetActive(false); }},
      {"a parent hidden", [&] { parents[1]->SetActive(false); }},
      {"a renderer switched off", [&] { pieces[12]->GetComponent<MeshRenderer>()->SetEnabled(false); }},
      {"the first piece hidden and shown again",
       [&] {
         // No frame runs between the two calls. This piece comes first in the walk, so a list that
         // put it back at the end would no longer match.
         pieces[0]->SetActive(false);
         pieces[0]->SetActive(true);
       }},
      {"the hidden parent shown", [&] { parents[1]->SetActive(true); }},
      {"a renderer added to a parent", [&] { parents[2]->AddComponent<MeshRenderer>(); }},
      {"a parent destroyed", [&] { engine.Destroy(parents[3]); }},
      {"a new object", [&] { engine.CreateObject("late", parents[0])->AddComponent<MeshRenderer>(); }},
  };
  for (const auto& [name, change] : changes) {
    change();
    // Destroy only marks an object until the end of the frame, so the list is compared once a
    // frame has run.
    game.RunFrames(1);
    // Vectors compare element by element, so the order of the renderers counts as well as which
    // ones are there.
    EXPECT_EQ(engine.meshRenderers(), WalkedRenderers(engine)) << "after " << name;
  }
}

}  // namespace
