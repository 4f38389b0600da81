#include "game/platform/ui/HudCanvas.h"

#include "game/platform/GameObject.h"
#include "game/platform/World.h"
#include "game/platform/ui/ScreenPanel.h"
#include "game/platform/ui/Widgets.h"

namespace vg {

bool HudCanvas::steppedAside() const {
  return world().findObjectOfType<ScreenPanel>() != nullptr;
}

void HudCanvas::follow() {
  if (Canvas* canvas = gameObject().getComponent<Canvas>()) {
    const bool shown = !steppedAside();
    if (canvas->enabled() != shown) canvas->setEnabled(shown);
  }
}

}  // namespace vg
