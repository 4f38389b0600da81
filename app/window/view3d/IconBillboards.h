#pragma once
// The map icons in the 3D view: each shown icon's badge as the map draws it (its kind's
// pictogram, or a plain place's letter), floating over where it stands and always facing the player, smaller with distance.
// The driven vehicle's arrow is left out: the car itself is in view.
#include "app/window/view3d/CityView.h"

struct ImDrawList;

namespace app {

void drawIconBillboards(ImDrawList& list, const vg::World& world, const CityView& view);

}  // namespace app
