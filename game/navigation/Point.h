#pragma once
// One waypoint of the GPS's baked graph, as the scene stores it: the engine's road-graph
// record, so the bake tool can write it without knowing the GPS.
#include "game/platform/nav/WaypointRecord.h"

namespace game {

using Point = vg::WaypointRecord;

}  // namespace game
