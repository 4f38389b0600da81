#pragma once
// The window's own menu, drawn over the game: the network switch, the latest log lines,
// pages the game asked to open, and Quit. It folds away to its title bar.
#include <string>

#include "game/platform/Log.h"
#include "game/platform/Services.h"

namespace app {

struct OverlayResult {
  bool quit = false;
};

// `follow`: whether the map follows the player (a checkbox).
OverlayResult drawOverlay(vg::Services& services, const vg::Log& log, const std::string& sceneName, bool& follow);

}  // namespace app
