#pragma once
// Operating-system services on the desktop: quitting ends the loop, keeping
// the screen on holds the screen saver off, web pages open in the browser.

#include <string>

#include "platform/system_services.h"

namespace platform::sdl {

class SdlSystemServices : public SystemServices {
 public:
  // Only http and https addresses and local .html pages are handed to the
  // system; anything else could start a local program.
  void OpenUrl(const std::string& url) override;
  void Quit() override { quitRequested_ = true; }
  void SetKeepScreenOn(bool keepOn) override;
  CalendarDate LocalDate() const override;
  bool quitRequested() const { return quitRequested_; }

 private:
  bool quitRequested_ = false;
};

bool IsWebAddress(const std::string& url);

}  // namespace platform::sdl
