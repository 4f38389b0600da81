// What the rendering optimizer makes is drawn as the bodies it stands for, in fewer draw
// calls: street furniture drawn as copies of one mesh (instancing) gives the same pixels, lit
// and in the sun's shadow map, with the same copies left out (behind the eye, past the draw
// distance, hidden); buildings merged into one body away from the city's middle still cast
// their shadows. Runs under a virtual display (xvfb-run) for its OpenGL context.
#include <epoxy/gl.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <vector>

#include "app/window/WindowSystem.h"
#include "app/window/view3d/CityView.h"
#include "game/platform/render/MeshCombiner.h"
#include "tests/window/WindowFixture.h"

namespace {

constexpr int kWidth = 640, kHeight = 360;

// A tree: a trunk and a crown; a street light: a pole and its lamp, which casts no shadow.
std::string tree(const char* name, float x, float z, float size) {
  const std::string at = std::to_string(x) + ", 0, " + std::to_string(z), s = std::to_string(size);
  return "      - name: " + std::string(name) + "\n        position: [" + at + "]\n        scale: [" + s + ", " + s +
         ", " + s + "]\n        children:\n"
         "          - {name: Trunk, scale: [0.4, 2.5, 0.4], components: [{type: Renderer, mesh: cylinder, material: Looks/Bark}]}\n"
         "          - {name: Crown, position: [0, 2.5, 0], scale: [3, 3.4, 3], rotation: [0, 30, 0],"
         " components: [{type: Renderer, mesh: sphere, material: Looks/Leaves}]}\n";
}
std::string light(const char* name, float x, float z) {
  return "      - name: " + std::string(name) + "\n        position: [" + std::to_string(x) + ", 0, " + std::to_string(z) +
         "]\n        scale: [0.22, 6, 0.22]\n        components: [{type: Renderer, mesh: cylinder, material: Looks/Pole}]\n"
         "        children:\n"
         "          - {name: Lamp, position: [0, 1, 0], scale: [2.2, 0.07, 2.2], components: [{type: Renderer, mesh: box,"
         " material: Looks/Lamp, castShadows: false}, {type: Light, range: 18}]}\n";
}

constexpr const char* kLooks =
    "objects:\n  - name: Looks\n    active: false\n    children:\n"
    "      - {name: Bark, components: [{type: Material, color: [0.4, 0.28, 0.18, 1], smoothness: 0.1}]}\n"
    "      - {name: Leaves, components: [{type: Material, color: [0.24, 0.5, 0.22, 1], smoothness: 0.2}]}\n"
    "      - {name: Pole, components: [{type: Material, color: [0.45, 0.46, 0.48, 1], metallic: 0.6, smoothness: 0.5}]}\n"
    "      - {name: Lamp, components: [{type: Material, shader: Unlit/Color, color: [1, 0.93, 0.75, 1]}]}\n"
    "      - {name: Wall, components: [{type: Material, color: [0.78, 0.74, 0.66, 1]}]}\n";

class OptimizerDrawing : public WindowFixture {
 protected:
  // The street of the instancing test.
  void loadStreet() {
    load(std::string(kLooks) + "  - name: Street\n    children:\n" +
         // In the view and the shadows' reach; in the view beyond that reach; behind the eye
         // (at 0, 30, -60 looking down the z axis); past the draw distance; hidden later; two
         // that no street light reaches.
         tree("Near", -8, 5, 1) + tree("Left", 12, 20, 1.2f) + tree("Far", 4, 110, 0.9f) + tree("Behind", 0, -110, 1) +
         tree("Beyond", 0, 700, 1) + tree("Gone", -20, 30, 1) + tree("Dark1", 30, 60, 1) + tree("Dark2", -30, 60, 1) +
         light("Pole1", 6, 0) + light("Pole2", -4, 30) + light("Pole3", 3, 95));
  }

  // How many of the pixels drawn now differ from those of `before`.
  int differing(const std::vector<unsigned char>& before) const {
    int n = 0;
    for (std::size_t i = 0; i < pixels.size(); ++i)
      if (std::abs(int(pixels[i]) - int(before[i])) > 1) ++n;
    return n;
  }

  // The view drawn now, its pixels kept in `pixels`.
  app::CityFrameStats draw() {
    const app::CityFrameStats stats = view.draw(world, render, 0, kWidth, kHeight);
    glFinish();
    pixels.assign(static_cast<std::size_t>(kWidth * kHeight * 4), 0);
    glReadPixels(0, 0, kWidth, kHeight, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
    return stats;
  }

  app::WindowSystem window{"instanced drawing", kWidth, kHeight, log};
  app::CityView view{log};
  vg::RenderSettings render;
  std::vector<unsigned char> pixels;
};

TEST_F(OptimizerDrawing, CopiesLookAsBodiesDrawnOneByOneInFewerCalls) {
  loadStreet();
  at("Street/Gone").setActive(false);
  struct Look {
    const char* name;
    bool shadows;
    vg::Color ambient;  // a dark one is the night: the street lights shine on what they reach
    app::CityFrameStats stats{};
    std::vector<unsigned char> pixels{};
  };
  std::vector<Look> looks{{"day, shadows on", true, {0.5f, 0.5f, 0.5f, 0}},
                          {"day, shadows off", false, {0.5f, 0.5f, 0.5f, 0}},
                          {"night", true, {0.04f, 0.05f, 0.08f, 0}}};
  for (Look& look : looks) {
    view.shadows = look.shadows;
    render.ambientLight = look.ambient;
    look.stats = draw();
    look.pixels = pixels;
  }
  auto& combiner = at("Street").addComponent<vg::MeshCombiner>();
  combiner.instancingThreshold = 2;
  ASSERT_TRUE(combiner.combine());
  for (const Look& single : looks) {
    SCOPED_TRACE(single.name);
    view.shadows = single.shadows;
    render.ambientLight = single.ambient;
    const app::CityFrameStats copies = draw();
    EXPECT_EQ(single.stats.instanced, 0);
    // Drawn: the trees Near, Left, Far, Dark1 and Dark2 (a trunk and a crown each), three
    // poles and their lamps.
    EXPECT_EQ(copies.instanced, 16);
    EXPECT_EQ(copies.triangles, single.stats.triangles);
    EXPECT_EQ(differing(single.pixels), 0);
    if (single.ambient.r < 0.1f) {
      // By night copies are drawn together only where the same street lights reach them:
      // the dark trees' trunks and crowns (two calls fewer) and the lamps, which glow
      // (two fewer); the others each by their own lights.
      EXPECT_EQ(single.stats.drawCalls - copies.drawCalls, 4);
      continue;
    }
    // One call for each mesh and material in place of sixteen; in the shadow map, one for the
    // trunks, the crowns and the poles in its reach (Near, Left, Dark1, Dark2, Pole1, Pole2)
    // in place of ten.
    EXPECT_EQ(single.stats.drawCalls - copies.drawCalls, (16 - 4) + (single.shadows ? 10 - 3 : 0));
  }
  render.ambientLight = looks[0].ambient;
  // A copy whose object is hidden is not drawn; shown again, it is.
  at("Street/Near").setActive(false);
  EXPECT_EQ(draw().instanced, 14);
  at("Street/Near").setActive(true);
  EXPECT_EQ(draw().instanced, 16);
}

TEST_F(OptimizerDrawing, BuildingsMergedAwayFromTheMiddleStillCastTheirShadows) {
  // Seen from a camera 200 m east of the middle, looking north and down on two buildings.
  load(std::string(kLooks) +
       "  - {name: Eye, position: [200, 25, -40], rotation: [30, 0, 0], components: [{type: Camera}]}\n"
       "  - name: Block\n    children:\n"
       "      - {name: House, position: [195, 4, 0], scale: [6, 8, 6], components: [{type: Renderer, mesh: box, material: Looks/Wall}]}\n"
       "      - {name: Shop, position: [206, 3, 6], scale: [5, 6, 8], components: [{type: Renderer, mesh: box, material: Looks/Wall}]}\n");
  const app::CityFrameStats single = draw();
  const std::vector<unsigned char> bodyByBody = pixels;
  auto& combiner = at("Block").addComponent<vg::MeshCombiner>();
  ASSERT_TRUE(combiner.combine());
  const app::CityFrameStats merged = draw();
  EXPECT_EQ(single.shadowDrawCalls, 2);
  EXPECT_EQ(merged.shadowDrawCalls, 1);
  EXPECT_EQ(merged.drawCalls, single.drawCalls - 2);
  EXPECT_EQ(differing(bodyByBody), 0);
}

}  // namespace
