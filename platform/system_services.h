#pragma once
// Operating-system services the game asks for: web pages, quitting,
// keeping the screen on.

#include <string>

namespace platform {

class SystemServices {
 public:
  virtual ~SystemServices() = default;
  virtual void OpenUrl(const std::string& url) = 0;
  virtual void Quit() = 0;
  virtual void SetKeepScreenOn(bool keepOn) = 0;
};

}  // namespace platform
