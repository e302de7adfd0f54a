/*
 * Sets the GL scissor from the frame's limit and a caller's own box, using their overlap when both
 * exist.
 */
#include "platform/sdl/frame_scissor.h"

#include <algorithm>

namespace platform::sdl {

void FrameScissor::Limit(std::optional<PixelBox> box) {
  limit_ = box;
  Apply();
}

void FrameScissor::Apply(std::optional<PixelBox> own) const {
  if (!limit_ && !own) {
    gl_.Disable(GL_SCISSOR_TEST);
    return;
  }
  const PixelBox box = limit_ && own ? Intersect(*limit_, *own) : limit_ ? *limit_ : *own;
  gl_.Enable(GL_SCISSOR_TEST);
  // glScissor rejects negative sizes; an inverted box becomes 0 wide or high.
  gl_.Scissor(box.x0, box.y0, std::max(box.x1 - box.x0, 0), std::max(box.y1 - box.y0, 0));
}

}  // namespace platform::sdl
