#pragma once
// The city seen blurred, as a camera's blur effect asks: what was drawn since a mark is
// drawn again, faded, a few pixels off to each side, so every edge smears over `radius`.
#include <imgui.h>

namespace app {

struct DrawMark {
  int commands = 0, indices = 0;
};

DrawMark markDrawList(const ImDrawList& list);
// Smears what `list` drew since `from` over `radius` pixels; nothing for radius <= 0.
void blurSince(ImDrawList& list, DrawMark from, float radius);

}  // namespace app
