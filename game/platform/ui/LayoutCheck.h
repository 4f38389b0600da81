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

// The faults of the widgets laid out on a screen this size. Widgets that a near-opaque panel
// drawn above them hides from sight and clicks count as not shown.
std::vector<LayoutFault> layoutFaults(const std::vector<WidgetItem>& items, float screenWidth, float screenHeight);

}  // namespace vg
