#include "game/vehicles/DrivenVehicle.h"

#include "game/platform/GameObject.h"

namespace game {

vg::VehicleController* DrivenVehicle::of(const vg::VehicleCamera& camera) {
  vg::GameObject* target = camera.target.get();
  if (!target) return nullptr;
  if (target != target_.get() || !car_) {
    target_ = target;
    car_ = target->getComponent<vg::VehicleController>();
  }
  vg::VehicleController* car = car_.get();
  return car && car->usePlayerInput && car->isActiveAndEnabled() ? car : nullptr;
}

}  // namespace game
