/*
 * Enters the vehicle component classes in the class registry and then passes that same registry on
 * to the places' registration. A caller of registerCarClasses therefore gets both groups and need
 * not call registerPlacesClasses itself.
 */
#include "game/places/PlacesClasses.h"
#include "game/platform/Reflection.h"
#include "game/vehicles/AtivaRodaInicio.h"
#include "game/vehicles/GasStation.h"
#include "game/vehicles/IconAuto.h"
#include "game/vehicles/Luzes.h"
#include "game/vehicles/Radar2.h"
#include "game/vehicles/Vehicle_Functions.h"
#include "game/vehicles/Vehicle_Wheel.h"
#include "game/vehicles/VehiclesClasses.h"

namespace game {

void registerCarClasses(vg::ClassRegistry& registry) {
  registry.add<Vehicle_Functions>();
  registry.add<Vehicle_Wheel>();
  registry.add<AtivaRodaInicio>();
  registry.add<IconAuto>();
  registry.add<GasStation>();
  registry.add<Luzes>();
  registry.add<Radar2>();
  registerPlacesClasses(registry);
}

}  // namespace game
