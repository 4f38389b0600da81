#pragma once
// Whether a trigger contact is the job vehicle standing still: a "Player" collider that
// belongs to that vehicle, below 1 km/h as the kit reports it. The patrol, rescue and fire
// points answer their own job vehicle only, so the own car (also a "Player") driving through
// a point left on after a quit serves nothing.
#include "game/platform/GameObject.h"
#include "game/platform/Physics.h"
#include "game/platform/vehicle/VehicleController.h"

namespace game {

inline bool jobVehicleStandsStill(const vg::Collider& other, const vg::VehicleController& vehicle) {
  const vg::GameObject& o = other.gameObject();
  return o.compareTag("Player") && o.getComponentInParent<vg::VehicleController>() == &vehicle &&
         vehicle.speed() < 1;
}

}  // namespace game
