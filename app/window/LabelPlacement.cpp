/*
 * Gives each label the first of four spots round its point that is free and, when a screen is
 * given, wholly inside it. Labels are placed in order and each one placed blocks those after it,
 * so earlier labels win. The answer has one entry per request, in the same order, empty where no
 * spot fits.
 */
#include "app/window/LabelPlacement.h"

#include <algorithm>

namespace app {

namespace {

bool overlaps(const vg::PixelRect& a, const vg::PixelRect& b) {
  // Strict, so boxes that only share an edge do not overlap.
  return std::min(a.right, b.right) > std::max(a.left, b.left) && std::min(a.bottom, b.bottom) > std::max(a.top, b.top);
}

}  // namespace

std::vector<std::optional<vg::ScreenPoint>> placeLabels(const std::vector<LabelRequest>& labels,
                                                        const std::vector<vg::PixelRect>& keepClear,
                                                        std::optional<vg::PixelRect> screen) {
  std::vector<vg::PixelRect> taken = keepClear;
  std::vector<std::optional<vg::ScreenPoint>> placed;
  placed.reserve(labels.size());
  for (const LabelRequest& l : labels) {
    const float w = l.width, h = l.height, x = l.at.x, y = l.at.y, gap = l.clearance;
    // Right, left, above, below. A 40 by 10 label at (100, 50) with clearance 5 tries (105, 45),
    // (55, 45), (80, 35), then (80, 55).
    const vg::ScreenPoint tries[] = {{x + gap, y - h * 0.5f},
                                     {x - gap - w, y - h * 0.5f},
                                     {x - w * 0.5f, y - gap - h},
                                     {x - w * 0.5f, y + gap}};
    std::optional<vg::ScreenPoint> where;
    for (const vg::ScreenPoint& t : tries) {
      const vg::PixelRect box{t.x, t.y, t.x + w, t.y + h};
      if (screen && !(box.left >= screen->left && box.top >= screen->top && box.right <= screen->right &&
                      box.bottom <= screen->bottom))
        continue;
      if (std::none_of(taken.begin(), taken.end(), [&](const vg::PixelRect& o) { return overlaps(box, o); })) {
        where = t;
        taken.push_back(box);
        break;
      }
    }
    placed.push_back(where);
  }
  return placed;
}

}  // namespace app
