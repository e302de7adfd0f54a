#pragma once
// Draws the 3D scene graph: for every enabled camera, in depth order, the
// MeshRenderers of the layers it sees. One instanced draw per mesh kind and
// pass (opaque front to back, see-through back to front), so a whole cube
// costs a few draw calls.

#include <array>
#include <memory>
#include <vector>

#include "platform/engine.h"
#include "platform/sdl/gl_api.h"
#include "platform/sdl/gl_program.h"
#include "platform/sdl/meshes.h"

namespace platform::sdl {

class SceneRenderer {
 public:
  explicit SceneRenderer(const GlApi& gl);
  ~SceneRenderer();
  SceneRenderer(const SceneRenderer&) = delete;
  SceneRenderer& operator=(const SceneRenderer&) = delete;

  bool valid() const { return program_.valid() && backdrop_.valid(); }
  const std::string& error() const { return program_.valid() ? backdrop_.error() : program_.error(); }

  // Draws into the current framebuffer of `width` x `height` pixels.
  void Draw(const Engine& engine, int width, int height);
  int drawCallsLastFrame() const { return drawCalls_; }

 private:
  static constexpr std::size_t kMeshKinds = 4;  // MeshKind without None

  struct Instance {
    Mat4 model;
    Vec4 color;
    Vec4 params;
  };
  struct Queued {
    float depth;
    Instance instance;
  };
  struct GpuMesh {
    GLuint vertexArray = 0;
    GLuint vertices = 0;
    GLuint indices = 0;
    GLuint instances = 0;
    GLsizei indexCount = 0;
    std::size_t capacity = 0;  // instances the buffer holds
  };

  void Upload(GpuMesh& mesh, const MeshData& data);
  void DrawCamera(const Camera& camera, const Engine& engine, int width, int height);
  void Collect(const Camera& camera, const Engine& engine);
  void DrawQueue(GpuMesh& mesh, std::vector<Queued>& queue);

  const GlApi& gl_;
  GlProgram program_;
  GlProgram backdrop_;
  GLuint backdropArray_ = 0;
  GLint viewUniform_ = -1;
  GLint projectionUniform_ = -1;
  GLint backdropColorUniform_ = -1;
  std::array<GpuMesh, kMeshKinds> meshes_{};
  std::array<std::vector<Queued>, kMeshKinds> opaque_;
  std::array<std::vector<Queued>, kMeshKinds> seeThrough_;
  std::vector<Instance> staging_;
  int drawCalls_ = 0;
};

}  // namespace platform::sdl
