#pragma once
// A HUD canvas that switches its Canvas off while a ScreenPanel is shown and on again once
// none is. Only the Canvas component is switched, never the object: what the game shows or
// hides on the HUD keeps its own state and comes back as it was.
#include "game/platform/Component.h"

namespace vg {

class HudCanvas : public Component {
  VG_COMPONENT(HudCanvas)
 public:
  void onEnable() override { follow(); }
  void update() override { follow(); }
  void lateUpdate() override { follow(); }
  // Whether a panel is shown now, so the HUD is out of the way.
  bool steppedAside() const;

 private:
  void follow();
};

}  // namespace vg
