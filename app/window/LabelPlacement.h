#pragma once
// Where the map's names go so that none is written over another or over an icon: each name
// tries the right of its spot, then the left, above and below, and is left out where all
// four are taken (or off the screen, when it is given). Names earlier in the list go first.
#include <optional>
#include <vector>

#include "game/platform/ui/WidgetLayout.h"

namespace app {

struct LabelRequest {
  vg::ScreenPoint at;   // the spot the name belongs to
  float width, height;  // of its text, in pixels
  float clearance = 6;  // pixels kept free between the spot and the name (an icon on it)
};

// The top-left corner of each name, in the order asked, or none for a name left out.
// A name cut by the screen's edge reads as another word ("serva" for "Posto Reserva"), so
// with `screen` given a name goes only where it shows whole.
std::vector<std::optional<vg::ScreenPoint>> placeLabels(const std::vector<LabelRequest>& labels,
                                                        const std::vector<vg::PixelRect>& keepClear,
                                                        std::optional<vg::PixelRect> screen = std::nullopt);

}  // namespace app
