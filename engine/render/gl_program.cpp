/*
 * Compiles a vertex and a fragment shader and links them into one program, throwing FatalError
 * with the GL log when a step fails. Build needs a current GL context, and so does the destructor,
 * which deletes the program.
 */
#include "engine/render/gl_program.h"

#include <string>

#include "engine/core/error.h"

namespace engine {
namespace {

GLuint Compile(const char* name, GLenum stage, const char* source) {
  const GLuint shader = glCreateShader(stage);
  glShaderSource(shader, 1, &source, nullptr);
  glCompileShader(shader);
  GLint ok = 0;
  glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
  if (!ok) {
    char log[2048] = {};
    glGetShaderInfoLog(shader, sizeof log, nullptr, log);
    glDeleteShader(shader);
    throw FatalError(std::string("shader ") + name +
                     (stage == GL_VERTEX_SHADER ? " (vertex)" : " (fragment)") + ": " + log);
  }
  return shader;
}

}  // namespace

GlProgram::~GlProgram() {
  if (id_) glDeleteProgram(id_);
}

void GlProgram::Build(const char* name, const char* vertexSource, const char* fragmentSource) {
  const GLuint vs = Compile(name, GL_VERTEX_SHADER, vertexSource);
  GLuint fs = 0;
  try {
    fs = Compile(name, GL_FRAGMENT_SHADER, fragmentSource);
  } catch (...) {
    // Without this the vertex shader would stay behind when the fragment one fails.
    glDeleteShader(vs);
    throw;
  }
  id_ = glCreateProgram();
  glAttachShader(id_, vs);
  glAttachShader(id_, fs);
  glLinkProgram(id_);
  // Only marks the shaders while they are attached; GL frees them with the program.
  glDeleteShader(vs);
  glDeleteShader(fs);
  GLint ok = 0;
  glGetProgramiv(id_, GL_LINK_STATUS, &ok);
  if (!ok) {
    char log[2048] = {};
    glGetProgramInfoLog(id_, sizeof log, nullptr, log);
    // id_ still holds the failed program, which leaves its deletion to the destructor.
    throw FatalError(std::string("shader ") + name + " (link): " + log);
  }
}

}  // namespace engine
