#pragma once
// The window's own menu, drawn over the game: the network switch, the latest log lines,
// pages the game asked to open, and Quit. It folds away to its title bar, pinned to the top
// edge between the clock and the balance.
#include <string>

#include "game/platform/Log.h"
#include "game/platform/Services.h"

namespace app {

struct OverlayResult {
  bool quit = false;
};

// The menu's switches that belong to the window, not to the game.
struct OverlaySwitches {
  bool follow = true;      // the map follows the player
  bool inspector = false;  // the inspector window is open
  bool menuOpen = false;   // the menu is unfolded (as the last frame drew it)
};

OverlayResult drawOverlay(vg::Services& services, const vg::Log& log, const std::string& sceneName,
                          OverlaySwitches& switches);

}  // namespace app
