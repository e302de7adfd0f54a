/*
 * Keeps one whole save text in a chosen folder, and writes over the copy there only when it still
 * reads as the text last handed over or written. CopyToMerge checks and reads the copy and
 * remembers its text in seen_. Store reads it again, compares the two, and either writes or hands
 * the changed copy back.
 */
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

CloudFolder::Stored CloudFolder::Store(const std::string& saveText) {
  if (!configured()) return {};
  // Taken before CopyToMerge, which overwrites seen_. With "A" in seen_ and "B" in the folder,
  // this call hands back "B" and writes nothing; the next finds "B" on both sides and writes.
  const std::optional<std::string> before = seen_;
  std::optional<std::string> current = CopyToMerge();
  if (!current) return {std::nullopt, true};
  if (current != before) return {std::move(current), false};
  if (!platform::WriteFileOrWarn(folder_ / kFileName, saveText, log_, kLogArea)) return {std::nullopt, true};
  seen_ = saveText;
  return {};
}

std::optional<std::string> CloudFolder::CopyToMerge() {
  if (!configured()) return std::nullopt;
  std::error_code error;
  if (!std::filesystem::is_directory(folder_, error)) return Unreadable(folder_, "is not a folder that can be read");
  const std::filesystem::path copy = folder_ / kFileName;
  const std::filesystem::file_status status = std::filesystem::status(copy, error);
  // Tested before error, which status may set for a missing file too. The empty text means that
  // there is no copy, so an empty file must not pass for one and is turned down below.
  if (status.type() == std::filesystem::file_type::not_found) return seen_ = std::string();
  if (error || status.type() != std::filesystem::file_type::regular) {
    return Unreadable(copy, "is no file that can be read");
  }
  const std::uintmax_t size = std::filesystem::file_size(copy, error);
  if (error) return Unreadable(copy, "cannot be read");
  if (size == 0) return Unreadable(copy, "is empty");
  if (size > kLargestSave) return Unreadable(copy, "is too large to be a save");
  std::optional<std::string> text = platform::ReadFileIfPresent(copy, log_, kLogArea);
  if (!text || text->empty()) return Unreadable(copy, "cannot be read");
  seen_ = text;
  return text;
}

std::optional<std::string> CloudFolder::Unreadable(const std::filesystem::path& path, const char* problem) {
  // Forgetting the copy makes the next readable one differ from seen_, so Store hands it over
  // before it writes.
  seen_.reset();
  log_.Warning(kLogArea,
               path.string() + " " + problem + "; the cloud copy is left alone and saves stay on this device");
  return std::nullopt;
}

}  // namespace game
