#include "game/vehicles/DrivenVehicle.h"

#include "game/platform/GameObject.h"

namespace game {

vg::VehicleController* drivenVehicle(const vg::VehicleCamera& camera) {
  if (!camera.target) return nullptr;
  auto* car = camera.target->getComponent<vg::VehicleController>();
  return car && car->usePlayerInput && car->isActiveAndEnabled() ? car : nullptr;
}

}  // namespace game
