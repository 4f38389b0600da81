#include "game/platform/Reflection.h"
#include "game/vehicles/VehiclesClasses.h"

namespace game {

void registerStartAndGarageClasses(vg::ClassRegistry&) {}

}  // namespace game
