#include "tools/lib/pattern_cache.h"

#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <string>
#include <system_error>

#include "platform/files.h"

namespace tools {

std::uint64_t HashBytes(const void* data, std::size_t size, std::uint64_t seed) {
  const auto* bytes = static_cast<const unsigned char*>(data);
  for (std::size_t i = 0; i < size; ++i) seed = (seed ^ bytes[i]) * 1099511628211ull;
  return seed;
}

std::vector<std::uint8_t> CachedTable(const std::string& name, std::uint64_t signature, std::size_t size,
                                      const std::function<std::vector<std::uint8_t>()>& make) {
  const std::filesystem::path folder = platform::DefaultPaths().cacheDir / "patterns";
  const std::filesystem::path path = folder / (name + ".bin");
  std::vector<std::uint8_t> table(size);
  std::uint64_t stored = 0;
  std::error_code error;
  if (std::filesystem::file_size(path, error) == sizeof stored + size) {
    std::ifstream in(path, std::ios::binary);
    in.read(reinterpret_cast<char*>(&stored), sizeof stored);
    in.read(reinterpret_cast<char*>(table.data()), static_cast<std::streamsize>(size));
    if (in && stored == signature) return table;
  }
  std::fprintf(stderr, "making the pattern table %s (kept in %s)\n", name.c_str(), folder.c_str());
  table = make();
  std::filesystem::create_directories(folder, error);
  // A name of this process's own: tests running side by side may make the same table at once.
  const std::filesystem::path part = folder / (name + ".part." + std::to_string(::getpid()));
  {
    std::ofstream out(part, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(&signature), sizeof signature);
    out.write(reinterpret_cast<const char*>(table.data()), static_cast<std::streamsize>(table.size()));
    if (!out) std::fprintf(stderr, "cannot keep %s: it is made again next time\n", part.c_str());
  }
  std::filesystem::rename(part, path, error);
  return table;
}

}  // namespace tools
