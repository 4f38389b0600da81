// The default city merges its places' buildings into one body at the start: the 3D view draws
// them in one go, and every building still stands in the way (its collider works) and shows
// on the map.
#include <gtest/gtest.h>

#include "app/session/Session.h"
#include "game/platform/GameObject.h"
#include "game/platform/Physics.h"
#include "game/platform/World.h"
#include "game/platform/render/CombinedMesh.h"
#include "game/platform/render/MeshCombiner.h"
#include "tests/support/CitySession.h"

namespace {

TEST(CityBuildingsCombined, TheBuildingsBecomeOneBodyAndKeepTheirColliders) {
  app::Session session(cityOptions());
  session.start();
  session.frame(1.0f / 60);
  vg::World& world = session.world();
  vg::GameObject* combiner = world.findByPath("CombinadorPredios");
  ASSERT_NE(combiner, nullptr);
  const auto& roots = combiner->getComponent<vg::MeshCombiner>()->roots;
  ASSERT_FALSE(roots.empty());
  int sources = 0, bodies = 0;
  for (vg::GameObject* c : combiner->children())
    if (const auto* m = c->getComponent<vg::CombinedMesh>()) {
      ++bodies;
      sources += m->sources;
    }
  EXPECT_EQ(bodies, 1);  // one wall material
  EXPECT_EQ(sources, static_cast<int>(roots.size()));
  for (const vg::ObjectRef& r : roots) {
    ASSERT_NE(r.get(), nullptr);
    const vg::GameObject& building = *r.get();
    EXPECT_TRUE(building.activeInHierarchy()) << building.path();
    EXPECT_FALSE(building.getComponent<vg::Renderer>()->enabled()) << building.path();
    EXPECT_TRUE(building.getComponent<vg::Collider>()->enabled()) << building.path();
  }
}

}  // namespace
