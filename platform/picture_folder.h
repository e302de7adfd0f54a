#pragma once
// Downloaded pictures have a folder of their own in the cache: the game keeps
// in it only the pictures it still needs, and the window draws them from it.

#include <filesystem>

#include "platform/files.h"

namespace platform {

inline std::filesystem::path PictureFolder(const Paths& paths) { return paths.cacheDir / "pictures"; }

}  // namespace platform
