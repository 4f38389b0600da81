#pragma once
// Paints laid-out widgets: images as their sprite or a plain rectangle, in their colour and
// filled from the left up to their fill amount (the fuel and hunger bars), texts in their
// rectangles, sliders as bars with a handle, on-screen joysticks as a ring with their stick,
// and buttons without an image of their own on a plain face (one whose image is switched off
// shows nothing of its own), and the HUD's minimap in its rect.
#include <vector>

#include "app/window/WindowFonts.h"
#include "game/platform/ui/WidgetLayout.h"

struct ImDrawList;

namespace app {

class MinimapPainter;
class SpriteTextures;

// Each text in the one of `fonts` baked nearest its size; images with a sprite are drawn with
// its texture from `sprites`, if given; a minimap's map by `minimap`, if given.
void drawWidgets(ImDrawList& list, const WidgetFonts& fonts, const std::vector<vg::WidgetItem>& items,
                 SpriteTextures* sprites = nullptr, MinimapPainter* minimap = nullptr);

}  // namespace app
