#pragma once
// Pattern databases kept in the cache folder (platform::DefaultPaths): made
// once, read back on later runs. A file whose size or signature (a hash of
// what the table was made from) is wrong is made again.

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace tools {

std::vector<std::uint8_t> CachedTable(const std::string& name, std::uint64_t signature, std::size_t size,
                                      const std::function<std::vector<std::uint8_t>()>& make);

// FNV-1a over bytes, for signatures.
std::uint64_t HashBytes(const void* data, std::size_t size, std::uint64_t seed = 14695981039346656037ull);

}  // namespace tools
