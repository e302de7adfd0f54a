/*
 * Finds the folder of shipped data in three steps: gather the places from the environment and the
 * running program, turn them into an ordered list of candidates, then take the first that passes.
 * FindAssetFolder applies the caller's check, while FirstPresentAssetFolder only asks whether a
 * folder is there.
 */
#include "platform/asset_folder.h"

#include <cstdlib>
#include <system_error>

#include "platform/log.h"

namespace platform {
namespace {

constexpr const char* kLogArea = "assets";

// Compares by spelling after removing "." and "..", without touching the disk: "build/../assets"
// and "assets" count as one, but a symbolic link and its target stay two.
void AddOnce(std::vector<std::filesystem::path>& folders, const std::filesystem::path& folder) {
  const std::filesystem::path normal = folder.lexically_normal();
  for (const std::filesystem::path& known : folders) {
    if (known == normal) return;
  }
  folders.push_back(normal);
}

}  // namespace

std::vector<std::filesystem::path> AssetFolderCandidates(const AssetFolderPlaces& places) {
  std::vector<std::filesystem::path> folders;
  if (!places.override.empty()) {
    AddOnce(folders, places.override);
    return folders;
  }
  if (!places.programFile.empty()) {
    const std::filesystem::path programFolder = places.programFile.parent_path();
    if (!places.installedRelative.empty()) AddOnce(folders, programFolder / places.installedRelative);
    if (!places.sourceRelative.empty()) AddOnce(folders, programFolder / places.sourceRelative);
  }
  return folders;
}

AssetFolderPlaces ProgramAssetFolderPlaces() {
  AssetFolderPlaces places;
  // A variable set to an empty text leaves the override empty, which counts as not set.
  if (const char* value = std::getenv("BRINDLETON_ASSET_DIR"); value != nullptr) places.override = value;
  std::error_code error;
  places.programFile = std::filesystem::read_symlink("/proc/self/exe", error);
  // Without the program's path there is nothing to resolve the relative folders from, so only an
  // override can then yield a candidate.
  if (error) places.programFile.clear();
  places.installedRelative = BRINDLETON_INSTALLED_ASSET_DIR;
  places.sourceRelative = BRINDLETON_SOURCE_ASSET_DIR;
  return places;
}

std::filesystem::path FirstPresentAssetFolder(std::span<const std::filesystem::path> candidates) {
  for (const std::filesystem::path& folder : candidates) {
    // With an error code the query returns false on failure instead of throwing, and the search
    // moves on.
    std::error_code error;
    if (std::filesystem::is_directory(folder, error)) return folder;
  }
  return candidates.empty() ? std::filesystem::path() : candidates.front();
}

AssetFolderSearch FindAssetFolder(std::span<const std::filesystem::path> candidates, const AssetFolderCheck& check,
                                  Log& log) {
  std::string tried;
  for (std::size_t i = 0; i < candidates.size(); ++i) {
    const std::filesystem::path& folder = candidates[i];
    std::error_code error;
    const bool present = std::filesystem::exists(folder, error);
    std::optional<std::string> problem;
    if (!present) {
      problem = "absent";
    } else if (!std::filesystem::is_directory(folder, error)) {
      problem = "not a folder";
    } else {
      problem = check(folder);
    }
    if (!problem) return AssetFolderSearch{folder, {}};
    // The last candidate gets no warning, as there is no next folder to announce; its problem
    // still reaches the caller in the returned text.
    if (present && i + 1 < candidates.size()) {
      log.Warning(kLogArea,
                  "the game's data in " + folder.string() + " is no good (" + *problem + "); trying the next folder");
    }
    tried += (tried.empty() ? "" : "; ") + folder.string() + " (" + *problem + ")";
  }
  return AssetFolderSearch{{},
                           "the game's data is missing or damaged; tried " + tried +
                               ". Reinstall the game, or set BRINDLETON_ASSET_DIR to its data folder"};
}

}  // namespace platform
