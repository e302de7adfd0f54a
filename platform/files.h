#pragma once
// Files: the folders the game may use, whole-file reads, and writes that go to
// a temporary file renamed over the old one so a crash never leaves half a file.

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace platform {

class Log;

struct Paths {
  std::filesystem::path dataDir;   // persistent player data
  std::filesystem::path cacheDir;  // may be cleared by the system
  std::filesystem::path assetDir;  // shipped resources, read-only
};

// Default folders: $BRINDLETON_DATA_DIR, else $XDG_DATA_HOME/brindleton,
// else ~/.local/share/brindleton; the cache likewise under XDG_CACHE_HOME.
Paths DefaultPaths();

std::optional<std::string> ReadTextFile(const std::filesystem::path& path);
// For the files the game keeps: an absent one is nothing to report (a first
// run), one that is there but does not read leaves a warning under `area`.
std::optional<std::string> ReadFileIfPresent(const std::filesystem::path& path, Log& log, std::string_view area);
// Creates missing parent folders. Returns false when the file could not be written.
[[nodiscard]] bool WriteFileAtomic(const std::filesystem::path& path, const std::string& contents);
// WriteFileAtomic, leaving a warning under `area` when it fails.
bool WriteFileOrWarn(const std::filesystem::path& path, const std::string& contents, Log& log, std::string_view area);
// Makes the data folder when it is missing and checks that a file can be
// written in it; what is wrong when not. An empty path is no folder and fine.
std::optional<std::string> DataFolderProblem(const std::filesystem::path& folder);
bool RemoveFile(const std::filesystem::path& path);

}  // namespace platform
