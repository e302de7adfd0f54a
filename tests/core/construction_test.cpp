/*
 * Checks the cube as construction leaves it, then the operations measured against that state:
 * restoring home, resetting the view and overwriting layer numbers. The fixture's rig has no
 * cubies until Build or CreateCube runs, so the tests call one of them first, except the miniature
 * test, which shows that its builder leaves the rig empty. From there they read the rig's lists
 * directly. The list cubes, the list basicCubes and the children of CubeBlock share one order, so
 * an index names the same cubie in all three. Tests that tilt the cube turn CubeBlock and
 * TouchCheckParent by the same rotation, because cubies and touch tiles follow different parents.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "core/cube_builder.h"
#include "platform/engine.h"
#include "tests/core/cube_fixture.h"

namespace game::testing {
namespace {

using platform::GameObject;
using platform::Vec3;

// Stickers are children 1 to 6 of a cubie, so the count starts at 1 and passes over child 0.
int ActiveStickers(const GameObject& cubie) {
  int shown = 0;
  for (int child = 1; child <= 6; ++child) shown += cubie.GetChild(child)->activeSelf() ? 1 : 0;
  return shown;
}

class ConstructionTest : public CubeTest, public ::testing::WithParamInterface<int> {};

TEST_P(ConstructionTest, BuildsEveryCubieInOrderOnTheCentredGrid) {
  const int size = GetParam();
  Build(size);
  const int count = size * size * size;
  // The loop below indexes both the list and the children of CubeBlock up to count - 1, so a wrong
  // number of either has to end the test here.
  ASSERT_EQ(rig->cubes.size(), static_cast<std::size_t>(count));
  ASSERT_EQ(rig->CubeBlock->childCount(), count);
  int interior = 0;
  int stickers = 0;
  for (int index = 0; index < count; ++index) {
    SCOPED_TRACE(index);
    const CubeData& cubie = rig->cubes[static_cast<std::size_t>(index)];
    // x fastest, then y, then z.
    const int x = index % size + 1, y = index / size % size + 1, z = index / (size * size) + 1;
    // For size 3, index 5 gives x = 5 % 3 + 1 = 3, y = 5 / 3 % 3 + 1 = 2 and z = 5 / 9 + 1 = 1.
    EXPECT_EQ(cubie.cubeObject, rig->CubeBlock->GetChild(index));
    EXPECT_EQ((std::array{cubie.lineX, cubie.lineY, cubie.lineZ}), (std::array{x, y, z}));
    EXPECT_EQ(rig->basicCubes[static_cast<std::size_t>(index)], Vec3(x, y, z));
    // Layers run from 1 to size, so their middle is (size + 1) / 2, and dividing by size gives the
    // whole cube an edge of 1. For size 3 the layers lie at -1/3, 0 and 1/3; for size 2 at -0.25
    // and 0.25.
    const Vec3 expected = (Vec3(x, y, z) - Vec3{static_cast<float>(size + 1) * 0.5f}) / static_cast<float>(size);
    EXPECT_LT(glm::length(cubie.cubeObject->position() - expected), 1e-6f);
    EXPECT_NEAR(cubie.cubeObject->lossyScale().x, 1.0f / static_cast<float>(size), 1e-6f);
    const int shown = ActiveStickers(*cubie.cubeObject);
    interior += shown == 0 ? 1 : 0;
    stickers += shown;
  }
  // Cubies without a sticker form the inner block: 0 for size 2, 1 for size 3 and 216 for size 8.
  EXPECT_EQ(interior, (size - 2) * (size - 2) * (size - 2));
  EXPECT_EQ(stickers, 6 * size * size);
  EXPECT_EQ(rig->touchObj.size(), static_cast<std::size_t>(6 * size * size));
  ASSERT_EQ(rig->basicPos.size(), static_cast<std::size_t>(count));
  // Compared without a tolerance: the stored home position has to be the very value the cubie was
  // given.
  EXPECT_EQ(rig->basicPos.back(), rig->cubes.back().cubeObject->position());
}

std::string SizeName(const ::testing::TestParamInfo<int>& info) { return "Size" + std::to_string(info.param); }

INSTANTIATE_TEST_SUITE_P(Sizes, ConstructionTest, ::testing::Values(2, 3, 8), SizeName);

TEST_F(CubeTest, TwoCubeOrderAndThreeStickersOnEveryCubie) {
  Build(2);
  // The first four entries fill the layer z = 1; the fifth shows that z steps only after x and y
  // have run through.
  const std::array<std::array<int, 3>, 5> firstFive{{{1, 1, 1}, {2, 1, 1}, {1, 2, 1}, {2, 2, 1}, {1, 1, 2}}};
  for (std::size_t i = 0; i < firstFive.size(); ++i) {
    const CubeData& cubie = rig->cubes[i];
    EXPECT_EQ((std::array{cubie.lineX, cubie.lineY, cubie.lineZ}), firstFive[i]) << i;
  }
  // In a 2-cube each cubie is a corner, so 8 * 3 = 24 stickers cover the 6 * 4 cells of the
  // surface.
  for (const CubeData& cubie : rig->cubes) EXPECT_EQ(ActiveStickers(*cubie.cubeObject), 3);
}

TEST_F(CubeTest, ThreeCubeStickersSitOnTheFacesTheyFace) {
  Build(3);
  // The corner at (3, 1, 1) shows +X, -Y and -Z: children 3, 6 and 2.
  const GameObject& corner = *rig->cubes[2].cubeObject;
  for (int child = 1; child <= 6; ++child) {
    EXPECT_EQ(corner.GetChild(child)->activeSelf(), child == 3 || child == 6 || child == 2) << child;
  }
  // Index 13 is 1 * 9 + 1 * 3 + 1, which is cubie (2, 2, 2).
  EXPECT_EQ(ActiveStickers(*rig->cubes[13].cubeObject), 0) << "the centre cubie";
  ExpectGeometryMatchesLayerNumbers();
}

TEST_F(CubeTest, HomeStateRestoreRightAfterConstructionChangesNothing) {
  Build(4);
  const auto before = Snapshot();
  rig->RestoreHomeState();
  // The tolerance is far below the default 1e-5, because restoring an untouched cube should not
  // even add rounding drift.
  ExpectSameCube(Snapshot(), before, 1e-7f);
}

TEST_F(CubeTest, HomeStateRestoreUndoesTurnsAndWholeCubeRotation) {
  Build(3);
  const auto home = Snapshot();
  rig->RotateXCube_MapTool(1, true);
  // This layer shares a column of cubies with the X layer turned before it, so some cubies have to
  // be brought back from two turns.
  rig->RotateZCube_MapTool(3, false);
  rig->CubeBlock->RotateAround(Vec3{0.0f}, Vec3{0, 1, 0}, 33.0f);
  rig->TouchCheckParent->RotateAround(Vec3{0.0f}, Vec3{0, 1, 0}, 33.0f);
  rig->RestoreHomeState();
  ExpectSameCube(Snapshot(), home);
  // Snapshot reads the cubies only, so the parent of the touch tiles needs a check of its own.
  EXPECT_EQ(rig->TouchCheckParent->localRotation(), platform::IdentityQuat());
}

struct SkinCase {
  int skin;
  const char* cubieName;
  const char* bodyMaterial;
};

// Test names may hold only letters, digits and underscores, so -3 is written as "Minus3" instead
// of with its sign.
void PrintTo(const SkinCase& c, std::ostream* out) {
  *out << "Skin" << (c.skin < 0 ? "Minus" : "") << (c.skin < 0 ? -c.skin : c.skin);
}

class SkinTemplateTest : public CubeTest, public ::testing::WithParamInterface<SkinCase> {};

TEST_P(SkinTemplateTest, CubiesComeFromTheSkinAskedForOrSkinZero) {
  // Build would take the skin from the store, so this test sets the size and calls CreateCube
  // itself to choose the skin.
  rig->cubeMaxSize = 2;
  rig->CreateCube(2, GetParam().skin);
  ASSERT_EQ(rig->cubes.size(), 8u);
  EXPECT_EQ(rig->cubes[0].cubeObject->name(), GetParam().cubieName);
  EXPECT_EQ(rig->originMat, engine.materials().Find(GetParam().bodyMaterial));
  // If the material were missing, both sides of the comparison above could be null and still
  // match.
  ASSERT_NE(rig->originMat, nullptr);
}

INSTANTIATE_TEST_SUITE_P(Skins, SkinTemplateTest,
                         ::testing::Values(SkinCase{5, "CubeObject5(Clone)", "CubeSkin5/Body"},
                                           SkinCase{16, "CubeObject16(Clone)", "CubeSkin16/Body"},
                                           SkinCase{17, "CubeObject0(Clone)", "CubeSkin0/Body"},
                                           SkinCase{-3, "CubeObject0(Clone)", "CubeSkin0/Body"}),
                         ::testing::PrintToStringParamName());

TEST_F(CubeTest, ASizeWithoutTouchTilesStillBuildsTheCubies) {
  Build(9);
  EXPECT_EQ(rig->cubes.size(), 729u);
  EXPECT_EQ(rig->TouchCheckParent, nullptr);
  EXPECT_TRUE(rig->touchObj.empty());
  rig->RotateXCube_MapTool(9, true);  // turns about the cube block's own axes
  // With TouchCheckParent null, this shows that a turn needs no touch tiles: geometry and layer
  // numbers still agree after layer 9 has turned.
  ExpectGeometryMatchesLayerNumbers();
}

TEST_F(CubeTest, OpponentMiniatureIsATwentiethOnItsOwnLayer) {
  // The miniature comes back as a list owned by the caller and is parented to OppCubeBlock; the
  // three checks on the rig show that nothing leaks into the player's cube.
  const std::vector<CubeData> miniature = BuildMiniatureCube(engine, manager->OppCubeBlock, 3);
  ASSERT_EQ(miniature.size(), 27u);
  EXPECT_TRUE(rig->cubes.empty());
  EXPECT_TRUE(rig->basicCubes.empty());
  EXPECT_TRUE(rig->touchObj.empty());
  EXPECT_EQ(manager->OppCubeBlock->childCount(), 27);
  const CubeData& last = miniature.back();
  EXPECT_EQ((std::array{last.lineX, last.lineY, last.lineZ}), (std::array{3, 3, 3}));
  // At full size the last cubie of a 3-cube sits at x = 1/3 with scale 1/3. A twentieth of either
  // is 0.05 / 3, so position and scale expect the same number.
  EXPECT_NEAR(last.cubeObject->position().x, 0.05f / 3.0f, 1e-6f);
  EXPECT_NEAR(last.cubeObject->lossyScale().x, 0.05f / 3.0f, 1e-6f);
  EXPECT_EQ(last.cubeObject->name(), "CubeObject0(Clone)");
  EXPECT_EQ(last.cubeObject->GetChild(3)->layer(), kOppCubesLayer);
  EXPECT_EQ(manager->OppCubeBlock->layer(), kOppCubesLayer);
}

TEST_F(CubeTest, SetCubeLineReplacesOneNumberAndIgnoresIndicesOutsideTheList) {
  Build(2);
  rig->SetCubeLineX(1, 7);
  rig->SetCubeLineY(1, 8);
  // Valid indices for a 2-cube are 0 to 7, so -1 and 8 fall just outside at either end. The new
  // numbers themselves are not held to the cube's size: 7 and 8 are accepted.
  rig->SetCubeLineZ(-1, 9);
  rig->SetCubeLineZ(8, 9);
  const CubeData& cubie = rig->cubes[1];
  // Cubie 1 starts as (2, 1, 1); its z stays 1 because neither call to SetCubeLineZ reached it.
  EXPECT_EQ((std::array{cubie.lineX, cubie.lineY, cubie.lineZ}), (std::array{7, 8, 1}));
}

TEST_F(CubeTest, PositionResetReturnsTheViewButKeepsTheTurnedLayers) {
  Build(3);
  auto* button = engine.CreateObject("ReturnButton")->AddComponent<platform::Button>();
  view->_returnBt = button;
  rig->RotateYCube_MapTool(2, true);
  // Taken before the view is tilted, since Snapshot stores world transforms and the final
  // comparison expects the untilted cube.
  const auto turned = Snapshot();
  const platform::Quat away = platform::AngleAxis(40.0f, Vec3{1, 1, 0});
  rig->CubeBlock->SetLocalRotation(away);
  rig->TouchCheckParent->SetLocalRotation(away);

  tutorial->tutorialStep = 2;
  view->PositionReset();
  // The click is heard even though the tutorial blocks the reset. Being the sole entry, it also
  // shows that the layer turn above made no sound.
  EXPECT_EQ(game.audio().Heard(), std::vector<std::string>{"sound/02"});
  EXPECT_EQ(rig->CubeBlock->localRotation(), away) << "the tutorial keeps the view";
  EXPECT_TRUE(button->interactable());

  tutorial->tutorialStep = 0;
  view->PositionReset();
  EXPECT_EQ(rig->CubeBlock->localRotation(), platform::IdentityQuat());
  EXPECT_EQ(rig->TouchCheckParent->localRotation(), platform::IdentityQuat());
  EXPECT_FALSE(button->interactable());
  // Only the view went back: the middle Y layer keeps its quarter turn, in geometry and in layer
  // numbers.
  ExpectSameCube(Snapshot(), turned);
}

// Every tile that a ray through it hits names the cubie under it, also with
// the whole cube turned, so a touch always picks the layer the player sees.
class TouchTileTest : public CubeTest, public ::testing::WithParamInterface<int> {};

TEST_P(TouchTileTest, ARayThroughATileHitsItAndItNamesTheCubieBelow) {
  const int size = GetParam();
  Build(size);
  const platform::Quat turned = platform::AngleAxis(-28.0f, Vec3{0.3f, 1.0f, -0.2f});
  rig->CubeBlock->SetLocalRotation(turned);
  rig->TouchCheckParent->SetLocalRotation(turned);
  ASSERT_EQ(rig->touchObj.size(), static_cast<std::size_t>(6 * size * size));

  // Outward normals in the cube's own frame, keyed by tile name. Front is +X and right is +Z here,
  // so the names do not follow the usual reading of the axes.
  const std::map<std::string, Vec3> normals{{"FrontTouch(Clone)", {1, 0, 0}}, {"BackTouch(Clone)", {-1, 0, 0}},
                                            {"RightTouch(Clone)", {0, 0, 1}}, {"LeftTouch(Clone)", {0, 0, -1}},
                                            {"TopTouch(Clone)", {0, 1, 0}},   {"BottomTouch(Clone)", {0, -1, 0}}};
  std::map<std::string, int> perFace;
  for (const CubeData& tile : rig->touchObj) {
    const std::string& name = tile.cubeObject->name();
    ASSERT_TRUE(normals.contains(name)) << name;
    ++perFace[name];
    const Vec3 normal = turned * normals.at(name);
    const Vec3 centre = tile.cubeObject->position();
    // The ray starts three units outside the tile, well clear of a cube of edge 1, and runs
    // straight back along the normal. The hit belongs to the tile's child 0, not to the tile
    // object itself.
    const auto hit = engine.Raycast(platform::Ray{centre + normal * 3.0f, -normal});
    ASSERT_TRUE(hit.has_value()) << name;
    ASSERT_EQ(hit->object, tile.cubeObject->GetChild(0)) << name;

    // The cubie right under the tile.
    const Vec3 under = centre - normal * (0.5f / static_cast<float>(size));
    // A cubie's centre lies half its edge below the surface, which is 0.25 for size 2, so the
    // point searched for is that far in from the tile.
    const CubeData* below = nullptr;
    for (const CubeData& cubie : rig->cubes) {
      // Neighbouring centres are 1 / size apart, so a radius of a tenth of that can match one
      // cubie at most.
      if (glm::length(cubie.cubeObject->position() - under) < 0.1f / static_cast<float>(size)) below = &cubie;
    }
    ASSERT_NE(below, nullptr) << name;
    // The component along the normal is 1 and the other two are 0. Only the two axes that lie in
    // the face are compared; the tile's number along its normal is left unchecked.
    const Vec3 in = glm::abs(normals.at(name));
    if (in.x == 0.0f) {
      EXPECT_EQ(tile.lineX, below->lineX) << name;
    }
    if (in.y == 0.0f) {
      EXPECT_EQ(tile.lineY, below->lineY) << name;
    }
    if (in.z == 0.0f) {
      EXPECT_EQ(tile.lineZ, below->lineZ) << name;
    }
  }
  // The total was checked above; this makes sure that no face has too many tiles at the cost of
  // another.
  for (const auto& [name, count] : perFace) EXPECT_EQ(count, size * size) << name;
  EXPECT_EQ(perFace.size(), 6u);
}

INSTANTIATE_TEST_SUITE_P(Sizes, TouchTileTest, ::testing::Values(2, 3, 6), SizeName);

}  // namespace
}  // namespace game::testing
