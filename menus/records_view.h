#pragma once
// The desktop's achievements and leaderboards screen: the native layer
// answers the menu's view requests with every record it keeps, and this
// lists them by name, times as minutes and seconds.

#include <string>

#include "platform/component.h"

namespace platform {
class GameObject;
class Label;
}  // namespace platform

namespace game {

// The list the screen shows for a records text; empty or damaged entries are skipped.
std::string RecordsListText(const std::string& records, int language);

class RecordsView : public platform::Component {
 public:
  void ShowRecords(const std::string& records);
  void Close();

  platform::GameObject* _recordsPopup = nullptr;
  platform::Label* list = nullptr;

 protected:
  void Awake() override;
};

}  // namespace game
