/*
 * Adds thirteen component classes to the registry in one call, with the types as template
 * arguments, so a new class needs both its header and its name in the list. The first four are
 * also added by registerStartAndGarageClasses.
 */
#include "game/vehicles/VehiclesClasses.h"

#include "game/platform/Reflection.h"
#include "game/vehicles/AtivaRodaInicio.h"
#include "game/vehicles/BotoesDoVeiculo.h"
#include "game/vehicles/CheckConnection.h"
#include "game/vehicles/Concessionaria.h"
#include "game/vehicles/GasStation.h"
#include "game/vehicles/IconAuto.h"
#include "game/vehicles/Luzes.h"
#include "game/vehicles/PartidaMotor.h"
#include "game/vehicles/Radar2.h"
#include "game/vehicles/SelectionCar.h"
#include "game/vehicles/SpawnInicial.h"
#include "game/vehicles/Vehicle_Functions.h"
#include "game/vehicles/Vehicle_Wheel.h"

namespace game {

void registerVehiclesClasses(vg::ClassRegistry& registry) {
  registry.add<SpawnInicial, SelectionCar, CheckConnection, Concessionaria, Vehicle_Functions, Vehicle_Wheel,
               AtivaRodaInicio, IconAuto, GasStation, Luzes, Radar2, PartidaMotor,
               BotoesDoVeiculo>();
}

}  // namespace game
