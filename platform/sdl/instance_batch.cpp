/*
 * Draws many copies of a mesh in one call while sending the GPU only what changed. UploadMesh
 * makes the shared vertex and index buffers, and an InstanceBatch ties them to its own instance
 * buffer in a vertex array. Each non-empty Draw goes through Upload, which compares the new
 * instances with onGpu_, the CPU's record of the buffer, and sends one range. A batch does not own
 * the mesh's buffers, so they must stay alive while it draws.
 */
#include "platform/sdl/instance_batch.h"

#include <cstddef>
#include <cstring>

namespace platform::sdl {
namespace {

// Bytes, not values: the question is whether the GPU already holds these bytes.
static_assert(sizeof(MeshInstance) == 28 * sizeof(float), "no padding between the fields");
// As bytes, 0.0 and -0.0 differ, which costs only a needless upload, and a NaN with the same bits
// matches itself.
bool Same(const MeshInstance& a, const MeshInstance& b) {
  return std::memcmp(&a, &b, sizeof(MeshInstance)) == 0;  // NOLINT(bugprone-suspicious-memory-comparison)
}

}  // namespace

// One range spans the first to the last difference, with any equal instances between them. Of five
// instances with changes at 1 and 3 it gives [1, 4). Growing from three to five with the first
// three equal gives [3, 5), and shrinking to an equal prefix gives an empty range.
ChangedRange FindChangedRange(std::span<const MeshInstance> next, std::span<const MeshInstance> previous) {
  std::size_t first = 0;
  const std::size_t common = std::min(next.size(), previous.size());
  while (first < common && Same(next[first], previous[first])) ++first;
  if (first == next.size()) return ChangedRange{first, first};
  std::size_t end = next.size();
  // Past the old end nothing is on the GPU yet, so trailing matches only count at equal sizes.
  if (next.size() == previous.size()) {
    while (end > first && Same(next[end - 1], previous[end - 1])) --end;
  }
  return ChangedRange{first, end};
}

GpuMesh UploadMesh(const GlApi& gl, const MeshData& data) {
  GpuMesh mesh;
  gl.GenBuffers(1, &mesh.vertices);
  gl.GenBuffers(1, &mesh.indices);
  gl.BindBuffer(GL_ARRAY_BUFFER, mesh.vertices);
  gl.BufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(data.vertices.size() * sizeof(MeshVertex)),
                data.vertices.data(), GL_STATIC_DRAW);
  gl.BindBuffer(GL_ARRAY_BUFFER, 0);
  // Filled through the element target (WebGL keeps a buffer to the target it was first
  // bound to), in a vertex array of its own: that binding belongs to a vertex array, and
  // each batch binds the indices to its own.
  GLuint filling = 0;
  gl.GenVertexArrays(1, &filling);
  gl.BindVertexArray(filling);
  gl.BindBuffer(GL_ELEMENT_ARRAY_BUFFER, mesh.indices);
  gl.BufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(data.indices.size() * sizeof(std::uint16_t)),
                data.indices.data(), GL_STATIC_DRAW);
  gl.BindVertexArray(0);
  gl.DeleteVertexArrays(1, &filling);
  mesh.indexCount = static_cast<GLsizei>(data.indices.size());
  return mesh;
}

void DeleteMesh(const GlApi& gl, GpuMesh& mesh) {
  const GLuint buffers[2] = {mesh.vertices, mesh.indices};
  gl.DeleteBuffers(2, buffers);
  // Back to zero names, which GL ignores on delete, so a second call does no harm.
  mesh = GpuMesh{};
}

InstanceBatch::InstanceBatch(const GlApi& gl, const GpuMesh& mesh) : gl_(gl), indexCount_(mesh.indexCount) {
  gl_.GenVertexArrays(1, &vertexArray_);
  gl_.GenBuffers(1, &instanceBuffer_);
  gl_.BindVertexArray(vertexArray_);
  gl_.BindBuffer(GL_ARRAY_BUFFER, mesh.vertices);
  const auto stride = static_cast<GLsizei>(sizeof(MeshVertex));
  gl_.EnableVertexAttribArray(0);
  gl_.VertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(MeshVertex, position)));
  gl_.EnableVertexAttribArray(1);
  gl_.VertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(MeshVertex, normal)));
  gl_.EnableVertexAttribArray(2);
  gl_.VertexAttribPointer(2, 2, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(MeshVertex, uv)));
  // The vertex array records this binding, so Draw does not bind the indices again.
  gl_.BindBuffer(GL_ELEMENT_ARRAY_BUFFER, mesh.indices);

  // VertexAttribPointer takes the buffer bound at the time of the call, so the switch must come
  // after the mesh's attributes and before the instance ones.
  gl_.BindBuffer(GL_ARRAY_BUFFER, instanceBuffer_);
  const auto instanceStride = static_cast<GLsizei>(sizeof(MeshInstance));
  // A matrix attribute fills one slot per column, here 3 to 6; column 2 goes to slot 5 at byte 32
  // of the model. Divisor 1 moves on once per instance instead of once per vertex.
  for (GLuint column = 0; column < 4; ++column) {
    gl_.EnableVertexAttribArray(3 + column);
    gl_.VertexAttribPointer(3 + column, 4, GL_FLOAT, GL_FALSE, instanceStride,
                            reinterpret_cast<void*>(offsetof(MeshInstance, model) + column * sizeof(Vec4)));
    gl_.VertexAttribDivisor(3 + column, 1);
  }
  gl_.EnableVertexAttribArray(7);
  gl_.VertexAttribPointer(7, 4, GL_FLOAT, GL_FALSE, instanceStride,
                          reinterpret_cast<void*>(offsetof(MeshInstance, color)));
  gl_.VertexAttribDivisor(7, 1);
  gl_.EnableVertexAttribArray(8);
  gl_.VertexAttribPointer(8, 4, GL_FLOAT, GL_FALSE, instanceStride,
                          reinterpret_cast<void*>(offsetof(MeshInstance, params)));
  gl_.VertexAttribDivisor(8, 1);
  gl_.EnableVertexAttribArray(9);
  gl_.VertexAttribPointer(9, 4, GL_FLOAT, GL_FALSE, instanceStride,
                          reinterpret_cast<void*>(offsetof(MeshInstance, extent)));
  gl_.VertexAttribDivisor(9, 1);
  gl_.BindVertexArray(0);
}

InstanceBatch::~InstanceBatch() {
  gl_.DeleteBuffers(1, &instanceBuffer_);
  gl_.DeleteVertexArrays(1, &vertexArray_);
}

void InstanceBatch::Upload(std::span<const MeshInstance> instances) {
  gl_.BindBuffer(GL_ARRAY_BUFFER, instanceBuffer_);
  if (instances.size() > capacity_) {
    // Room for twice the need: 10 instances reserve 20, and the next growth comes at 21. The new
    // storage has no defined contents, so the record is cleared and everything is sent again.
    capacity_ = instances.size() * 2;
    gl_.BufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(capacity_ * sizeof(MeshInstance)), nullptr,
                   GL_DYNAMIC_DRAW);
    onGpu_.clear();
  }
  const auto [first, end] = FindChangedRange(instances, onGpu_);
  // Comes after the comparison, which needs the old size, and before the early return, so that a
  // list that only shrank still shortens the record.
  onGpu_.resize(instances.size());
  if (first == end) return;
  gl_.BufferSubData(GL_ARRAY_BUFFER, static_cast<GLintptr>(first * sizeof(MeshInstance)),
                    static_cast<GLsizeiptr>((end - first) * sizeof(MeshInstance)), instances.data() + first);
  std::copy(instances.begin() + static_cast<std::ptrdiff_t>(first),
            instances.begin() + static_cast<std::ptrdiff_t>(end), onGpu_.begin() + static_cast<std::ptrdiff_t>(first));
}

void InstanceBatch::Draw(std::span<const MeshInstance> instances) {
  // Leaves the buffer and its record alone, so the next frame with instances can still match them.
  if (instances.empty()) return;
  Upload(instances);
  gl_.BindVertexArray(vertexArray_);
  gl_.DrawElementsInstanced(GL_TRIANGLES, indexCount_, GL_UNSIGNED_SHORT, nullptr,
                            static_cast<GLsizei>(instances.size()));
}

}  // namespace platform::sdl
