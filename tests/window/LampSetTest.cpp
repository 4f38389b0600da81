// The lamps of a night frame: those that can light what the eye sees, the nearest to the
// player first, and for each body only those that reach it.
#include "app/window/view3d/LampSet.h"

#include <gtest/gtest.h>

namespace {

app::Lamp pointAt(glm::vec3 p, float range = 10) { return {p, {0, 0, 1}, {1, 1, 1}, range, -2}; }

TEST(LampSet, KeepsTheNearestToThePlayerOfThoseThatCanLightTheView) {
  app::LampSet lamps;
  const glm::vec3 eye{0, 2, 0}, forward{0, 0, 1};
  lamps.add(pointAt({0, 5, -30}));   // behind the eye, beyond its reach: lights nothing seen
  lamps.add(pointAt({0, 5, -8}));    // behind the eye but its light reaches past it
  lamps.add(pointAt({0, 5, 900}));   // ahead, beyond what is drawn
  for (int i = 0; i < 12; ++i) lamps.add(pointAt({0, 5, 20.0f + 10.0f * static_cast<float>(i)}));
  lamps.choose(eye, forward, {0, 0, 40}, 600);
  ASSERT_EQ(lamps.chosen().size(), static_cast<std::size_t>(app::shaders::kMaxLamps));
  // Nearest to the player at z = 40 first; the one behind the eye is still among them.
  EXPECT_EQ(lamps.chosen()[0].position.z, 40);
  bool behind = false;
  for (const app::Lamp& l : lamps.chosen()) {
    EXPECT_NE(l.position.z, -30);
    EXPECT_NE(l.position.z, 900);
    behind = behind || l.position.z == -8;
  }
  EXPECT_TRUE(behind);
}

TEST(LampSet, ABodyIsLitOnlyByTheLampsThatReachIt) {
  app::LampSet lamps;
  lamps.add(pointAt({0, 5, 10}, 10));                          // bit 0 (the nearest to the player)
  lamps.add({{0, 1, 30}, {0, 0, 1}, {1, 1, 1}, 25, 0.8f});     // bit 1: a headlight looking along +z
  lamps.choose({0, 2, 0}, {0, 0, 1}, {0, 0, 10}, 600);
  struct Case {
    glm::vec3 centre;
    float radius;
    unsigned mask;
  };
  const Case cases[] = {
      {{0, 0, 12}, 1, 1u},        // under the lamp only: the headlight points away from it
      {{0, 0, 45}, 1, 2u},        // ahead of the headlight
      {{0, 0, 25}, 1, 0u},        // behind the headlight, beyond the lamp
      {{0, 0, 25}, 6, 3u},        // a big body reaching back under the lamp and round the headlight
      {{40, 0, 10}, 2, 0u},       // far to the side of both
  };
  for (const Case& c : cases)
    EXPECT_EQ(lamps.reaching(c.centre, c.radius), c.mask) << c.centre.x << "," << c.centre.z << " r" << c.radius;
}

}  // namespace
