/*
 * Draws runs of copies of one mesh through a vertex array that shares the mesh's buffers and adds
 * a buffer of matrices for the copies. set fills that buffer, and draw aims the attributes at the
 * first copy of the run asked for. The mesh is held by reference, so it must outlive this object.
 */
#include "app/window/view3d/GlInstances.h"

#include <cstddef>
#include <cstring>

namespace app {

namespace {

constexpr GLuint kModelAttribute = 3, kNormalAttribute = 7;

}  // namespace

GlInstances::GlInstances(const GlMesh& mesh) : mesh_(mesh) {
  glGenVertexArrays(1, &vao_);
  glGenBuffers(1, &buffer_);
  glBindVertexArray(vao_);
  // The mesh must have been uploaded by now, since the array records its buffer names; a later
  // upload refills the same buffers, so the copies follow it.
  mesh_.attachTo();
  // A matrix takes one attribute location per column, and the divisor of 1 moves it on once per
  // copy instead of once per vertex.
  for (GLuint column = 0; column < 4; ++column) {
    glEnableVertexAttribArray(kModelAttribute + column);
    glVertexAttribDivisor(kModelAttribute + column, 1);
  }
  for (GLuint column = 0; column < 3; ++column) {
    glEnableVertexAttribArray(kNormalAttribute + column);
    glVertexAttribDivisor(kNormalAttribute + column, 1);
  }
  pointAt(0);
  glBindVertexArray(0);
}

// With no base instance in OpenGL 3.3, a run of copies further into the buffer is drawn by
// pointing the attributes there.
void GlInstances::pointAt(int first) const {
  // The attribute calls below record whichever buffer is bound here, in whichever vertex array is
  // bound, so the caller binds vao_ first.
  glBindBuffer(GL_ARRAY_BUFFER, buffer_);
  const auto stride = static_cast<GLsizei>(sizeof(InstanceMatrices));
  const std::size_t base = static_cast<std::size_t>(first) * sizeof(InstanceMatrices);
  for (GLuint column = 0; column < 4; ++column)
    glVertexAttribPointer(kModelAttribute + column, 4, GL_FLOAT, GL_FALSE, stride,
                          reinterpret_cast<void*>(base + offsetof(InstanceMatrices, model) + column * sizeof(glm::vec4)));
  for (GLuint column = 0; column < 3; ++column)
    glVertexAttribPointer(kNormalAttribute + column, 3, GL_FLOAT, GL_FALSE, stride,
                          reinterpret_cast<void*>(base + offsetof(InstanceMatrices, normal) + column * sizeof(glm::vec3)));
  pointedAt_ = first;
}

GlInstances::~GlInstances() {
  glDeleteVertexArrays(1, &vao_);
  glDeleteBuffers(1, &buffer_);
}

void GlInstances::set(const std::vector<InstanceMatrices>& copies) {
  // The emptiness test keeps memcmp away from the possibly null data of an empty vector.
  if (copies.size() == held_.size() &&
      (copies.empty() || std::memcmp(copies.data(), held_.data(), copies.size() * sizeof(InstanceMatrices)) == 0))
    return;
  held_ = copies;
  glBindBuffer(GL_ARRAY_BUFFER, buffer_);
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(held_.size() * sizeof(InstanceMatrices)), held_.data(),
               GL_DYNAMIC_DRAW);
}

void GlInstances::draw(int first, int count) const {
  if (count <= 0 || mesh_.empty()) return;
  glBindVertexArray(vao_);
  // The aim is kept in vao_ from one draw to the next, so a run with the same start needs no new
  // pointers.
  if (first != pointedAt_) pointAt(first);
  glDrawElementsInstanced(GL_TRIANGLES, mesh_.indexCount(), GL_UNSIGNED_INT, nullptr, count);
}

}  // namespace app
