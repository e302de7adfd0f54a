#pragma once
// One button of the cross-promotion screen: a game (opens its store page),
// the maker's list of games, or the start (back to the main menu).

#include <string>

#include "platform/component.h"

namespace platform {
class Image;
}

namespace game {

enum MOREBUTTON_TYPE { GAME = 0, MORE = 1, START = 2 };

class MoreButton : public platform::Component {
 public:
  void OnClick();

  MOREBUTTON_TYPE _type = GAME;
  std::string packageInfo;
  platform::Image* _imgShadow = nullptr;  // the icon-back plate
  platform::Image* _imgIcon = nullptr;
  platform::Image* _imgGotIt = nullptr;  // the installed mark
};

}  // namespace game
