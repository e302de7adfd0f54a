#include "platform/sdl/quad_batch.h"

#include <cmath>
#include <cstddef>

namespace platform::sdl {
namespace {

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

QuadBatch::QuadBatch(const GlApi& gl) : gl_(gl), program_(gl, kQuadVertex, kQuadFragment) {
  screenUniform_ = program_.Uniform("uScreen");
  textureUniform_ = program_.Uniform("uTexture");
  depthUniform_ = program_.Uniform("uDepth");
  gl_.GenVertexArrays(1, &vertexArray_);
  gl_.GenBuffers(1, &vertexBuffer_);
  gl_.BindVertexArray(vertexArray_);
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

void QuadBatch::Begin(int width, int height, bool behindScene, FrameHash* hash) {
  counts_ = {};
  hash_ = hash;
  if (hash_ != nullptr) return;
  gl_.Viewport(0, 0, width, height);
  if (behindScene) {
    gl_.Enable(GL_DEPTH_TEST);
    gl_.DepthFunc(GL_LEQUAL);
    gl_.DepthMask(GL_FALSE);
  } else {
    gl_.Disable(GL_DEPTH_TEST);
  }
  gl_.Disable(GL_CULL_FACE);
  gl_.Enable(GL_BLEND);
  gl_.BlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  gl_.UseProgram(program_.id());
  gl_.Uniform1i(textureUniform_, 0);
  gl_.Uniform2f(screenUniform_, static_cast<float>(width), static_cast<float>(height));
  gl_.Uniform1f(depthUniform_, behindScene ? 1.0f : 0.0f);
  gl_.ActiveTexture(GL_TEXTURE0);
}

void QuadBatch::Use(GLuint texture, const QuadClip& clip) {
  const bool sameClip =
      clip.active == batchClip_.active &&
      (!clip.active || (clip.pixels.min == batchClip_.pixels.min && clip.pixels.max == batchClip_.pixels.max));
  if (texture == batchTexture_ && sameClip) return;
  Flush();
  batchTexture_ = texture;
  batchClip_ = clip;
}

void QuadBatch::Emit(const std::vector<UiPoint>& points, Vec4 color) {
  for (const UiPoint& point : points) batch_.push_back(Vertex{point.position, point.uv, color});
}

void QuadBatch::End() {
  Flush();
  if (hash_ == nullptr) gl_.Disable(GL_SCISSOR_TEST);
  hash_ = nullptr;
}

void QuadBatch::Flush() {
  if (batch_.empty()) return;
  if (hash_ != nullptr) {
    hash_->Add(batchTexture_);
    hash_->Add(batchClip_.active);
    if (batchClip_.active) hash_->Add(batchClip_.pixels);
    hash_->AddAll(std::span<const Vertex>(batch_));
    batch_.clear();
    return;
  }
  if (batchClip_.active) {
    gl_.Enable(GL_SCISSOR_TEST);
    const Rect& clip = batchClip_.pixels;
    gl_.Scissor(static_cast<GLint>(std::floor(clip.min.x)), static_cast<GLint>(std::floor(clip.min.y)),
                static_cast<GLsizei>(std::ceil(clip.size().x)), static_cast<GLsizei>(std::ceil(clip.size().y)));
  } else {
    gl_.Disable(GL_SCISSOR_TEST);
  }
  gl_.BindTexture(GL_TEXTURE_2D, batchTexture_);
  gl_.BindVertexArray(vertexArray_);
  gl_.BindBuffer(GL_ARRAY_BUFFER, vertexBuffer_);
  const auto bytes = static_cast<GLsizeiptr>(batch_.size() * sizeof(Vertex));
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
