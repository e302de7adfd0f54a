#pragma once
// The desktop's achievements and leaderboards: two titled views of the
// player's own records. The native layer answers each of the menu's view
// requests with every record it keeps; the achievements view lists every
// milestone and how far the player is, the leaderboards view the player's
// best of each board, times as minutes and seconds.

#include <string>

#include "platform/component.h"

namespace platform {
class GameObject;
class Label;
}  // namespace platform

namespace game {

// What each view lists for a records text; damaged entries are skipped.
std::string AchievementsListText(const std::string& records, int language);
std::string LeaderboardsListText(const std::string& records, int language);

class RecordsView : public platform::Component {
 public:
  struct View {
    platform::GameObject* popup = nullptr;
    platform::Label* list = nullptr;
  };

  void Close();

  View achievements;
  View leaderboards;

 protected:
  void Awake() override;

 private:
  void Show(const View& view, std::string (*listText)(const std::string&, int), const std::string& records);
};

}  // namespace game
