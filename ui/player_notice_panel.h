#pragma once
// Shows, one at a time and each once, the notices about the player's data
// (engine().notices(): a damaged save found and what was kept, a failed save)
// for a few seconds, in the words the screen gives. Put on a canvas object.

#include <functional>

#include "platform/component.h"
#include "platform/player_notices.h"
#include "platform/routine.h"

namespace game {

class PlayerNoticePanel : public platform::Component {
 public:
  static constexpr float kShownSeconds = 8.0f;

  // The notice's words in the player's language: this layer knows no texts.
  std::function<platform::PlayerNoticeWords(const platform::PlayerNotice&)> words;

 protected:
  void Update() override;

 private:
  platform::Routine Show(platform::GameObject* panel);
  bool showing_ = false;
};

}  // namespace game
