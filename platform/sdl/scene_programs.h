#pragma once
// The 3D pass's programs, one per look (sticker pattern, rounded corners, glowing body edges),
// compiled the first time a look is drawn.

#include <array>
#include <memory>
#include <string>

#include "platform/render.h"
#include "platform/sdl/gl_program.h"

namespace platform::sdl {

inline constexpr int kPatternKinds = patterns::kDots + 1;
inline constexpr std::size_t kShaderLooks = static_cast<std::size_t>(kPatternKinds) * 4;

// The program a material needs: unknown patterns draw plain.
std::size_t ShaderLookOf(const Material* material, bool cubieBody, bool roundedCorners);

class ScenePrograms {
 public:
  struct Program {
    std::unique_ptr<GlProgram> program;
    GLint view = -1;
    GLint projection = -1;
  };

  explicit ScenePrograms(const GlApi& gl);
  // The plain look compiles at once, so that a broken driver shows at start-up.
  bool valid() const { return Get(0) != nullptr; }
  const std::string& error() const { return error_; }
  // Null when the look's program does not compile (its error is kept).
  const Program* Get(std::size_t look) const;

 private:
  const GlApi& gl_;
  mutable std::array<Program, kShaderLooks> programs_{};
  mutable std::array<bool, kShaderLooks> tried_{};
  mutable std::string error_;
};

}  // namespace platform::sdl
