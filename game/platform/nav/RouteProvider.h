#pragma once
// Something in the scene that shows the player a route (the GPS). Scripts follow the route
// through this, so they need to know nothing of the GPS.
#include <vector>

#include "game/platform/Math.h"

namespace vg {

class RouteProvider {
 public:
  virtual ~RouteProvider() = default;
  // The route's points in world space, the next one first and the destination last; empty
  // while there is no route (switched off, or nothing found).
  virtual std::vector<Vec3> currentRoute() const = 0;
};

}  // namespace vg
