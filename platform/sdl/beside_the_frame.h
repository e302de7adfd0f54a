#pragma once
// Whether the window may start work on a thread of its own beside the frame.
// Not in a page: the browser's main thread must never wait for a thread that
// may itself wait for the main thread (a page's files and console are the main
// thread's), so there the work is done where it is needed.

namespace platform::sdl {

#ifdef __EMSCRIPTEN__
inline constexpr bool kWorkBesideTheFrame = false;
#else
inline constexpr bool kWorkBesideTheFrame = true;
#endif

}  // namespace platform::sdl
