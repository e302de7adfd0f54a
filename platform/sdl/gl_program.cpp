/*
 * Builds a program entirely in the constructor: both stages compile, then they link, and a failure
 * leaves its log in error_ and program_ at 0. The shader objects live only that long, while a
 * linked program is deleted with its GlProgram.
 */
#include "platform/sdl/gl_program.h"

namespace platform::sdl {

GlProgram::GlProgram(const GlApi& gl, const char* vertexSource, const char* fragmentSource) : gl_(gl) {
  const GLuint vertex = Compile(GL_VERTEX_SHADER, vertexSource);
  const GLuint fragment = Compile(GL_FRAGMENT_SHADER, fragmentSource);
  if (vertex != 0 && fragment != 0) {
    const GLuint program = gl_.CreateProgram();
    gl_.AttachShader(program, vertex);
    gl_.AttachShader(program, fragment);
    gl_.LinkProgram(program);
    GLint linked = 0;
    gl_.GetProgramiv(program, GL_LINK_STATUS, &linked);
    if (linked != 0) {
      program_ = program;
    } else {
      char log[1024] = {};
      gl_.GetProgramInfoLog(program, sizeof log, nullptr, log);
      error_ = std::string("link: ") + log;
      gl_.DeleteProgram(program);
    }
  }
  // A linked program no longer needs its shader objects. A stage that compiled is freed here even
  // if the other one failed.
  if (vertex != 0) gl_.DeleteShader(vertex);
  if (fragment != 0) gl_.DeleteShader(fragment);
}

GlProgram::~GlProgram() {
  if (program_ != 0) gl_.DeleteProgram(program_);
}

GLuint GlProgram::Compile(GLenum kind, const char* source) {
  const GLuint shader = gl_.CreateShader(kind);
  // The header goes first because #version must precede the rest of the shader.
  const char* const parts[] = {kShaderHeader, source};
  gl_.ShaderSource(shader, 2, parts, nullptr);
  gl_.CompileShader(shader);
  GLint compiled = 0;
  gl_.GetShaderiv(shader, GL_COMPILE_STATUS, &compiled);
  if (compiled != 0) return shader;
  char log[1024] = {};
  gl_.GetShaderInfoLog(shader, sizeof log, nullptr, log);
  // Appended, since both stages may fail and each log is kept.
  error_ += std::string(kind == GL_VERTEX_SHADER ? "vertex: " : "fragment: ") + log;
  gl_.DeleteShader(shader);
  return 0;
}

}  // namespace platform::sdl
