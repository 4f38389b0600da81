// Where widgets land on the window, in which order they draw, and which button a click hits.
#include "game/platform/ui/WidgetLayout.h"

#include "PlatformFixture.h"

namespace vgtest {
namespace {

using vg::PixelRect;
using vg::ReferenceRect;

const ReferenceRect kScreen{0, 0, 1280, 720};

vg::RectTransform rect(vg::Vec2 anchorMin, vg::Vec2 anchorMax, vg::Vec2 pivot, vg::Vec2 position, vg::Vec2 size) {
  vg::RectTransform rt;
  rt.anchorMin = anchorMin;
  rt.anchorMax = anchorMax;
  rt.pivot = pivot;
  rt.anchoredPosition = position;
  rt.sizeDelta = size;
  return rt;
}

void expectRect(const ReferenceRect& got, const ReferenceRect& want) {
  EXPECT_FLOAT_EQ(got.xMin, want.xMin);
  EXPECT_FLOAT_EQ(got.yMin, want.yMin);
  EXPECT_FLOAT_EQ(got.xMax, want.xMax);
  EXPECT_FLOAT_EQ(got.yMax, want.yMax);
}

void expectPixels(const PixelRect& got, const PixelRect& want) {
  EXPECT_FLOAT_EQ(got.left, want.left);
  EXPECT_FLOAT_EQ(got.top, want.top);
  EXPECT_FLOAT_EQ(got.right, want.right);
  EXPECT_FLOAT_EQ(got.bottom, want.bottom);
}

TEST(PlaceRect, AnchorsPivotAndOffsetsInAParent) {
  struct Case {
    const char* what;
    vg::RectTransform rt;
    ReferenceRect parent, want;
  };
  const Case cases[] = {
      {"top-right corner, pivot in its own top-right", rect({1, 1}, {1, 1}, {1, 1}, {-20, -20}, {240, 44}), kScreen,
       {1020, 656, 1260, 700}},
      {"bottom-left corner", rect({0, 0}, {0, 0}, {0, 0}, {20, 20}, {140, 40}), kScreen, {20, 20, 160, 60}},
      {"centred pivot at the bottom middle", rect({0.5f, 0}, {0.5f, 0}, {0.5f, 0.5f}, {-150, 40}, {140, 36}), kScreen,
       {420, 22, 560, 58}},
      {"stretched over the parent, inset by a negative size", rect({0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {-20, -10}),
       kScreen, {10, 5, 1270, 715}},
      {"stretched across, fixed height at the top", rect({0, 1}, {1, 1}, {0.5f, 1}, {0, 0}, {0, 50}), kScreen,
       {0, 670, 1280, 720}},
      {"inside a parent that is not at the origin", rect({0, 0}, {0, 0}, {0, 0}, {5, 5}, {10, 10}),
       {100, 200, 300, 260}, {105, 205, 115, 215}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    expectRect(vg::placeRect(c.rt, c.parent), c.want);
  }
}

TEST(CanvasFrame, TheReferenceScreenFitsTheWindowAndRowsCountDown) {
  const vg::CanvasFrame same = vg::canvasFrame(1280, 720);
  EXPECT_FLOAT_EQ(same.scale, 1);
  // y is up on the canvas and down on the window.
  expectPixels(same.toPixels({20, 20, 160, 60}), {20, 660, 160, 700});

  const vg::CanvasFrame doubled = vg::canvasFrame(2560, 1440);
  EXPECT_FLOAT_EQ(doubled.scale, 2);
  expectPixels(doubled.toPixels({1020, 656, 1260, 700}), {2040, 40, 2520, 128});

  // A wider window keeps the widgets' size and gives the canvas more width to anchor in.
  const vg::CanvasFrame wide = vg::canvasFrame(1920, 720);
  EXPECT_FLOAT_EQ(wide.scale, 1);
  EXPECT_FLOAT_EQ(wide.screen.xMax, 1920);
  const vg::CanvasFrame narrow = vg::canvasFrame(640, 720);
  EXPECT_FLOAT_EQ(narrow.scale, 0.5f);
  EXPECT_FLOAT_EQ(narrow.screen.yMax, 1440);
}

class LayoutWidgets : public WorldFixture {
 protected:
  LayoutWidgets() {
    load(R"(objects:
  - name: Front
    components:
      - {type: Canvas, sortingOrder: 5}
    children:
      - name: Cover
        components:
          - {type: RectTransform, anchorMin: [0, 0], anchorMax: [1, 1], sizeDelta: [0, 0]}
          - {type: Button}
  - name: Hud
    components:
      - {type: Canvas}
    children:
      - name: Money
        components:
          - {type: RectTransform, anchorMin: [1, 1], anchorMax: [1, 1], pivot: [1, 1],
             anchoredPosition: [-20, -20], sizeDelta: [240, 44]}
          - {type: Image, color: [0, 0, 0, 0.5]}
        children:
          - name: Label
            components:
              - {type: Text, text: "R$ 0"}
      - name: Group
        components:
          - {type: RectTransform, anchorMin: [0, 0], anchorMax: [0, 0], pivot: [0, 0],
             anchoredPosition: [100, 100], sizeDelta: [200, 100]}
        children:
          - name: Inner
            components:
              - {type: RectTransform, anchorMin: [1, 1], anchorMax: [1, 1], pivot: [1, 1], sizeDelta: [50, 20]}
              - {type: Button}
      - name: Hidden
        active: false
        components:
          - {type: RectTransform}
          - {type: Image}
      - name: Faded
        components:
          - {type: RectTransform}
          - {type: Image}
      - name: Nested
        components:
          - {type: Canvas}
        children:
          - name: Own
            components:
              - {type: RectTransform}
              - {type: Image}
  - name: Off
    active: false
    components:
      - {type: Canvas, sortingOrder: 9}
    children:
      - name: Ghost
        components:
          - {type: RectTransform}
          - {type: Image}
)");
    at("Hud/Faded").getComponent<vg::Image>()->setEnabled(false);
  }
  std::vector<std::string> order(float width = 1280, float height = 720) {
    std::vector<std::string> names;
    for (const auto& item : vg::layoutWidgets(world, width, height)) names.push_back(item.object->path());
    return names;
  }
};

TEST_F(LayoutWidgets, CanvasesDrawBySortingOrderAndParentsBeforeChildren) {
  // Nested comes after its parent canvas's own widgets: a canvas's widgets are its own,
  // never drawn a second time by the canvas around it. Hidden objects, disabled images,
  // objects that draw nothing and switched-off canvases are left out.
  EXPECT_EQ(order(), (std::vector<std::string>{"Hud/Money", "Hud/Money/Label", "Hud/Group/Inner",
                                               "Hud/Nested/Own", "Front/Cover"}));
  at("Front").getComponent<vg::Canvas>()->sortingOrder = -1;
  EXPECT_EQ(order().front(), "Front/Cover");
}

TEST_F(LayoutWidgets, RectsNestAndALabelWithoutItsOwnFillsItsParent) {
  const auto items = vg::layoutWidgets(world, 2560, 1440);
  auto find = [&](const std::string& path) {
    for (const auto& i : items)
      if (i.object->path() == path) return i;
    throw std::runtime_error("not laid out: " + path);
  };
  expectPixels(find("Hud/Money").rect, {2040, 40, 2520, 128});
  expectPixels(find("Hud/Money/Label").rect, find("Hud/Money").rect);
  EXPECT_FLOAT_EQ(find("Hud/Money/Label").scale, 2);
  // Group spans 100..300 x 100..200 (reference, y up); Inner sits in its top-right corner.
  expectPixels(find("Hud/Group/Inner").rect, {500, 1040, 600, 1080});
}

TEST_F(LayoutWidgets, TheButtonOnTopTakesTheClick) {
  const auto items = vg::layoutWidgets(world, 1280, 720);
  // Front covers the whole screen and draws last.
  EXPECT_EQ(vg::buttonAt(items, {640, 360}), at("Front/Cover").getComponent<vg::Button>());
  at("Front").setActive(false);
  const auto under = vg::layoutWidgets(world, 1280, 720);
  // Inner: reference 250..300 x 180..200, so window rows 520..540.
  EXPECT_EQ(vg::buttonAt(under, {275, 530}), at("Hud/Group/Inner").getComponent<vg::Button>());
  EXPECT_EQ(vg::buttonAt(under, {275, 545}), nullptr);
  EXPECT_EQ(vg::buttonAt(under, {640, 360}), nullptr);
  // A button that cannot be pressed still sits on top of what is under it.
  at("Front").setActive(true);
  at("Front/Cover").getComponent<vg::Button>()->interactable = false;
  EXPECT_EQ(vg::buttonAt(vg::layoutWidgets(world, 1280, 720), {275, 530}),
            at("Front/Cover").getComponent<vg::Button>());
}

TEST_F(LayoutWidgets, APanelOverAButtonKeepsItsClicks) {
  at("Front").setActive(false);
  // Own (an image of the nested canvas, drawn after Group) covers the middle of the screen.
  auto* own = at("Hud/Nested/Own").getComponent<vg::RectTransform>();
  own->anchorMin = {0, 0};
  own->anchorMax = {1, 1};
  own->sizeDelta = {0, 0};
  EXPECT_EQ(vg::buttonAt(vg::layoutWidgets(world, 1280, 720), {275, 530}), nullptr);
  at("Hud/Nested/Own").getComponent<vg::Image>()->raycastTarget = false;
  EXPECT_EQ(vg::buttonAt(vg::layoutWidgets(world, 1280, 720), {275, 530}),
            at("Hud/Group/Inner").getComponent<vg::Button>());
}

}  // namespace
}  // namespace vgtest
