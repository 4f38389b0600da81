// The rendering optimizer: one mesh per material and draw order, the sources hidden but never
// the combiner's own object, lists with a static body refused, and the instancing threshold:
// copies by mesh, material and shadow casting, their sources keeping all but their bodies.
#include "game/platform/render/MeshCombiner.h"

#include <map>
#include <string>

#include "game/platform/Physics.h"
#include "game/platform/vehicle/VehicleController.h"
#include "tests/support/SceneFixture.h"

namespace {

// Each test writes a small scene as text, lets it run and then looks at which bodies were taken
// over and how their sources were left. The results are looked for as components on children of
// the combiner's object.
class MeshCombinerTest : public SceneFixture {
 protected:
  // The text in `objects` is appended to the same top-level list as Assets, so its items must be
  // indented by two spaces. Assets comes first and gives the tests two materials to name,
  // Assets/Red and Assets/Glass.
  void start(const std::string& objects) {
    scenes["M"] = "objects:\n  - name: Assets\n    children:\n"
                  "      - {name: Red, components: [{type: Material, color: [1, 0, 0, 1]}]}\n"
                  "      - {name: Glass, components: [{type: Material, renderQueue: 3000}]}\n" + objects;
    load("M");
    // The checks in each test read the state after this one frame.
    frames(1);
  }
  template <class T = vg::CombinedMesh>
  std::vector<T*> combined(const std::string& path) {
    std::vector<T*> out;
    // Only direct children are searched, so a result placed deeper in the tree would not be
    // counted. T picks merged meshes (the default) or instanced groups.
    for (vg::GameObject* c : at(path).children())
      if (auto* m = c->getComponent<T>()) out.push_back(m);
    return out;
  }
};

TEST_F(MeshCombinerTest, OneMeshPerMaterialAndQueueTheSourcesHiddenButNotItsOwnObject) {
  // Block carries a red box itself, so its own body belongs in the merge beside those of A and B.
  // Off is inactive and must stay out.
  start("  - name: Block\n    components: [{type: MeshCombiner}, {type: Renderer, mesh: box, material: Assets/Red}]\n"
        "    children:\n"
        "      - {name: A, position: [10, 0, 0], scale: [2, 2, 2], components: [{type: Renderer, mesh: box, material: Assets/Red}]}\n"
        "      - {name: B, components: [{type: Renderer, mesh: sphere, material: Assets/Red}]}\n"
        "      - {name: C, components: [{type: Renderer, mesh: box, material: Assets/Glass}]}\n"
        "      - {name: Off, active: false, components: [{type: Renderer, mesh: box, material: Assets/Red}]}\n");
  const auto meshes = combined("Block");
  // Red and Glass make one mesh each. ASSERT stops the test here if the split is wrong, since the
  // loop tells the two apart by render queue alone.
  ASSERT_EQ(meshes.size(), 2u);
  const vg::MeshData box = vg::boxMesh(), sphere = vg::sphereMesh();
  for (const vg::CombinedMesh* m : meshes) {
    if (m->renderQueue == 3000) {
      EXPECT_EQ(m->sources, 1);
      EXPECT_EQ(m->mesh.vertices.size(), box.vertices.size());
    } else {
      EXPECT_EQ(m->sources, 3);
      // The boxes of Block and A and the sphere of B make up the sum. Had Off been gathered, there
      // would be a third box and four sources.
      EXPECT_EQ(m->mesh.triangles(), 2 * box.triangles() + sphere.triangles());
      // A's box moved to x = 10 and scaled twice: its vertices lie 9 to 11 across.
      float most = -1e9f;
      for (const vg::MeshVertex& v : m->mesh.vertices) most = std::max(most, v.position.x);
      EXPECT_NEAR(most, 11, 1e-4);
    }
  }
  // The merged meshes are children of Block, so switching Block off would hide them too. Only its
  // Renderer goes off, while the childless sources below are switched off as whole objects.
  EXPECT_TRUE(active("Block"));
  EXPECT_FALSE(get<vg::Renderer>("Block").enabled());
  for (const char* source : {"Block/A", "Block/B", "Block/C"}) EXPECT_FALSE(at(source).activeSelf()) << source;
}

TEST_F(MeshCombinerTest, AListWithAStaticBodyIsRefusedAndNoSourcesChangeNothing) {
  // Roots lies outside both combiners. Refused reaches it through its `roots` list, while Empty
  // has neither a list nor children to gather from.
  start("  - name: Roots\n    children:\n"
        "      - {name: Still, components: [{type: Renderer, mesh: box, static: true}]}\n"
        "      - {name: Moving, components: [{type: Renderer, mesh: box}]}\n"
        "  - {name: Refused, components: [{type: MeshCombiner, roots: [Roots]}]}\n"
        "  - {name: Empty, components: [{type: MeshCombiner}]}\n");
  EXPECT_EQ(errorLines("Roots/Still is marked static already: nothing is combined"), 1);
  EXPECT_TRUE(combined("Refused").empty());
  // Moving could have been merged by itself, but one static body refuses the whole list, so it
  // must stay shown.
  EXPECT_TRUE(active("Roots/Moving"));
  EXPECT_TRUE(combined("Empty").empty());
  EXPECT_TRUE(active("Empty"));
}

TEST_F(MeshCombinerTest, AMeshUsedAtLeastThresholdTimesIsLeftToInstancing) {
  // Three cylinders meet the threshold of 3 exactly, which shows that the limit is inclusive. The
  // single sphere is below it and is merged as usual.
  start("  - name: Trees\n    components: [{type: MeshCombiner, instancingThreshold: 3}]\n    children:\n"
        "      - {name: T1, components: [{type: Renderer, mesh: cylinder}]}\n"
        "      - {name: T2, components: [{type: Renderer, mesh: cylinder}]}\n"
        "      - {name: T3, components: [{type: Renderer, mesh: cylinder}]}\n"
        "      - {name: Rock, components: [{type: Renderer, mesh: sphere}]}\n");
  const auto meshes = combined("Trees");
  ASSERT_EQ(meshes.size(), 1u);
  EXPECT_EQ(meshes[0]->sources, 1);
  EXPECT_TRUE(active("Trees/T1"));
  // Rock was merged and has nothing but its body, so its whole object is switched off. T1 was left
  // out of the merge and stays active.
  EXPECT_FALSE(active("Trees/Rock"));
}

TEST_F(MeshCombinerTest, ABuildingKeepsItsColliderAndLosesOnlyItsBody) {
  // House has a Collider beside its Renderer. Switching off the whole object would take the
  // collider with it and let things pass through the house, so only the Renderer may go off.
  start("  - name: Street\n    components: [{type: MeshCombiner, roots: [Street/House]}]\n    children:\n"
        "      - {name: House, components: [{type: Renderer, mesh: box}, {type: Collider}]}\n");
  ASSERT_EQ(combined("Street").size(), 1u);
  EXPECT_TRUE(active("Street/House"));
  EXPECT_FALSE(get<vg::Renderer>("Street/House").enabled());
  EXPECT_TRUE(get<vg::Collider>("Street/House").enabled());
}

TEST_F(MeshCombinerTest, CopiesAreGroupedByMeshMaterialAndShadowAndKeepTheirLightsAndChildren) {
  // Three street lights (a pole holding a lamp that casts no shadow and shines), a sign of the
  // lamps' mesh that casts one, and bodies of that mesh that move: a car, a body moved by
  // code, a traffic car and a character.
  std::string lights;
  // The poles stand at x = 10, 20 and 30. Each is 6 high in scale, and its lamp sits at local y =
  // 1, which the parent's scale turns into a world height of 6.
  for (int i = 1; i <= 3; ++i)
    lights += "      - name: Pole" + std::to_string(i) + "\n        position: [" + std::to_string(10 * i) +
              ", 0, 5]\n        scale: [0.2, 6, 0.2]\n        components: [{type: Renderer, mesh: cylinder, material: Assets/Red}]\n"
              "        children:\n          - {name: Lamp, position: [0, 1, 0], components: [{type: Renderer, mesh: box,"
              " castShadows: false}, {type: Light}]}\n";
  // The sign and the four movers all use the box mesh with the default shadow setting, so a mover
  // taken by mistake would fall into the sign's group.
  start("  - name: Street\n    components: [{type: MeshCombiner, instancingThreshold: 3}]\n    children:\n" + lights +
        "      - {name: Sign, rotation: [0, 90, 0], components: [{type: Renderer, mesh: box}]}\n"
        "      - name: Car\n        components: [{type: VehicleController, usePlayerInput: false}]\n"
        "        children:\n          - {name: Body, components: [{type: Renderer, mesh: box}]}\n"
        "      - {name: Walker, components: [{type: Rigidbody}, {type: Renderer, mesh: box}]}\n"
        "      - {name: Traffic, components: [{type: TrafficCar}, {type: Renderer, mesh: box}]}\n"
        "      - {name: Person, components: [{type: Character, usePlayerInput: false}, {type: Renderer, mesh: box}]}\n");
  // The sign is alone in its group and still is not merged: the threshold counts uses of the mesh,
  // and three lamps and a sign make four boxes.
  EXPECT_TRUE(combined("Street").empty());
  const auto groups = combined<vg::InstancedMesh>("Street");
  ASSERT_EQ(groups.size(), 3u);
  std::map<std::string, const vg::InstancedMesh*> by;
  // The key joins mesh, material and shadow, so the checks don't depend on the order of the
  // groups. Poles become "cylinder red shadow", lamps "box" and the sign "box shadow".
  for (const vg::InstancedMesh* g : groups)
    by[g->mesh + (g->material.get() ? " red" : "") + (g->castShadows ? " shadow" : "")] = g;
  // This must come before the lookups below, because operator[] on a missing key would insert a
  // null pointer that is then dereferenced.
  ASSERT_TRUE(by.count("cylinder red shadow") && by.count("box") && by.count("box shadow"));
  const vg::InstancedMesh& poles = *by["cylinder red shadow"];
  ASSERT_EQ(poles.instances.size(), 3u);
  // Instances follow the order of the sources in the scene, so index 1 is Pole2, at x = 20.
  EXPECT_EQ(poles.instances[1].source.get(), &at("Street/Pole2"));
  EXPECT_EQ(poles.instances[1].position, (vg::Vec3{20, 0, 5}));
  EXPECT_EQ(poles.instances[1].scale, (vg::Vec3{0.2f, 6, 0.2f}));
  EXPECT_EQ(by["box"]->instances.size(), 3u);
  EXPECT_NEAR(by["box"]->instances[0].position.y, 6, 1e-5);  // the lamp on top of its pole
  EXPECT_EQ(by["box shadow"]->instances[0].rotation, at("Street/Sign").transform().rotation());
  // Every source keeps its object, its light and its children; only its body is off. The
  // car's body stays its own.
  for (const char* path : {"Street/Pole1", "Street/Pole3/Lamp", "Street/Sign"}) {
    // Instanced sources stay active as objects, because switching a pole off would also put out
    // the lamp below it.
    EXPECT_TRUE(active(path)) << path;
    EXPECT_FALSE(get<vg::Renderer>(path).enabled()) << path;
  }
  EXPECT_TRUE(get<vg::Light>("Street/Pole3/Lamp").enabled());
  for (const char* moving : {"Street/Car/Body", "Street/Walker", "Street/Traffic", "Street/Person"})
    EXPECT_TRUE(get<vg::Renderer>(moving).enabled()) << moving;
}

TEST_F(MeshCombinerTest, AMergedSourceWithChildrenKeepsThem) {
  // Without a threshold in the scene, the single cylinder is merged. Its pole must stay active all
  // the same, or the Lamp under it would become inactive and lose its light.
  start("  - name: Street\n    components: [{type: MeshCombiner}]\n    children:\n"
        "      - name: Pole\n        components: [{type: Renderer, mesh: cylinder}]\n"
        "        children:\n          - {name: Lamp, components: [{type: Light}]}\n");
  ASSERT_EQ(combined("Street").size(), 1u);
  EXPECT_TRUE(active("Street/Pole/Lamp"));
  EXPECT_FALSE(get<vg::Renderer>("Street/Pole").enabled());
}

}  // namespace
