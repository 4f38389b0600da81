// The HUD's minimap in the window: where the city lies in its rect, north up and turned with
// the view, and that it draws inside its rect only, and only while its source shows it.
#include <imgui.h>

#include <cmath>

#include "app/window/MinimapFrame.h"
#include "app/window/MinimapPainter.h"
#include "app/window/WindowFonts.h"
#include "WindowFixture.h"
#include "game/platform/GameObject.h"
#include "game/platform/ui/MinimapSource.h"
#include "game/platform/ui/WidgetLayout.h"

namespace {

constexpr vg::PixelRect kRect{100, 200, 260, 400};  // 160 x 200, middle (180, 300)

void expectAt(vg::ScreenPoint p, float x, float y, const char* what) {
  EXPECT_NEAR(p.x, x, 0.01f) << what;
  EXPECT_NEAR(p.y, y, 0.01f) << what;
}

TEST(MinimapFrame, NorthUpTheFollowedObjectStandsInTheMiddle) {
  // 40 metres to the nearer edges (the sides, 80 pixels off): 2 pixels a metre.
  const app::MinimapFrame f(kRect, {50, 0, -20}, 40, {0, 0, 1}, false);
  EXPECT_FLOAT_EQ(f.pixelsPerMetre(), 2);
  expectAt(f.toScreen({50, 3, -20}), 180, 300, "the followed object, whatever its height");
  expectAt(f.toScreen({60, 0, -20}), 200, 300, "10 m east: right");
  expectAt(f.toScreen({50, 0, -10}), 180, 280, "10 m north: up");
  EXPECT_NEAR(f.reach(), std::hypot(80.0f, 100.0f) / 2, 0.01f) << "to the farthest corner";
}

// Turned, the ground direction given is drawn up, and the followed object stands lower down
// so more of the way ahead shows.
TEST(MinimapFrame, TurnedWithTheViewTheWayAheadIsUp) {
  const float y = 200 + 200 * app::MinimapFrame::kTurnedCentreDown;
  struct Case {
    const char* heading;
    vg::Vec3 up, ahead, leftHand;
  } cases[] = {
      {"east", {1, 0, 0}, {10, 0, 0}, {0, 0, 10}},
      {"south", {0, 0, -1}, {0, 0, -10}, {10, 0, 0}},
      {"north-west, not of unit length and looking down", {-3, -5, 3}, {-7.0710678f, 0, 7.0710678f}, {-7.0710678f, 0, -7.0710678f}},
  };
  for (const Case& c : cases) {
    const app::MinimapFrame f(kRect, {0, 0, 0}, 40, c.up, true);
    expectAt(f.centre(), 180, y, c.heading);
    expectAt(f.toScreen(c.ahead), 180, y - 20, c.heading);
    expectAt(f.toScreen(c.leftHand), 160, y, c.heading);
    expectAt(f.direction(c.ahead), 0, -1, c.heading);
  }
  // A view straight down has no way ahead on the ground: north up.
  const app::MinimapFrame down(kRect, {0, 0, 0}, 40, {0, -1, 0}, true);
  expectAt(down.toScreen({0, 0, 10}), 180, y - 20, "straight down");
}

TEST(MinimapFrame, WhatLiesBeyondIsBroughtToTheEdgeOnTheWayToIt) {
  const app::MinimapFrame f(kRect, {0, 0, 0}, 40, {0, 0, 1}, false);
  EXPECT_FALSE(f.edgeToward({10, 0, 10}, 5).has_value()) << "it shows inside";
  const auto north = f.edgeToward({0, 0, 500}, 5);
  ASSERT_TRUE(north.has_value());
  expectAt(*north, 180, 205, "far north: on the top edge, inset");
  const auto east = f.edgeToward({500, 0, -250}, 5);
  ASSERT_TRUE(east.has_value());
  expectAt(*east, 255, 337.5f, "east and a little south: on the right edge, on the line to it");
}

// A minimap source of its own, as the game's minimap is one.
class TestMinimap : public vg::Component, public vg::MinimapSource {
  VG_COMPONENT(TestMinimap)
 public:
  vg::ObjectRef target;
  bool shown = true;
  std::optional<vg::MinimapLook> minimapLook() const override {
    if (!shown || !target) return std::nullopt;
    return vg::MinimapLook{target.get(), 30, true};
  }
};

class MinimapDrawn : public WindowFixture {
 protected:
  MinimapDrawn() {
    ImGui::CreateContext();
    ImGuiIO& io = ImGui::GetIO();
    io.IniFilename = nullptr;
    io.DisplaySize = ImVec2(1280, 720);
    app::loadWindowFonts(fontLog);
    unsigned char* pixels = nullptr;
    int w = 0, h = 0;
    io.Fonts->GetTexDataAsRGBA32(&pixels, &w, &h);
    ImGui::NewFrame();
    load(R"(objects:
  - name: Carro
    position: [5, 0, 5]
  - name: Posto
    position: [20, 0, 5]
    components: [{type: MapIcon, kind: fuel}]
  - name: Longe
    position: [900, 0, 900]
    components: [{type: MapIcon, kind: bank}]
  - name: Minimapa
)");
    source = &at("Minimapa").addComponent<TestMinimap>();
    source->target = vg::ObjectRef(&at("Carro"));
    item.object = &at("Minimapa");
    item.image = &at("Minimapa").addComponent<vg::Image>();
    item.rect = kRect;
  }
  ~MinimapDrawn() override {
    ImGui::EndFrame();
    ImGui::DestroyContext();
  }

  template <class T>
  T& get() {
    return *at("Minimapa").getComponent<T>();
  }
  vg::Log fontLog;
  TestMinimap* source = nullptr;
  vg::WidgetItem item;
};

TEST_F(MinimapDrawn, DrawsInsideItsRectOnlyWhileItsSourceShowsIt) {
  ImDrawList& list = *ImGui::GetBackgroundDrawList();
  app::MinimapPainter painter;
  painter.setViewForward(vg::Vec3{0, -0.3f, 1});
  const int before = list.VtxBuffer.Size;
  const int commandsBefore = list.CmdBuffer.Size;
  ASSERT_TRUE(painter.draw(list, item));
  EXPECT_GT(list.VtxBuffer.Size, before);
  // Whatever it drew goes through the rect's clip, and the clip is taken off again.
  for (int i = commandsBefore; i < list.CmdBuffer.Size; ++i) {
    const ImVec4 clip = list.CmdBuffer[i].ClipRect;
    if (list.CmdBuffer[i].ElemCount == 0) continue;
    EXPECT_GE(clip.x, kRect.left);
    EXPECT_GE(clip.y, kRect.top);
    EXPECT_LE(clip.z, kRect.right);
    EXPECT_LE(clip.w, kRect.bottom);
  }
  EXPECT_GT(list._ClipRectStack.back().z, kRect.right) << "the rect's clip is popped";

  const auto drawnBy = [&](auto change) {
    change();
    const int n = list.VtxBuffer.Size;
    const bool drew = painter.draw(list, item);
    return drew || list.VtxBuffer.Size != n;
  };
  EXPECT_FALSE(drawnBy([&] { source->shown = false; })) << "hidden";
  EXPECT_FALSE(drawnBy([&] {
    source->shown = true;
    at("Carro").setActive(false);
  })) << "nothing to follow";
  EXPECT_FALSE(drawnBy([&] {
    at("Carro").setActive(true);
    item.image = nullptr;
  })) << "its image switched off";
  EXPECT_FALSE(drawnBy([&] {
    item.image = &get<vg::Image>();
    item.rect = vg::PixelRect{0, 0, 0, 0};
  })) << "no room for it (a minimised window)";
  vg::WidgetItem other = item;
  other.object = &at("Posto");
  other.rect = kRect;
  EXPECT_FALSE(painter.draw(list, other)) << "a widget that is no minimap";
}

// A map icon shows as its badge where it lies, and not once it is switched off.
TEST_F(MinimapDrawn, DrawsAnIconAsItsBadgeWhileItIsShown) {
  ImDrawList& list = *ImGui::GetBackgroundDrawList();
  app::MinimapPainter painter;
  const auto verticesNear = [&](vg::ScreenPoint p, int from) {
    int n = 0;
    for (int i = from; i < list.VtxBuffer.Size; ++i)
      n += std::hypot(list.VtxBuffer[i].pos.x - p.x, list.VtxBuffer[i].pos.y - p.y) < 8;
    return n;
  };
  const app::MinimapFrame frame(kRect, {5, 0, 5}, 30, {0, 0, 1}, false);
  const vg::ScreenPoint station = frame.toScreen({20, 0, 5});
  int from = list.VtxBuffer.Size;
  ASSERT_TRUE(painter.draw(list, item));
  const int withIcon = verticesNear(station, from);
  EXPECT_GT(withIcon, 0) << "the fuel station's badge";
  at("Posto").setActive(false);
  from = list.VtxBuffer.Size;
  ASSERT_TRUE(painter.draw(list, item));
  EXPECT_EQ(verticesNear(station, from), 0) << "the station's icon switched off";
}

}  // namespace
