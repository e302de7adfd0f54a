#pragma once
// Operating-system services on the desktop: quitting ends the loop, keeping
// the screen on holds the screen saver off, web pages open in the browser.

#include <optional>
#include <string>
#include <utility>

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
  // The window turns between two steps: the game's request waits for it.
  bool fullscreen() const override { return fullscreenRequest_.value_or(fullscreen_); }
  void SetFullscreen(bool on) override { fullscreenRequest_ = on; }
  std::optional<bool> TakeFullscreenRequest() { return std::exchange(fullscreenRequest_, std::nullopt); }
  // What the window is, told by the window after every change.
  void ShowFullscreen(bool on) { fullscreen_ = on; }

 private:
  bool quitRequested_ = false;
  bool fullscreen_ = false;
  std::optional<bool> fullscreenRequest_;
};

bool IsWebAddress(const std::string& url);

}  // namespace platform::sdl
