#pragma once
// An RGBA texture made from a Picture; rows top to bottom, so v = 0 is the top.

#include "platform/sdl/gl_api.h"
#include "platform/sdl/picture.h"

namespace platform::sdl {

class GlTexture {
 public:
  GlTexture(const GlApi& gl, const Picture& picture);
  ~GlTexture();
  GlTexture(const GlTexture&) = delete;
  GlTexture& operator=(const GlTexture&) = delete;
  GLuint id() const { return texture_; }

 private:
  const GlApi& gl_;
  GLuint texture_ = 0;
};

}  // namespace platform::sdl
