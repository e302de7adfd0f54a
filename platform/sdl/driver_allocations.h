#pragma once
// The GL driver keeps what it allocates (while loading, and for the shader
// variants it compiles at the first draws) until the process ends, in
// libraries that are unloaded before the leak check can name them. Code that
// calls into the driver holds one of these; the tests of the pure drawing code
// (geometry, sprites, text cache) run with full leak checks.

#if defined(__has_feature)
#if __has_feature(address_sanitizer)
#define BRINDLETON_LEAK_CHECKS 1
#endif
#endif
#if defined(__SANITIZE_ADDRESS__)
#define BRINDLETON_LEAK_CHECKS 1
#endif
#ifdef BRINDLETON_LEAK_CHECKS
#include <sanitizer/lsan_interface.h>
#endif

namespace platform::sdl {

#ifdef BRINDLETON_LEAK_CHECKS
using DriverAllocations = __lsan::ScopedDisabler;
#else
struct [[maybe_unused]] DriverAllocations {};
#endif

}  // namespace platform::sdl
