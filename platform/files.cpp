#include "platform/files.h"

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <system_error>

#include "platform/log.h"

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
  // A folder opens as a stream that reads as empty text.
  std::error_code error;
  if (std::filesystem::is_directory(path, error)) return std::nullopt;
  std::ifstream in(path, std::ios::binary);
  if (!in) return std::nullopt;
  std::ostringstream contents;
  contents << in.rdbuf();
  if (in.bad()) return std::nullopt;
  return contents.str();
}

std::optional<std::string> ReadFileIfPresent(const std::filesystem::path& path, Log& log, std::string_view area) {
  std::error_code error;
  if (!std::filesystem::exists(path, error) && !error) return std::nullopt;
  std::optional<std::string> text = ReadTextFile(path);
  if (!text) log.Warning(area, "cannot read " + path.string());
  return text;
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

bool WriteFileOrWarn(const std::filesystem::path& path, const std::string& contents, Log& log, std::string_view area) {
  if (WriteFileAtomic(path, contents)) return true;
  log.Warning(area, "cannot write " + path.string());
  return false;
}

std::optional<std::string> DataFolderProblem(const std::filesystem::path& folder) {
  if (folder.empty()) return std::nullopt;
  const std::string name = "the data folder " + folder.string();
  std::error_code error;
  if (std::filesystem::exists(folder, error) && !std::filesystem::is_directory(folder, error)) {
    return name + " is a file, not a folder";
  }
  std::filesystem::create_directories(folder, error);
  if (error) return name + " cannot be made (" + error.message() + ")";
  const std::filesystem::path probe = folder / ".write-check";
  if (!WriteFileAtomic(probe, "")) return name + " cannot be written";
  RemoveFile(probe);
  return std::nullopt;
}

bool RemoveFile(const std::filesystem::path& path) {
  std::error_code error;
  return std::filesystem::remove(path, error);
}

}  // namespace platform
