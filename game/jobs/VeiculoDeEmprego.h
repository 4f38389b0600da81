#pragma once
// Getting into and out of a job vehicle. The vehicle's own door trigger offers its own enter
// button to the player on foot; getting in hands the vehicle the player's keys, the driving
// camera, the on-screen driving controls and the traffic's attention, and hides the
// character, as getting into the own car does (vg::Boarding). Getting out (the job's quit)
// gives the keys back to nobody and puts the character beside the vehicle. A job vehicle at
// its base does not read the keys.
#include "game/places/ActivateButtonCharacter.h"
#include "game/platform/Component.h"
#include "game/platform/traffic/Traffic.h"
#include "game/platform/ui/Widgets.h"
#include "game/platform/vehicle/Boarding.h"
#include "game/platform/vehicle/VehicleCamera.h"
#include "game/platform/vehicle/VehicleController.h"

namespace game {

class VeiculoDeEmprego : public vg::Component {
  VG_COMPONENT(VeiculoDeEmprego)
 public:
  vg::Ref<vg::VehicleController> Controlador;  // on the moving root
  vg::ObjectRef Personagem;                    // the player on foot
  vg::ObjectRef CameraVeiculo;  // the driving camera (its VehicleCamera follows the driven vehicle)
  vg::ObjectRef CanvasVeiculo;  // the on-screen driving controls
  vg::Ref<vg::TrafficComponent> Traffic;
  vg::Ref<ActivateButtonCharacter> Porta;  // the door trigger that offers the button
  vg::Ref<vg::Button> Entrar;
  vg::ObjectRef Saida;  // where the player stands on getting out
  // The own car's get-out button on the driving controls: it goes while a job vehicle is
  // driven (the own car, parked away, no longer shows it), as a job ends at its end point.
  vg::Ref<vg::Button> Sair;
  vg::Ref<vg::Text> Velocidade;  // the driving controls' speed read-out, this vehicle's while driven

  void fields(vg::FieldVisitor& v) override;
  static void operations(vg::Operations<VeiculoDeEmprego>& ops);
  void awake() override;
  void start() override;
  void update() override;

  void EntrarVeiculo();
  // Out of the vehicle, beside it, parked with its engine ready and its inputs let go.
  void leave();
  bool driven() const { return Controlador->usePlayerInput; }

 private:
  vg::Boarding boarding() const;
};

}  // namespace game
