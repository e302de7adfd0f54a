#pragma once
// The cross-promotion screen: twelve games in random order on their plates
// (2 rows of 6 in the row layout, 4 rows of 3 in the column layout), the
// background, close, more-games and start pictures, each at its native size.

#include <array>
#include <string>

#include "platform/component.h"
#include "platform/math.h"
#include "promo/more_types.h"

namespace platform {
class Image;
}

namespace game {

class MoreButton;

class UIMoregames : public platform::Component {
 public:
  static constexpr float kInstalledOpacity = 0.2941f;

  platform::Image* _imgBg = nullptr;
  platform::Image* _imgClose = nullptr;
  platform::Image* _imgMore = nullptr;
  platform::Image* _imgStart = nullptr;
  std::array<MoreButton*, kShownGames> _moreBtns{};
  // Room of one button in canvas units; the layout centres the grid on the screen.
  platform::Vec2 cellSize{200.0f, 200.0f};

 protected:
  void OnEnable() override;

 private:
  void LayOut(const std::array<IconInfo, kShownGames>& icons, const std::string& plate);
};

// Puts a cached picture file on an image at its native size; a missing or
// unreadable file leaves the image as it was. False in that case.
bool SetPicture(platform::Image* image, const std::string& file);

}  // namespace game
