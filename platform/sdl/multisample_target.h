#pragma once
// A multisampled framebuffer the frame is drawn into and then resolved into
// the window's, so the 3D scene's outline and body edges come out smooth on
// any context, whatever its window's pixel format.

#include <string>
#include <string_view>

#include "platform/sdl/gl_api.h"

namespace platform::sdl {

// The samples per pixel to ask for: `asked`, or when it is negative 4 on a
// graphics card and none on a software renderer (`renderer` is GL_RENDERER),
// where every sample is paid for on the processor.
int ChosenSamples(int asked, std::string_view renderer);

class MultisampleTarget {
 public:
  // Asks for `samples` per pixel, fewer when the driver offers fewer.
  MultisampleTarget(const GlApi& gl, int samples);
  ~MultisampleTarget();
  MultisampleTarget(const MultisampleTarget&) = delete;
  MultisampleTarget& operator=(const MultisampleTarget&) = delete;

  // Samples per pixel in use; 0 when the driver has none to give.
  int samples() const { return samples_; }
  // Why there are none, for the log; empty while there are.
  const std::string& problem() const { return problem_; }
  // Makes it the framebuffer drawn into, at `width` x `height` pixels. False,
  // with problem() set and the window's framebuffer bound, when it cannot be.
  bool Bind(int width, int height);
  // Copies what was drawn into the window's framebuffer and binds that.
  void Resolve();

 private:
  bool Allocate(int width, int height);
  void Release();

  const GlApi& gl_;
  int samples_ = 0;
  int width_ = 0;
  int height_ = 0;
  GLuint framebuffer_ = 0;
  GLuint color_ = 0;
  GLuint depth_ = 0;
  std::string problem_;
};

}  // namespace platform::sdl
