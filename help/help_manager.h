#pragma once
// The help pages over the play screen, stacked as children of the manager's
// object. The first page made stays for reuse: closed it is only hidden, and
// asked for again while alone it shows again; every other page goes on top
// and is destroyed when closed.

#include <string>
#include <vector>

#include "platform/component.h"

namespace platform {
class GameObject;
}

namespace game {

inline constexpr const char* kHelpPopupTemplate = "Prefabs/HelpPopup";
// "Prefabs/totalImg3" for the 3x3x3.
std::string HelpPictureTemplate(int cubeSize);

struct PopupData {
  platform::GameObject* popupObject = nullptr;
  int cubeSize = 0;
};

class HelpManager : public platform::Component {
 public:
  // Insets of a page from the screen's edges, in canvas units.
  static constexpr float kSideInset = 30.0f;
  static constexpr float kTopInset = 80.0f;

  // In play A and S open the 2x2x2 and 3x3x3 pages; the menus' pages open only from their buttons.
  bool lettersOpenPages = true;

  void AddPopup(int icubeSize);
  void ErasePopup();
  bool IsPopupOn() const;
  int ListCount() const { return static_cast<int>(_popupList.size()); }
  const std::vector<PopupData>& popupList() const { return _popupList; }

 protected:
  void Update() override;

 private:
  std::vector<PopupData> _popupList;
};

}  // namespace game
