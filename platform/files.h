#pragma once
// Files: the folders the game may use, whole-file reads, and writes that go to
// a temporary file renamed over the old one so a crash never leaves half a file.

#include <filesystem>
#include <optional>
#include <string>

namespace platform {

struct Paths {
  std::filesystem::path dataDir;   // persistent player data
  std::filesystem::path cacheDir;  // may be cleared by the system
  std::filesystem::path assetDir;  // shipped resources, read-only
};

// Default folders: $BRINDLETON_DATA_DIR, else $XDG_DATA_HOME/brindleton,
// else ~/.local/share/brindleton; the cache likewise under XDG_CACHE_HOME.
Paths DefaultPaths();

std::optional<std::string> ReadTextFile(const std::filesystem::path& path);
// Creates missing parent folders. Returns false when the file could not be written.
bool WriteFileAtomic(const std::filesystem::path& path, const std::string& contents);
bool RemoveFile(const std::filesystem::path& path);

}  // namespace platform
