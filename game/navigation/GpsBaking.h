#pragma once
// Baking the GPS's waypoint graph from its authoring markers: record i takes child i's
// position and weight, and each neighbour marker becomes that marker's index.
#include <stdexcept>
#include <string>
#include <vector>

#include "game/navigation/Point.h"

namespace vg {
class GameObject;
}

namespace game {

// What is wrong with the markers; the message names the marker.
class GpsBakeError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// Every child of `gpsObject` must carry a PointEdit whose `index` is its place among the
// children, and every neighbour must be one of those children; otherwise GpsBakeError.
std::vector<Point> bakeWaypoints(const vg::GameObject& gpsObject);

}  // namespace game
