#pragma once
// The part of the window a frame draws: all of it, or (a frame that redraws
// only what changed) one box that every scissor of the frame is cut to.

#include <optional>

#include "platform/sdl/changed_area.h"
#include "platform/sdl/gl_api.h"

namespace platform::sdl {

class FrameScissor {
 public:
  explicit FrameScissor(const GlApi& gl) : gl_(gl) {}

  // Limits what follows to `box` (none: the whole window) and applies it.
  void Limit(std::optional<PixelBox> box);
  const std::optional<PixelBox>& limit() const { return limit_; }
  // Scissors to `own` cut to the frame's box; no box and no `own`: none.
  void Apply(std::optional<PixelBox> own = std::nullopt) const;

 private:
  const GlApi& gl_;
  std::optional<PixelBox> limit_;
};

}  // namespace platform::sdl
