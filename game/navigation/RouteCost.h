#pragma once
// The GPS's measures: squared distances in single precision, truncated to whole numbers,
// and the nearest waypoint to a point.
#include <cstdint>
#include <limits>

#include "game/platform/Math.h"
#include "game/platform/nav/WaypointGraph.h"

namespace game {

// Path costs are sums of whole squared distances plus waypoint weights; summed in 64 bits so
// that large weights or long paths never wrap round to a cheap-looking negative cost.
using RouteCost = std::int64_t;
inline constexpr RouteCost kUnreachedCost = std::numeric_limits<RouteCost>::max();

// dx² + dy² + dz² in single precision, in that order, truncated toward zero; beyond the
// range of a 32-bit integer it saturates.
inline int squaredDistanceCost(vg::Vec3 a, vg::Vec3 b) {
  const float dx = a.x - b.x, dy = a.y - b.y, dz = a.z - b.z;
  const float d = dx * dx + dy * dy + dz * dz;
  if (!(d < 2147483648.0f)) return d != d ? 0 : std::numeric_limits<int>::max();
  return static_cast<int>(d);
}

// The waypoint nearest to `p` by squared distance, ties to the lowest index; -1 without any.
inline int nearestWaypoint(const vg::WaypointGraph& graph, vg::Vec3 p) {
  int best = -1;
  float bestDistance = std::numeric_limits<float>::max();
  for (std::size_t i = 0; i < graph.size(); ++i) {
    const vg::Vec3 d = graph.positions[i] - p;
    const float s = d.x * d.x + d.y * d.y + d.z * d.z;
    if (s < bestDistance) {
      bestDistance = s;
      best = static_cast<int>(i);
    }
  }
  return best;
}

}  // namespace game
