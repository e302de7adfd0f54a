#include "native/cloud_folder.h"

#include "platform/files.h"
#include "platform/log.h"

namespace game {
namespace {
constexpr std::uintmax_t kLargestSave = 8u << 20;
constexpr const char* kLogArea = "cloud";
}  // namespace

CloudFolder::CloudFolder(std::filesystem::path folder, platform::Log& log) : log_(log) {
  if (folder.is_absolute()) {
    folder_ = std::move(folder);
  } else if (!folder.empty()) {
    log_.Warning(kLogArea, "the cloud folder " + folder.string() + " is not an absolute path; no cloud saves");
  }
}

bool CloudFolder::Store(const std::string& saveText) const {
  return configured() && platform::WriteFileOrWarn(folder_ / kFileName, saveText, log_, kLogArea);
}

std::optional<std::string> CloudFolder::NewerCopy(const std::filesystem::path& localSave) const {
  if (!configured()) return std::nullopt;
  const std::filesystem::path copy = folder_ / kFileName;
  std::error_code error;
  if (!std::filesystem::exists(copy, error) && !error) return std::nullopt;
  const std::uintmax_t size = std::filesystem::file_size(copy, error);
  if (error || size > kLargestSave) {
    log_.Warning(kLogArea, copy.string() + (error ? " cannot be read" : " is too large to be a save") +
                               "; the cloud copy is left alone");
    return std::nullopt;
  }
  const auto copyTime = std::filesystem::last_write_time(copy, error);
  if (error) {
    log_.Warning(kLogArea, copy.string() + " cannot be read; the cloud copy is left alone");
    return std::nullopt;
  }
  const auto localTime = std::filesystem::last_write_time(localSave, error);
  if (!error && copyTime <= localTime) return std::nullopt;
  std::optional<std::string> text = platform::ReadFileIfPresent(copy, log_, kLogArea);
  if (text && text == platform::ReadTextFile(localSave)) return std::nullopt;
  return text;
}

}  // namespace game
