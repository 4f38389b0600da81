#pragma once
// The vehicle at the player's wheel: the one the driving camera follows and that reads the
// keys, the own car or a job vehicle. The camera stays on a parked car while the player walks,
// so following alone does not make a car driven. Asked every frame by the HUD's buttons, it
// looks the vehicle's controller up only when the camera turns to another object or the
// world's structure changed.
#include "game/platform/ComponentLookup.h"
#include "game/platform/vehicle/VehicleCamera.h"
#include "game/platform/vehicle/VehicleController.h"

namespace game {

class DrivenVehicle {
 public:
  // None while the player is on foot.
  vg::VehicleController* of(const vg::VehicleCamera& camera);

 private:
  vg::ComponentLookup<vg::VehicleController> car_;
};

}  // namespace game
