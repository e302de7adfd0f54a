/*
 * Collects triangles into a vertex list and either draws them or feeds them to a hash, depending
 * on what Begin was given. A frame runs Begin, then Use before the Emit calls it applies to, then
 * End. Use flushes when the texture or clip changes, so submission order is kept across batches.
 * Both modes share the same batching, and stamps additionally describe each piece by its box and a
 * hash of its look.
 */
#include "platform/sdl/quad_batch.h"

#include <cmath>
#include <cstddef>

namespace platform::sdl {
namespace {

// Pixels map to clip space from the bottom-left corner: on an 800 x 600 screen (400, 300) becomes
// (0, 0) and (800, 600) becomes (1, 1).
constexpr const char* kQuadVertex = R"(layout(location = 0) in vec2 aPosition;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;
uniform vec2 uScreen;
uniform float uDepth;
out vec2 vUv;
out vec4 vColor;
void main() {
  vUv = aUv;
  vColor = aColor;
  gl_Position = vec4(aPosition / uScreen * 2.0 - 1.0, uDepth, 1.0);
}
)";

constexpr const char* kQuadFragment = R"(in vec2 vUv;
in vec4 vColor;
uniform sampler2D uTexture;
out vec4 fragColor;
void main() { fragColor = texture(uTexture, vUv) * vColor; }
)";

}  // namespace

QuadBatch::QuadBatch(const GlApi& gl, const FrameScissor& scissor)
    : gl_(gl), scissor_(scissor), program_(gl, kQuadVertex, kQuadFragment) {
  screenUniform_ = program_.Uniform("uScreen");
  textureUniform_ = program_.Uniform("uTexture");
  depthUniform_ = program_.Uniform("uDepth");
  gl_.GenVertexArrays(1, &vertexArray_);
  gl_.GenBuffers(1, &vertexBuffer_);
  gl_.BindVertexArray(vertexArray_);
  // The buffer must be bound before the attribute pointers are set, as the vertex array records it
  // with them. Flush later resizes the same buffer name, so the pointers stay valid.
  gl_.BindBuffer(GL_ARRAY_BUFFER, vertexBuffer_);
  const auto stride = static_cast<GLsizei>(sizeof(Vertex));
  gl_.EnableVertexAttribArray(0);
  gl_.VertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(Vertex, position)));
  gl_.EnableVertexAttribArray(1);
  gl_.VertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(Vertex, uv)));
  gl_.EnableVertexAttribArray(2);
  gl_.VertexAttribPointer(2, 4, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(Vertex, color)));
  gl_.BindVertexArray(0);
  batch_.reserve(4096);
}

QuadBatch::~QuadBatch() {
  gl_.DeleteBuffers(1, &vertexBuffer_);
  gl_.DeleteVertexArrays(1, &vertexArray_);
}

void QuadBatch::Begin(int width, int height, bool behindScene, FrameHash* hash, std::vector<PieceStamp>* stamps) {
  counts_ = {};
  hash_ = hash;
  stamps_ = hash != nullptr ? stamps : nullptr;
  // Hashing leaves here before any GL state is touched; Flush and End make the same distinction.
  if (hash_ != nullptr) return;
  gl_.Viewport(0, 0, width, height);
  if (behindScene) {
    gl_.Enable(GL_DEPTH_TEST);
    // Depth 1 equals the cleared depth, so GL_LESS would reject these triangles everywhere. Depth
    // writes are off, so they leave the buffer as the scene made it.
    gl_.DepthFunc(GL_LEQUAL);
    gl_.DepthMask(GL_FALSE);
  } else {
    gl_.Disable(GL_DEPTH_TEST);
  }
  gl_.Disable(GL_CULL_FACE);
  gl_.Enable(GL_BLEND);
  // Alpha has its own factors so that coverage adds up: 0.5 over 0.5 gives 0.5 + 0.5 * 0.5 = 0.75,
  // where the colour factors would give 0.5.
  gl_.BlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  gl_.UseProgram(program_.id());
  gl_.Uniform1i(textureUniform_, 0);
  gl_.Uniform2f(screenUniform_, static_cast<float>(width), static_cast<float>(height));
  gl_.Uniform1f(depthUniform_, behindScene ? 1.0f : 0.0f);
  gl_.ActiveTexture(GL_TEXTURE0);
}

void QuadBatch::Use(GLuint texture, const QuadClip& clip) {
  // Two inactive clips count as equal whatever their rectangles hold, which avoids needless draw
  // calls.
  const bool sameClip =
      clip.active == batchClip_.active &&
      (!clip.active || (clip.pixels.min == batchClip_.pixels.min && clip.pixels.max == batchClip_.pixels.max));
  if (texture == batchTexture_ && sameClip) return;
  // Flush reads the current texture and clip, so it has to run before they are replaced.
  Flush();
  batchTexture_ = texture;
  batchClip_ = clip;
}

void QuadBatch::Emit(const std::vector<UiPoint>& points, Vec4 color, std::uint64_t content) {
  // Points are taken three to a triangle; a count that is no multiple of three would shift the
  // triangles of later pieces in the batch.
  for (const UiPoint& point : points) batch_.push_back(Vertex{point.position, point.uv, color});
  if (hash_ != nullptr) hash_->Add(content);
  if (stamps_ != nullptr && !points.empty()) Stamp(points, color, content);
}

// The piece's box is its points' bounds, one pixel wider for rounding, cut to its clip.
void QuadBatch::Stamp(const std::vector<UiPoint>& points, Vec4 color, std::uint64_t content) {
  Vec2 low = points.front().position;
  Vec2 high = low;
  // This hash is the piece's own, apart from the frame's, and takes in the texture and clip as
  // well as the points, so equal shapes with different pictures can be told apart.
  FrameHash look;
  for (const UiPoint& point : points) {
    low = glm::min(low, point.position);
    high = glm::max(high, point.position);
    look.Add(point);
  }
  look.Add(color);
  look.Add(content);
  look.Add(batchTexture_);
  look.Add(batchClip_.active);
  // Points spanning x 10.2 to 20.6 give 10 - 1 = 9 and 21 + 1 = 22.
  PixelBox box{static_cast<int>(std::floor(low.x)) - 1, static_cast<int>(std::floor(low.y)) - 1,
               static_cast<int>(std::ceil(high.x)) + 1, static_cast<int>(std::ceil(high.y)) + 1};
  if (batchClip_.active) {
    look.Add(batchClip_.pixels);
    const Rect& clip = batchClip_.pixels;
    box = Intersect(box, PixelBox{static_cast<int>(std::floor(clip.min.x)), static_cast<int>(std::floor(clip.min.y)),
                                  static_cast<int>(std::ceil(clip.max.x)), static_cast<int>(std::ceil(clip.max.y))});
  }
  stamps_->push_back(PieceStamp{box, look.value()});
}

void QuadBatch::End() {
  Flush();
  if (hash_ == nullptr) scissor_.Apply();
  hash_ = nullptr;
  stamps_ = nullptr;
}

void QuadBatch::Flush() {
  if (batch_.empty()) return;
  // The batch is emptied here too, or its vertices would be hashed again with the next one. The
  // draw counts stay at zero.
  if (hash_ != nullptr) {
    hash_->Add(batchTexture_);
    hash_->Add(batchClip_.active);
    if (batchClip_.active) hash_->Add(batchClip_.pixels);
    hash_->AddAll(std::span<const Vertex>(batch_));
    batch_.clear();
    return;
  }
  if (batchClip_.active) {
    const Rect& clip = batchClip_.pixels;
    const auto x = static_cast<int>(std::floor(clip.min.x));
    const auto y = static_cast<int>(std::floor(clip.min.y));
    scissor_.Apply(
        PixelBox{x, y, x + static_cast<int>(std::ceil(clip.size().x)), y + static_cast<int>(std::ceil(clip.size().y))});
  } else {
    scissor_.Apply();
  }
  gl_.BindTexture(GL_TEXTURE_2D, batchTexture_);
  gl_.BindVertexArray(vertexArray_);
  gl_.BindBuffer(GL_ARRAY_BUFFER, vertexBuffer_);
  const auto bytes = static_cast<GLsizeiptr>(batch_.size() * sizeof(Vertex));
  // Capacity counts vertices, not bytes, and starts at zero. A first batch of 5000 allocates room
  // for 10000, so a later one of 7000 is only copied in.
  if (batch_.size() > bufferCapacity_) {
    bufferCapacity_ = batch_.size() * 2;
    gl_.BufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(bufferCapacity_ * sizeof(Vertex)), nullptr, GL_STREAM_DRAW);
  }
  gl_.BufferSubData(GL_ARRAY_BUFFER, 0, bytes, batch_.data());
  gl_.DrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(batch_.size()));
  counts_.Add(static_cast<long>(batch_.size() / 3));
  batch_.clear();
}

}  // namespace platform::sdl
