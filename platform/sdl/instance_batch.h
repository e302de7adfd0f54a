#pragma once
// One instanced draw of a mesh that keeps its instances on the GPU between
// frames: each frame it uploads only the range of instances that changed, and
// grows its buffer only when the count outgrows it.

#include <span>
#include <vector>

#include "platform/math.h"
#include "platform/sdl/gl_api.h"
#include "platform/sdl/meshes.h"

namespace platform::sdl {

struct MeshInstance {
  Mat4 model;
  Vec4 color;
  Vec4 params;  // x gloss, y emission, z 1 for a cubie body, w a sticker's corner radius
  // Half the size in cells of a box of merged bodies (its bevel stays one
  // cell's); w 1 for such a box. A single mesh keeps a half of 0.5.
  Vec4 extent{0.5f, 0.5f, 0.5f, 0.0f};
};

// The instances [first, end) of `next` that differ from `previous`, which the
// GPU holds; `first == end` when nothing needs sending.
struct ChangedRange {
  std::size_t first = 0;
  std::size_t end = 0;
};
ChangedRange FindChangedRange(std::span<const MeshInstance> next, std::span<const MeshInstance> previous);

// The vertex and index buffers of a mesh, shared by its batches.
struct GpuMesh {
  GLuint vertices = 0;
  GLuint indices = 0;
  GLsizei indexCount = 0;
};
GpuMesh UploadMesh(const GlApi& gl, const MeshData& data);
void DeleteMesh(const GlApi& gl, GpuMesh& mesh);

class InstanceBatch {
 public:
  InstanceBatch(const GlApi& gl, const GpuMesh& mesh);
  ~InstanceBatch();
  InstanceBatch(const InstanceBatch&) = delete;
  InstanceBatch& operator=(const InstanceBatch&) = delete;

  // Draws `instances` (nothing when empty) with the current program.
  void Draw(std::span<const MeshInstance> instances);

 private:
  void Upload(std::span<const MeshInstance> instances);

  const GlApi& gl_;
  GLsizei indexCount_;
  GLuint vertexArray_ = 0;
  GLuint instanceBuffer_ = 0;
  std::size_t capacity_ = 0;
  std::vector<MeshInstance> onGpu_;  // what the buffer holds
};

}  // namespace platform::sdl
