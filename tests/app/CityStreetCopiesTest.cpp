// The default city draws its street furniture as copies: every tree's trunk and crown, every
// street light's pole and lamp and every traffic light's post stands in one of the street
// combiner's instanced meshes, once, each source keeping its object and its light (the
// driving lesson still hides the traffic lights by hiding their group).
#include <gtest/gtest.h>

#include <set>

#include "app/session/Session.h"
#include "game/platform/GameObject.h"
#include "game/platform/World.h"
#include "game/platform/render/InstancedMesh.h"
#include "game/platform/render/MeshCombiner.h"
#include "tests/support/CitySession.h"

namespace {

void renderersUnder(const vg::GameObject& o, std::vector<const vg::Renderer*>& out) {
  if (const auto* r = o.getComponent<vg::Renderer>()) out.push_back(r);
  for (const vg::GameObject* c : o.children()) renderersUnder(*c, out);
}

TEST(CityStreetCopies, TreesAndLightsAreDrawnAsCopiesAndKeepTheirLights) {
  app::Session session(cityOptions());
  session.start();
  session.frame(1.0f / 60);
  vg::World& world = session.world();
  vg::GameObject* combiner = world.findByPath("CombinadorRua");
  ASSERT_NE(combiner, nullptr);
  std::set<const vg::GameObject*> copied;
  int groups = 0;
  for (const vg::GameObject* c : combiner->children())
    if (const auto* m = c->getComponent<vg::InstancedMesh>()) {
      ++groups;
      for (const vg::MeshInstance& i : m->instances) EXPECT_TRUE(copied.insert(i.source.get()).second);
    }
  EXPECT_EQ(groups, 5);  // trunks, crowns, poles, lamps, traffic lights
  std::vector<const vg::Renderer*> bodies;
  for (const vg::ObjectRef& root : combiner->getComponent<vg::MeshCombiner>()->roots) {
    ASSERT_NE(root.get(), nullptr);
    renderersUnder(*root.get(), bodies);
  }
  ASSERT_GE(bodies.size(), 50u);
  for (const vg::Renderer* r : bodies) {
    const vg::GameObject& o = r->gameObject();
    EXPECT_TRUE(copied.count(&o)) << o.path();
    EXPECT_FALSE(r->enabled()) << o.path();
    EXPECT_TRUE(o.activeInHierarchy()) << o.path();
    if (const auto* light = o.getComponent<vg::Light>()) EXPECT_TRUE(light->enabled()) << o.path();
  }
}

}  // namespace
