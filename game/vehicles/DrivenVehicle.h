#pragma once
// The vehicle at the player's wheel: the one the driving camera follows and that reads the
// keys, the own car or a job vehicle. The camera stays on a parked car while the player walks,
// so following alone does not make a car driven.
#include "game/platform/vehicle/VehicleCamera.h"
#include "game/platform/vehicle/VehicleController.h"

namespace game {

// None while the player is on foot.
vg::VehicleController* drivenVehicle(const vg::VehicleCamera& camera);

}  // namespace game
