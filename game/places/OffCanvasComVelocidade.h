#pragma once
// A prompt for a vehicle that stops in it (a bus at a stop, the car at the sound shop): the
// canvas shows once the vehicle stands still inside, and stays until it leaves, even if it
// drives off inside the trigger.
#include "game/places/ProximityPrompt.h"
#include "game/platform/vehicle/VehicleController.h"

namespace game {

class OffCanvasComVelocidade : public ProximityPrompt {
  VG_COMPONENT(OffCanvasComVelocidade)
 public:
  vg::Ref<vg::VehicleController> Onibus;  // the vehicle whose speed counts

  void fields(vg::FieldVisitor& v) override { ProximityPrompt::fields(v); VG_FIELDS(v, Onibus); }
  void onTriggerStay(vg::Collider& other) override;
  void onTriggerExit(vg::Collider& other) override;
};

}  // namespace game
