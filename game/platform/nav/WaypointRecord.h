#pragma once
// One waypoint of a road graph as a scene stores it (the GPS's baked `points`).
#include <vector>

#include "game/platform/Math.h"
#include "game/platform/Reflection.h"

namespace vg {

struct WaypointRecord {
  int origin = 0;               // kept with the scene; the graph does not read it
  std::vector<int> neighbours;  // waypoints reachable directly from this one (one-way links)
  Vec3 position;
  int weight = 0;               // delays the waypoint's turn in the search, adds no cost

  void fields(FieldVisitor& v) {
    VG_FIELDS(v, origin, neighbours, position, weight);
  }
};

}  // namespace vg
