#pragma once
// Checks on addresses the game opens or fetches.

#include <filesystem>
#include <string>
#include <string_view>

namespace platform {

// http or https (any case), a host, printable ASCII without spaces, quotes,
// angle brackets or backslashes, at most 2048 characters.
bool IsWebAddress(std::string_view address);
// "file://" and the absolute path, with every byte outside [A-Za-z0-9/._-~]
// percent-encoded.
std::string FileUrl(const std::filesystem::path& file);

}  // namespace platform
