// Whether a player's click could press a button, and why not: the rule a script's press
// keeps to.
#include "game/platform/ui/ButtonReach.h"

#include <functional>

#include "PlatformFixture.h"
#include "game/platform/ui/WidgetLayout.h"

namespace vgtest {
namespace {

using Block = vg::ButtonReach::Block;

// Each test loads one scene of two canvases and a loose button, changes a piece of it, and asks
// vg::reachOf whether the button can still take a click. The answer holds the block that stops it,
// the object to blame and a sentence for the reader. Two tests also click a point through
// vg::buttonAt on the same layout, so the explanation and the real hit test must agree. Positions
// in the scene are measured from the bottom left, while click points count y down from the top.
class ButtonReach : public WorldFixture {
 protected:
  ButtonReach() {
    // Ok sits at the bottom left (reference 20..160 x 20..60); Panel, on a canvas drawn
    // later, is a backdrop that starts hidden; Icon is Ok's own picture, over all of it.
    load(R"(objects:
  - name: Hud
    components: [{type: Canvas}]
    children:
      - name: Ok
        components:
          - {type: RectTransform, anchorMin: [0, 0], anchorMax: [0, 0], pivot: [0, 0],
             anchoredPosition: [20, 20], sizeDelta: [140, 40]}
          - {type: Image}
          - {type: Button}
        children:
          - name: Icon
            components: [{type: Image}]
      - name: Group
        children:
          - name: Far
            components:
              - {type: RectTransform, anchorMin: [0, 0], anchorMax: [0, 0], anchoredPosition: [-500, 20]}
              - {type: Button}
  - name: Front
    components: [{type: Canvas, sortingOrder: 5}]
    children:
      - name: Panel
        active: false
        components:
          - {type: RectTransform, anchorMin: [0, 0], anchorMax: [1, 1], sizeDelta: [0, 0]}
          - {type: Image}
      - name: Strip
        active: false
        components:
          - {type: RectTransform, anchorMin: [0, 0], anchorMax: [0, 0], pivot: [0, 0],
             anchoredPosition: [0, 0], sizeDelta: [100, 720]}
          - {type: Image}
  - name: Loose
    components: [{type: Button}]
)");
  }
  // The component pointer is dereferenced unchecked, so the path must name an object that has a
  // Button.
  vg::Button& button(const std::string& path) { return *at(path).getComponent<vg::Button>(); }
  vg::ButtonReach reach(const std::string& path, float w = 1280, float h = 720) {
    return vg::reachOf(world, button(path), w, h);
  }
};

TEST_F(ButtonReach, EveryWayAClickCannotGetThere) {
  // The baseline: without it, a block found in the cases below could come from the scene itself
  // and not from the change.
  EXPECT_TRUE(reach("Hud/Ok").reachable()) << "its own icon over it passes the click on";
  struct Case {
    const char* what;
    std::function<void()> change;
    Block block;
    const char* by;
    const char* why;
  };
  // The changes are stored as functions because each must run after the reload in the loop, and
  // they look their objects up by path at that moment, so none holds on to an object of an earlier
  // load.
  const Case cases[] = {
      {"the button hidden", [&] { at("Hud/Ok").setActive(false); }, Block::NotShown, "Hud/Ok", "Hud/Ok is not shown"},
      {"its canvas hidden", [&] { at("Hud").setActive(false); }, Block::CanvasHidden, "Hud", "its canvas Hud is not shown"},
      {"its canvas switched off", [&] { at("Hud").getComponent<vg::Canvas>()->setEnabled(false); },
       Block::CanvasSwitchedOff, "Hud", "its canvas Hud is switched off"},
      {"the button switched off", [&] { button("Hud/Ok").setEnabled(false); }, Block::ButtonSwitchedOff, nullptr,
       "the button is switched off"},
      {"not interactable", [&] { button("Hud/Ok").interactable = false; }, Block::NotInteractable, nullptr,
       "the button is not interactable"},
      {"its image switched off, no icon",
       [&] {
         // Both must go: with the icon still shown, the click would reach the button through it
         // and nothing would be blocked.
         at("Hud/Ok").getComponent<vg::Image>()->setEnabled(false);
         at("Hud/Ok/Icon").setActive(false);
       },
       Block::ImageSwitchedOff, nullptr, "its image is switched off"},
      {"a backdrop over the whole screen", [&] { at("Front/Panel").setActive(true); }, Block::Covered, "Front/Panel",
       "Front/Panel lies over it and takes its clicks"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Reloading keeps the changes from piling up, since an earlier block left in place could be
    // reported instead of the one under test.
    load(scenes.at("x"));  // afresh
    frames(1);
    c.change();
    const vg::ButtonReach r = reach("Hud/Ok");
    EXPECT_EQ(r.block, c.block);
    // Cases about the button itself name no culprit, and for them the field is left unchecked. The
    // lookup comes after the reload, so it compares against the object now in the world.
    if (c.by) EXPECT_EQ(r.by, &at(c.by));
    EXPECT_EQ(r.why(), c.why);
  }
}

TEST_F(ButtonReach, AnyUncoveredCornerOnTheScreenIsEnough) {
  // Strip covers x 0..100 of Ok's 20..160: the rest still takes a click there.
  at("Front/Strip").setActive(true);
  EXPECT_TRUE(reach("Hud/Ok").reachable());
  // The point is x 150, right of the strip's edge at 100, and y 680 from the top, which is 40 from
  // the bottom and so inside Ok's 20..60.
  EXPECT_EQ(vg::buttonAt(vg::layoutWidgets(world, 1280, 720), {150, 680}), &button("Hud/Ok"));
  // Now the strip spans x 0..160 and the full height, so it reaches Ok's right edge and leaves no
  // corner free.
  at("Front/Strip").getComponent<vg::RectTransform>()->sizeDelta = {160, 720};
  EXPECT_EQ(reach("Hud/Ok").block, Block::Covered);
  at("Front/Strip").getComponent<vg::Image>()->raycastTarget = false;
  EXPECT_TRUE(reach("Hud/Ok").reachable()) << "an image that takes no clicks hides nothing";
}

TEST_F(ButtonReach, AButtonWithItsImageOffIsPressedThroughItsIcon) {
  at("Hud/Ok").getComponent<vg::Image>()->setEnabled(false);
  EXPECT_TRUE(reach("Hud/Ok").reachable());
  // The icon takes the click, yet the button found is its parent's.
  EXPECT_EQ(vg::buttonAt(vg::layoutWidgets(world, 1280, 720), {150, 680}), &button("Hud/Ok"));
  // Without its icon too, nothing of it takes a click: the click falls through.
  at("Hud/Ok/Icon").setActive(false);
  EXPECT_EQ(reach("Hud/Ok").block, Block::ImageSwitchedOff);
  EXPECT_EQ(vg::buttonAt(vg::layoutWidgets(world, 1280, 720), {150, 680}), nullptr);
}

TEST_F(ButtonReach, OffTheScreenOrOnNoCanvas) {
  const vg::ButtonReach far = reach("Hud/Group/Far");
  // Far is anchored to the left edge and placed 500 units beyond it.
  EXPECT_EQ(far.block, Block::OffScreen);
  EXPECT_EQ(far.why(), "no part of it lies on the 1280 x 720 screen");
  // On a screen narrower than the reference the canvas is scaled down, the corner stays.
  EXPECT_TRUE(reach("Hud/Ok", 640, 720).reachable());
  // Loose is a root object with no Canvas on itself or above it.
  EXPECT_EQ(reach("Loose").block, Block::NoCanvas);
  EXPECT_EQ(reach("Loose").why(), "it is on no canvas");
}

}  // namespace
}  // namespace vgtest
