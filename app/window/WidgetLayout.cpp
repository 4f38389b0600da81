/*
 * Lays out the widgets of a world's canvases and answers which of them a pointer hits. The
 * canvases are sorted, each tree is walked from parent to child in reference pixels, and each rect
 * is turned into window pixels as its item is stored. The list's order ties the two halves
 * together: later items lie on top, so hit tests go backwards to find the topmost. The button,
 * slider and joystick lookups share one hit test, so a point answers to one of them at most.
 */
#include "app/window/WidgetLayout.h"

#include <algorithm>

namespace app {

PixelRect CanvasFrame::toPixels(const ReferenceRect& r) const {
  return {r.xMin * scale, (screen.yMax - r.yMax) * scale, r.xMax * scale, (screen.yMax - r.yMin) * scale};
}

CanvasFrame canvasFrame(float windowWidth, float windowHeight) {
  CanvasFrame f;
  // The tighter axis sets the scale: a 1920 x 720 window gives min(1.5, 1) = 1 and a screen 1920
  // reference pixels wide.
  f.scale = std::min(windowWidth / kReferenceWidth, windowHeight / kReferenceHeight);
  if (f.scale <= 0) f.scale = 1;  // a minimised window: nothing shows, but keep the numbers finite
  f.screen = {0, 0, windowWidth / f.scale, windowHeight / f.scale};
  return f;
}

ReferenceRect placeRect(const vg::RectTransform& rt, const ReferenceRect& parent) {
  const float pw = parent.xMax - parent.xMin, ph = parent.yMax - parent.yMin;
  const float ax0 = parent.xMin + rt.anchorMin.x * pw, ax1 = parent.xMin + rt.anchorMax.x * pw;
  const float ay0 = parent.yMin + rt.anchorMin.y * ph, ay1 = parent.yMin + rt.anchorMax.y * ph;
  // Stretched anchors span the parent between them; sizeDelta is what the rect adds to that.
  const float w = (ax1 - ax0) + rt.sizeDelta.x, h = (ay1 - ay0) + rt.sizeDelta.y;
  // The pivot is placed between the anchors, then the rect is built around it. In a 1280 x 720
  // parent, anchors and pivot at (0.5, 0), sizeDelta (200, 50) and anchoredPosition (0, 20) give
  // px 640, py 20 and a rect from (540, 20) to (740, 70).
  const float px = vg::lerp(ax0, ax1, rt.pivot.x) + rt.anchoredPosition.x;
  const float py = vg::lerp(ay0, ay1, rt.pivot.y) + rt.anchoredPosition.y;
  const float xMin = px - rt.pivot.x * w, yMin = py - rt.pivot.y * h;
  return {xMin, yMin, xMin + w, yMin + h};
}

namespace {

template <class T>
T* enabledComponent(const vg::GameObject& o) {
  T* c = o.getComponent<T>();
  return c && c->enabled() ? c : nullptr;
}

void layoutBelow(const vg::GameObject& parent, const ReferenceRect& parentRect, const CanvasFrame& frame,
                 std::vector<WidgetItem>& out) {
  for (const vg::GameObject* child : parent.children()) {
    if (!child->activeInHierarchy() || child->destroyed()) continue;
    // Skipped even when its Canvas is disabled; layoutWidgets does not collect it then, so its
    // whole subtree is left out.
    if (child->getComponent<vg::Canvas>()) continue;  // a canvas of its own, laid out on its own turn
    // An object without a rect of its own (a label under a button) fills its parent's.
    const auto* rt = child->getComponent<vg::RectTransform>();
    const ReferenceRect rect = rt ? placeRect(*rt, parentRect) : parentRect;
    WidgetItem item;
    item.object = child;
    item.rect = frame.toPixels(rect);
    item.scale = frame.scale;
    item.image = enabledComponent<vg::Image>(*child);
    item.text = enabledComponent<vg::Text>(*child);
    item.button = child->getComponent<vg::Button>();
    item.slider = enabledComponent<vg::Slider>(*child);
    item.joystick = enabledComponent<vg::VirtualJoystick>(*child);
    if (item.image || item.text || item.button || item.slider || item.joystick) out.push_back(item);
    // Runs even when the child itself gave no item, since plain holders still position what is
    // under them.
    layoutBelow(*child, rect, frame, out);
  }
}

}  // namespace

std::vector<WidgetItem> layoutWidgets(const vg::World& world, float windowWidth, float windowHeight) {
  std::vector<std::pair<const vg::GameObject*, int>> canvases;
  for (const auto& o : world.objects()) {
    if (!o->activeInHierarchy() || o->destroyed()) continue;
    if (const auto* c = enabledComponent<vg::Canvas>(*o)) canvases.emplace_back(o.get(), c->sortingOrder);
  }
  std::stable_sort(canvases.begin(), canvases.end(), [](const auto& a, const auto& b) { return a.second < b.second; });

  const CanvasFrame frame = canvasFrame(windowWidth, windowHeight);
  std::vector<WidgetItem> out;
  for (const auto& canvas : canvases) layoutBelow(*canvas.first, frame.screen, frame, out);
  return out;
}

namespace {
// What takes a click at `p`: the topmost button or slider, or an image that blocks clicks
// (a full-screen panel keeps them from the HUD below it).
const WidgetItem* clickedItem(const std::vector<WidgetItem>& items, ScreenPoint p) {
  // Backwards, because a later item is drawn over an earlier one; text alone never stops the
  // search.
  for (auto it = items.rbegin(); it != items.rend(); ++it) {
    if (!it->rect.contains(p)) continue;
    if (it->button || it->slider || it->joystick || (it->image && it->image->raycastTarget)) return &*it;
  }
  return nullptr;
}
}  // namespace

vg::Button* buttonAt(const std::vector<WidgetItem>& items, ScreenPoint p) {
  const WidgetItem* it = clickedItem(items, p);
  return it ? it->button : nullptr;
}

vg::Slider* sliderAt(const std::vector<WidgetItem>& items, ScreenPoint p) {
  const WidgetItem* it = clickedItem(items, p);
  return it && !it->button ? it->slider : nullptr;
}

vg::VirtualJoystick* joystickAt(const std::vector<WidgetItem>& items, ScreenPoint p) {
  const WidgetItem* it = clickedItem(items, p);
  return it && !it->button && !it->slider ? it->joystick : nullptr;
}

vg::Vec2 joystickOffset(const PixelRect& rect, ScreenPoint p) {
  const float radius = std::min(rect.right - rect.left, rect.bottom - rect.top) * 0.5f;
  if (radius <= 0) return {};
  const float cx = (rect.left + rect.right) * 0.5f, cy = (rect.top + rect.bottom) * 0.5f;
  // Not held to the circle: in a square rect a corner gives a length of about 1.41.
  return {(p.x - cx) / radius, (cy - p.y) / radius};  // window rows count down, the stick's y up
}

float sliderValueAt(const vg::Slider& slider, const PixelRect& rect, float x) {
  const float width = rect.right - rect.left;
  // A rect without width would divide by zero, so it counts as the left end, minValue.
  const float t = width > 0 ? vg::clamp((x - rect.left) / width, 0, 1) : 0;
  return vg::lerp(slider.minValue, slider.maxValue, t);
}

bool overWidget(const std::vector<WidgetItem>& items, ScreenPoint p) { return clickedItem(items, p) != nullptr; }

}  // namespace app
