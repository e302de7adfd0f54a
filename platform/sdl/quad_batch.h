#pragma once
// Textured, tinted triangles in screen pixels (y up), blended over what is
// drawn: the UI pass and the debug overlay draw through it. Triangles are
// gathered while the texture and clip stay the same and sent in one draw call.

#include <string>
#include <vector>

#include "platform/sdl/changed_area.h"
#include "platform/sdl/draw_counts.h"
#include "platform/sdl/frame_hash.h"
#include "platform/sdl/frame_scissor.h"
#include "platform/sdl/gl_program.h"
#include "platform/sdl/ui_geometry.h"

namespace platform::sdl {

// Drawing limited to a rectangle of screen pixels (scissoring) when active.
struct QuadClip {
  bool active = false;
  Rect pixels;
};

class QuadBatch {
 public:
  // Scissors are cut to `scissor`'s box.
  QuadBatch(const GlApi& gl, const FrameScissor& scissor);
  ~QuadBatch();
  QuadBatch(const QuadBatch&) = delete;
  QuadBatch& operator=(const QuadBatch&) = delete;

  bool valid() const { return program_.valid(); }
  const std::string& error() const { return program_.error(); }

  // Sets up the blending and the program for a framebuffer of `width` x `height`.
  // Behind the scene, triangles lie on the far plane and show only where the
  // depth buffer still holds it (where the 3D pass drew nothing).
  // With `hash`, nothing is drawn: what would be is added to it, and with
  // `stamps` a stamp of every piece emitted is appended there.
  void Begin(int width, int height, bool behindScene = false, FrameHash* hash = nullptr,
             std::vector<PieceStamp>* stamps = nullptr);
  void Use(GLuint texture, const QuadClip& clip = {});
  // One piece: `content` tells apart pictures a texture name was reused for.
  void Emit(const std::vector<UiPoint>& points, Vec4 color, std::uint64_t content = 0);
  // Sends what is gathered and leaves scissoring off.
  void End();
  const DrawCounts& counts() const { return counts_; }

 private:
  struct Vertex {
    Vec2 position;
    Vec2 uv;
    Vec4 color;
  };
  void Flush();
  void Stamp(const std::vector<UiPoint>& points, Vec4 color, std::uint64_t content);

  const GlApi& gl_;
  const FrameScissor& scissor_;
  GlProgram program_;
  GLuint vertexArray_ = 0;
  GLuint vertexBuffer_ = 0;
  std::size_t bufferCapacity_ = 0;
  GLint screenUniform_ = -1;
  GLint textureUniform_ = -1;
  GLint depthUniform_ = -1;
  std::vector<Vertex> batch_;
  GLuint batchTexture_ = 0;
  QuadClip batchClip_;
  DrawCounts counts_;
  FrameHash* hash_ = nullptr;
  std::vector<PieceStamp>* stamps_ = nullptr;
};

}  // namespace platform::sdl
