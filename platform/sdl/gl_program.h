#pragma once
// A linked GLSL program. Compile or link errors are kept for the caller to
// report; a failed program is simply not valid.

#include <string>

#include "platform/sdl/gl_api.h"

namespace platform::sdl {

class GlProgram {
 public:
  GlProgram(const GlApi& gl, const char* vertexSource, const char* fragmentSource);
  ~GlProgram();
  GlProgram(const GlProgram&) = delete;
  GlProgram& operator=(const GlProgram&) = delete;

  bool valid() const { return program_ != 0; }
  const std::string& error() const { return error_; }
  GLuint id() const { return program_; }
  GLint Uniform(const char* name) const { return gl_.GetUniformLocation(program_, name); }

 private:
  GLuint Compile(GLenum kind, const char* source);
  const GlApi& gl_;
  GLuint program_ = 0;
  std::string error_;
};

}  // namespace platform::sdl
