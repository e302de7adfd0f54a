#include "native/cloud_folder.h"

#include "platform/files.h"

namespace game {
namespace {
constexpr std::uintmax_t kLargestSave = 8u << 20;
}  // namespace

CloudFolder::CloudFolder(std::filesystem::path folder) {
  if (folder.is_absolute()) folder_ = std::move(folder);
}

bool CloudFolder::Store(const std::string& saveText) const {
  return configured() && platform::WriteFileAtomic(folder_ / kFileName, saveText);
}

std::optional<std::string> CloudFolder::NewerCopy(const std::filesystem::path& localSave) const {
  if (!configured()) return std::nullopt;
  const std::filesystem::path copy = folder_ / kFileName;
  std::error_code error;
  const std::uintmax_t size = std::filesystem::file_size(copy, error);
  if (error || size > kLargestSave) return std::nullopt;
  const auto copyTime = std::filesystem::last_write_time(copy, error);
  if (error) return std::nullopt;
  const auto localTime = std::filesystem::last_write_time(localSave, error);
  if (!error && copyTime <= localTime) return std::nullopt;
  std::optional<std::string> text = platform::ReadTextFile(copy);
  if (text && text == platform::ReadTextFile(localSave)) return std::nullopt;
  return text;
}

}  // namespace game
