#include "app/window/WidgetDrawing.h"

#include <imgui.h>

#include <algorithm>
#include <cfloat>

#include "app/window/MinimapPainter.h"
#include "app/window/SpriteTextures.h"
#include "app/window/WheelDrawing.h"
#include "game/platform/ui/WheelFace.h"

namespace app {

namespace {

// Buttons that cannot be pressed fade out by this much.
constexpr float kDimmedAlpha = 0.45f;
// The face of a button that brings no image.
constexpr vg::Color kPlainButtonFace{0.22f, 0.26f, 0.32f, 0.9f};
constexpr vg::Color kSliderTrack{0.15f, 0.17f, 0.2f, 0.9f};
constexpr vg::Color kSliderFill{0.3f, 0.6f, 0.95f, 1};
constexpr vg::Color kSliderHandle{0.95f, 0.95f, 0.95f, 1};

bool pressable(const vg::Button& b) { return b.isActiveAndEnabled() && b.interactable; }

ImU32 colour(vg::Color c, float alpha = 1) {
  return ImGui::ColorConvertFloat4ToU32(ImVec4(c.r, c.g, c.b, c.a * alpha));
}

void drawText(ImDrawList& list, const WidgetFonts& fonts, const vg::Text& text, const vg::PixelRect& r, float scale,
              float alpha) {
  if (text.text.empty()) return;
  const float size = static_cast<float>(std::max(text.fontSize, 1)) * scale;
  ImFont& font = fonts.forSize(size);
  const ImVec2 extent = font.CalcTextSizeA(size, FLT_MAX, 0, text.text.c_str());
  float x = r.left + (r.right - r.left - extent.x) * 0.5f;
  if (text.alignment == "left")
    x = r.left;
  else if (text.alignment == "right")
    x = r.right - extent.x;
  const float y = r.top + (r.bottom - r.top - extent.y) * 0.5f;
  list.AddText(&font, size, ImVec2(x, y), colour(text.color, alpha), text.text.c_str());
}

// The part of an image's rect that its fill shows, and the part of the sprite in it.
struct FillCut {
  ImVec2 topLeft, bottomRight, uvTopLeft, uvBottomRight;
};
FillCut fillCut(const vg::Image& image, const vg::PixelRect& r, float fill) {
  const bool fromEnd = image.fillOrigin == "end";
  if (image.fillMethod == "vertical") {
    // Up from the bottom, or down from the top; window rows count down.
    const float h = (r.bottom - r.top) * fill;
    if (fromEnd) return {ImVec2(r.left, r.top), ImVec2(r.right, r.top + h), ImVec2(0, 0), ImVec2(1, fill)};
    return {ImVec2(r.left, r.bottom - h), ImVec2(r.right, r.bottom), ImVec2(0, 1 - fill), ImVec2(1, 1)};
  }
  const float w = (r.right - r.left) * fill;
  if (fromEnd) return {ImVec2(r.right - w, r.top), ImVec2(r.right, r.bottom), ImVec2(1 - fill, 0), ImVec2(1, 1)};
  return {ImVec2(r.left, r.top), ImVec2(r.left + w, r.bottom), ImVec2(0, 0), ImVec2(fill, 1)};
}

// A bar across the rect, filled up to the value, with a round handle at the value.
void drawSlider(ImDrawList& list, const vg::Slider& slider, const vg::PixelRect& r, float alpha) {
  const float range = slider.maxValue - slider.minValue;
  const float t = range != 0 ? vg::clamp((slider.value() - slider.minValue) / range, 0, 1) : 0;
  const float midY = (r.top + r.bottom) * 0.5f, half = std::max((r.bottom - r.top) * 0.18f, 2.0f);
  const float x = r.left + (r.right - r.left) * t;
  list.AddRectFilled(ImVec2(r.left, midY - half), ImVec2(r.right, midY + half), colour(kSliderTrack, alpha), half);
  list.AddRectFilled(ImVec2(r.left, midY - half), ImVec2(x, midY + half), colour(kSliderFill, alpha), half);
  list.AddCircleFilled(ImVec2(x, midY), std::max((r.bottom - r.top) * 0.4f, 4.0f), colour(kSliderHandle, alpha), 16);
}

// A ring the size of the largest circle that fits, and the stick where it is pushed.
void drawJoystick(ImDrawList& list, const vg::VirtualJoystick& joystick, const vg::PixelRect& r, float alpha) {
  const float radius = std::min(r.right - r.left, r.bottom - r.top) * 0.5f;
  const ImVec2 centre((r.left + r.right) * 0.5f, (r.top + r.bottom) * 0.5f);
  list.AddCircleFilled(centre, radius, colour(kSliderTrack, alpha * 0.7f), 32);
  list.AddCircle(centre, radius, colour(kSliderHandle, alpha * 0.6f), 32, 2);
  const vg::Vec2 s = joystick.stick();
  list.AddCircleFilled(ImVec2(centre.x + s.x * radius * 0.6f, centre.y - s.y * radius * 0.6f), radius * 0.4f,
                       colour(kSliderHandle, alpha * 0.85f), 24);
}

}  // namespace

void drawWidgets(ImDrawList& list, const WidgetFonts& fonts, const std::vector<vg::WidgetItem>& items,
                 SpriteTextures* sprites, MinimapPainter* minimap) {
  for (const vg::WidgetItem& item : items) {
    // A label dims with the button it sits on.
    const vg::Button* owner = item.button ? item.button : item.object->getComponentInParent<vg::Button>();
    const float alpha = owner && !pressable(*owner) ? kDimmedAlpha : 1.0f;
    const vg::PixelRect& r = item.rect;
    if (item.image) {
      // Filled from its origin: the sprite is cut, not squeezed, and tinted by the colour.
      const float fill = vg::clamp(item.image->fillAmount, 0, 1);
      const FillCut cut = fillCut(*item.image, r, fill);
      void* sprite = item.image->sprite.empty() || !sprites ? nullptr : sprites->texture(item.image->sprite);
      if (fill > 0 && sprite)
        list.AddImage(sprite, cut.topLeft, cut.bottomRight, cut.uvTopLeft, cut.uvBottomRight,
                      colour(item.image->color, alpha));
      else if (fill > 0)
        list.AddRectFilled(cut.topLeft, cut.bottomRight, colour(item.image->color, alpha));
      if (const auto* face = item.object->getComponent<vg::WheelFace>()) drawWheelFace(list, fonts, item, *face);
      if (minimap) minimap->draw(list, item);
    } else if (item.takesButtonClicks()) {
      list.AddRectFilled(ImVec2(r.left, r.top), ImVec2(r.right, r.bottom), colour(kPlainButtonFace, alpha),
                         4.0f * item.scale);
    }
    if (item.slider && item.slider->interactable) drawSlider(list, *item.slider, r, alpha);
    if (item.joystick) drawJoystick(list, *item.joystick, r, alpha);
    if (item.text) drawText(list, fonts, *item.text, r, item.scale, alpha);
  }
}

}  // namespace app
