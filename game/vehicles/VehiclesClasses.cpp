#include "game/vehicles/VehiclesClasses.h"

#include "game/platform/Reflection.h"
#include "game/vehicles/AtivaRodaInicio.h"
#include "game/vehicles/CheckConnection.h"
#include "game/vehicles/Concessionaria.h"
#include "game/vehicles/GasStation.h"
#include "game/vehicles/IconAuto.h"
#include "game/vehicles/Luzes.h"
#include "game/vehicles/Radar2.h"
#include "game/vehicles/SelectionCar.h"
#include "game/vehicles/SpawnInicial.h"
#include "game/vehicles/Vehicle_Functions.h"
#include "game/vehicles/Vehicle_Wheel.h"

namespace game {

void registerVehiclesClasses(vg::ClassRegistry& registry) {
  registry.add<SpawnInicial>();
  registry.add<SelectionCar>();
  registry.add<CheckConnection>();
  registry.add<Concessionaria>();
  registry.add<Vehicle_Functions>();
  registry.add<Vehicle_Wheel>();
  registry.add<AtivaRodaInicio>();
  registry.add<IconAuto>();
  registry.add<GasStation>();
  registry.add<Luzes>();
  registry.add<Radar2>();
}

}  // namespace game
