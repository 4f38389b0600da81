#pragma once
// Something in a scene that bakes its road graph from authoring markers (the GPS). The bake
// tool finds it through this, so the tool needs to know nothing of the GPS.
#include <vector>

#include "game/platform/nav/WaypointRecord.h"

namespace vg {

class WaypointBaker {
 public:
  virtual ~WaypointBaker() = default;
  // The records the scene should store, from the markers as they stand; throws a
  // std::runtime_error naming the marker when they are wrong.
  virtual std::vector<WaypointRecord> bakeFromMarkers() const = 0;
};

}  // namespace vg
