// The opponent's miniature in the in-game scene: built in versus play only,
// kept to its own layer and camera, framed in the top-right corner, spinning.

#include <algorithm>
#include <tuple>
#include <vector>

#include "core/cube_builder.h"
#include "data/game_in_play.h"
#include "data/run_values.h"
#include "tests/play/play_fixture.h"
#include "versus/cube_ai_move.h"

namespace game::testing {
namespace {

using platform::Vec3;
namespace layers = platform::layers;

constexpr float kMiniatureEdge = 0.05f;

class OpponentCornerTest : public PlayTest {
 protected:
  void StartVersus() {
    // The player's skin; the miniature keeps the default look.
    StoreTestAccess::Progress(Store()).iCubeTexture[5] = kSkinOwned;
    ASSERT_EQ(Store().ChooseSkin(5, 0), hDataManager::SkinChoice::kChosen);
    CurrentGame(engine).style = eGameStyle_Multi;
    StoreTestAccess::VersusRows(Store())[4] = "4,x,3,y,|3|22|41";
    CurrentGame(engine).versusRow = 4;
    StartScene();
  }

  CubeAIMove& Opponent() const { return *manager->OppCubeBlock->parent()->GetComponent<CubeAIMove>(); }

  platform::Camera* OppCamera() const {
    platform::GameObject* object = engine.FindIncludingInactive("OppCamera");
    return object != nullptr ? object->GetComponent<platform::Camera>() : nullptr;
  }

  static std::vector<platform::MeshRenderer*> RenderersBelow(const platform::GameObject* root) {
    std::vector<platform::MeshRenderer*> renderers;
    root->GetComponentsInChildren(renderers);
    return renderers;
  }

  // The corners of every cubie of the miniature, where they stand now.
  std::vector<Vec3> MiniatureCorners() const {
    std::vector<Vec3> corners;
    const platform::Quat turn = manager->OppCubeBlock->rotation();
    for (const CubeData& cubie : Opponent().oppCubes) {
      for (int corner = 0; corner < 8; ++corner) {
        const Vec3 local{corner & 1 ? 0.5f : -0.5f, corner & 2 ? 0.5f : -0.5f, corner & 4 ? 0.5f : -0.5f};
        corners.push_back(cubie.cubeObject->position() + turn * (local * kMiniatureEdge / 3.0f));
      }
    }
    return corners;
  }
};

TEST_F(OpponentCornerTest, VersusBuildsAThreeMiniatureOnItsOwnLayerAtTheOrigin) {
  StartVersus();
  ASSERT_EQ(Opponent().oppCubes.size(), 27u);
  EXPECT_TRUE(manager->OppCubeBlock->activeInHierarchy());
  EXPECT_LT(glm::length(manager->OppCubeBlock->position()), 1e-6f);
  const std::vector<platform::MeshRenderer*> miniature = RenderersBelow(manager->OppCubeBlock);
  ASSERT_FALSE(miniature.empty());
  for (const platform::MeshRenderer* renderer : miniature) {
    EXPECT_EQ(renderer->gameObject()->layer(), kOppCubesLayer) << renderer->gameObject()->name();
  }
  // Always the default look, in the miniature's grid: the cubie of layers (3, 2, 1) at (+a, 0, -a).
  const CubeData& cubie = Opponent().oppCubes[(0 * 3 + 1) * 3 + 2];
  EXPECT_EQ(cubie.cubeObject->name(), "CubeObject0(Clone)");
  EXPECT_EQ(std::tuple(cubie.lineX, cubie.lineY, cubie.lineZ), std::tuple(3, 2, 1));
  const Vec3 a = cubie.cubeObject->localPosition() / (kMiniatureEdge / 3.0f);
  EXPECT_NEAR(a.x, 1.0f, 1e-4f);
  EXPECT_NEAR(a.y, 0.0f, 1e-4f);
  EXPECT_NEAR(a.z, -1.0f, 1e-4f);
  // The player's cube stays off the miniature's layer.
  for (const platform::MeshRenderer* renderer : RenderersBelow(rig->CubeBlock)) {
    EXPECT_NE(renderer->gameObject()->layer(), kOppCubesLayer);
  }
}

TEST_F(OpponentCornerTest, StagePlayBuildsNoMiniatureAndHidesItsParent) {
  StartStillStage();
  EXPECT_TRUE(Opponent().oppCubes.empty());
  EXPECT_TRUE(manager->OppCubeBlock->children().empty());
  EXPECT_FALSE(manager->OppCubeBlock->parent()->activeInHierarchy());
}

TEST_F(OpponentCornerTest, EachCameraDrawsOnlyItsOwnCube) {
  StartVersus();
  const platform::Camera* opponent = OppCamera();
  ASSERT_NE(opponent, nullptr);
  EXPECT_EQ(opponent->cullingMask, layers::Mask(kOppCubesLayer));
  EXPECT_FALSE(opponent->clearColor);  // the main camera's picture stays around the corner
  EXPECT_GT(opponent->depth, view->mainCamera->depth);
  EXPECT_EQ(view->mainCamera->cullingMask & layers::Mask(kOppCubesLayer), 0u);
  EXPECT_NE(view->mainCamera->cullingMask & layers::Mask(layers::kDefault), 0u);
}

// The camera must look at the origin from close by: from anywhere else the
// tiny cube falls outside its view, or is a speck.
TEST_F(OpponentCornerTest, OpponentCameraFramesTheWholeMiniatureInTheTopRightCorner) {
  StartVersus();
  const platform::Camera* camera = OppCamera();
  ASSERT_NE(camera, nullptr);
  ASSERT_EQ(Opponent().oppCubes.size(), 27u);
  const platform::ViewportRect& viewport = camera->viewport;
  EXPECT_GE(viewport.x, 0.5f);
  EXPECT_GE(viewport.y, 0.5f);
  EXPECT_LE(viewport.x + viewport.width, 1.0f);
  EXPECT_LE(viewport.y + viewport.height, 1.0f);

  const float width = static_cast<float>(engine.screen().width);
  const float height = static_cast<float>(engine.screen().height);
  // Over half a turn of the spin, so every side of it is checked.
  for (int frame = 0; frame < 300; frame += 25) {
    float low = height;
    float high = 0.0f;
    for (const Vec3& corner : MiniatureCorners()) {
      const Vec3 point = camera->WorldToScreenPoint(corner);
      EXPECT_GT(point.z, camera->nearClip);
      EXPECT_LT(point.z, camera->farClip);
      EXPECT_GE(point.x, viewport.x * width);
      EXPECT_LE(point.x, (viewport.x + viewport.width) * width);
      EXPECT_GE(point.y, viewport.y * height);
      EXPECT_LE(point.y, (viewport.y + viewport.height) * height);
      low = std::min(low, point.y);
      high = std::max(high, point.y);
    }
    EXPECT_GT(high - low, 0.5f * viewport.height * height) << "the miniature is too small to read";
    RunFrames(25);
  }
}

TEST_F(OpponentCornerTest, MiniatureSpinsAboutItsUpAxisAtSixtyDegreesPerSecondOfGameTime) {
  StartVersus();
  platform::GameObject* spinner = manager->OppCubeBlock->parent();
  const Vec3 start = manager->OppCubeBlock->forward();
  RunFrames(50);  // half a second
  const Vec3 now = manager->OppCubeBlock->forward();
  EXPECT_NEAR(glm::degrees(std::acos(std::clamp(glm::dot(start, now), -1.0f, 1.0f))), 30.0f, 0.5f);
  EXPECT_NEAR(glm::dot(spinner->up(), platform::kUp), 1.0f, 1e-5f);
  EXPECT_LT(glm::length(manager->OppCubeBlock->position()), 1e-6f);  // turns in place
  // Paused game time stops it.
  engine.time().SetTimeScale(0.0f);
  const Vec3 paused = manager->OppCubeBlock->forward();
  RunFrames(20);
  EXPECT_LT(glm::length(manager->OppCubeBlock->forward() - paused), 1e-6f);
}

}  // namespace
}  // namespace game::testing
