#pragma once
// Paints laid-out widgets: images as filled rectangles, texts in their rectangles, and
// buttons without an image of their own on a plain face.
#include <vector>

#include "app/window/WidgetLayout.h"

struct ImDrawList;
struct ImFont;

namespace app {

// `font` is the one loaded large for the widgets, scaled down to each text's size.
void drawWidgets(ImDrawList& list, ImFont& font, const std::vector<WidgetItem>& items);

}  // namespace app
