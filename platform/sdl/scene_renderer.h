#pragma once
// Draws the 3D scene graph: for every enabled camera, in depth order, the
// MeshRenderers of the layers it sees. One instanced draw per mesh kind and
// pass (opaque front to back, see-through back to front), so a whole cube
// costs a few draw calls. Cubie bodies are drawn face by face, and only the
// faces that can show (see body_faces.h). A camera that fills the window has
// its backdrop copied in first; any other fills what the opaque pass left, so
// a pixel is shaded about once.

#include <array>
#include <memory>
#include <vector>

#include "platform/engine.h"
#include "platform/sdl/backdrop_picture.h"
#include "platform/sdl/body_boxes.h"
#include "platform/sdl/body_faces.h"
#include "platform/sdl/draw_counts.h"
#include "platform/sdl/frame_hash.h"
#include "platform/sdl/gl_api.h"
#include "platform/sdl/gl_program.h"
#include "platform/sdl/instance_batch.h"
#include "platform/sdl/scene_programs.h"
#include "platform/sdl/transform_blend.h"

namespace platform::sdl {

class SceneRenderer {
 public:
  // Its scissors are cut to `scissor`'s box.
  SceneRenderer(const GlApi& gl, const FrameScissor& scissor);
  ~SceneRenderer();
  SceneRenderer(const SceneRenderer&) = delete;
  SceneRenderer& operator=(const SceneRenderer&) = delete;

  bool valid() const { return programs_.valid() && backdrop_.valid(); }
  const std::string& error() const { return programs_.valid() ? backdrop_.error() : programs_.error(); }

  // Draws moving objects `blend` of the way from where `before` has them to
  // where they are (no `before`: where they are).
  void SetBlend(const TransformBlend* before, float blend) {
    before_ = before;
    blend_ = blend;
  }
  // Collects what every enabled camera sees now, for Hash and Draw.
  void Prepare(const Engine& engine);
  // Copies the backdrop of the first camera drawn into the whole window when
  // that camera fills it, which also stands for clearing the window's colour.
  // False: the caller clears, and the camera shades its backdrop as it draws.
  bool CopyBackdrop(int width, int height);
  // A copy was wanted but the driver could not read the picture.
  bool backdropCopyFailed() const { return backdropCopyFailed_; }
  // Draws into the current framebuffer of `width` x `height` pixels the
  // cameras drawn before the UI, or (overUi) those drawn after it.
  void Draw(int width, int height, bool overUi);
  // Adds what both Draw calls would draw to `hash`, drawing nothing.
  void Hash(int width, int height, FrameHash& hash) const;
  const DrawCounts& countsLastFrame() const { return counts_; }

 private:
  static constexpr std::size_t kMeshKinds = 4;         // MeshKind without None
  static constexpr std::size_t kBoxSlot = kMeshKinds;  // merged bodies
  static constexpr std::size_t kMeshSlots = kMeshKinds + 1;
  static constexpr std::size_t kPasses = 2;  // opaque, see-through

  struct Queued {
    float depth;
    MeshInstance instance;
  };
  // By mesh slot, then by look.
  using Queues = std::array<std::array<std::vector<Queued>, kShaderLooks>, kMeshSlots>;

  // What one camera sees, by pass.
  struct View {
    const Camera* camera = nullptr;
    CameraPose pose;
    std::array<Queues, kPasses> queues;
    bool backdropCopied = false;
  };

  struct Look {
    std::size_t shader = 0;
    MeshInstance instance;
  };

  void DrawCamera(std::size_t cameraSlot, const View& view, int width, int height);
  void DrawBackdrop(const Camera& camera);
  void Collect(const View& view, const Engine& engine);
  bool FacesEye(Vec3 centre, Vec3 outward) const;
  void Enqueue(std::size_t slot, std::size_t look, const MeshInstance& instance, Vec3 centre);
  void CollectBodies();
  std::uint32_t StyleOf(const Look& look);
  void DrawPass(std::size_t cameraSlot, std::size_t pass, std::initializer_list<std::size_t> order);

  const GlApi& gl_;
  const FrameScissor& scissor_;
  ScenePrograms programs_;
  GlProgram backdrop_;
  GLuint backdropArray_ = 0;
  GLint backdropColorUniform_ = -1;
  GLint backdropShadeUniform_ = -1;
  BackdropPicture backdropPicture_;
  bool backdropCopyFailed_ = false;
  std::array<GpuMesh, kMeshSlots> meshes_{};
  // Per camera, pass and mesh kind, so that a still scene uploads nothing.
  std::vector<std::unique_ptr<InstanceBatch>> batches_;
  std::vector<View> views_;  // grows to the most cameras seen; viewCount_ in use
  std::size_t viewCount_ = 0;
  std::array<Queues, kPasses>* queues_ = nullptr;  // of the view collected or drawn
  std::vector<BodyPlacement> bodies_;
  std::vector<Look> bodyLooks_;
  std::vector<std::uint32_t> bodyStyles_;
  std::vector<Look> styles_;  // the distinct looks of this frame's bodies
  BodyBoxFinder boxFinder_;
  std::vector<BodyBox> boxes_;
  std::vector<std::uint8_t> boxed_;
  std::vector<BodyPlacement> singleBodies_;
  std::vector<std::size_t> singleIndex_;
  std::vector<std::uint8_t> shownFaces_;
  BodyFaceFinder faceFinder_;
  std::vector<MeshInstance> staging_;
  Vec3 eyePosition_{0.0f};
  Vec3 eyeForward_{0.0f, 0.0f, 1.0f};
  Mat4 view_{1.0f};
  Mat4 projection_{1.0f};
  DrawCounts counts_;
  const TransformBlend* before_ = nullptr;
  float blend_ = 1.0f;
};

}  // namespace platform::sdl
