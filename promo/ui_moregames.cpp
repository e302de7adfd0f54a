/*
 * Fills the cross-promotion screen each time it is shown: it sends the two ad messages, asks
 * MoreManager for a fresh draw of games and the decoration pictures, and puts them on images and
 * buttons. LayOut places the buttons and SetPicture makes each sprite change. If the manager has
 * nothing ready, the screen's images and buttons stay as they were.
 */
#include "promo/ui_moregames.h"

#include <algorithm>
#include <filesystem>

#include "bridge/h_network_message.h"
#include "bridge/native_protocol.h"
#include "platform/engine.h"
#include "platform/picture_size.h"
#include "promo/more_button.h"
#include "promo/more_manager.h"

namespace game {

namespace {
constexpr const char* kPicturePrefix = "picture:";
constexpr float kGridWidth = 700.0f;
}  // namespace

bool SetPicture(platform::Image* image, const std::string& file) {
  if (image == nullptr || file.empty()) return false;
  // Read before anything is changed, so a file without a readable size leaves the image's sprite
  // and dimensions alone.
  const auto size = platform::ReadPictureFileSize(file);
  if (!size) return false;
  image->sprite = kPicturePrefix + std::filesystem::path(file).filename().string();
  if (auto* rect = image->gameObject()->GetComponent<platform::RectTransform>()) {
    rect->sizeDelta = platform::Vec2{static_cast<float>(size->width), static_cast<float>(size->height)};
  }
  return true;
}

void UIMoregames::OnEnable() {
  hNetworkMessage& bridge = hNetworkMessage::getInstance(engine());
  bridge.JniMessage(MSG_HIDEMIDAD, 0, 0);
  bridge.JniMessage(MSG_HIDEBANDAD, 0, 0);
  std::array<IconInfo, kShownGames> icons;
  MoreEtcImgInfo pictures;
  if (!MoreManager::Instance(engine()).getIconlist(icons, pictures)) {
    engine().log().Warning("promo", "the cross-promotion screen opened before its catalogue was ready");
    return;
  }
  SetPicture(_imgBg, pictures.strBackgroundfile);
  LayOut(icons, pictures.strBtnbackfile);
  for (MoreButton* button : _moreBtns) {
    if (button != nullptr) SetPicture(button->_imgGotIt, pictures.strGotitfile);
  }
  SetPicture(_imgClose, pictures.strXbtnfile);
  SetPicture(_imgMore, pictures.strMorebtnfile);
  SetPicture(_imgStart, pictures.strStartbtnfile);
}

void UIMoregames::LayOut(const std::array<IconInfo, kShownGames>& icons, const std::string& plate) {
  const bool row = MoreManager::Instance(engine()).m_cScreen == _row;
  const int rows = row ? 2 : 4;
  // Gives 2 rows of 6 or 4 rows of 3; the width limit is then about 116.7 or 233.3 units a cell.
  const int columns = kShownGames / rows;
  // Six across must still fit the canvas width.
  const platform::Vec2 cell{std::min(cellSize.x, kGridWidth / static_cast<float>(columns)), cellSize.y};
  for (int r = 0; r < rows; ++r) {
    for (int c = 0; c < columns; ++c) {
      MoreButton* button =
          _moreBtns[static_cast<std::size_t>(r) * static_cast<std::size_t>(columns) + static_cast<std::size_t>(c)];
      if (button == nullptr) continue;
      // Buttons are numbered along the rows, icons down the columns: with 4 rows and 3 columns, r
      // = 1 and c = 2 pair button 5 with icon 9.
      const IconInfo& icon =
          icons[static_cast<std::size_t>(r) + static_cast<std::size_t>(rows) * static_cast<std::size_t>(c)];
      if (auto* rect = button->gameObject()->GetComponent<platform::RectTransform>()) {
        // Centres the grid on the origin: 3 columns lie at -1, 0 and 1 cell widths, 4 rows at 1.5,
        // 0.5, -0.5 and -1.5 cell heights.
        rect->anchoredPosition =
            platform::Vec2{(static_cast<float>(c) - static_cast<float>(columns - 1) * 0.5f) * cell.x,
                           (static_cast<float>(rows - 1) * 0.5f - static_cast<float>(r)) * cell.y};
      }
      button->packageInfo = icon.strPackage;
      SetPicture(button->_imgShadow, plate);
      SetPicture(button->_imgIcon, icon.strImgfile);
      const bool installed = icon.nExist == _exist;
      if (button->_imgIcon != nullptr) {
        button->_imgIcon->color = platform::Vec4{1.0f, 1.0f, 1.0f, installed ? kInstalledOpacity : 1.0f};
      }
      // Set both ways, because a button may have carried an installed game at the previous
      // showing.
      if (button->_imgGotIt != nullptr) button->_imgGotIt->gameObject()->SetActive(installed);
    }
  }
}

}  // namespace game
