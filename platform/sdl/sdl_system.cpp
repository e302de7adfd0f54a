/*
 * Hands links to SDL after checking their form, switches the screen saver and reads the local
 * calendar date, each call standing alone.
 */
#include "platform/sdl/sdl_system.h"

#include <SDL.h>

#include <algorithm>
#include <cctype>
#include <ctime>

namespace platform::sdl {

bool IsWebAddress(const std::string& url) {
  std::string lower = url.substr(0, 8);
  std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return std::tolower(c); });
  const bool web = lower.starts_with("http://") || lower.starts_with("https://");
  const bool printable = std::all_of(url.begin(), url.end(), [](unsigned char c) { return c > 32 && c < 127; });
  return web && printable && url.size() > lower.find("//") + 2;
}

void SdlSystemServices::OpenUrl(const std::string& url) {
  // A local page (the shipped consent information) opens too: an .html file only.
  const bool localPage = url.starts_with("file://") && url.ends_with(".html");
  if (IsWebAddress(url) || localPage) SDL_OpenURL(url.c_str());
}

void SdlSystemServices::SetKeepScreenOn(bool keepOn) {
  if (keepOn) {
    SDL_DisableScreenSaver();
  } else {
    SDL_EnableScreenSaver();
  }
}

CalendarDate SdlSystemServices::LocalDate() const {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  // tm counts years from 1900 and months from 0, so 124 and 2 become 2024 and March.
  return {local.tm_year + 1900, local.tm_mon + 1, local.tm_mday};
}

}  // namespace platform::sdl
