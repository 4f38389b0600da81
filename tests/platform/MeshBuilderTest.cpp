// The primitive meshes: closed bodies with every face turned outwards, standing on their
// object's position within the unit size, and the road strip along its stretches.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "game/platform/render/MeshBuilder.h"
#include "game/platform/render/Rendering.h"

namespace {

vg::Vec3 cross(vg::Vec3 a, vg::Vec3 b) { return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x}; }
float dot(vg::Vec3 a, vg::Vec3 b) { return a.x * b.x + a.y * b.y + a.z * b.z; }

struct Extent {
  vg::Vec3 min{1e9f, 1e9f, 1e9f}, max{-1e9f, -1e9f, -1e9f};
};
Extent extent(const vg::MeshData& m) {
  Extent e;
  for (const auto& v : m.vertices) {
    e.min = {std::min(e.min.x, v.position.x), std::min(e.min.y, v.position.y), std::min(e.min.z, v.position.z)};
    e.max = {std::max(e.max.x, v.position.x), std::max(e.max.y, v.position.y), std::max(e.max.z, v.position.z)};
  }
  return e;
}

// Every triangle's winding agrees with its vertices' normals, and each normal points away
// from the body's middle (for the convex ones; the car and the person are several bodies):
// a face turned inwards would vanish under back-face culling.
void expectOutward(const vg::MeshData& m, const std::string& name, bool convex) {
  ASSERT_FALSE(m.indices.empty()) << name;
  ASSERT_EQ(m.indices.size() % 3, 0u) << name;
  const Extent e = extent(m);
  const vg::Vec3 middle = (e.min + e.max) * 0.5f;
  int inward = 0, disagreeing = 0;
  for (std::size_t i = 0; i < m.indices.size(); i += 3) {
    ASSERT_LT(m.indices[i + 2], m.vertices.size()) << name;
    const auto& a = m.vertices[m.indices[i]];
    const auto& b = m.vertices[m.indices[i + 1]];
    const auto& c = m.vertices[m.indices[i + 2]];
    const vg::Vec3 faceNormal = cross(b.position - a.position, c.position - a.position);
    if (faceNormal.length() < 1e-7f) continue;  // a sliver at a pole
    const vg::Vec3 centre = (a.position + b.position + c.position) * (1.0f / 3);
    if (dot(faceNormal, a.normal + b.normal + c.normal) <= 0) ++disagreeing;
    if (convex && dot(faceNormal, centre - middle) < -1e-6f) ++inward;
  }
  EXPECT_EQ(disagreeing, 0) << name;
  EXPECT_EQ(inward, 0) << name;
}

}  // namespace

TEST(MeshBuilder, EveryRendererMeshIsBuiltWithItsFacesOutwards) {
  for (const char* name : vg::Renderer::kMeshes) {
    const vg::MeshData m = vg::primitiveMesh(name);
    const std::string n = name;
    expectOutward(m, n, n != "car" && n != "person");
    for (const auto& v : m.vertices) EXPECT_NEAR(v.normal.length(), 1.0f, 1e-3f) << name;
  }
  EXPECT_TRUE(vg::primitiveMesh("teapot").vertices.empty());
}

TEST(MeshBuilder, BodiesStandOnTheirPositionOneMetreAcross) {
  struct Case {
    const char* mesh;
    vg::Vec3 min, max;
  };
  const Case cases[] = {
      {"box", {-0.5f, 0, -0.5f}, {0.5f, 1, 0.5f}},
      {"cylinder", {-0.5f, 0, -0.5f}, {0.5f, 1, 0.5f}},
      {"sphere", {-0.5f, 0, -0.5f}, {0.5f, 1, 0.5f}},
      {"capsule", {-0.5f, 0, -0.5f}, {0.5f, 2, 0.5f}},
      {"plane", {-0.5f, 0, -0.5f}, {0.5f, 0, 0.5f}},
      {"wheel", {-0.5f, -0.5f, -0.5f}, {0.5f, 0.5f, 0.5f}},  // on its hub, turning about x
      {"car", {-0.9f, 0.25f, -2.2f}, {0.9f, 1.45f, 2.2f}},
  };
  for (const Case& c : cases) {
    const Extent e = extent(vg::primitiveMesh(c.mesh));
    for (auto [got, want] : {std::pair{e.min, c.min}, std::pair{e.max, c.max}}) {
      EXPECT_NEAR(got.x, want.x, 1e-3f) << c.mesh;
      EXPECT_NEAR(got.y, want.y, 1e-3f) << c.mesh;
      EXPECT_NEAR(got.z, want.z, 1e-3f) << c.mesh;
    }
  }
}

TEST(MeshBuilder, AppendMovesScalesAndKeepsNormalsUnit) {
  vg::MeshData m;
  m.append(vg::boxMesh(), {10, 0, 0}, {2, 4, 2});
  const Extent e = extent(m);
  EXPECT_NEAR(e.min.x, 9, 1e-4f);
  EXPECT_NEAR(e.max.y, 4, 1e-4f);
  for (const auto& v : m.vertices) EXPECT_NEAR(v.normal.length(), 1.0f, 1e-4f);
  // A second copy's indices point at its own vertices.
  m.append(vg::boxMesh());
  EXPECT_EQ(m.indices.back(), m.vertices.size() - 1);
}

TEST(MeshBuilder, RoadStripRunsAlongEachStretchWithItsWidthFacingUp) {
  const vg::MeshData road = vg::roadStripMesh({{{0, 0, 0}, {0, 0, 40}}, {{0, 0, 40}, {30, 0, 40}}}, 8, 0.02f);
  const Extent e = extent(road);
  EXPECT_NEAR(e.min.x, -4, 1e-3f);   // half the width either side of x = 0
  EXPECT_NEAR(e.max.x, 34, 1e-3f);   // the round patch past the last end
  EXPECT_NEAR(e.max.z, 44, 1e-3f);
  EXPECT_NEAR(e.min.y, 0.018f, 1e-3f);
  // Seen from above, every triangle winds the way its normal (up) says.
  for (std::size_t i = 0; i < road.indices.size(); i += 3) {
    const auto& a = road.vertices[road.indices[i]];
    const vg::Vec3 n = cross(road.vertices[road.indices[i + 1]].position - a.position,
                             road.vertices[road.indices[i + 2]].position - a.position);
    if (n.length() > 1e-7f) EXPECT_GT(n.y, 0) << "triangle " << i / 3;
  }
  // The strip's v runs in metres along it, for the dashes; the patches are marked apart.
  float longest = 0;
  for (const auto& v : road.vertices) longest = std::max(longest, v.uv.y);
  EXPECT_NEAR(longest, 40, 1e-3f);
  // A stretch of no length adds nothing.
  EXPECT_TRUE(vg::roadStripMesh({{{5, 0, 5}, {5, 0, 5}}}, 8).indices.empty());
}
