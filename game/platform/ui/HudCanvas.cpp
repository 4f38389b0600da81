/*
 * Keeps a HUD Canvas switched to match the panels, with the world's version counters deciding how
 * much is redone: follow returns while stateVersion stands still, and the panel list is gathered
 * again only when the structure changes.
 */
#include "game/platform/ui/HudCanvas.h"

#include "game/platform/GameObject.h"
#include "game/platform/World.h"
#include "game/platform/ui/ScreenPanel.h"
#include "game/platform/ui/Widgets.h"

namespace vg {

bool HudCanvas::steppedAside() const {
  const World& w = world();
  if (panelsVersion_ == w.structureVersion() && answerActiveVersion_ == w.activeVersion()) return answer_;
  if (panelsVersion_ != w.structureVersion()) {
    panels_.clear();
    for (Component* c : w.componentsOfClass(ClassInfo::of<ScreenPanel>())) panels_.emplace_back(static_cast<ScreenPanel*>(c));
    panelsVersion_ = w.structureVersion();
  }
  answer_ = false;
  // A kept Ref may have become empty, so it is tested before its object is asked.
  for (const Ref<ScreenPanel>& panel : panels_)
    if (panel && panel->gameObject().activeInHierarchy()) answer_ = true;
  answerActiveVersion_ = w.activeVersion();
  return answer_;
}

void HudCanvas::follow() {
  if (followedState_ == world().stateVersion()) return;
  if (canvasVersion_ != world().structureVersion()) {
    canvas_ = gameObject().getComponent<Canvas>();
    canvasVersion_ = world().structureVersion();
  }
  if (Canvas* canvas = canvas_) {
    const bool shown = !steppedAside() && (!shownWith || shownWith->activeInHierarchy());
    if (canvas->enabled() != shown) canvas->setEnabled(shown);
  }
  // Read after setEnabled, so a move of the counter during the switch already counts as followed.
  followedState_ = world().stateVersion();
}

}  // namespace vg
