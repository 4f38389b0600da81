#pragma once
// Rules a screen's layout keeps whatever the scene: no two shown widgets that take clicks
// overlap, no text is drawn over another text, and everything shown lies on the screen. The
// city's layout test and the seeded walk over its screens ask it after every step, so a
// canvas added or moved by hand cannot cover a button unnoticed.
#include <string>
#include <vector>

#include "game/platform/ui/WidgetLayout.h"

namespace vg {

struct LayoutFault {
  enum class Kind { ButtonsOverlap, TextsOverlap, OffScreen };
  Kind kind;
  const GameObject* first = nullptr;
  const GameObject* second = nullptr;  // none for OffScreen
  // In words, naming both widgets ("HUD/Dinheiro covers TelaGaragem/Fechar ...").
  std::string what() const;
};

// Where the letters of a text item stand: its line of text placed in the item's rect as the
// window draws it (aligned across, centred up and down), measured with the widths of the
// window's font at this size, a little wide for safety.
PixelRect textInk(const WidgetItem& item);

// A widget the player sees: not hidden under a panel, and taking input (a button, a slider, a
// joystick), showing text or drawing an image.
struct ShownWidget {
  const WidgetItem* item;
  bool input, text;
};
std::vector<ShownWidget> shownWidgets(const std::vector<WidgetItem>& items);

// Whether two rectangles overlap by more than a touch, and whether one lies inside another
// (poking out by less than a pixel), as the checks here count it.
bool rectsOverlap(const PixelRect& a, const PixelRect& b);
bool rectInside(const PixelRect& inner, const PixelRect& outer);

// The faults of the widgets laid out on a screen this size. Widgets that a near-opaque panel
// drawn above them hides from sight and clicks count as not shown.
std::vector<LayoutFault> layoutFaults(const std::vector<WidgetItem>& items, float screenWidth, float screenHeight);

}  // namespace vg
