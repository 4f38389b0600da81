/*
 * Owns a vertex array with its vertex and index buffers, which the first upload creates and later
 * ones refill under the same names. Because the names stay, other vertex arrays set up through
 * attachTo see the new contents too.
 */
#include "app/window/view3d/GlMesh.h"

#include <cstddef>

namespace app {

GlMesh::~GlMesh() {
  if (vao_) glDeleteVertexArrays(1, &vao_);
  if (vertices_) glDeleteBuffers(1, &vertices_);
  if (indices_) glDeleteBuffers(1, &indices_);
}

void GlMesh::upload(const vg::MeshData& data) {
  if (!vao_) {
    glGenVertexArrays(1, &vao_);
    glGenBuffers(1, &vertices_);
    glGenBuffers(1, &indices_);
    glBindVertexArray(vao_);
    attachTo();
  } else {
    // Binding the array brings back its index buffer, which is part of its state; the
    // GL_ARRAY_BUFFER binding is not, so the vertex buffer is bound by hand.
    glBindVertexArray(vao_);
    glBindBuffer(GL_ARRAY_BUFFER, vertices_);
  }
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(data.vertices.size() * sizeof(vg::MeshVertex)),
               data.vertices.data(), GL_DYNAMIC_DRAW);
  glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(data.indices.size() * sizeof(std::uint32_t)),
               data.indices.data(), GL_DYNAMIC_DRAW);
  count_ = static_cast<GLsizei>(data.indices.size());
  // Unbound so that a later index buffer binding elsewhere does not replace this mesh's own.
  glBindVertexArray(0);
}

void GlMesh::attachTo() const {
  glBindBuffer(GL_ARRAY_BUFFER, vertices_);
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indices_);
  const auto stride = static_cast<GLsizei>(sizeof(vg::MeshVertex));
  glEnableVertexAttribArray(0);
  glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(vg::MeshVertex, position)));
  glEnableVertexAttribArray(1);
  glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(vg::MeshVertex, normal)));
  glEnableVertexAttribArray(2);
  glVertexAttribPointer(2, 2, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(vg::MeshVertex, uv)));
}

void GlMesh::draw() const {
  // Covers a mesh not uploaded yet, which has no vertex array, as well as one with no triangles.
  if (!count_) return;
  glBindVertexArray(vao_);
  glDrawElements(GL_TRIANGLES, count_, GL_UNSIGNED_INT, nullptr);
}

}  // namespace app
