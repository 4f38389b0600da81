#pragma once
// Marks an object whose name is written on the city map beside it while it is shown: the
// places, the player's car and the player on foot. A dot marks the spot, except on a
// vehicle, which is drawn itself.
#include "game/platform/Component.h"

namespace vg {

class MapLabel : public Component {
  VG_COMPONENT(MapLabel)
};

}  // namespace vg
