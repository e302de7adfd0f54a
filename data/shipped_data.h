#pragma once
// The shipped tables a game cannot do without, checked before the engine
// starts: a missing or damaged data folder is then an error at start naming
// what is wrong, not a game whose stages refuse to start.

#include <filesystem>
#include <optional>
#include <string>

namespace game {

// The text resources of the stage tables ("cube2stage" ... "cube8stage") and the versus table.
std::string StageTableName(int cubeSize);
inline constexpr const char* kVersusTableName = "multi";

// Nothing when every stage of every size and every versus row reads, else
// the first file that does not and why.
std::optional<std::string> ShippedDataProblem(const std::filesystem::path& assetDir);

}  // namespace game
