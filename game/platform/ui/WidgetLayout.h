#pragma once
// Where the canvases' widgets go on the screen, and which of them a click there reaches:
// one answer for the window's mouse and a script's presses. Widgets are laid out in
// reference pixels of a 1280 x 720 screen with +y up, as the game's scenes are written; the
// reference screen is scaled as a whole to fit the screen, so the canvas grows to the
// screen's shape and the widgets keep their proportions.
#include <vector>

#include "game/platform/World.h"
#include "game/platform/ui/ScreenPoint.h"
#include "game/platform/ui/VirtualJoystick.h"
#include "game/platform/ui/Widgets.h"

namespace vg {

// In reference pixels, +y up.
struct ReferenceRect {
  float xMin = 0, yMin = 0, xMax = 0, yMax = 0;
};

// In screen pixels, +y down; the right and bottom edges are outside.
struct PixelRect {
  float left = 0, top = 0, right = 0, bottom = 0;
  bool contains(ScreenPoint p) const { return p.x >= left && p.x < right && p.y >= top && p.y < bottom; }
  bool empty() const { return !(left < right && top < bottom); }
};

struct CanvasFrame {
  float scale = 1;  // screen pixels per reference pixel
  ReferenceRect screen;  // the whole screen, in reference pixels
  PixelRect toPixels(const ReferenceRect& r) const;
};

// The reference screen, which is also the window's size when it opens and the screen a
// headless script's presses are laid out on unless told otherwise.
inline constexpr float kReferenceWidth = 1280, kReferenceHeight = 720;
CanvasFrame canvasFrame(float screenWidth, float screenHeight);

// The rectangle of `rt` inside its parent's rectangle.
ReferenceRect placeRect(const RectTransform& rt, const ReferenceRect& parent);

// One object that draws or takes clicks, with the widgets of it that count.
struct WidgetItem {
  const GameObject* object = nullptr;
  PixelRect rect;
  float scale = 1;
  const Image* image = nullptr;  // enabled ones only
  const Text* text = nullptr;    // enabled ones only
  Button* button = nullptr;      // also when it cannot be pressed: it is drawn dimmed
  Slider* slider = nullptr;      // enabled ones only
  VirtualJoystick* joystick = nullptr;  // enabled ones only
  // A button's own image switched off: nothing of the button is drawn or takes a click.
  bool imageSwitchedOff = false;
  // The nearest button on the objects above this one on its canvas: a click on an image
  // inside a button (its icon) goes up to that button.
  Button* buttonAbove = nullptr;
  // Whether a click on this widget stops here: a button (one that cannot be pressed too), a
  // slider, a joystick, or an image that takes clicks (a full-screen panel keeps them from
  // the HUD below it).
  bool takesClicks() const;
  bool takesButtonClicks() const { return button && !imageSwitchedOff; }
  // The button a click that stops at this widget presses, if any.
  Button* clickedButton() const;
};

// Every widget of every live canvas, in drawing order: canvases by sortingOrder (then in
// creation order), and within a canvas each object before its children.
std::vector<WidgetItem> layoutWidgets(const World& world, float screenWidth, float screenHeight);

// The button drawn on top under `p`, if any; one that cannot be pressed still takes the click,
// and an image that takes clicks hides the buttons below it.
Button* buttonAt(const std::vector<WidgetItem>& items, ScreenPoint p);
// The slider drawn on top under `p`, unless a button or a panel over it takes the click.
Slider* sliderAt(const std::vector<WidgetItem>& items, ScreenPoint p);
// The value a slider laid out in `rect` takes for a pointer at window x `x`: its range from
// the left edge to the right, held at the ends.
float sliderValueAt(const Slider& slider, const PixelRect& rect, float x);
// The on-screen joystick drawn on top under `p`, unless something over it takes the click.
VirtualJoystick* joystickAt(const std::vector<WidgetItem>& items, ScreenPoint p);
// Where a pointer at `p` pushes the stick of a joystick laid out in `rect`: +x right, +y up,
// 1 at the rim of the largest circle that fits the rect.
Vec2 joystickOffset(const PixelRect& rect, ScreenPoint p);
// Whether a widget that takes clicks (a button, a slider, a joystick or an image) is under
// `p`: the over-UI test of a touch.
bool overWidget(const std::vector<WidgetItem>& items, ScreenPoint p);

}  // namespace vg
