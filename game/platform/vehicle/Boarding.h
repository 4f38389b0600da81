#pragma once
// Getting into and out of a vehicle, the same for the own car and for every job vehicle:
// getting in hands the vehicle the player's keys, the driving camera, the on-screen driving
// controls and the traffic's attention, and hides the character; getting out takes the keys
// back, gives the traffic the character to keep clear of, puts the on-foot HUD up and the
// character beside the vehicle. What is the vehicle's own (fuel, damage, the driver seen
// through the windows, a job vehicle's engine and held inputs) stays with its owner.
#include "game/platform/Math.h"

namespace vg {

class GameObject;
class TrafficComponent;
class VehicleController;
class World;

struct Boarding {
  VehicleController& vehicle;
  GameObject& character;
  GameObject& cameraObject;     // the driving camera's object (its VehicleCamera follows the vehicle)
  GameObject& drivingControls;  // the on-screen pedals and wheel
  TrafficComponent& traffic;
  GameObject* onFootHud = nullptr;  // shown on getting out, where the vehicle's owner has one

  void getIn(World& world) const;
  // Puts the character at `at`, standing.
  void getOut(World& world, Vec3 at) const;
};

}  // namespace vg
