#pragma once
// Paints laid-out widgets: images as rectangles of their colour filled from the left up to
// their fill amount (the fuel and hunger bars), texts in their rectangles, sliders as bars
// with a handle, on-screen joysticks as a ring with their stick, and buttons without an
// image of their own on a plain face.
#include <vector>

#include "app/window/WidgetLayout.h"

struct ImDrawList;
struct ImFont;

namespace app {

// `font` is the one loaded large for the widgets, scaled down to each text's size.
void drawWidgets(ImDrawList& list, ImFont& font, const std::vector<WidgetItem>& items);

}  // namespace app
