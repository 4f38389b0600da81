#pragma once
// The map icons' pictograms, drawn by code for each kind of place (fuel, shop, job post,
// supplier, bank, food, workshop; a plain place shows its first letter), and the legend of
// them that the GPS view shows.
#include <string_view>

#include "game/platform/ui/WidgetLayout.h"

struct ImDrawList;
struct ImVec2;

namespace app {

// A badge of `kind` centred at `centre`, `radius` pixels; `letter` is the place's initial.
void drawBadge(ImDrawList& list, std::string_view kind, ImVec2 centre, float radius, char letter);

// Where the legend stands on a screen this size.
vg::PixelRect mapLegendRect(float width, float height);
// The legend in the bottom-left corner of a screen this size: each kind's badge and name.
void drawMapLegend(ImDrawList& list, float width, float height);

}  // namespace app
