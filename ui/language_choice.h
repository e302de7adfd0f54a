#pragma once
// The options panel's list of the sixteen languages. Choosing one asks the
// native layer to keep it and to tell the language again, as it does at
// start; the labels of every screen then relabel at once.

#include <array>

#include "platform/component.h"
#include "text/languages.h"

namespace platform {
class GameObject;
}

namespace game {

class LanguageChoice : public platform::Component {
 public:
  void Open();
  void Close();
  void Choose(int languageCode);
  bool shown() const;

  platform::GameObject* popup = nullptr;
  std::array<platform::GameObject*, kLanguageCount> languageBts{};  // by language code
};

}  // namespace game
