#include "game/platform/ui/HudCanvas.h"

#include "game/platform/GameObject.h"
#include "game/platform/World.h"
#include "game/platform/ui/ScreenPanel.h"
#include "game/platform/ui/Widgets.h"

namespace vg {

bool HudCanvas::steppedAside() const {
  const World& w = world();
  if (panelsVersion_ != w.structureVersion()) {
    panels_.clear();
    for (const auto& o : w.objects())
      if (!o->destroyed())
        if (ScreenPanel* panel = o->getComponent<ScreenPanel>()) panels_.emplace_back(panel);
    panelsVersion_ = w.structureVersion();
  }
  for (const Ref<ScreenPanel>& panel : panels_)
    if (panel && panel->gameObject().activeInHierarchy()) return true;
  return false;
}

void HudCanvas::follow() {
  if (Canvas* canvas = gameObject().getComponent<Canvas>()) {
    const bool shown = !steppedAside() && (!shownWith || shownWith->activeInHierarchy());
    if (canvas->enabled() != shown) canvas->setEnabled(shown);
  }
}

}  // namespace vg
