#pragma once
// Where the canvases' widgets go on the window. Widgets are laid out in reference pixels of
// a 1280 x 720 screen with +y up, as the game's scenes are written; the reference screen is
// scaled as a whole to fit the window, so the canvas grows to the window's shape and the
// widgets keep their proportions.
#include <vector>

#include "app/window/TopDownCamera.h"
#include "game/platform/World.h"
#include "game/platform/ui/VirtualJoystick.h"
#include "game/platform/ui/Widgets.h"

namespace app {

// In reference pixels, +y up.
struct ReferenceRect {
  float xMin = 0, yMin = 0, xMax = 0, yMax = 0;
};

// In window pixels, +y down.
struct PixelRect {
  float left = 0, top = 0, right = 0, bottom = 0;
  bool contains(ScreenPoint p) const { return p.x >= left && p.x < right && p.y >= top && p.y < bottom; }
};

struct CanvasFrame {
  float scale = 1;  // window pixels per reference pixel
  ReferenceRect screen;  // the whole window, in reference pixels
  PixelRect toPixels(const ReferenceRect& r) const;
};

inline constexpr float kReferenceWidth = 1280, kReferenceHeight = 720;
CanvasFrame canvasFrame(float windowWidth, float windowHeight);

// The rectangle of `rt` inside its parent's rectangle.
ReferenceRect placeRect(const vg::RectTransform& rt, const ReferenceRect& parent);

// One object that draws or takes clicks, with the widgets of it that count.
struct WidgetItem {
  const vg::GameObject* object = nullptr;
  PixelRect rect;
  float scale = 1;
  const vg::Image* image = nullptr;  // enabled ones only
  const vg::Text* text = nullptr;    // enabled ones only
  vg::Button* button = nullptr;      // also when it cannot be pressed: it is drawn dimmed
  vg::Slider* slider = nullptr;      // enabled ones only
  vg::VirtualJoystick* joystick = nullptr;  // enabled ones only
};

// Every widget of every live canvas, in drawing order: canvases by sortingOrder (then in
// creation order), and within a canvas each object before its children.
std::vector<WidgetItem> layoutWidgets(const vg::World& world, float windowWidth, float windowHeight);

// The button drawn on top under `p`, if any; one that cannot be pressed still takes the click,
// and an image that takes clicks hides the buttons below it.
vg::Button* buttonAt(const std::vector<WidgetItem>& items, ScreenPoint p);
// The slider drawn on top under `p`, unless a button or a panel over it takes the click.
vg::Slider* sliderAt(const std::vector<WidgetItem>& items, ScreenPoint p);
// The value a slider laid out in `rect` takes for a pointer at window x `x`: its range from
// the left edge to the right, held at the ends.
float sliderValueAt(const vg::Slider& slider, const PixelRect& rect, float x);
// The on-screen joystick drawn on top under `p`, unless something over it takes the click.
vg::VirtualJoystick* joystickAt(const std::vector<WidgetItem>& items, ScreenPoint p);
// Where a pointer at `p` pushes the stick of a joystick laid out in `rect`: +x right, +y up,
// 1 at the rim of the largest circle that fits the rect.
vg::Vec2 joystickOffset(const PixelRect& rect, ScreenPoint p);
// Whether a widget that takes clicks (a button, a slider, a joystick or an image) is under
// `p`: the over-UI test of a touch.
bool overWidget(const std::vector<WidgetItem>& items, ScreenPoint p);

}  // namespace app
