#include "game/platform/ui/ButtonReach.h"

#include <algorithm>
#include <vector>

#include "game/platform/GameObject.h"
#include "game/platform/ui/WidgetLayout.h"

namespace vg {

namespace {

std::string pathOf(const GameObject* o) { return o ? o->path() : std::string("(none)"); }

// What is left of `a` once `b` is taken out of it: up to four rectangles.
void subtract(const PixelRect& a, const PixelRect& b, std::vector<PixelRect>& out) {
  const PixelRect cut{std::max(a.left, b.left), std::max(a.top, b.top), std::min(a.right, b.right),
                      std::min(a.bottom, b.bottom)};
  if (cut.empty()) {
    out.push_back(a);
    return;
  }
  const PixelRect pieces[] = {{a.left, a.top, a.right, cut.top},
                              {a.left, cut.bottom, a.right, a.bottom},
                              {a.left, cut.top, cut.left, cut.bottom},
                              {cut.right, cut.top, a.right, cut.bottom}};
  for (const PixelRect& p : pieces)
    if (!p.empty()) out.push_back(p);
}

// Why a button that is not laid out is missing: the highest inactive object above it (or
// itself), else its canvas.
ButtonReach missing(const GameObject& object) {
  ButtonReach r;
  const GameObject* inactive = nullptr;
  for (const GameObject* o = &object; o; o = o->parent())
    if (!o->activeSelf()) inactive = o;
  if (inactive) {
    r.block = inactive->getComponent<Canvas>() ? ButtonReach::Block::CanvasHidden : ButtonReach::Block::NotShown;
    r.by = inactive;
    return r;
  }
  const Canvas* canvas = object.getComponentInParent<Canvas>();
  r.block = canvas ? ButtonReach::Block::CanvasSwitchedOff : ButtonReach::Block::NoCanvas;
  // The nearest canvas around it, switched off or not, is the one it would be drawn on.
  for (const GameObject* o = &object; o && !r.by; o = o->parent())
    if (o->getComponent<Canvas>()) r.by = o;
  return r;
}

}  // namespace

std::string ButtonReach::why() const {
  using B = Block;
  switch (block) {
    case B::None: return "a click reaches it";
    case B::NotShown: return pathOf(by) + " is not shown";
    case B::CanvasHidden: return "its canvas " + pathOf(by) + " is not shown";
    case B::CanvasSwitchedOff: return "its canvas " + pathOf(by) + " is switched off";
    case B::NoCanvas: return "it is on no canvas";
    case B::ButtonSwitchedOff: return "the button is switched off";
    case B::NotInteractable: return "the button is not interactable";
    case B::ImageSwitchedOff: return "its image is switched off";
    case B::OffScreen:
      return "no part of it lies on the " + std::to_string(static_cast<int>(screenWidth)) + " x " +
             std::to_string(static_cast<int>(screenHeight)) + " screen";
    case B::Covered: return pathOf(by) + " lies over it and takes its clicks";
  }
  return "?";
}

ButtonReach reachOf(const World& world, const Button& button, float screenWidth, float screenHeight) {
  ButtonReach r;
  r.screenWidth = screenWidth;
  r.screenHeight = screenHeight;
  const GameObject& object = button.gameObject();
  if (object.destroyed()) {
    r.block = ButtonReach::Block::NotShown;
    r.by = &object;
    return r;
  }
  const std::vector<WidgetItem> items = layoutWidgets(world, screenWidth, screenHeight);
  std::size_t at = items.size();
  for (std::size_t i = 0; i < items.size() && at == items.size(); ++i)
    if (items[i].button == &button) at = i;
  if (at == items.size()) {
    ButtonReach m = missing(object);
    m.screenWidth = screenWidth;
    m.screenHeight = screenHeight;
    return m;
  }
  if (!button.enabled()) r.block = ButtonReach::Block::ButtonSwitchedOff;
  else if (!button.interactable) r.block = ButtonReach::Block::NotInteractable;
  if (!r.reachable()) return r;

  // A click presses it where the topmost widget that takes clicks sends it there: the button
  // itself, or an image inside it (its icon). What of each such widget shows on the screen,
  // less every widget drawn after it that takes the click elsewhere, is where it can be hit.
  bool anyTarget = false, anyOnScreen = false;
  for (std::size_t k = at; k < items.size(); ++k) {
    if (items[k].clickedButton() != &button) continue;
    anyTarget = true;
    const PixelRect& rect = items[k].rect;
    std::vector<PixelRect> open{{std::max(rect.left, 0.0f), std::max(rect.top, 0.0f), std::min(rect.right, screenWidth),
                                 std::min(rect.bottom, screenHeight)}};
    if (open.front().empty()) continue;
    anyOnScreen = true;
    for (std::size_t j = k + 1; j < items.size() && !open.empty(); ++j) {
      if (!items[j].takesClicks() || items[j].clickedButton() == &button) continue;
      std::vector<PixelRect> left;
      for (const PixelRect& piece : open) subtract(piece, items[j].rect, left);
      if (left.empty()) r.by = items[j].object;
      open = std::move(left);
    }
    if (!open.empty()) {
      r.by = nullptr;
      return r;
    }
  }
  if (!anyTarget) r.block = ButtonReach::Block::ImageSwitchedOff;
  else if (!anyOnScreen) r.block = ButtonReach::Block::OffScreen;
  else r.block = ButtonReach::Block::Covered;
  if (r.block != ButtonReach::Block::Covered) r.by = nullptr;
  return r;
}

}  // namespace vg
