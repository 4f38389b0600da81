#pragma once
// The window's fonts, added to ImGui's font atlas: the menu's, which is ImGui's current font
// from then on, and a larger one that the game's widgets are drawn in, to scale down crisply.
// The layout checks load the same ones, so that they measure what the window draws.
#include "game/platform/Log.h"

struct ImFont;

namespace app {

// The widgets' font; ImGui's built-in one for both when DejaVu is not installed, said in the log.
ImFont* loadWindowFonts(vg::Log& log);

}  // namespace app
