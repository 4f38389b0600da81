#pragma once
// A square grid of two-way streets, a waypoint at every crossing: a road network of any size
// for the traffic's tests and benchmarks, without the GPS.
#include <span>
#include <string>

#include "game/platform/Component.h"
#include "game/platform/Reflection.h"
#include "game/platform/nav/WaypointGraph.h"

class GridRoad : public vg::Component, public vg::RoadNetwork {
  VG_COMPONENT(GridRoad)
 public:
  int side = 8;         // crossings along each street
  float spacing = 60;   // metres between crossings
  vg::Vec3 origin{};    // where the first crossing is
  // Crossings lifted by up to this many spacings, in a pattern, so that some streets climb
  // steeply (the traffic's cars then face well up or down).
  float rise = 0;
  void fields(vg::FieldVisitor& v) override { VG_FIELDS(v, side, spacing, origin, rise); }
  void awake() override {
    graph_.clear();
    for (int z = 0; z < side; ++z)
      for (int x = 0; x < side; ++x) {
        int links[4];
        int n = 0;
        if (x + 1 < side) links[n++] = z * side + x + 1;
        if (z + 1 < side) links[n++] = (z + 1) * side + x;
        if (x > 0) links[n++] = z * side + x - 1;
        if (z > 0) links[n++] = (z - 1) * side + x;
        const float lift = rise == 0 ? 0 : rise * spacing * static_cast<float>((x * 7 + z * 3) % 4) / 3;
        graph_.addWaypoint(origin + vg::Vec3{spacing * x, lift, spacing * z}, 0, std::span<const int>(links, static_cast<std::size_t>(n)));
      }
  }
  const vg::WaypointGraph* roadGraph() const override { return &graph_; }

 private:
  vg::WaypointGraph graph_;
};
