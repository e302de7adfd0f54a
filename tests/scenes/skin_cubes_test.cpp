// The skin tab's cubes: each button's cube is built in its own skin, stands
// on the shop's layer where no scene camera looks, and its camera draws over
// the UI only while the skin tab shows, inside its button.

#include "scenes/skin_cubes.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/h_data_manager.h"
#include "platform/headless/headless_game.h"
#include "platform/render.h"
#include "scenes/cube_templates.h"
#include "scenes/shop_popup.h"
#include "scenes/ui_builder.h"
#include "shop/shop.h"
#include "shop/skin_cube_view.h"

namespace game::testing {
namespace {

// Checks the shop's skin cubes from the finished popup rather than by building single views. The
// fixture starts a headless game, registers the cube templates, then builds the popup and switches
// it on, with a frame run after each stage. The tests reach each cube and camera through the
// SkinCubeView on its shop button. One test inspects what was built; the other switches tabs and
// follows the cameras and their viewports.
class SkinCubesTest : public ::testing::Test {
 protected:
  SkinCubesTest() {
    hDataManager::getInstance(game.engine());
    RegisterCubeTemplates(game.engine());
    game.RunFrames(1);
    shop = BuildShopPopup(game.engine(), ui::Canvas(game.engine(), "Canvas"));
    shop->ShopObject->SetActive(true);
    game.RunFrames(1);
  }
  SkinCubeView& View(std::size_t skin) { return *shop->CubeButtons[skin]->GetComponent<SkinCubeView>(); }
  static std::vector<platform::MeshRenderer*> Renderers(const platform::GameObject* cube) {
    std::vector<platform::MeshRenderer*> found;
    cube->GetComponentsInChildren(found);
    return found;
  }

  platform::headless::HeadlessGame game;
  Shop* shop = nullptr;
};

TEST_F(SkinCubesTest, EachButtonShowsACubeOfItsSkin) {
  ASSERT_EQ(shop->CubeButtons.size(), 17u);
  for (std::size_t skin = 0; skin < shop->CubeButtons.size(); ++skin) {
    SkinCubeView& view = View(skin);
    // An ASSERT, since the lines below dereference the cube.
    ASSERT_NE(view.cube, nullptr);
    ASSERT_EQ(view.cube->children().size(), 27u) << "skin " << skin;
    // The closing slash keeps skins apart: without it "CubeSkin1" would also match the materials
    // of "CubeSkin12/".
    const std::string prefix = "CubeSkin" + std::to_string(skin) + "/";
    for (const platform::MeshRenderer* renderer : Renderers(view.cube)) {
      // rfind from position 0 can only match at the start, so 0 means "begins with the prefix"; a
      // mismatch gives npos.
      EXPECT_EQ(renderer->material->name.rfind(prefix, 0), 0u) << renderer->material->name;
      EXPECT_EQ(renderer->gameObject()->layer(), kShopCubesLayer);
    }
    // Equality, not a bit test: a mask with one more layer would draw other objects into the
    // button.
    EXPECT_EQ(view.camera->cullingMask, platform::layers::Mask(kShopCubesLayer));
    EXPECT_TRUE(view.camera->overUi);
  }
  // The colour-blind skin prints a symbol on every sticker.
  for (const platform::MeshRenderer* renderer : Renderers(View(16).cube)) {
    // Only stickers are held to this; renderers with another mesh may go without a pattern.
    if (renderer->mesh == platform::MeshKind::Sticker) {
      EXPECT_NE(renderer->material->pattern, platform::patterns::kNone);
    }
  }
}

TEST_F(SkinCubesTest, CamerasDrawOnlyWhileTheSkinTabShowsInsideTheirButtons) {
  EXPECT_FALSE(View(0).camera->isActiveAndEnabled());  // the gold tab first
  shop->ShopCubeTapSet();
  game.RunFrames(2);
  // A copy taken once the tab is showing, so the difference four frames later proves that the cube
  // turns without input.
  const platform::Quat before = View(3).cube->rotation();
  game.RunFrames(4);
  EXPECT_NE(View(3).cube->rotation(), before);
  for (std::size_t skin = 0; skin < shop->CubeButtons.size(); ++skin) {
    const platform::Camera& camera = *View(skin).camera;
    EXPECT_TRUE(camera.isActiveAndEnabled()) << "skin " << skin;
    const platform::ViewportRect& port = camera.viewport;
    EXPECT_GT(port.width, 0.0f);
    EXPECT_GT(port.height, 0.0f);
    // The viewport is in fractions of the screen: x 0.9 with width 0.2 would end at 1.1 and fail.
    EXPECT_GE(port.x, 0.0f);
    EXPECT_LE(port.x + port.width, 1.0f);
    EXPECT_GE(port.y, 0.0f);
    EXPECT_LE(port.y + port.height, 1.0f);
  }
  EXPECT_LT(View(0).camera->viewport.x, View(1).camera->viewport.x);  // along the row
  // Viewport y grows upwards, so the lower row has the smaller value.
  EXPECT_GT(View(0).camera->viewport.y, View(4).camera->viewport.y);  // rows go down

  shop->ShopGoldTapSet();
  EXPECT_FALSE(View(0).camera->isActiveAndEnabled());
  // Back to the skin tab first, so that the closing of the shop is what stops the cameras, not the
  // gold tab.
  shop->ShopCubeTapSet();
  shop->ShopClose();
  EXPECT_FALSE(View(5).camera->isActiveAndEnabled());
}

}  // namespace
}  // namespace game::testing
