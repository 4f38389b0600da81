#include "game/platform/vehicle/Boarding.h"

#include "game/platform/GameObject.h"
#include "game/platform/World.h"
#include "game/platform/character/Character.h"
#include "game/platform/traffic/Traffic.h"
#include "game/platform/vehicle/VehicleCamera.h"
#include "game/platform/vehicle/VehicleController.h"

namespace vg {
namespace {

// The traffic gathers round whatever the player is now: a manager that is off stays off and
// keeps what it followed.
void trafficFollows(World& world, GameObject& followed) {
  if (auto* manager = world.findObjectOfType<TrafficManager>(true); manager && manager->isActiveAndEnabled())
    manager->setCameraTarget(&followed);
}

}  // namespace

void Boarding::getIn(World& world) const {
  GameObject& car = vehicle.gameObject();
  trafficFollows(world, car);
  traffic.player = ObjectRef(&car);
  // The driving camera comes to this vehicle from whichever it followed before.
  if (auto* camera = cameraObject.getComponent<VehicleCamera>()) camera->target = ObjectRef(&car);
  drivingControls.setActive(true);
  cameraObject.setActive(true);
  character.setActive(false);
  vehicle.usePlayerInput = true;
}

void Boarding::getOut(World& world, Vec3 at) const {
  // A parked vehicle is deaf to the keys: they walk the character now.
  vehicle.usePlayerInput = false;
  trafficFollows(world, character);
  traffic.player = ObjectRef(&character);
  if (onFootHud) onFootHud->setActive(true);
  drivingControls.setActive(false);
  cameraObject.setActive(false);
  character.setActive(true);
  if (auto* walker = character.getComponent<Character>()) walker->placeAt(at);
  else character.transform().setPosition(at);
}

}  // namespace vg
