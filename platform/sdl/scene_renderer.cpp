#include "platform/sdl/scene_renderer.h"

#include <algorithm>
#include <cstddef>

#include "platform/sdl/scene_shaders.h"

namespace platform::sdl {
namespace {

constexpr float kStickerCornerRadius = 0.12f;
constexpr float kBodyEdgeRadius = 0.09f;
const Vec4 kFallbackColor{0.5f, 0.5f, 0.5f, 1.0f};

std::size_t Slot(MeshKind kind) { return static_cast<std::size_t>(kind) - 1; }

}  // namespace

SceneRenderer::SceneRenderer(const GlApi& gl)
    : gl_(gl),
      program_(gl, shaders::kSceneVertex, shaders::kSceneFragment),
      backdrop_(gl, shaders::kBackdropVertex, shaders::kBackdropFragment) {
  if (!valid()) return;
  viewUniform_ = program_.Uniform("uView");
  projectionUniform_ = program_.Uniform("uProjection");
  backdropColorUniform_ = backdrop_.Uniform("uColor");
  gl_.GenVertexArrays(1, &backdropArray_);
  Upload(meshes_[Slot(MeshKind::CubieBody)], BuildRoundedCube(kBodyEdgeRadius, 1));
  Upload(meshes_[Slot(MeshKind::Sticker)], BuildRoundedSquare(kStickerCornerRadius, 4));
  Upload(meshes_[Slot(MeshKind::Box)], BuildRoundedCube(0.0f, 1));
  Upload(meshes_[Slot(MeshKind::Quad)], BuildRoundedSquare(0.0f, 1));
}

SceneRenderer::~SceneRenderer() {
  for (GpuMesh& mesh : meshes_) {
    const GLuint buffers[3] = {mesh.vertices, mesh.indices, mesh.instances};
    gl_.DeleteBuffers(3, buffers);
    gl_.DeleteVertexArrays(1, &mesh.vertexArray);
  }
  gl_.DeleteVertexArrays(1, &backdropArray_);
}

void SceneRenderer::Upload(GpuMesh& mesh, const MeshData& data) {
  gl_.GenVertexArrays(1, &mesh.vertexArray);
  gl_.GenBuffers(1, &mesh.vertices);
  gl_.GenBuffers(1, &mesh.indices);
  gl_.GenBuffers(1, &mesh.instances);
  gl_.BindVertexArray(mesh.vertexArray);
  gl_.BindBuffer(GL_ARRAY_BUFFER, mesh.vertices);
  gl_.BufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(data.vertices.size() * sizeof(MeshVertex)),
                 data.vertices.data(), GL_STATIC_DRAW);
  const auto stride = static_cast<GLsizei>(sizeof(MeshVertex));
  gl_.EnableVertexAttribArray(0);
  gl_.VertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(MeshVertex, position)));
  gl_.EnableVertexAttribArray(1);
  gl_.VertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(MeshVertex, normal)));
  gl_.EnableVertexAttribArray(2);
  gl_.VertexAttribPointer(2, 2, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(MeshVertex, uv)));
  gl_.BindBuffer(GL_ELEMENT_ARRAY_BUFFER, mesh.indices);
  gl_.BufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(data.indices.size() * sizeof(std::uint16_t)),
                 data.indices.data(), GL_STATIC_DRAW);
  mesh.indexCount = static_cast<GLsizei>(data.indices.size());

  gl_.BindBuffer(GL_ARRAY_BUFFER, mesh.instances);
  const auto instanceStride = static_cast<GLsizei>(sizeof(Instance));
  for (GLuint column = 0; column < 4; ++column) {
    gl_.EnableVertexAttribArray(3 + column);
    gl_.VertexAttribPointer(3 + column, 4, GL_FLOAT, GL_FALSE, instanceStride,
                            reinterpret_cast<void*>(offsetof(Instance, model) + column * sizeof(Vec4)));
    gl_.VertexAttribDivisor(3 + column, 1);
  }
  gl_.EnableVertexAttribArray(7);
  gl_.VertexAttribPointer(7, 4, GL_FLOAT, GL_FALSE, instanceStride, reinterpret_cast<void*>(offsetof(Instance, color)));
  gl_.VertexAttribDivisor(7, 1);
  gl_.EnableVertexAttribArray(8);
  gl_.VertexAttribPointer(8, 4, GL_FLOAT, GL_FALSE, instanceStride, reinterpret_cast<void*>(offsetof(Instance, params)));
  gl_.VertexAttribDivisor(8, 1);
  gl_.BindVertexArray(0);
}

void SceneRenderer::Draw(const Engine& engine, int width, int height) {
  drawCalls_ = 0;
  for (const Camera* camera : engine.cameras()) {
    if (camera->isActiveAndEnabled()) DrawCamera(*camera, engine, width, height);
  }
}

void SceneRenderer::DrawCamera(const Camera& camera, const Engine& engine, int width, int height) {
  const auto x = static_cast<GLint>(camera.viewport.x * static_cast<float>(width));
  const auto y = static_cast<GLint>(camera.viewport.y * static_cast<float>(height));
  const auto w = static_cast<GLsizei>(camera.viewport.width * static_cast<float>(width));
  const auto h = static_cast<GLsizei>(camera.viewport.height * static_cast<float>(height));
  if (w <= 0 || h <= 0) return;
  gl_.Viewport(x, y, w, h);
  gl_.Enable(GL_SCISSOR_TEST);
  gl_.Scissor(x, y, w, h);
  gl_.DepthMask(GL_TRUE);
  gl_.Clear(GL_DEPTH_BUFFER_BIT);
  if (camera.clearColor) {
    gl_.Disable(GL_DEPTH_TEST);
    gl_.Disable(GL_BLEND);
    gl_.UseProgram(backdrop_.id());
    gl_.Uniform4fv(backdropColorUniform_, 1, &camera.backgroundColor[0]);
    gl_.BindVertexArray(backdropArray_);
    gl_.DrawArrays(GL_TRIANGLE_STRIP, 0, 4);
    ++drawCalls_;
  }
  gl_.Disable(GL_SCISSOR_TEST);

  Collect(camera, engine);
  const Mat4 view = camera.ViewMatrix();
  const Mat4 projection = camera.ProjectionMatrix();
  gl_.UseProgram(program_.id());
  gl_.UniformMatrix4fv(viewUniform_, 1, GL_FALSE, &view[0][0]);
  gl_.UniformMatrix4fv(projectionUniform_, 1, GL_FALSE, &projection[0][0]);
  gl_.Enable(GL_DEPTH_TEST);
  gl_.DepthFunc(GL_LESS);
  gl_.Enable(GL_CULL_FACE);
  gl_.CullFace(GL_BACK);
  // The left-handed view mirrors the world, so outward faces wind clockwise on screen.
  gl_.FrontFace(GL_CW);
  gl_.Disable(GL_BLEND);
  // Stickers first: they cover most of the bodies, and early depth tests skip the rest.
  for (MeshKind kind : {MeshKind::Sticker, MeshKind::CubieBody, MeshKind::Box, MeshKind::Quad}) {
    std::vector<Queued>& queue = opaque_[Slot(kind)];
    std::sort(queue.begin(), queue.end(), [](const Queued& a, const Queued& b) { return a.depth < b.depth; });
    DrawQueue(meshes_[Slot(kind)], queue);
  }
  gl_.Enable(GL_BLEND);
  gl_.BlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  gl_.DepthMask(GL_FALSE);
  for (MeshKind kind : {MeshKind::CubieBody, MeshKind::Box, MeshKind::Sticker, MeshKind::Quad}) {
    std::vector<Queued>& queue = seeThrough_[Slot(kind)];
    std::sort(queue.begin(), queue.end(), [](const Queued& a, const Queued& b) { return a.depth > b.depth; });
    DrawQueue(meshes_[Slot(kind)], queue);
  }
  gl_.DepthMask(GL_TRUE);
  gl_.Disable(GL_CULL_FACE);
  gl_.BindVertexArray(0);
}

void SceneRenderer::Collect(const Camera& camera, const Engine& engine) {
  for (auto& queue : opaque_) queue.clear();
  for (auto& queue : seeThrough_) queue.clear();
  const GameObject& eye = *camera.gameObject();
  const Vec3 eyePosition = eye.position();
  const Vec3 forward = eye.forward();
  for (const auto& object : engine.objects()) {
    if ((layers::Mask(object->layer()) & camera.cullingMask) == 0u) continue;
    const MeshRenderer* renderer = object->GetComponent<MeshRenderer>();
    if (renderer == nullptr || renderer->mesh == MeshKind::None || !renderer->isActiveAndEnabled()) continue;
    const Material* material = renderer->material;
    Instance instance;
    instance.model = object->localToWorldMatrix();
    instance.color = material != nullptr ? material->color : kFallbackColor;
    instance.params = material != nullptr
                          ? Vec4{static_cast<float>(material->pattern), material->gloss, material->emission, 0.0f}
                          : Vec4{0.0f, 0.3f, 0.0f, 0.0f};
    instance.params.w = renderer->mesh == MeshKind::CubieBody ? 1.0f : 0.0f;
    const float depth = glm::dot(Vec3{instance.model[3]} - eyePosition, forward);
    auto& queues = instance.color.a < 0.999f ? seeThrough_ : opaque_;
    queues[Slot(renderer->mesh)].push_back(Queued{depth, instance});
  }
}

void SceneRenderer::DrawQueue(GpuMesh& mesh, std::vector<Queued>& queue) {
  if (queue.empty()) return;
  staging_.clear();
  for (const Queued& queued : queue) staging_.push_back(queued.instance);
  gl_.BindBuffer(GL_ARRAY_BUFFER, mesh.instances);
  const auto bytes = static_cast<GLsizeiptr>(staging_.size() * sizeof(Instance));
  if (staging_.size() > mesh.capacity) {
    mesh.capacity = staging_.size() * 2;
    gl_.BufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(mesh.capacity * sizeof(Instance)), nullptr,
                   GL_STREAM_DRAW);
  }
  gl_.BufferSubData(GL_ARRAY_BUFFER, 0, bytes, staging_.data());
  gl_.BindVertexArray(mesh.vertexArray);
  gl_.DrawElementsInstanced(GL_TRIANGLES, mesh.indexCount, GL_UNSIGNED_SHORT, nullptr,
                            static_cast<GLsizei>(staging_.size()));
  ++drawCalls_;
}

}  // namespace platform::sdl
