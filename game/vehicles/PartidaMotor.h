#pragma once
// The engine's start/stop button on the driving HUD. It works the engine of whichever vehicle
// the player is driving (the one the driving camera follows and that reads the keys): the own
// car or a job vehicle, whose engine a police occurrence cuts. On foot it does nothing (the
// city's HUD hides it then, BotoesDoVeiculo). Its label says what a press will do, and on foot
// only what the button is; it is right the frame the button shows again.
#include "game/platform/Component.h"
#include "game/platform/ui/Widgets.h"
#include "game/platform/vehicle/VehicleCamera.h"
#include "game/platform/vehicle/VehicleController.h"
#include "game/vehicles/DrivenVehicle.h"

namespace game {

class PartidaMotor : public vg::Component {
  VG_COMPONENT(PartidaMotor)
 public:
  vg::Ref<vg::VehicleCamera> Cameras;
  vg::Ref<vg::Button> Botao;
  vg::Ref<vg::Text> Rotulo;

  void fields(vg::FieldVisitor& v) override { VG_FIELDS(v, Cameras, Botao, Rotulo); }
  static void operations(vg::Operations<PartidaMotor>& ops) { ops("LigaDesliga", &PartidaMotor::LigaDesliga); }
  void start() override;
  void onEnable() override { update(); }
  void update() override;

  // Starts a stopped engine of the driven vehicle, stops a running one.
  void LigaDesliga();
  // The vehicle at the player's wheel, or none while the player is on foot.
  vg::VehicleController* driven();

  static constexpr const char* kStart = "LIGAR";
  static constexpr const char* kStop = "DESLIGAR";
  static constexpr const char* kOnFoot = "MOTOR";

 private:
  DrivenVehicle driven_;
};

}  // namespace game
