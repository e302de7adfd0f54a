#pragma once
// Where the shipped data is. $BRINDLETON_ASSET_DIR, when set, is the only
// folder tried: a mistyped override must not quietly play other data.
// Otherwise, in order, from the program's own folder: the installed data
// (share/games/brindleton/ beside games/), then the source tree's assets/
// above a build folder. No absolute path is compiled in, so an installed
// copy never reads the tree it was built from. The first folder the
// caller's check accepts is used.

#include <filesystem>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace platform {

class Log;

// What is wrong with a folder of shipped data, or nothing.
using AssetFolderCheck = std::function<std::optional<std::string>(const std::filesystem::path&)>;

struct AssetFolderSearch {
  std::filesystem::path folder;  // empty when no candidate passed
  std::string problem;           // then every folder tried and what was wrong with it
};

// `programFile` is the running program (empty when unknown); the two
// relative folders are taken from its folder.
struct AssetFolderPlaces {
  std::filesystem::path override;
  std::filesystem::path programFile;
  std::filesystem::path installedRelative;  // "../share/games/brindleton"
  std::filesystem::path sourceRelative;     // from the build folder to the source tree's assets
};

std::vector<std::filesystem::path> AssetFolderCandidates(const AssetFolderPlaces& places);
// The places of this program: its environment, /proc/self/exe and the two relative folders.
AssetFolderPlaces ProgramAssetFolderPlaces();
// The first candidate that is a folder, unchecked (else the first candidate, else empty):
// where tools and tests read the data without the program's check.
std::filesystem::path FirstPresentAssetFolder(std::span<const std::filesystem::path> candidates);

// A candidate that is absent is passed over in silence; one that is there
// but fails the check leaves a warning when another is tried after it.
AssetFolderSearch FindAssetFolder(std::span<const std::filesystem::path> candidates, const AssetFolderCheck& check,
                                  Log& log);

}  // namespace platform
