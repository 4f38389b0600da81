// A slider the player cannot move: a gauge such as the hunger bar, which a drag must not fill.
#include "PlatformFixture.h"
#include "game/platform/ui/WidgetLayout.h"
#include "game/platform/ui/Widgets.h"

namespace vgtest {
namespace {

class GaugeTest : public WorldFixture {
 protected:
  GaugeTest() {
    // Two sliders side by side at the top left: a volume control and a gauge.
    load(R"(objects:
  - name: Hud
    components: [{type: Canvas}]
    children:
      - name: Volume
        components:
          - {type: RectTransform, anchorMin: [0, 1], anchorMax: [0, 1], pivot: [0, 1], sizeDelta: [100, 20]}
          - {type: Slider, value: 0.5}
      - name: Gauge
        components:
          - {type: RectTransform, anchorMin: [0, 1], anchorMax: [0, 1], pivot: [0, 1], anchoredPosition: [200, 0],
             sizeDelta: [100, 20]}
          - {type: Slider, value: 0.5, interactable: false}
)");
  }
};

TEST_F(GaugeTest, OnlyASliderThePlayerMayMoveIsTakenByAPress) {
  const auto items = vg::layoutWidgets(world, vg::kReferenceWidth, vg::kReferenceHeight);
  EXPECT_EQ(vg::sliderAt(items, {50, 10}), &comp<vg::Slider>("Hud/Volume"));
  EXPECT_EQ(vg::sliderAt(items, {250, 10}), nullptr);
}

}  // namespace
}  // namespace vgtest
