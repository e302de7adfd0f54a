#pragma once
// A small popup with one message and an OK button: the note of a button
// whose screen comes with the next version, and the free-gold answer.

#include <string>

#include "platform/component.h"

namespace platform {
class Label;
}

namespace game {

class MenuNote : public platform::Component {
 public:
  void Show(const std::string& message);
  void Close();

  platform::Label* message = nullptr;
};

}  // namespace game
