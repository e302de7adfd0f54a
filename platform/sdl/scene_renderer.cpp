/*
 * Draws the engine's meshes for each active camera, in instanced batches. Prepare fills one view
 * per camera with queues sorted into pass, mesh slot and look; CopyBackdrop, Hash and Draw then
 * work from those views, so Prepare comes first in a frame. Bodies take a detour through
 * CollectBodies, which merges them into boxes or breaks them into faces. The current queues, eye
 * and matrices are members that are set anew for each camera before use.
 */
#include "platform/sdl/scene_renderer.h"

#include <algorithm>
#include <cstddef>

#include "platform/sdl/scene_shaders.h"

namespace platform::sdl {
namespace {

constexpr float kStickerCornerRadius = 0.12f;
constexpr float kBodyEdgeRadius = 0.09f;
const Vec4 kFallbackColor{0.5f, 0.5f, 0.5f, 1.0f};

// A kind of value 0 would wrap round to a huge index; Collect drops MeshKind::None before asking
// for a slot.
std::size_t Slot(MeshKind kind) { return static_cast<std::size_t>(kind) - 1; }

struct PixelRect {
  GLint x, y;
  GLsizei w, h;
};

// Fractions of the window are cut toward zero: half of 1001 pixels is 500.
PixelRect PixelViewport(const Camera& camera, int width, int height) {
  return PixelRect{static_cast<GLint>(camera.viewport.x * static_cast<float>(width)),
                   static_cast<GLint>(camera.viewport.y * static_cast<float>(height)),
                   static_cast<GLsizei>(camera.viewport.width * static_cast<float>(width)),
                   static_cast<GLsizei>(camera.viewport.height * static_cast<float>(height))};
}

// Turns the +Z face piece onto face f (+X, -X, +Y, -Y, +Z, -Z).
const std::array<Mat4, kBodyFaces>& FaceTurns() {
  // The order must match the face bits CollectBodies tests. As a check, the first turn, a quarter
  // about +Y, carries (0, 0, 1) to (1, 0, 0).
  static const std::array<Mat4, kBodyFaces> turns = [] {
    const float quarter = glm::radians(90.0f);
    const Mat4 identity{1.0f};
    return std::array<Mat4, kBodyFaces>{glm::rotate(identity, quarter, Vec3{0, 1, 0}),
                                        glm::rotate(identity, -quarter, Vec3{0, 1, 0}),
                                        glm::rotate(identity, -quarter, Vec3{1, 0, 0}),
                                        glm::rotate(identity, quarter, Vec3{1, 0, 0}),
                                        identity,
                                        glm::rotate(identity, 2.0f * quarter, Vec3{0, 1, 0})};
  }();
  return turns;
}

}  // namespace

SceneRenderer::SceneRenderer(const GlApi& gl, const FrameScissor& scissor)
    : gl_(gl),
      scissor_(scissor),
      programs_(gl),
      backdrop_(gl, shaders::kBackdropVertex, shaders::kBackdropFragment),
      backdropPicture_(gl, scissor) {
  if (!valid()) return;
  backdropColorUniform_ = backdrop_.Uniform("uColor");
  backdropShadeUniform_ = backdrop_.Uniform("uBottomShade");
  // No attributes are set on this array; it exists because core-profile GL refuses to draw without
  // one bound.
  gl_.GenVertexArrays(1, &backdropArray_);
  // This slot holds one face piece rather than a whole body, so a lone body takes up to six
  // instances. The whole rounded cube goes into kBoxSlot, for merged bodies.
  meshes_[Slot(MeshKind::CubieBody)] = UploadMesh(gl_, BuildRoundedCubeFace(kBodyEdgeRadius, 1));
  meshes_[Slot(MeshKind::Sticker)] = UploadMesh(gl_, BuildSquare());
  meshes_[Slot(MeshKind::Box)] = UploadMesh(gl_, BuildRoundedCube(0.0f, 1));
  meshes_[Slot(MeshKind::Quad)] = UploadMesh(gl_, BuildSquare());
  meshes_[kBoxSlot] = UploadMesh(gl_, BuildRoundedCube(kBodyEdgeRadius, 1));
}

SceneRenderer::~SceneRenderer() {
  // The batches were built from these meshes, so they go first.
  batches_.clear();
  for (GpuMesh& mesh : meshes_) DeleteMesh(gl_, mesh);
  gl_.DeleteVertexArrays(1, &backdropArray_);
}

void SceneRenderer::Prepare(const Engine& engine) {
  viewCount_ = 0;
  for (const Camera* camera : engine.cameras()) {
    if (!camera->isActiveAndEnabled()) continue;
    // Views are kept from frame to frame so their queues keep their memory; only the first
    // viewCount_ are current. Growing may move them, so the reference is taken afterwards.
    if (views_.size() <= viewCount_) views_.resize(viewCount_ + 1);
    View& view = views_[viewCount_++];
    view.camera = camera;
    view.backdropCopied = false;
    // Camera and objects follow the same choice, before_ with blend_ or the present state. Mixing
    // the two would shift the objects against the camera.
    view.pose = before_ != nullptr ? before_->At(*camera, blend_) : PoseOf(*camera);
    queues_ = &view.queues;
    Collect(view, engine);
  }
}

// Fills the window with the backdrop ahead of drawing, for the first camera not over the UI. It
// has to run between Prepare, which resets backdropCopied, and Draw, which skips the backdrop
// where that is set.
bool SceneRenderer::CopyBackdrop(int width, int height) {
  const auto first = std::find_if(views_.begin(), views_.begin() + static_cast<std::ptrdiff_t>(viewCount_),
                                  [](const View& view) { return !view.camera->overUi; });
  if (first == views_.begin() + static_cast<std::ptrdiff_t>(viewCount_)) return false;
  const Camera& camera = *first->camera;
  const PixelRect pixels = PixelViewport(camera, width, height);
  // The copy covers the whole window, so a camera that does not clear, or whose viewport is
  // smaller, is left to DrawBackdrop.
  if (!camera.clearColor || pixels.x != 0 || pixels.y != 0 || pixels.w != width || pixels.h != height) return false;
  first->backdropCopied = backdropPicture_.CopyToWindow(camera.backgroundColor, width, height);
  backdropCopyFailed_ = !first->backdropCopied;
  return first->backdropCopied;
}

void SceneRenderer::Draw(int width, int height, bool overUi) {
  // The counts restart with the call for cameras under the UI, so that call comes first and the
  // one over the UI adds to it.
  if (!overUi) counts_ = {};
  // Slots count every camera of the frame, so both calls keep their batches apart.
  for (std::size_t slot = 0; slot < viewCount_; ++slot) {
    View& view = views_[slot];
    if (view.camera->overUi != overUi) continue;
    queues_ = &view.queues;
    DrawCamera(slot, view, width, height);
  }
}

// Reads the queues in the order Prepare left them. Draw sorts them in place, so hashing after it
// would see another order.
void SceneRenderer::Hash(int width, int height, FrameHash& hash) const {
  hash.Add(width);
  hash.Add(height);
  for (std::size_t slot = 0; slot < viewCount_; ++slot) {
    const Camera& camera = *views_[slot].camera;
    hash.Add(camera.viewport);
    hash.Add(camera.overUi);
    hash.Add(camera.clearColor);
    hash.Add(camera.backgroundColor);
    hash.Add(views_[slot].pose.view);
    hash.Add(views_[slot].pose.projection);
    for (const Queues& pass : views_[slot].queues) {
      for (const auto& meshSlot : pass) {
        for (const std::vector<Queued>& queue : meshSlot) hash.AddAll(std::span<const Queued>(queue));
      }
    }
  }
}

void SceneRenderer::DrawCamera(std::size_t cameraSlot, const View& shown, int width, int height) {
  const Camera& camera = *shown.camera;
  const PixelRect pixels = PixelViewport(camera, width, height);
  if (pixels.w <= 0 || pixels.h <= 0) return;
  gl_.Viewport(pixels.x, pixels.y, pixels.w, pixels.h);
  // Clearing ignores the viewport but obeys the scissor, which therefore keeps the depth clear
  // inside this camera's rectangle.
  scissor_.Apply(PixelBox{pixels.x, pixels.y, pixels.x + pixels.w, pixels.y + pixels.h});
  // The depth mask applies to clearing too: left off by an earlier pass, it would keep the old
  // depths.
  gl_.DepthMask(GL_TRUE);
  gl_.Clear(GL_DEPTH_BUFFER_BIT);

  view_ = shown.pose.view;
  projection_ = shown.pose.projection;
  gl_.Enable(GL_DEPTH_TEST);
  gl_.DepthFunc(GL_LESS);
  gl_.Enable(GL_CULL_FACE);
  gl_.CullFace(GL_BACK);
  // The left-handed view mirrors the world, so outward faces wind clockwise on screen.
  gl_.FrontFace(GL_CW);
  gl_.Disable(GL_BLEND);
  // Stickers first: they cover most of the bodies, and early depth tests skip the rest.
  DrawPass(cameraSlot, 0,
           {Slot(MeshKind::Sticker), kBoxSlot, Slot(MeshKind::CubieBody), Slot(MeshKind::Box), Slot(MeshKind::Quad)});
  if (camera.clearColor && !views_[cameraSlot].backdropCopied) DrawBackdrop(camera);
  gl_.Enable(GL_BLEND);
  gl_.BlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  // See-through pieces are still hidden by opaque ones, but write no depth, so they do not cut out
  // others drawn after them.
  gl_.DepthMask(GL_FALSE);
  DrawPass(cameraSlot, 1,
           {Slot(MeshKind::CubieBody), Slot(MeshKind::Box), Slot(MeshKind::Sticker), Slot(MeshKind::Quad)});
  gl_.DepthMask(GL_TRUE);
  gl_.Disable(GL_CULL_FACE);
  scissor_.Apply();
  gl_.BindVertexArray(0);
}

// The backdrop lies on the far plane and goes after the opaque pass, so only
// the pixels the scene left empty run its shader.
void SceneRenderer::DrawBackdrop(const Camera& camera) {
  // The far plane equals the cleared depth, so GL_LESS would drop the backdrop everywhere. The
  // depth test and culling are put back below for the see-through pass.
  gl_.DepthFunc(GL_LEQUAL);
  gl_.DepthMask(GL_FALSE);
  gl_.Disable(GL_CULL_FACE);
  gl_.UseProgram(backdrop_.id());
  gl_.Uniform4fv(backdropColorUniform_, 1, &camera.backgroundColor[0]);
  gl_.Uniform1f(backdropShadeUniform_, kBackdropBottomShade);
  gl_.BindVertexArray(backdropArray_);
  gl_.DrawArrays(GL_TRIANGLE_STRIP, 0, 4);
  counts_.Add(2);
  gl_.DepthFunc(GL_LESS);
  gl_.Enable(GL_CULL_FACE);
}

// Whether the plane through `centre` with normal `outward` faces the eye:
// a flat mesh turned away draws nothing, so it need not be sent.
bool SceneRenderer::FacesEye(Vec3 centre, Vec3 outward) const {
  // With the eye at (0, 0, -10), a plane through the origin facing (0, 0, -1) gives 10 and is
  // kept. Edge-on gives 0 and counts as turned away.
  return glm::dot(eyePosition_ - centre, outward) > 0.0f;
}

void SceneRenderer::Enqueue(std::size_t slot, std::size_t look, const MeshInstance& instance, Vec3 centre) {
  // Depth runs along the view direction, not straight to the point: from (0, 0, -10) looking along
  // +Z, a centre at (3, 0, 2) lies at 12.
  const float depth = glm::dot(centre - eyePosition_, eyeForward_);
  // Collect uses the same 0.999 limit to mark a body as opaque; keep the two equal.
  const std::size_t pass = instance.color.a < 0.999f ? 1 : 0;
  (*queues_)[pass][slot][look].push_back(Queued{depth, instance});
}

// Numbers the distinct looks of a view's bodies in order of appearance, ignoring their placement:
// red, blue, red gives 0, 1, 0. A box is drawn with its first body's look, so bodies may share one
// only if these numbers agree.
std::uint32_t SceneRenderer::StyleOf(const Look& look) {
  const auto same = [&](const Look& style) {
    return style.shader == look.shader && style.instance.color == look.instance.color &&
           style.instance.params == look.instance.params;
  };
  const auto found = std::find_if(styles_.begin(), styles_.end(), same);
  if (found != styles_.end()) return static_cast<std::uint32_t>(found - styles_.begin());
  styles_.push_back(look);
  return static_cast<std::uint32_t>(styles_.size() - 1);
}

// Bodies that move as one draw as a box each; the rest as the faces of theirs
// that are not pressed against a neighbour.
void SceneRenderer::CollectBodies() {
  boxFinder_.Find(bodies_, bodyStyles_, boxes_, boxed_);
  for (const BodyBox& box : boxes_) {
    // Colour and parameters come from the first body; the model and extent are then replaced by
    // the box's own.
    MeshInstance instance = bodyLooks_[static_cast<std::size_t>(box.firstBody)].instance;
    instance.model = box.frame;
    instance.extent = Vec4{box.halfCells, 1.0f};
    Enqueue(kBoxSlot, bodyLooks_[static_cast<std::size_t>(box.firstBody)].shader, instance, Vec3{box.frame[3]});
  }
  singleBodies_.clear();
  singleIndex_.clear();
  for (std::size_t body = 0; body < bodies_.size(); ++body) {
    if (boxed_[body] != 0u) continue;
    singleBodies_.push_back(bodies_[body]);
    // Leaving out boxed bodies shifts the indices, and this list leads back: if bodies 1 and 2 of
    // four are boxed it holds 0 and 3, so shownFaces_[1] speaks of body 3.
    singleIndex_.push_back(body);
  }
  faceFinder_.Find(singleBodies_, shownFaces_);
  for (std::size_t single = 0; single < singleBodies_.size(); ++single) {
    const Look& look = bodyLooks_[singleIndex_[single]];
    for (int face = 0; face < kBodyFaces; ++face) {
      // One bit per face in the order of FaceTurns: 17 is 1 + 16, showing +X and +Z.
      if ((shownFaces_[single] & (1u << face)) == 0u) continue;
      MeshInstance piece = look.instance;
      // The turn applies first, in the body's own space. It only rotates, so the fourth column
      // remains the body's centre while the third becomes the face's outward direction.
      piece.model = piece.model * FaceTurns()[static_cast<std::size_t>(face)];
      // Turned away from the eye, all of a piece that could show lies in its side neighbours' pieces too.
      if (!FacesEye(Vec3{piece.model[3]}, Vec3{piece.model[2]})) continue;
      // Sorted by the middle of the face, half an edge out from the centre, so the faces of one
      // body get depths of their own.
      Enqueue(Slot(MeshKind::CubieBody), look.shader, piece, Vec3{piece.model * Vec4{0.0f, 0.0f, 0.5f, 1.0f}});
    }
  }
}

void SceneRenderer::Collect(const View& view, const Engine& engine) {
  const Camera& camera = *view.camera;
  for (Queues& pass : *queues_) {
    for (auto& kind : pass) {
      for (auto& queue : kind) queue.clear();
    }
  }
  bodies_.clear();
  bodyLooks_.clear();
  bodyStyles_.clear();
  styles_.clear();
  // Set before the loop, as FacesEye and Enqueue measure from them.
  eyePosition_ = view.pose.eye;
  eyeForward_ = view.pose.forward;
  for (const MeshRenderer* renderer : engine.meshRenderers()) {
    const GameObject* object = renderer->gameObject();
    if (renderer->mesh == MeshKind::None || (layers::Mask(object->layer()) & camera.cullingMask) == 0u) continue;
    const Material* material = renderer->material;
    const bool body = renderer->mesh == MeshKind::CubieBody;
    MeshInstance instance;
    instance.model =
        before_ != nullptr ? before_->At(object, object->localToWorldMatrix(), blend_) : object->localToWorldMatrix();
    instance.color = material != nullptr ? material->color : kFallbackColor;
    // In order: gloss, emission, a body flag and twice the sticker's corner radius, 2 * 0.12 =
    // 0.24, or zero for other meshes.
    instance.params =
        Vec4{material != nullptr ? material->gloss : 0.3f, material != nullptr ? material->emission : 0.0f,
             body ? 1.0f : 0.0f, renderer->mesh == MeshKind::Sticker ? 2.0f * kStickerCornerRadius : 0.0f};
    const std::size_t look = ShaderLookOf(material, body, renderer->mesh == MeshKind::Sticker);
    if (body) {
      // Bodies are only gathered here, since merging and hidden faces depend on their neighbours.
      // The three lists grow together and share one index.
      bodies_.push_back(BodyPlacement{instance.model, instance.color.a >= 0.999f});
      bodyLooks_.push_back(Look{look, instance});
      bodyStyles_.push_back(StyleOf(bodyLooks_.back()));
      continue;
    }
    const Vec3 centre{instance.model[3]};
    // Only the flat meshes can be dropped by a single normal, their local +Z; a Box has sides
    // facing every way.
    if ((renderer->mesh == MeshKind::Sticker || renderer->mesh == MeshKind::Quad) &&
        !FacesEye(centre, Vec3{instance.model[2]})) {
      continue;
    }
    Enqueue(Slot(renderer->mesh), look, instance, centre);
  }
  CollectBodies();
}

// Sorting holds within one mesh and look only; between queues, `order` and then the look number
// decide what is drawn first.
void SceneRenderer::DrawPass(std::size_t cameraSlot, std::size_t pass, std::initializer_list<std::size_t> order) {
  for (std::size_t slot : order) {
    for (std::size_t look = 0; look < kShaderLooks; ++look) {
      std::vector<Queued>& queue = (*queues_)[pass][slot][look];
      if (queue.empty()) continue;
      // Opaque near to far, so early depth tests skip what is behind; see-through far to near, to blend.
      std::sort(queue.begin(), queue.end(),
                [pass](const Queued& a, const Queued& b) { return pass == 0 ? a.depth < b.depth : a.depth > b.depth; });
      const ScenePrograms::Program* program = programs_.Get(look);
      // A look that failed to compile is drawn plain instead of vanishing.
      if (program == nullptr) program = programs_.Get(0);
      gl_.UseProgram(program->program->id());
      gl_.UniformMatrix4fv(program->view, 1, GL_FALSE, &view_[0][0]);
      gl_.UniformMatrix4fv(program->projection, 1, GL_FALSE, &projection_[0][0]);
      // Camera, pass, mesh slot and look together give each queue a batch of its own, reused in
      // later frames. Camera 0, pass 0, slot 2 and look 3 land at 2 * kShaderLooks + 3.
      const std::size_t index = ((cameraSlot * kPasses + pass) * kMeshSlots + slot) * kShaderLooks + look;
      if (batches_.size() <= index) batches_.resize(index + 1);
      if (batches_[index] == nullptr) batches_[index] = std::make_unique<InstanceBatch>(gl_, meshes_[slot]);
      staging_.clear();
      // The depth served only for sorting; the batch takes bare instances.
      for (const Queued& queued : queue) staging_.push_back(queued.instance);
      batches_[index]->Draw(staging_);
      counts_.Add(static_cast<long>(meshes_[slot].indexCount / 3) * static_cast<long>(staging_.size()));
    }
  }
}

}  // namespace platform::sdl
