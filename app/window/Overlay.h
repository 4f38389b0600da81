#pragma once
// The window's own menu, drawn over the game: a small bar pinned to the top edge between the
// clock and the balance, with the menu's button and the view switch (3D or the map; in the
// menu itself on a narrow window), and,
// unfolded from the bar, the network switch, the latest log lines, pages the game asked to
// open, and Quit.
#include <string>

#include "app/window/WindowChrome.h"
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
  bool menuOpen = false;   // the menu is unfolded; folded at first, so it covers nothing unasked
  bool has3d = false;      // the city can be shown in 3D: the bar offers the switch
  bool show3d = false;     // the city in 3D rather than the map
};

// Draws the bar (and the menu, unfolded) and adds what it drew to `chrome`.
OverlayResult drawOverlay(vg::Services& services, const vg::Log& log, const std::string& sceneName,
                          OverlaySwitches& switches, WindowChrome& chrome);

}  // namespace app
