/*
 * Replaces remove() for the test program, passes each call on to the C library and, after a
 * success, tells the active hook, which compares the path with its own and runs the test's
 * callback. The hook's constructor and destructor set and clear the pointer that remove() reads.
 */
#include "tests/screens/file_removal_hook.h"

#include <dlfcn.h>

#include <cstdio>
#include <cstdlib>
#include <utility>

namespace game::testing {
namespace {

FileRemovalHook* activeHook = nullptr;

using RemoveFunction = int (*)(const char*);

RemoveFunction LibraryRemove() {
  // RTLD_NEXT looks past this program's own remove(), which would otherwise call itself without
  // end.
  static const auto next = reinterpret_cast<RemoveFunction>(dlsym(RTLD_NEXT, "remove"));
  if (next == nullptr) {
    std::fputs("file_removal_hook: the C library's remove() is not found\n", stderr);
    std::abort();
  }
  return next;
}

}  // namespace

FileRemovalHook::FileRemovalHook(std::filesystem::path path, std::function<void()> afterRemoval)
    : path_(std::move(path)), afterRemoval_(std::move(afterRemoval)) {
  activeHook = this;
}

FileRemovalHook::~FileRemovalHook() { activeHook = nullptr; }

void FileRemovalHook::Removed(const std::filesystem::path& path) {
  // Normalised, so that "a/./b" matches "a/b".
  if (path.lexically_normal() != path_.lexically_normal()) return;
  ++removals_;
  if (afterRemoval_) afterRemoval_();
}

}  // namespace game::testing

// Stands in for the C library's remove() in the whole test program.
extern "C" int remove(const char* path) noexcept {
  const int result = game::testing::LibraryRemove()(path);
  if (result == 0 && game::testing::activeHook != nullptr) game::testing::activeHook->Removed(path);
  return result;
}
