#pragma once
// The road network as a directed graph of waypoints, in compact form: the links of
// waypoint i are links[firstLink[i] .. firstLink[i + 1]), in the order the map lists them.
// The GPS builds it from its baked waypoints; the traffic drives along it.
#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

#include "game/platform/Math.h"

namespace vg {

struct WaypointGraph {
  std::vector<Vec3> positions;
  std::vector<int> weights;
  std::vector<std::uint32_t> firstLink;  // size() + 1 entries once built
  std::vector<std::uint32_t> links;

  std::size_t size() const { return positions.size(); }
  bool empty() const { return positions.empty(); }
  std::span<const std::uint32_t> next(std::size_t i) const {
    return {links.data() + firstLink[i], links.data() + firstLink[i + 1]};
  }
  // Starts an empty graph; then addWaypoint for each waypoint in order.
  void clear() {
    positions.clear();
    weights.clear();
    links.clear();
    firstLink.assign(1, 0);
  }
  void addWaypoint(Vec3 position, int weight, std::span<const int> neighbours) {
    if (firstLink.empty()) firstLink.push_back(0);
    positions.push_back(position);
    weights.push_back(weight);
    for (int n : neighbours) links.push_back(static_cast<std::uint32_t>(n));
    firstLink.push_back(static_cast<std::uint32_t>(links.size()));
  }
};

// Something in the scene that holds the road network (the GPS). The traffic finds the
// network through this, so it needs to know nothing of the GPS.
class RoadNetwork {
 public:
  virtual ~RoadNetwork() = default;
  // Null until the network is built (at the holder's scene start).
  virtual const WaypointGraph* roadGraph() const = 0;
};

}  // namespace vg
