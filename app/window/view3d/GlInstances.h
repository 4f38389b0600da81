#pragma once
// Copies of one GlMesh drawn in one call (instancing): a vertex array over the mesh's own
// buffers and a buffer of each copy's model and normal matrices, read once per copy
// (attributes 3 to 6 and 7 to 9, as GlProgram binds aModel and aNormalMatrix). The buffer is
// filled again only when the copies given differ from those it holds.
#include <epoxy/gl.h>

#include <glm/glm.hpp>
#include <vector>

#include "app/window/view3d/GlMesh.h"

namespace app {

struct InstanceMatrices {
  glm::mat4 model;
  glm::mat3 normal;  // the inverse transpose of the model's turn and scale
};

class GlInstances {
 public:
  explicit GlInstances(const GlMesh& mesh);
  ~GlInstances();
  GlInstances(const GlInstances&) = delete;
  GlInstances& operator=(const GlInstances&) = delete;

  void set(const std::vector<InstanceMatrices>& copies);
  // `count` of the copies set, from the `first` on.
  void draw(int first, int count) const;
  int triangles(int count) const { return mesh_.triangles() * count; }

 private:
  const GlMesh& mesh_;
  void pointAt(int first) const;  // the copies' attributes, from that copy on

  GLuint vao_ = 0, buffer_ = 0;
  std::vector<InstanceMatrices> held_;
  mutable int pointedAt_ = 0;
};

}  // namespace app
