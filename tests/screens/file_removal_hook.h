#pragma once
// Runs a test's check at the moment the game removes one file: right after
// it goes and before the game's next step, where a kill would stop the game.
// It catches every removal through the C library's remove(), which
// std::filesystem::remove calls; one hook at a time.

#include <filesystem>
#include <functional>

namespace game::testing {

class FileRemovalHook {
 public:
  FileRemovalHook(std::filesystem::path path, std::function<void()> afterRemoval);
  ~FileRemovalHook();
  FileRemovalHook(const FileRemovalHook&) = delete;
  FileRemovalHook& operator=(const FileRemovalHook&) = delete;

  int removals() const { return removals_; }

  // Called by the remove() below with what it was asked to remove, once it is gone.
  void Removed(const std::filesystem::path& path);

 private:
  std::filesystem::path path_;
  std::function<void()> afterRemoval_;
  int removals_ = 0;
};

}  // namespace game::testing
