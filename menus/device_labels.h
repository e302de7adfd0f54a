#pragma once
// Two small labels written once when their screen starts: the app version
// ("v " and the session's versionCode) and the short device identifier (the
// fifth "-"-separated group of the saved uuid; a uuid of one character or
// none leaves the label as it is).

#include <string>

#include "platform/component.h"

namespace platform {
class Label;
}

namespace game {

class VersionLabel : public platform::Component {
 public:
  platform::Label* text = nullptr;

 protected:
  void Start() override;
};

class UuidText : public platform::Component {
 public:
  platform::Label* text = nullptr;

 protected:
  void Start() override;
};

// The fifth group of "a-b-c-d-e", or empty when there is none.
std::string FifthGroup(const std::string& uuid);

}  // namespace game
