#pragma once
// What the advert service puts on the screen: its banner strips over the game's canvases,
// and the full-screen advert with its countdown and its close button over everything. The full-screen
// panel is a window of its own, so the game below gets none of the clicks.
namespace vg {
class AdService;
}

namespace app {

class WidgetFonts;

void drawAdverts(vg::AdService& ads, const WidgetFonts& fonts, float width, float height);

}  // namespace app
