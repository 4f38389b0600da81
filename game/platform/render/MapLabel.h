#pragma once
// Marks an object whose name, as the player knows it ("Banco", "Posto Centro"), is written on
// the city map beside it while it is shown: the places of the city. A dot marks the spot,
// except on a vehicle, which is drawn itself. Without a text only the dot is drawn: the map
// never shows an object's own name.
#include <string>

#include "game/platform/Component.h"

namespace vg {

class MapLabel : public Component {
  VG_COMPONENT(MapLabel)
 public:
  std::string text;  // the name written on the map
  void fields(FieldVisitor& v) override { v.field("text", text); }
};

}  // namespace vg
