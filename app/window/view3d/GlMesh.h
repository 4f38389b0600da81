#pragma once
// A mesh in the graphics card: the vertices and triangles of a MeshData, drawn in one call.
// Built again in place for meshes that change (the GPS line).
#include <epoxy/gl.h>

#include "game/platform/render/MeshBuilder.h"

namespace app {

class GlMesh {
 public:
  GlMesh() = default;
  explicit GlMesh(const vg::MeshData& data) { upload(data); }
  ~GlMesh();
  GlMesh(const GlMesh&) = delete;
  GlMesh& operator=(const GlMesh&) = delete;

  void upload(const vg::MeshData& data);
  void draw() const;
  // Points the vertex array bound now at this mesh's vertices (attributes 0 to 2) and
  // triangles: another array (copies drawn by instancing) shares them so.
  void attachTo() const;
  GLsizei indexCount() const { return count_; }
  bool empty() const { return count_ == 0; }
  int triangles() const { return count_ / 3; }

 private:
  GLuint vao_ = 0, vertices_ = 0, indices_ = 0;
  GLsizei count_ = 0;
};

}  // namespace app
