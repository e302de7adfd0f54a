/*
 * Maps a material to a small number, its look, and builds the shader for that look on first use.
 * The number carries the pattern and two switches, which Get unpacks into defines ahead of the
 * shared fragment source.
 */
#include "platform/sdl/scene_programs.h"

#include "platform/sdl/scene_shaders.h"

namespace platform::sdl {

std::size_t ShaderLookOf(const Material* material, bool cubieBody, bool roundedCorners) {
  const std::size_t corners = roundedCorners ? 2 : 0;
  if (material == nullptr) return corners;
  const int pattern = material->pattern >= 0 && material->pattern < kPatternKinds ? material->pattern : 0;
  const bool edgeGlow = cubieBody && material->emission > 0.0f;
  // Get reverses this packing, so both must change together: look 7 splits into 7 / 4 = 1, 7 / 2 %
  // 2 = 1 and 7 % 2 = 1.
  return static_cast<std::size_t>(pattern) * 4 + corners + (edgeGlow ? 1 : 0);
}

ScenePrograms::ScenePrograms(const GlApi& gl) : gl_(gl) { Get(0); }

const ScenePrograms::Program* ScenePrograms::Get(std::size_t look) const {
  if (look >= kShaderLooks) return nullptr;
  Program& entry = programs_[look];
  if (!tried_[look]) {
    // Marked before compiling, so a look that fails is not compiled again on each draw and keeps
    // returning null.
    tried_[look] = true;
    const std::string fragment = "#define PATTERN " + std::to_string(look / 4) + "\n#define ROUNDED " +
                                 std::to_string(look / 2 % 2) + "\n#define EDGE_GLOW " + std::to_string(look % 2) +
                                 "\n" + shaders::kSceneFragmentBody;
    auto program = std::make_unique<GlProgram>(gl_, shaders::kSceneVertex, fragment.c_str());
    if (program->valid()) {
      entry.view = program->Uniform("uView");
      entry.projection = program->Uniform("uProjection");
      entry.program = std::move(program);
    } else {
      error_ = program->error();
    }
  }
  return entry.program ? &entry : nullptr;
}

}  // namespace platform::sdl
