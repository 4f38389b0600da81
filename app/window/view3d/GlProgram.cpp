/*
 * Compiles a vertex and a fragment shader, links them with fixed attribute locations and remembers
 * uniform locations by name. A failure at either stage frees the GL objects made so far and throws
 * with the driver's log, so a constructed program is a linked one.
 */
#include "app/window/view3d/GlProgram.h"

#include <stdexcept>
#include <vector>

namespace app {

namespace {

std::string infoLog(GLuint object, bool program) {
  GLint length = 0;
  program ? glGetProgramiv(object, GL_INFO_LOG_LENGTH, &length) : glGetShaderiv(object, GL_INFO_LOG_LENGTH, &length);
  // The length counts the closing zero; keeping at least one zeroed character makes an absent log
  // an empty string.
  std::vector<char> text(static_cast<std::size_t>(length > 1 ? length : 1));
  program ? glGetProgramInfoLog(object, length, nullptr, text.data()) : glGetShaderInfoLog(object, length, nullptr, text.data());
  return text.data();
}

GLuint compile(const char* name, GLenum kind, const char* source) {
  const GLuint shader = glCreateShader(kind);
  glShaderSource(shader, 1, &source, nullptr);
  glCompileShader(shader);
  GLint ok = 0;
  glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
  if (!ok) {
    // The log is read before the shader is deleted, as it goes with it.
    const std::string why = infoLog(shader, false);
    glDeleteShader(shader);
    throw std::runtime_error(std::string("the 3D view's ") + name + (kind == GL_VERTEX_SHADER ? " vertex" : " fragment") +
                             " shader does not compile: " + why);
  }
  return shader;
}

}  // namespace

GlProgram::GlProgram(const char* name, const char* vertexSource, const char* fragmentSource) {
  const GLuint vs = compile(name, GL_VERTEX_SHADER, vertexSource);
  GLuint fs = 0;
  try {
    // The destructor does not run when a constructor throws, so the vertex shader has to be freed
    // here if the fragment shader fails.
    fs = compile(name, GL_FRAGMENT_SHADER, fragmentSource);
  } catch (...) {
    glDeleteShader(vs);
    throw;
  }
  id_ = glCreateProgram();
  glAttachShader(id_, vs);
  glAttachShader(id_, fs);
  // Locations take effect at the next link, so they must be bound before glLinkProgram; they match
  // the numbers GlMesh and GlInstances use.
  glBindAttribLocation(id_, 0, "aPosition");
  glBindAttribLocation(id_, 1, "aNormal");
  glBindAttribLocation(id_, 2, "aUv");
  // A copy's own matrices when drawn by instancing (GlInstances): columns 3 to 6 and 7 to 9.
  glBindAttribLocation(id_, 3, "aModel");
  glBindAttribLocation(id_, 7, "aNormalMatrix");
  glLinkProgram(id_);
  // Still attached, the shaders are just marked for deletion and go when the program does.
  glDeleteShader(vs);
  glDeleteShader(fs);
  GLint ok = 0;
  glGetProgramiv(id_, GL_LINK_STATUS, &ok);
  if (!ok) {
    const std::string why = infoLog(id_, true);
    glDeleteProgram(id_);
    throw std::runtime_error(std::string("the 3D view's ") + name + " program does not link: " + why);
  }
}

GlProgram::~GlProgram() { glDeleteProgram(id_); }

GLint GlProgram::uniform(const char* name) {
  if (auto it = uniforms_.find(name); it != uniforms_.end()) return it->second;
  const GLint at = glGetUniformLocation(id_, name);
  // A location of -1 is kept as well, so a name the program lacks is asked of the driver once.
  uniforms_.emplace(name, at);
  return at;
}

}  // namespace app
