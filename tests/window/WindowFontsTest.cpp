// A widget's text is drawn from the large font scaled down at most three times, and a smaller
// one from the font baked nearest its size at or above it, so a small label is not a large
// font squeezed (whose thin strokes vanish).
#include "app/window/WindowFonts.h"

#include <gtest/gtest.h>
#include <imgui.h>

namespace {

TEST(WidgetFonts, ASmallTextTakesTheNearestBakedSizeAtOrAboveIt) {
  ImGui::CreateContext();
  vg::Log log;
  const app::WidgetFonts fonts = app::loadWindowFonts(log);
  unsigned char* pixels = nullptr;
  int w = 0, h = 0;
  ImGui::GetIO().Fonts->GetTexDataAsRGBA32(&pixels, &w, &h);  // the sizes ImGui baked, to compare
  struct Case {
    float pixels, baked;
  };
  // DejaVu is installed wherever the window is built (fonts-dejavu-core).
  const Case cases[] = {{5, 12}, {12, 12}, {12.5f, 16}, {15.9f, 16}, {16, 48}, {22, 48}, {90, 48}};
  for (const Case& c : cases) EXPECT_EQ(fonts.forSize(c.pixels).FontSize, c.baked) << c.pixels << " pixels";
  EXPECT_TRUE(log.lines().empty());
  ImGui::DestroyContext();
}

}  // namespace
