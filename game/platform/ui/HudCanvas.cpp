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
    for (Component* c : w.componentsOfClass(ClassInfo::of<ScreenPanel>())) panels_.emplace_back(static_cast<ScreenPanel*>(c));
    panelsVersion_ = w.structureVersion();
  }
  for (const Ref<ScreenPanel>& panel : panels_)
    if (panel && panel->gameObject().activeInHierarchy()) return true;
  return false;
}

void HudCanvas::follow() {
  if (Canvas* canvas = gameObject().getComponent<Canvas>()) {
    const bool shown = !steppedAside();
    if (canvas->enabled() != shown) canvas->setEnabled(shown);
  }
}

}  // namespace vg
