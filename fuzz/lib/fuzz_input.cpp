/*
 * Gives the process a temporary folder with its process id in the name, so runs side by side do
 * not share files.
 */
#include "fuzz/lib/fuzz_input.h"

#include <unistd.h>

#include <string>

namespace fuzz {
namespace {

struct Scratch {
  Scratch() : folder(std::filesystem::temp_directory_path() / ("brindleton-fuzz-" + std::to_string(::getpid()))) {
    std::filesystem::create_directories(folder);
  }
  ~Scratch() {
    std::error_code ignored;
    // The overload with an error code reports failure without throwing from the destructor.
    std::filesystem::remove_all(folder, ignored);
  }
  std::filesystem::path folder;
};

}  // namespace

std::filesystem::path ScratchFolder() {
  static const Scratch scratch;
  return scratch.folder;
}

}  // namespace fuzz
