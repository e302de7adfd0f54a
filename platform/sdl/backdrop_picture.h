#pragma once
// A camera's backdrop (its colour at the top, darker below) painted once into
// a window-sized picture and copied into every frame. Software renderers copy
// a picture for about the cost of a clear, where a shaded full-window pass
// costs several times that.

#include "platform/math.h"
#include "platform/sdl/frame_scissor.h"
#include "platform/sdl/gl_api.h"

namespace platform::sdl {

// How dark the backdrop is at the bottom, of its colour at the top.
inline constexpr float kBackdropBottomShade = 0.53f;

class BackdropPicture {
 public:
  BackdropPicture(const GlApi& gl, const FrameScissor& scissor);
  ~BackdropPicture();
  BackdropPicture(const BackdropPicture&) = delete;
  BackdropPicture& operator=(const BackdropPicture&) = delete;

  // Fills the whole `width` x `height` window (as far as the frame's scissor
  // lets it) with the backdrop of `color`, painting the picture again only
  // when the colour or the size changed.
  // False when the driver cannot read from the picture: shade it instead.
  bool CopyToWindow(Vec4 color, int width, int height);

 private:
  void Paint(Vec4 color, int width, int height);

  const GlApi& gl_;
  const FrameScissor& scissor_;
  GLuint texture_ = 0;
  GLuint framebuffer_ = 0;
  bool valid_ = false;
  Vec4 paintedColor_{-1.0f};
  int paintedWidth_ = 0;
  int paintedHeight_ = 0;
};

}  // namespace platform::sdl
