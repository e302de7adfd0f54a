#pragma once
// Operating-system services the game asks for: web pages, quitting,
// keeping the screen on, today's date, the window's fullscreen.

#include <string>
#include <tuple>

namespace platform {

// A day of the local calendar; later days compare greater.
struct CalendarDate {
  int year = 0;
  int month = 0;  // 1 ... 12
  int day = 0;    // 1 ... 31
};
inline bool operator>(const CalendarDate& a, const CalendarDate& b) {
  return std::tie(a.year, a.month, a.day) > std::tie(b.year, b.month, b.day);
}

class SystemServices {
 public:
  virtual ~SystemServices() = default;
  virtual void OpenUrl(const std::string& url) = 0;
  virtual void Quit() = 0;
  virtual void SetKeepScreenOn(bool keepOn) = 0;
  virtual CalendarDate LocalDate() const = 0;
  // The desktop's fullscreen, the same state F11 and Alt+Enter turn; a change
  // asked for reads back at once and is kept with the window's size.
  virtual bool fullscreen() const = 0;
  virtual void SetFullscreen(bool on) = 0;
};

}  // namespace platform
