#pragma once
// One waypoint of the GPS's baked graph, as the scene stores it.
#include <vector>

#include "game/platform/Math.h"
#include "game/platform/Reflection.h"

namespace game {

struct Point {
  int origin = 0;               // kept with the scene; the GPS does not read it
  std::vector<int> neighbours;  // waypoints reachable directly from this one (one-way links)
  vg::Vec3 position;
  int weight = 0;               // delays the waypoint's turn in the search, adds no cost

  void fields(vg::FieldVisitor& v) {
    v.field("origin", origin);
    v.field("neighbours", neighbours);
    v.field("position", position);
    v.field("weight", weight);
  }
};

}  // namespace game
