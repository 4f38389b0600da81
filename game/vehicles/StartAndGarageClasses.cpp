/*
 * Adds five component classes to the registry it is given; AdManager, which the start screen
 * refers to, is the one that registerVehiclesClasses does not add as well.
 */
#include "game/ads/AdManager.h"
#include "game/platform/Reflection.h"
#include "game/vehicles/CheckConnection.h"
#include "game/vehicles/Concessionaria.h"
#include "game/vehicles/SelectionCar.h"
#include "game/vehicles/SpawnInicial.h"
#include "game/vehicles/VehiclesClasses.h"

namespace game {

void registerStartAndGarageClasses(vg::ClassRegistry& registry) {
  registry.add<SpawnInicial>();
  registry.add<AdManager>();
  registry.add<SelectionCar>();
  registry.add<CheckConnection>();
  registry.add<Concessionaria>();
}

}  // namespace game
