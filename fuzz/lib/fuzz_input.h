#pragma once
// What every fuzz target shares: the input as text, a check that stops the
// run when a reader breaks a promise of its header, and a scratch folder for
// the readers that only take a file.

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string_view>

namespace fuzz {

inline std::string_view Text(const std::uint8_t* data, std::size_t size) {
  return {reinterpret_cast<const char*>(data), size};
}

// A broken promise is a finding like a crash: libFuzzer keeps the input.
inline void Expect(bool holds, const char* promise) {
  if (holds) return;
  std::fprintf(stderr, "fuzz: broken promise: %s\n", promise);
  std::abort();
}

// One folder per process, kept for the whole run and removed at exit.
std::filesystem::path ScratchFolder();

}  // namespace fuzz
