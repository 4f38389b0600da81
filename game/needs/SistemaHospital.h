#pragma once
// The hospital: the pay button on the pass-out screen takes the player there. The car is
// parked in the hospital's car park, stopped and out of the player's hands as getting out
// leaves it, the player stands on foot beside the hospital with the on-foot HUD, the hunger
// bar is full again, the game's canvas is back and the bill is charged whatever the balance.
#include "game/platform/Component.h"
#include "game/platform/render/Rendering.h"
#include "game/platform/ui/Widgets.h"

namespace game {

class SistemaHospital : public vg::Component {
  VG_COMPONENT(SistemaHospital)
 public:
  vg::Vec3 PosHospital{};  // where the car is parked
  vg::Vec3 Rotacao{};      // the car's heading there, Euler angles in degrees
  vg::ObjectRef Carro;
  vg::ObjectRef CanvasHospital;  // the screen that holds the pay button
  vg::Ref<vg::Button> PagarHospital;
  vg::Ref<vg::Slider> BarraFome;
  vg::Vec3 PosPersonagemHospital{};
  vg::ObjectRef PersonagemExterno;
  vg::Ref<vg::Renderer> PersonagemInterno;  // the driver seated in the car
  vg::ObjectRef CameraVeiculo;
  vg::ObjectRef CanvasVeiculo;
  vg::ObjectRef GameCanvas;        // the game's canvas, which passing out hid
  vg::ObjectRef CanvasPersonagem;  // the on-foot HUD

  static constexpr float kBill = 2000;

  void fields(vg::FieldVisitor& v) override;
  static void operations(vg::Operations<SistemaHospital>& ops);
  void start() override;

  void PagaHospital();
};

}  // namespace game
