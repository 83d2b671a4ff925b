#pragma once
// One linked GL shader program. Building it is the only place a shader fault can show, so it
// throws with the driver's log.
#include <epoxy/gl.h>

namespace engine {

class GlProgram {
 public:
  GlProgram() = default;
  ~GlProgram();
  GlProgram(const GlProgram&) = delete;
  GlProgram& operator=(const GlProgram&) = delete;

  // Throws FatalError naming `name` when a stage does not compile or the program does not link.
  void Build(const char* name, const char* vertexSource, const char* fragmentSource);
  GLuint id() const { return id_; }
  // -1 for a uniform the program does not use (setting it is then a no-op).
  GLint Uniform(const char* uniformName) const { return glGetUniformLocation(id_, uniformName); }
  void Use() const { glUseProgram(id_); }

 private:
  GLuint id_ = 0;
};

}  // namespace engine
