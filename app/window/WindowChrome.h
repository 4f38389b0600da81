#pragma once
// The window's own widgets drawn over the game's canvases (its menu bar, the map's legend,
// the menu unfolded, the save's notice, the picture chooser), as the last frame placed them:
// the map keeps its names clear of them, and the layout check holds them to the rules the
// game's widgets keep. A piece that stands on the screen by itself must cover nothing of the
// game's; one the player opened, or a notice that asks to be read, covers the game on
// purpose and must only lie wholly on the screen.
#include <string>
#include <vector>

#include "game/platform/ui/WidgetLayout.h"

namespace app {

struct ChromePiece {
  std::string name;
  vg::PixelRect rect;
  bool standing = true;  // there by itself, not opened by the player
};

class WindowChrome {
 public:
  void clear() { pieces_.clear(); }
  void add(std::string name, vg::PixelRect rect, bool standing) { pieces_.push_back({std::move(name), rect, standing}); }
  // The rectangle of the ImGui window being drawn (between its Begin and End).
  void addCurrentWindow(std::string name, bool standing);
  const std::vector<ChromePiece>& pieces() const { return pieces_; }
  std::vector<vg::PixelRect> rects() const;

 private:
  std::vector<ChromePiece> pieces_;
};

// What is wrong with the pieces over the game's widgets on a screen this size, in words
// naming both sides: a piece off the screen, a standing piece over a shown widget that
// takes clicks or over a shown text, or two standing pieces over each other.
std::vector<std::string> chromeFaults(const std::vector<ChromePiece>& pieces, const std::vector<vg::WidgetItem>& widgets,
                                      float screenWidth, float screenHeight);

}  // namespace app
