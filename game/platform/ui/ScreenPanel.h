#pragma once
// Marks a canvas as a panel that has the screen to itself while it is shown: a place's own
// screen, the garage, the dealership, the GPS view, the pause panel. The HUD canvases
// (HudCanvas) step aside while any such panel is shown, so nothing of the HUD is live behind
// it or drawn under its title.
#include "game/platform/Component.h"

namespace vg {

class ScreenPanel : public Component {
  VG_COMPONENT(ScreenPanel)
};

}  // namespace vg
