#pragma once
// One linked GLSL program of the 3D view, with its uniforms looked up by name once each.
// Needs a current OpenGL 3.3 context; a shader that does not compile or link throws
// std::runtime_error with the driver's message.
#include <epoxy/gl.h>

#include <string>
#include <unordered_map>

namespace app {

class GlProgram {
 public:
  GlProgram(const char* name, const char* vertexSource, const char* fragmentSource);
  ~GlProgram();
  GlProgram(const GlProgram&) = delete;
  GlProgram& operator=(const GlProgram&) = delete;

  void use() const { glUseProgram(id_); }
  // -1 for a uniform the program does not use (the driver dropped it): setting it is a no-op.
  GLint uniform(const char* name);

 private:
  GLuint id_ = 0;
  std::unordered_map<std::string, GLint> uniforms_;
};

}  // namespace app
