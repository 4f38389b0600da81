#pragma once
// The prize wheel: one spin per showing of its screen. The spin sets the wheel to a random
// whole angle and pushes it with a fixed torque; the wheel's 2D body slows under its drag,
// a tick sounds at each new sector under the pointer, and once it rests the prize of that
// sector is paid, once, and shown with the button back to the menu.
#include <optional>
#include <vector>

#include "game/platform/Component.h"
#include "game/platform/audio/AudioSource.h"
#include "game/platform/physics2d/Rigidbody2D.h"
#include "game/platform/ui/Widgets.h"

namespace game {

class Roleta : public vg::Component {
  VG_COMPONENT(Roleta)
 public:
  static constexpr float kTorque = 500;
  static constexpr float kDrag = 0.5f;
  static constexpr float kStopBelow = 1;  // degrees per second

  int numeroItensRoleta = 8;
  std::vector<int> premios;
  int resultadoFinal = 0;
  vg::Ref<vg::Text> textoResultado;
  vg::Ref<vg::Text> textoDinheiro;
  vg::ObjectRef girarRoletaBtn;
  vg::ObjectRef VaiproMenu;
  vg::Ref<vg::AudioSource> Ganhoumoney;

  void fields(vg::FieldVisitor& v) override;
  std::optional<FieldFault> fieldFault() const override;
  static void operations(vg::Operations<Roleta>& ops);
  void awake() override;
  void update() override;

  void GirarRoleta();
  void PagarPremio();
  void MostrarResultado();
  void TocarSom();
  void GanharDinheiro();

  // The sector under the pointer at a wheel angle in degrees, any number of turns either way.
  int sectorAt(float degrees) const;
  bool paid() const { return resultadoObtido; }

 private:
  int resultadoTemporario = 0;
  vg::Rigidbody2D* rb = nullptr;
  vg::AudioSource* som = nullptr;
  int angulomax = 0;
  bool resultadoObtido = true;
};

}  // namespace game
