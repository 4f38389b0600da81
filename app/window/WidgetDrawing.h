#pragma once
// Paints laid-out widgets: images as their sprite or a plain rectangle, in their colour and
// filled from the left up to their fill amount (the fuel and hunger bars), texts in their
// rectangles, sliders as bars with a handle, on-screen joysticks as a ring with their stick,
// and buttons without an image of their own on a plain face (one whose image is switched off
// shows nothing of its own).
#include <vector>

#include "game/platform/ui/WidgetLayout.h"

struct ImDrawList;
struct ImFont;

namespace app {

class SpriteTextures;

// `font` is the one loaded large for the widgets, scaled down to each text's size; images
// with a sprite are drawn with its texture from `sprites`, if given.
void drawWidgets(ImDrawList& list, ImFont& font, const std::vector<vg::WidgetItem>& items, SpriteTextures* sprites = nullptr);

}  // namespace app
