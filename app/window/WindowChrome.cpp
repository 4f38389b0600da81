/*
 * Turns the window's own pieces into rectangles and checks them against the game's widgets. Each
 * draw reads rects() for the map's names before clearing and refilling the list, so the map works
 * from the previous frame's places. chromeFaults() takes such a list and only reports.
 */
#include "app/window/WindowChrome.h"

#include <imgui.h>

#include "game/platform/GameObject.h"
#include "game/platform/ui/LayoutCheck.h"

namespace app {

// ImGui gives a corner and a size, the list keeps edges: a window at (10, 20) sized 100 by 50 is
// stored as {10, 20, 110, 70}.
void WindowChrome::addCurrentWindow(std::string name, bool standing) {
  const ImVec2 pos = ImGui::GetWindowPos(), size = ImGui::GetWindowSize();
  add(std::move(name), {pos.x, pos.y, pos.x + size.x, pos.y + size.y}, standing);
}

std::vector<vg::PixelRect> WindowChrome::rects() const {
  std::vector<vg::PixelRect> out;
  for (const ChromePiece& p : pieces_) out.push_back(p.rect);
  return out;
}

std::vector<std::string> chromeFaults(const std::vector<ChromePiece>& pieces, const std::vector<vg::WidgetItem>& widgets,
                                      float screenWidth, float screenHeight) {
  std::vector<std::string> faults;
  const vg::PixelRect screen{0, 0, screenWidth, screenHeight};
  const std::vector<vg::ShownWidget> shown = vg::shownWidgets(widgets);
  for (std::size_t i = 0; i < pieces.size(); ++i) {
    const ChromePiece& piece = pieces[i];
    if (!vg::rectInside(piece.rect, screen)) faults.push_back("the window's " + piece.name + " is not wholly on the screen");
    if (!piece.standing) continue;
    for (const vg::ShownWidget& w : shown) {
      const std::string path = w.item->object->path();
      // One fault at most per widget and piece: a covered click area hides the text test.
      if (w.input && vg::rectsOverlap(piece.rect, w.item->rect))
        faults.push_back("the window's " + piece.name + " lies over " + path + ", which takes clicks there");
      else if (w.text && vg::rectsOverlap(piece.rect, vg::textInk(*w.item)))
        faults.push_back("the window's " + piece.name + " is drawn over the text of " + path);
    }
    // Starting past i compares each pair once, never a piece with itself.
    for (std::size_t j = i + 1; j < pieces.size(); ++j)
      if (pieces[j].standing && vg::rectsOverlap(piece.rect, pieces[j].rect))
        faults.push_back("the window's " + pieces[j].name + " lies over its " + piece.name);
  }
  return faults;
}

}  // namespace app
