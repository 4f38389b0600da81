#pragma once
#include <vector>

#include "game/platform/Component.h"

namespace game {

// The authoring marker of one waypoint: a child of the GPS object. `index` must equal the
// marker's place among those children; the baking tool checks it.
class PointEdit : public vg::Component {
  VG_COMPONENT(PointEdit)
 public:
  vg::ObjectRef origin;
  std::vector<vg::ObjectRef> neighbours;
  vg::Vec3 position;
  int weight = 0;
  int index = 0;
  void fields(vg::FieldVisitor& v) override {
    v.field("origin", origin, vg::Optional);
    VG_FIELDS(v, neighbours, position, weight, index);
  }
};

}  // namespace game
