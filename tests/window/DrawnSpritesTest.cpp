// The pictures the window draws by code for the HUD: the steering wheel's rim, hub and
// spokes opaque, the ground between them clear; a name that is none of them draws nothing.
#include "app/window/DrawnSprites.h"

#include <gtest/gtest.h>

namespace {

unsigned alphaAt(const vg::RgbaImage& image, int x, int y) {
  return image.pixels[(static_cast<std::size_t>(y) * image.width + x) * 4 + 3];
}

TEST(DrawnSprites, TheSteeringWheelHasItsRimHubAndSpokes) {
  const auto wheel = app::drawnSprite("drawn/volante", 100);
  ASSERT_TRUE(wheel);
  ASSERT_EQ(wheel->width, 100);
  ASSERT_EQ(wheel->pixels.size(), 100u * 100 * 4);
  struct Spot {
    const char* what;
    int x, y;
    bool ink;
  };
  const Spot spots[] = {
      {"the hub", 50, 50, true},          {"the rim at the top", 50, 9, true},
      {"the rim at the right", 91, 50, true}, {"the left spoke", 28, 53, true},
      {"the bottom spoke", 50, 75, true}, {"between hub and rim, up", 50, 28, false},
      {"outside the rim", 2, 2, false},   {"between the spokes, down-right", 70, 70, false},
  };
  for (const Spot& s : spots) EXPECT_EQ(alphaAt(*wheel, s.x, s.y) > 200, s.ink) << s.what;
  // White all over: the image's colour tints it.
  EXPECT_EQ(wheel->pixels[0], 255);
}

TEST(DrawnSprites, OtherNamesAreNoDrawnPicture) {
  EXPECT_FALSE(app::drawnSprite("drawn/nada"));
  EXPECT_FALSE(app::drawnSprite("volante")) << "a file's name, not a drawn one";
  EXPECT_FALSE(app::drawnSprite("drawn/volante", 0));
}

}  // namespace
