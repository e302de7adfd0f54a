#pragma once
// Tells the player that progress is not being saved when the data folder
// cannot be written: a small panel above the play screen's bottom buttons,
// kept for the whole game, as the problem is. Put on a canvas object; it adds
// nothing while saving works.

#include "platform/component.h"
#include "platform/player_notices.h"

namespace game {

class SaveFailureNotice : public platform::Component {
 public:
  // In the player's language, given by the screen: this layer knows no texts.
  platform::PlayerNoticeWords words;

 protected:
  void Awake() override;
};

}  // namespace game
