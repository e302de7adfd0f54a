// Every picture of this screen comes from the catalogue and sets its own size;
// the builder only places them: the background in the middle, the games in a
// grid around the centre, close at the top right, more and start below.

#include "scenes/moregames_scene.h"

#include <string>

#include "data/game_kinds.h"
#include "platform/theme.h"
#include "promo/more_button.h"
#include "promo/more_manager.h"
#include "promo/ui_moregames.h"
#include "scenes/ui_builder.h"

namespace game {
namespace {

using platform::Vec2;
using ui::Place;

// The sprite name is empty until the catalogue's picture is set; the white tint then leaves that
// picture's colours unchanged.
platform::Image* Picture(platform::Engine& engine, platform::GameObject* parent, const std::string& name,
                         const Place& place) {
  return ui::AddImage(ui::Node(engine, name, parent, place), "", platform::Vec4{1.0f, 1.0f, 1.0f, 1.0f});
}

// Click area and picture are separate objects: this one carries the click at a size of its own,
// and the caller adds the visible pictures as children, which can change size without changing the
// area to hit.
MoreButton* Button(platform::Engine& engine, platform::GameObject* parent, const std::string& name, const Place& place,
                   MOREBUTTON_TYPE type) {
  platform::GameObject* object = ui::Node(engine, name, parent, place);
  ui::AddImage(object, "", platform::Vec4{0.0f});  // catches the pointer over the whole cell
  auto* more = object->AddComponent<MoreButton>();
  more->_type = type;
  object->AddComponent<platform::Button>()->AddOnClick([more] { more->OnClick(); });
  return more;
}

void BuildMoreGames(platform::Engine& engine) {
  engine.CreateObject("Main Camera")->AddComponent<platform::Camera>()->backgroundColor =
      platform::theme::kBackgroundTop;
  platform::GameObject* canvas = ui::Canvas(engine, "Canvas");
  // UIMoregames is added first because the loop below takes the number of buttons and the cell
  // size from it.
  auto* screen = canvas->AddComponent<UIMoregames>();
  // The back key returns to the main menu.
  engine.popups().SetScreenBack([&engine] { engine.LoadScene(eSCENE_MAIN); });
  screen->_imgBg = Picture(engine, canvas, "BgImg", Place{Vec2{0.5f}, {0.0f, 0.0f}, {720.0f, 1280.0f}});
  platform::GameObject* grid = ui::Node(engine, "Games", canvas, Place{Vec2{0.5f}, {0.0f, 60.0f}, {700.0f, 800.0f}});
  // The cells are all built on one spot, the middle of the grid, and stored by index; nothing in
  // this loop spreads them.
  for (std::size_t i = 0; i < screen->_moreBtns.size(); ++i) {
    MoreButton* button =
        Button(engine, grid, "MoreBt" + std::to_string(i), Place{Vec2{0.5f}, {0.0f, 0.0f}, screen->cellSize}, GAME);
    platform::GameObject* object = button->gameObject();
    button->_imgShadow = Picture(engine, object, "Shadow", Place{Vec2{0.5f}, {0.0f, 0.0f}, {160.0f, 160.0f}});
    button->_imgIcon = Picture(engine, object, "Icon", Place{Vec2{0.5f}, {0.0f, 0.0f}, {140.0f, 140.0f}});
    button->_imgGotIt = Picture(engine, object, "GotIt", Place{Vec2{0.5f}, {0.0f, 0.0f}, {140.0f, 60.0f}});
    // Off until something switches it on, so a game shows no such picture at first.
    button->_imgGotIt->gameObject()->SetActive(false);
    screen->_moreBtns[i] = button;
  }
  // Close and start carry the same type, so MoreButton::OnClick cannot tell them apart by it: a
  // change to what START does reaches both.
  MoreButton* close = Button(engine, canvas, "CloseBt", Place{{1.0f, 1.0f}, {-80.0f, -80.0f}, {120.0f, 120.0f}}, START);
  screen->_imgClose = Picture(engine, close->gameObject(), "CloseImg", Place{Vec2{0.5f}, {0.0f, 0.0f}, {96.0f, 96.0f}});
  MoreButton* more =
      Button(engine, canvas, "MoreGamesBt", Place{{0.5f, 0.0f}, {-170.0f, 130.0f}, {320.0f, 120.0f}}, MORE);
  screen->_imgMore = Picture(engine, more->gameObject(), "MoreImg", Place{Vec2{0.5f}, {0.0f, 0.0f}, {300.0f, 96.0f}});
  // Centres at -170 and 170 with a width of 320 put the two side by side, -330 to -10 and 10 to
  // 330, inside the 720 wide background.
  MoreButton* start = Button(engine, canvas, "StartBt", Place{{0.5f, 0.0f}, {170.0f, 130.0f}, {320.0f, 120.0f}}, START);
  screen->_imgStart =
      Picture(engine, start->gameObject(), "StartImg", Place{Vec2{0.5f}, {0.0f, 0.0f}, {300.0f, 96.0f}});
}

}  // namespace

// A function is returned so that the check runs at each call; an answer taken here could be out of
// date by the time it is used. Engine is held by reference and must outlive the function.
std::function<bool()> CrossPromotionDue(platform::Engine& engine) {
  return [&engine] { return MoreManager::Instance(engine).isMoreViewOk(); };
}

void RegisterMoreGamesScene(platform::Engine& engine) { engine.RegisterScene(eSCENE_MOREGAMES, BuildMoreGames); }

}  // namespace game
