#pragma once
// The primitive meshes the renderers name, built as triangle lists with normals and texture
// coordinates, and the road strip built along the road network's stretches. No drawing here:
// the front end uploads what these make. Bodies stand on their object's position (the
// ground under a building is y = 0), one metre across before their object's scale; a wheel
// is centred on its hub and turns about x.
#include <cstdint>
#include <string_view>
#include <vector>

#include "game/platform/Math.h"

namespace vg {

struct MeshVertex {
  Vec3 position;
  Vec3 normal;
  Vec2 uv;
};

struct MeshData {
  std::vector<MeshVertex> vertices;
  std::vector<std::uint32_t> indices;  // three per triangle, counter-clockwise seen from outside

  // Adds `other` moved by `offset` and scaled by `scale` (normals kept unit length).
  void append(const MeshData& other, Vec3 offset = {}, Vec3 scale = {1, 1, 1});
  std::size_t triangles() const { return indices.size() / 3; }
};

MeshData boxMesh();
MeshData planeMesh();                      // y = 0, facing up
MeshData cylinderMesh(int sides = 16);     // about y, from y = 0 to 1
MeshData sphereMesh(int sides = 16, int rings = 8);
MeshData capsuleMesh(int sides = 16, int rings = 4);
MeshData wheelMesh(int sides = 16);        // a cylinder about x, centred
MeshData carMesh();                        // body and cab, 1.8 wide, 4.4 long, front +z
MeshData personMesh();                     // 1.8 tall

// One of the renderers' mesh names (Renderer::kMeshes); empty for an unknown name.
MeshData primitiveMesh(std::string_view name);

// A flat strip `width` wide along each stretch, lifted `lift` above the ground, with a
// round patch at every end so crossings close up; v runs along the strip in metres so a
// dashed line can be drawn from it.
struct RoadStretch {
  Vec3 from, to;
};
MeshData roadStripMesh(const std::vector<RoadStretch>& stretches, float width, float lift = 0.02f);

}  // namespace vg
