#pragma once
// Tells the player that progress is not being saved when the data folder
// cannot be written: a small panel above the play screen's bottom buttons,
// kept for the whole game, as the problem is. Put on a canvas object; it adds
// nothing while saving works.

#include "platform/component.h"

namespace game {

class SaveFailureNotice : public platform::Component {
 public:
  static constexpr const char* kTitle = "Progress is not being saved";
  static constexpr const char* kDetail = "The data folder cannot be written";

 protected:
  void Awake() override;
};

}  // namespace game
