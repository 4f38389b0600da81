#include "game/platform/Reflection.h"
#include "game/vehicles/VehiclesClasses.h"

namespace game {

void registerCarClasses(vg::ClassRegistry&) {}

}  // namespace game
