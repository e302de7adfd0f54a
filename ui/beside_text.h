#pragma once
// Keeps an object just beside a label's text as it is written (the text
// centred in its box): after its end or before its start, a gap away. It
// moves when the text changes (its language, a value), measured then.

#include <string>

#include "platform/component.h"

namespace platform {
class Label;
}

namespace game {

class BesideText : public platform::Component {
 public:
  platform::Label* label = nullptr;
  bool before = false;    // before the text's start; else after its end
  float gap = 10.0f;      // canvas units between the text and the object's near edge
  float farthest = 1e6f;  // the object's edge stays this close to the label's middle

 protected:
  void LateUpdate() override;

 private:
  std::string placedFor_;
  bool placed_ = false;
};

// Adds it to `object`, whose pivot it sets so that the near edge meets the text.
BesideText* KeepBesideText(platform::GameObject* object, platform::Label* label, bool before, float farthest = 1e6f);

}  // namespace game
