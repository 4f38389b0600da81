#pragma once
// The camera key (C, or the key the player gave it) and the HUD's camera button step through
// the game's own cameras round the vehicle the player drives: each of `Cameras` in turn (the
// orbit and the follow camera, turned to that vehicle), then its cab camera where it has one
// (the one of `Cabines` inside it), then the driving camera again. On foot there is nothing
// to step through, and getting out (or into another vehicle) brings the driving camera back,
// so the view never stays in a parked car's cab. Without `Veiculo` the cameras step as they
// stand, with no cab.
#include <vector>

#include "game/platform/Component.h"
#include "game/platform/Input.h"
#include "game/platform/Ref.h"
#include "game/platform/ui/Widgets.h"
#include "game/platform/vehicle/VehicleCamera.h"
#include "game/vehicles/DrivenVehicle.h"

namespace game {

class TrocaCamera : public vg::Component {
  VG_COMPONENT(TrocaCamera)
 public:
  std::vector<vg::ObjectRef> Cameras;
  std::vector<vg::ObjectRef> Cabines;   // the vehicles' cab cameras, each inside its vehicle
  vg::Ref<vg::VehicleCamera> Veiculo;   // the driving camera: the vehicle it follows, while driven
  vg::Ref<vg::Button> Botao;            // the HUD's camera button
  // The camera shown: an index of `Cameras`, Cameras.size() for the cab, -1 for the driving camera.
  int atual = -1;
  void fields(vg::FieldVisitor& v) override;
  static void operations(vg::Operations<TrocaCamera>& ops);
  void start() override;
  void update() override;
  void Proxima();

  static constexpr int kDriving = -1;

 private:
  vg::GameObject* vehicle();
  vg::GameObject* cabOf(const vg::GameObject* vehicle) const;
  // Shows the camera `atual` names and no other.
  void show();
  vg::ObjectRef shownFor_;  // the vehicle the cameras were turned to
  DrivenVehicle driven_;
};

}  // namespace game
