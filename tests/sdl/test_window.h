#pragma once
// A real game window for tests (the offscreen driver when there is no
// display), keeping its data and cache in `folder`.

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "platform/files.h"
#include "platform/sdl/sdl_game.h"

namespace platform::sdl::testing {

inline std::unique_ptr<SdlGame> OpenTestWindow(const std::filesystem::path& folder, std::uint32_t seed,
                                               std::string& error, const WindowOptions& options = {},
                                               Log* log = nullptr) {
  if (std::getenv("DISPLAY") == nullptr) setenv("SDL_VIDEODRIVER", "offscreen", 0);
  Paths paths = OneFolderPaths(folder / "data");
  paths.cacheDir = folder / "cache";
  std::filesystem::create_directories(paths.cacheDir);
  return SdlGame::Create(paths, seed, options, error, nullptr, log);
}

}  // namespace platform::sdl::testing
