/*
 * Narrows the camera's target to a controller that reads player input and is active and enabled.
 */
#include "game/vehicles/DrivenVehicle.h"

namespace game {

vg::VehicleController* DrivenVehicle::of(const vg::VehicleCamera& camera) {
  vg::VehicleController* car = car_.on(camera.target.get());
  return car && car->usePlayerInput && car->isActiveAndEnabled() ? car : nullptr;
}

}  // namespace game
