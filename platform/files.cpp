#include "platform/files.h"

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <system_error>

namespace platform {
namespace {

std::filesystem::path FromEnvironment(const char* name) {
  const char* value = std::getenv(name);
  return value != nullptr && *value != '\0' ? std::filesystem::path(value) : std::filesystem::path();
}

std::filesystem::path XdgFolder(const char* variable, const char* homeFallback) {
  std::filesystem::path base = FromEnvironment(variable);
  if (base.empty()) {
    const std::filesystem::path home = FromEnvironment("HOME");
    base = home.empty() ? std::filesystem::temp_directory_path() : home / homeFallback;
  }
  return base / "brindleton";
}

}  // namespace

Paths DefaultPaths() {
  Paths paths;
  paths.dataDir = FromEnvironment("BRINDLETON_DATA_DIR");
  if (paths.dataDir.empty()) paths.dataDir = XdgFolder("XDG_DATA_HOME", ".local/share");
  paths.cacheDir = FromEnvironment("BRINDLETON_CACHE_DIR");
  if (paths.cacheDir.empty()) paths.cacheDir = XdgFolder("XDG_CACHE_HOME", ".cache");
  paths.assetDir = FromEnvironment("BRINDLETON_ASSET_DIR");
  if (paths.assetDir.empty()) paths.assetDir = BRINDLETON_ASSET_DIR;
  return paths;
}

std::optional<std::string> ReadTextFile(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return std::nullopt;
  std::ostringstream contents;
  contents << in.rdbuf();
  if (in.bad()) return std::nullopt;
  return contents.str();
}

bool WriteFileAtomic(const std::filesystem::path& path, const std::string& contents) {
  std::error_code error;
  if (path.has_parent_path()) std::filesystem::create_directories(path.parent_path(), error);
  std::filesystem::path temporary = path;
  temporary += ".tmp";
  {
    std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
    if (!out) return false;
    out.write(contents.data(), static_cast<std::streamsize>(contents.size()));
    out.flush();
    if (!out) {
      out.close();
      std::filesystem::remove(temporary, error);
      return false;
    }
  }
  std::filesystem::rename(temporary, path, error);
  if (error) {
    std::filesystem::remove(temporary, error);
    return false;
  }
  return true;
}

bool RemoveFile(const std::filesystem::path& path) {
  std::error_code error;
  return std::filesystem::remove(path, error);
}

}  // namespace platform
