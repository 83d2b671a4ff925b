/*
 * Compiles and links the vertex and fragment source of a program, swapping the version line for
 * the platform's own first. Any failure frees the shader objects made so far and throws with the
 * driver's log, so a Build that returns leaves a linked program.
 */
#include "engine/render/gl_program.h"

#include <string>
#include <string_view>

#include "engine/core/error.h"

namespace engine {
namespace {

// The sources are written once, for GLSL 3.30; GLES 3 (WebGL 2) gets its own version line and
// the precisions it has no default for in their place.
constexpr std::string_view kDesktopVersion = "#version 330 core\n";
#ifdef __EMSCRIPTEN__
constexpr std::string_view kVersion =
    "#version 300 es\n"
    "precision highp float;\nprecision highp int;\n"
    "precision highp sampler2D;\nprecision highp sampler2DShadow;\n";
#else
constexpr std::string_view kVersion = kDesktopVersion;
#endif

GLuint Compile(const char* name, GLenum stage, std::string_view text) {
  std::string full;
  // Only a text that begins with the exact desktop line is rewritten, since GLSL wants its version
  // before all else; any other text goes to the driver as it is.
  if (text.starts_with(kDesktopVersion)) {
    full.reserve(text.size() + kVersion.size());
    full.append(kVersion).append(text.substr(kDesktopVersion.size()));
  } else {
    full = text;
  }
  const char* source = full.c_str();
  const GLuint shader = glCreateShader(stage);
  glShaderSource(shader, 1, &source, nullptr);
  glCompileShader(shader);
  GLint ok = 0;
  glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
  if (!ok) {
    char log[2048] = {};
    // A log longer than the buffer is cut, and still ends in a zero.
    glGetShaderInfoLog(shader, sizeof log, nullptr, log);
    glDeleteShader(shader);
    throw FatalError(std::string("shader ") + name +
                     (stage == GL_VERTEX_SHADER ? " (vertex)" : " (fragment)") + ": " + log);
  }
  return shader;
}

}  // namespace

GlProgram::~GlProgram() {
  // Zero means Build never got as far as creating a program. Otherwise the context must still be
  // current here.
  if (id_) glDeleteProgram(id_);
}

void GlProgram::Build(const char* name, const char* vertexSource, const char* fragmentSource) {
  const GLuint vs = Compile(name, GL_VERTEX_SHADER, vertexSource);
  GLuint fs = 0;
  try {
    fs = Compile(name, GL_FRAGMENT_SHADER, fragmentSource);
  } catch (...) {
    // The vertex shader belongs to no program yet, so nothing else would free it.
    glDeleteShader(vs);
    throw;
  }
  id_ = glCreateProgram();
  glAttachShader(id_, vs);
  glAttachShader(id_, fs);
  glLinkProgram(id_);
  // Deleting an attached shader only marks it; GL keeps it until the program goes, so this is
  // right whether or not the link worked.
  glDeleteShader(vs);
  glDeleteShader(fs);
  GLint ok = 0;
  glGetProgramiv(id_, GL_LINK_STATUS, &ok);
  // The id is kept on failure, so the destructor still deletes the program.
  if (!ok) {
    char log[2048] = {};
    glGetProgramInfoLog(id_, sizeof log, nullptr, log);
    throw FatalError(std::string("shader ") + name + " (link): " + log);
  }
}

}  // namespace engine
