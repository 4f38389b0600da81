// The HUD canvases step aside while a screen panel is shown and while the part they go with
// is hidden. They follow only when an object's or a component's state changed, so every way
// that state changes (a panel shown, one made mid-run, their Canvas switched by someone else)
// must be followed within the frame.
#include <functional>
#include <string>

#include "PlatformFixture.h"
#include "game/platform/ui/HudCanvas.h"
#include "game/platform/ui/ScreenPanel.h"
#include "game/platform/ui/Widgets.h"

namespace vgtest {
namespace {

class HudCanvasTest : public WorldFixture {
 protected:
  HudCanvasTest() {
    load(R"(objects:
  - name: Painel
    active: false
    components: [{type: Canvas}, {type: ScreenPanel}]
  - name: Dirigindo
  - name: HUD
    components: [{type: Canvas}, {type: HudCanvas}]
  - name: Controles
    components: [{type: Canvas}, {type: HudCanvas, shownWith: Dirigindo}]
)");
    frames(1);
  }
  bool shown(const std::string& path) { return comp<vg::Canvas>(path).enabled(); }
};

TEST_F(HudCanvasTest, EachChangeOfWhatTheCanvasesFollowIsFollowedInTheFrame) {
  struct Step {
    const char* what;
    std::function<void()> change;
    bool hud, controls;
  };
  const Step steps[] = {
      {"at start", [] {}, true, true},
      {"a panel shown", [this] { at("Painel").setActive(true); }, false, false},
      {"the HUD's Canvas switched on by another", [this] { comp<vg::Canvas>("HUD").setEnabled(true); },
       false, false},
      {"the panel hidden", [this] { at("Painel").setActive(false); }, true, true},
      {"the driving part hidden", [this] { at("Dirigindo").setActive(false); }, true, false},
      {"the driving part back", [this] { at("Dirigindo").setActive(true); }, true, true},
      {"a panel made mid-run", [this] {
         world.createObject("Novo").addComponent<vg::ScreenPanel>();
       }, false, false},
  };
  for (const Step& s : steps) {
    s.change();
    frames(1);
    EXPECT_EQ(shown("HUD"), s.hud) << s.what;
    EXPECT_EQ(shown("Controles"), s.controls) << s.what;
  }
}

}  // namespace
}  // namespace vgtest
