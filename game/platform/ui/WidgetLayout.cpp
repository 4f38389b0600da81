/*
 * Places the widgets of the enabled canvases on the screen and answers what lies under a point.
 * layoutWidgets sorts the canvases and walks down each, turning every RectTransform into a rect
 * within its parent's and then into pixels. The resulting list is in draw order, parents before
 * their children, and the hit tests depend on that: they search it from the back and let the first
 * widget that takes clicks decide.
 */
#include "game/platform/ui/WidgetLayout.h"

#include <algorithm>

namespace vg {

// Reference units count up from the bottom and pixels down from the top, so yMax gives the top
// edge and yMin the bottom.
PixelRect CanvasFrame::toPixels(const ReferenceRect& r) const {
  return {r.xMin * scale, (screen.yMax - r.yMax) * scale, r.xMax * scale, (screen.yMax - r.yMin) * scale};
}

CanvasFrame canvasFrame(float screenWidth, float screenHeight) {
  CanvasFrame f;
  // The smaller ratio lets the whole reference area fit; the other axis then spans more units than
  // the reference size.
  f.scale = std::min(screenWidth / kReferenceWidth, screenHeight / kReferenceHeight);
  if (f.scale <= 0) f.scale = 1;  // a minimised window: nothing shows, but keep the numbers finite
  f.screen = {0, 0, screenWidth / f.scale, screenHeight / f.scale};
  return f;
}

ReferenceRect placeRect(const RectTransform& rt, const ReferenceRect& parent) {
  const float pw = parent.xMax - parent.xMin, ph = parent.yMax - parent.yMin;
  const float ax0 = parent.xMin + rt.anchorMin.x * pw, ax1 = parent.xMin + rt.anchorMax.x * pw;
  const float ay0 = parent.yMin + rt.anchorMin.y * ph, ay1 = parent.yMin + rt.anchorMax.y * ph;
  // Stretched anchors span the parent between them; sizeDelta is what the rect adds to that.
  const float w = (ax1 - ax0) + rt.sizeDelta.x, h = (ay1 - ay0) + rt.sizeDelta.y;
  // The pivot is the point of the rect that sits at the anchor. In a parent 100 wide with both
  // anchors at 0.5 and a sizeDelta of 20, pivot 0 gives 50 to 70 and pivot 1 gives 30 to 50. With
  // anchors 0 and 1, sizeDelta -20 and pivot 0.5 it spans 10 to 90.
  const float px = lerp(ax0, ax1, rt.pivot.x) + rt.anchoredPosition.x;
  const float py = lerp(ay0, ay1, rt.pivot.y) + rt.anchoredPosition.y;
  const float xMin = px - rt.pivot.x * w, yMin = py - rt.pivot.y * h;
  return {xMin, yMin, xMin + w, yMin + h};
}

namespace {

template <class T>
T* enabledComponent(const GameObject& o) {
  T* c = o.getComponent<T>();
  return c && c->enabled() ? c : nullptr;
}

void layoutBelow(const GameObject& parent, const ReferenceRect& parentRect, const CanvasFrame& frame,
                 Button* buttonAbove, std::vector<WidgetItem>& out) {
  for (const GameObject* child : parent.children()) {
    if (!child->activeInHierarchy() || child->destroyed()) continue;
    if (child->getComponent<Canvas>()) continue;  // a canvas of its own, laid out on its own turn
    // An object without a rect of its own (a label under a button) fills its parent's.
    const auto* rt = child->getComponent<RectTransform>();
    const ReferenceRect rect = rt ? placeRect(*rt, parentRect) : parentRect;
    WidgetItem item;
    item.object = child;
    item.rect = frame.toPixels(rect);
    item.scale = frame.scale;
    item.image = enabledComponent<Image>(*child);
    item.text = enabledComponent<Text>(*child);
    // Taken even when disabled, unlike the other components, so the button still has an entry and
    // reachOf can tell that it is switched off.
    item.button = child->getComponent<Button>();
    if (item.button && !item.image) item.imageSwitchedOff = child->getComponent<Image>() != nullptr;
    item.buttonAbove = buttonAbove;
    item.slider = enabledComponent<Slider>(*child);
    item.joystick = enabledComponent<VirtualJoystick>(*child);
    if (item.image || item.text || item.button || item.slider || item.joystick) out.push_back(item);
    // The nearest button above wins: below a button inside another, images send their clicks to
    // the inner one.
    layoutBelow(*child, rect, frame, item.button ? item.button : buttonAbove, out);
  }
}

}  // namespace

std::vector<WidgetItem> layoutWidgets(const World& world, float screenWidth, float screenHeight) {
  std::vector<std::pair<const GameObject*, int>> canvases;
  for (const auto& o : world.objects()) {
    if (!o->activeInHierarchy() || o->destroyed()) continue;
    if (const auto* c = enabledComponent<Canvas>(*o)) canvases.emplace_back(o.get(), c->sortingOrder);
  }
  // Stable, so canvases of equal sortingOrder keep the order of the world's objects.
  std::stable_sort(canvases.begin(), canvases.end(), [](const auto& a, const auto& b) { return a.second < b.second; });

  const CanvasFrame frame = canvasFrame(screenWidth, screenHeight);
  std::vector<WidgetItem> out;
  // A nested canvas starts from the full screen too, not from the rect of the object that holds
  // it.
  for (const auto& canvas : canvases) layoutBelow(*canvas.first, frame.screen, frame, nullptr, out);
  return out;
}

bool WidgetItem::takesClicks() const {
  return takesButtonClicks() || slider || joystick || (image && image->raycastTarget);
}

Button* WidgetItem::clickedButton() const {
  if (takesButtonClicks()) return button;
  // A slider or joystick inside a button keeps the click for itself rather than passing it up.
  if (slider || joystick) return nullptr;
  // Null here can also mean an image under no button, which still stops the click from reaching
  // what lies below.
  return image && image->raycastTarget ? buttonAbove : nullptr;
}

namespace {
// What takes a click at `p`: the topmost widget that takes clicks.
const WidgetItem* clickedItem(const std::vector<WidgetItem>& items, ScreenPoint p) {
  for (auto it = items.rbegin(); it != items.rend(); ++it)
    if (it->rect.contains(p) && it->takesClicks()) return &*it;
  return nullptr;
}
}  // namespace

Button* buttonAt(const std::vector<WidgetItem>& items, ScreenPoint p) {
  const WidgetItem* it = clickedItem(items, p);
  return it ? it->clickedButton() : nullptr;
}

Slider* sliderAt(const std::vector<WidgetItem>& items, ScreenPoint p) {
  const WidgetItem* it = clickedItem(items, p);
  // A slider that is not interactable gives null, yet it was the topmost hit, so nothing beneath
  // it gets the click.
  return it && !it->takesButtonClicks() && it->slider && it->slider->interactable ? it->slider : nullptr;
}

VirtualJoystick* joystickAt(const std::vector<WidgetItem>& items, ScreenPoint p) {
  const WidgetItem* it = clickedItem(items, p);
  return it && !it->takesButtonClicks() && !it->slider ? it->joystick : nullptr;
}

Vec2 joystickOffset(const PixelRect& rect, ScreenPoint p) {
  // Half the shorter side is the rim: in a 200 by 100 rect, 50 pixels right of the centre is x =
  // 1. Points further out exceed 1, and VirtualJoystick::hold brings them back to the rim.
  const float radius = std::min(rect.right - rect.left, rect.bottom - rect.top) * 0.5f;
  if (radius <= 0) return {};
  const float cx = (rect.left + rect.right) * 0.5f, cy = (rect.top + rect.bottom) * 0.5f;
  return {(p.x - cx) / radius, (cy - p.y) / radius};  // window rows count down, the stick's y up
}

float sliderValueAt(const Slider& slider, const PixelRect& rect, float x) {
  const float width = rect.right - rect.left;
  // Points beyond the ends stick to them, and a rect without width gives minValue. From 100 to
  // 300, x = 250 is 0.75 of the way, or 7.5 on a slider from 0 to 10.
  const float t = width > 0 ? clamp((x - rect.left) / width, 0, 1) : 0;
  return lerp(slider.minValue, slider.maxValue, t);
}

bool overWidget(const std::vector<WidgetItem>& items, ScreenPoint p) { return clickedItem(items, p) != nullptr; }

}  // namespace vg
