#pragma once
// The window's fonts, added to ImGui's font atlas: the menu's, which is ImGui's current font
// from then on, and the game's widgets' font baked large and at a few small sizes. A text is
// drawn from the large one scaled down, or, once that would shrink it more than three times,
// from the nearest small size at or above its own: a font scaled down far loses its thin
// strokes ("POSTO" read "POS O" on a narrow screen). The layout checks load the same fonts, so that
// they measure what the window draws.
#include <vector>

#include "game/platform/Log.h"

struct ImFont;

namespace app {

class WidgetFonts {
 public:
  struct Baked {
    float pixels;  // the size it was baked at (ImGui knows it only once the atlas is built)
    ImFont* font;
  };
  // `fonts` smallest first; at least one.
  explicit WidgetFonts(std::vector<Baked> fonts) : fonts_(std::move(fonts)) {}
  static constexpr float kMostScaledDown = 3;
  // The font to draw a text `pixels` high with.
  ImFont& forSize(float pixels) const;

 private:
  std::vector<Baked> fonts_;
};

// ImGui's built-in font for all of them when DejaVu is not installed, said in the log.
WidgetFonts loadWindowFonts(vg::Log& log);

}  // namespace app
