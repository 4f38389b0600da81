#pragma once
// Marks an object as an icon on the city map, drawn while it is shown: a round badge with
// the first letter of the place it stands on (its topmost object's name), or an arrow along
// its heading (the driven vehicle's).
#include <string>

#include "game/platform/Component.h"

namespace vg {

class MapIcon : public Component {
  VG_COMPONENT(MapIcon)
 public:
  static constexpr const char* kShapes[] = {"badge", "arrow"};
  std::string shape = "badge";  // one of kShapes
  void fields(FieldVisitor& v) override { v.field("shape", shape, kShapes); }
  bool isArrow() const { return shape == "arrow"; }
};

}  // namespace vg
