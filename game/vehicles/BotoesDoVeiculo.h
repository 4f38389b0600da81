#pragma once
// The buttons of the HUD's right-hand column that belong to the vehicle being driven: the
// camera button and the engine's start/stop show while the player drives (any vehicle), the
// trailer hitch while the vehicle that carries it is driven and there is a trailer to work
// (one standing in the city, or one on the hook to let go), unless a running delivery has
// switched the hitch's button off. On foot none of them shows: there is no camera to step or
// engine to work, and a press could not reach a parked car.
#include "game/platform/Component.h"
#include "game/platform/Ref.h"
#include "game/platform/ui/Widgets.h"
#include "game/platform/vehicle/VehicleCamera.h"
#include "game/vehicles/DrivenVehicle.h"

namespace game {

class BotoesDoVeiculo : public vg::Component {
  VG_COMPONENT(BotoesDoVeiculo)
 public:
  vg::Ref<vg::VehicleCamera> Cameras;  // the driving camera: the vehicle it follows is the one driven
  vg::ObjectRef Camera, StartStop;
  vg::Ref<vg::Button> Engate;             // the hitch button
  vg::Ref<vg::TrailerCoupling> Reboque;   // the hitch it works, on its vehicle

  void fields(vg::FieldVisitor& v) override;
  void update() override;

  // Whether the hitch has something to work while its vehicle is driven.
  bool trailerToWork() const;

 private:
  DrivenVehicle driven_;
};

}  // namespace game
