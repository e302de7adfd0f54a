/*
 * Keeps the open help pages as a stack in _popupList, with the newest at the back. AddPopup shows
 * the kept page or pushes a new one, and ErasePopup undoes the latest step by hiding or
 * destroying. IsPopupOn reads the same list, so a page must enter and leave it only through these
 * two methods.
 */
#include "help/help_manager.h"

#include "help/help_object.h"
#include "platform/engine.h"

namespace game {

std::string HelpPictureTemplate(int cubeSize) { return "Prefabs/totalImg" + std::to_string(cubeSize); }

void HelpManager::AddPopup(int icubeSize) {
  // A hidden page of another size is not replaced: with size 2 hidden, asking for 3 stacks it
  // above, and closing that leaves the hidden 2 alone again.
  if (_popupList.size() == 1 && _popupList.front().cubeSize == icubeSize) {
    _popupList.front().popupObject->SetActive(true);
    return;
  }
  platform::GameObject* popup = engine().Instantiate(kHelpPopupTemplate, gameObject());
  auto* page = popup != nullptr ? popup->GetComponent<HelpObject>() : nullptr;
  if (page == nullptr) {
    engine().log().Warning("help", std::string("no ") + kHelpPopupTemplate + " with a help page; no help opens");
    // An instance without a help page never enters the list, so nothing else would remove it.
    if (popup != nullptr) engine().Destroy(popup);
    return;
  }
  page->SetHelpImgKind(icubeSize);
  if (auto* rect = popup->GetComponent<platform::RectTransform>()) {
    rect->Stretch();
    rect->SetOffsets({kSideInset, kTopInset}, {-kSideInset, -kTopInset});
  }
  popup->SetLocalScale(platform::Vec3{1.0f});
  popup->SetActive(true);
  _popupList.push_back({popup, icubeSize});
}

void HelpManager::ErasePopup() {
  if (_popupList.empty()) return;
  if (_popupList.size() == 1) {
    _popupList.front().popupObject->SetActive(false);
    return;
  }
  engine().Destroy(_popupList.back().popupObject);
  _popupList.pop_back();
}

bool HelpManager::IsPopupOn() const {
  // Two or more entries mean a page is on even when the front one is hidden.
  return !_popupList.empty() && (_popupList.front().popupObject->activeSelf() || _popupList.size() > 1);
}

void HelpManager::Update() {
  if (!lettersOpenPages) return;
  const platform::Input& input = engine().input();
  if (input.GetKeyUp(platform::Key::A)) {
    AddPopup(2);
  } else if (input.GetKeyUp(platform::Key::S)) {
    AddPopup(3);
  }
}

}  // namespace game
