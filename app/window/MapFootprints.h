#pragma once
// What stands in the city, seen from above: the buildings (the solid colliders that are no
// vehicle's or walker's own body), the fuel stations (the trigger volume a fuel icon stands
// in, drawn as a forecourt with its canopy and pumps) and, faintly, the other trigger
// volumes. Each is drawn at least a few pixels wide, so a building still shows on the
// zoomed-out GPS view.
#include <vector>

#include "app/window/TopDownCamera.h"
#include "game/platform/Physics.h"
#include "game/platform/World.h"
#include "game/platform/ui/WidgetLayout.h"

struct ImDrawList;

namespace app {

struct MapFootprint {
  enum class Kind { Building, FuelStation, Trigger };
  Kind kind;
  const vg::Collider* collider;
};

// The footprints of the live world, buildings and stations after the faint triggers, so that
// they are drawn over them.
std::vector<MapFootprint> mapFootprints(const vg::World& world);
// The same of `objects`, the live objects of the city that are no widgets (the map's drawing
// has them at hand already).
std::vector<MapFootprint> mapFootprints(const std::vector<const vg::GameObject*>& objects);

// Where a footprint lies on the screen: its bounds, grown about their centre to the smallest
// size that reads at this zoom.
vg::PixelRect footprintRect(const MapFootprint& footprint, const TopDownCamera& camera);

void drawFootprint(ImDrawList& list, const MapFootprint& footprint, const TopDownCamera& camera);

}  // namespace app
