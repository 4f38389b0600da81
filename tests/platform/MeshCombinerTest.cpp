// The rendering optimizer: one mesh per material and draw order, the sources hidden but never
// the combiner's own object, lists with a static body refused, and the instancing threshold.
#include "game/platform/render/MeshCombiner.h"
#include "game/platform/Physics.h"
#include "tests/support/SceneFixture.h"

namespace {

class MeshCombinerTest : public SceneFixture {
 protected:
  void start(const std::string& objects) {
    scenes["M"] = "objects:\n  - name: Assets\n    children:\n"
                  "      - {name: Red, components: [{type: Material, color: [1, 0, 0, 1]}]}\n"
                  "      - {name: Glass, components: [{type: Material, renderQueue: 3000}]}\n" + objects;
    load("M");
    frames(1);
  }
  std::vector<vg::CombinedMesh*> combined(const std::string& path) {
    std::vector<vg::CombinedMesh*> out;
    for (vg::GameObject* c : at(path).children())
      if (auto* m = c->getComponent<vg::CombinedMesh>()) out.push_back(m);
    return out;
  }
};

TEST_F(MeshCombinerTest, OneMeshPerMaterialAndQueueTheSourcesHiddenButNotItsOwnObject) {
  start("  - name: Block\n    components: [{type: MeshCombiner}, {type: Renderer, mesh: box, material: Assets/Red}]\n"
        "    children:\n"
        "      - {name: A, position: [10, 0, 0], scale: [2, 2, 2], components: [{type: Renderer, mesh: box, material: Assets/Red}]}\n"
        "      - {name: B, components: [{type: Renderer, mesh: sphere, material: Assets/Red}]}\n"
        "      - {name: C, components: [{type: Renderer, mesh: box, material: Assets/Glass}]}\n"
        "      - {name: Off, active: false, components: [{type: Renderer, mesh: box, material: Assets/Red}]}\n");
  const auto meshes = combined("Block");
  ASSERT_EQ(meshes.size(), 2u);
  const vg::MeshData box = vg::boxMesh(), sphere = vg::sphereMesh();
  for (const vg::CombinedMesh* m : meshes) {
    if (m->renderQueue == 3000) {
      EXPECT_EQ(m->sources, 1);
      EXPECT_EQ(m->mesh.vertices.size(), box.vertices.size());
    } else {
      EXPECT_EQ(m->sources, 3);
      EXPECT_EQ(m->mesh.triangles(), 2 * box.triangles() + sphere.triangles());
      // A's box moved to x = 10 and scaled twice: its vertices lie 9 to 11 across.
      float most = -1e9f;
      for (const vg::MeshVertex& v : m->mesh.vertices) most = std::max(most, v.position.x);
      EXPECT_NEAR(most, 11, 1e-4);
    }
  }
  EXPECT_TRUE(active("Block"));
  EXPECT_FALSE(get<vg::Renderer>("Block").enabled());
  for (const char* source : {"Block/A", "Block/B", "Block/C"}) EXPECT_FALSE(at(source).activeSelf()) << source;
}

TEST_F(MeshCombinerTest, AListWithAStaticBodyIsRefusedAndNoSourcesChangeNothing) {
  start("  - name: Roots\n    children:\n"
        "      - {name: Still, components: [{type: Renderer, mesh: box, static: true}]}\n"
        "      - {name: Moving, components: [{type: Renderer, mesh: box}]}\n"
        "  - {name: Refused, components: [{type: MeshCombiner, roots: [Roots]}]}\n"
        "  - {name: Empty, components: [{type: MeshCombiner}]}\n");
  EXPECT_EQ(errorLines("Roots/Still is marked static already: nothing is combined"), 1);
  EXPECT_TRUE(combined("Refused").empty());
  EXPECT_TRUE(active("Roots/Moving"));
  EXPECT_TRUE(combined("Empty").empty());
  EXPECT_TRUE(active("Empty"));
}

TEST_F(MeshCombinerTest, AMeshUsedAtLeastThresholdTimesIsLeftToInstancing) {
  start("  - name: Trees\n    components: [{type: MeshCombiner, instancingThreshold: 3}]\n    children:\n"
        "      - {name: T1, components: [{type: Renderer, mesh: cylinder}]}\n"
        "      - {name: T2, components: [{type: Renderer, mesh: cylinder}]}\n"
        "      - {name: T3, components: [{type: Renderer, mesh: cylinder}]}\n"
        "      - {name: Rock, components: [{type: Renderer, mesh: sphere}]}\n");
  const auto meshes = combined("Trees");
  ASSERT_EQ(meshes.size(), 1u);
  EXPECT_EQ(meshes[0]->sources, 1);
  EXPECT_TRUE(active("Trees/T1"));
  EXPECT_FALSE(active("Trees/Rock"));
}

TEST_F(MeshCombinerTest, ABuildingKeepsItsColliderAndLosesOnlyItsBody) {
  start("  - name: Street\n    components: [{type: MeshCombiner, roots: [Street/House]}]\n    children:\n"
        "      - {name: House, components: [{type: Renderer, mesh: box}, {type: Collider}]}\n");
  ASSERT_EQ(combined("Street").size(), 1u);
  EXPECT_TRUE(active("Street/House"));
  EXPECT_FALSE(get<vg::Renderer>("Street/House").enabled());
  EXPECT_TRUE(get<vg::Collider>("Street/House").enabled());
}

}  // namespace
