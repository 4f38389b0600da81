#pragma once
// Marks an object as an icon on the city map, drawn while it is shown: a round badge with
// the pictogram of what stands there (its kind), or an arrow along its heading (the driven
// vehicle's). A badge of the kind "place" shows the first letter of the place it stands on
// (its topmost object's name).
#include <string>

#include "game/platform/Component.h"

namespace vg {

class MapIcon : public Component {
  VG_COMPONENT(MapIcon)
 public:
  static constexpr const char* kShapes[] = {"badge", "arrow"};
  // What the badge stands for; the map's legend lists them in this order.
  // "destination" marks where a delivery or a freight is to be taken.
  static constexpr const char* kKinds[] = {"place",    "fuel", "shop",     "job",         "supplier",
                                           "bank",     "food", "workshop", "destination", "hospital"};
  std::string shape = "badge";  // one of kShapes
  std::string kind = "place";   // one of kKinds
  void fields(FieldVisitor& v) override {
    v.field("shape", shape, kShapes);
    v.field("kind", kind, kKinds);
  }
  bool isArrow() const { return shape == "arrow"; }
};

}  // namespace vg
