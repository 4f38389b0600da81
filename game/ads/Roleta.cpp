/*
 * Turns the prize wheel's 2D body and pays out where it rests. A press on the spin button sets an
 * angle and adds torque; from then on update reads the sector each frame, plays a tick when it
 * changes, and on the frame the body stops calls the pay, the result text and the money sound in
 * turn. resultadoFinal carries the sector from update to those methods, and resultadoObtido lets
 * each spin pay once.
 */
#include "game/ads/Roleta.h"

#include <cmath>
#include <string>

#include "game/platform/GameObject.h"
#include "game/platform/Transform.h"
#include "game/platform/Services.h"
#include "game/platform/ui/WheelFace.h"
#include "game/state/DataGame.h"

namespace game {

void Roleta::fields(vg::FieldVisitor& v) {
  VG_FIELDS(v, numeroItensRoleta, premios, resultadoFinal, textoResultado);
  v.field("textoDinheiro", textoDinheiro, vg::Optional);
  VG_FIELDS(v, girarRoletaBtn, VaiproMenu, Ganhoumoney);
}

// The cap of 360 keeps the whole-degree sector width at 1 or more. Prizes beyond the sector count
// are accepted but can't be landed on.
std::optional<vg::Component::FieldFault> Roleta::fieldFault() const {
  if (numeroItensRoleta <= 0 || numeroItensRoleta > 360)
    return FieldFault{"numeroItensRoleta", "a wheel has from 1 to 360 sectors, not " + std::to_string(numeroItensRoleta)};
  if (static_cast<int>(premios.size()) < numeroItensRoleta)
    return FieldFault{"premios", "one prize per sector: " + std::to_string(numeroItensRoleta) + " sectors, " +
                                     std::to_string(premios.size()) + " prizes"};
  return std::nullopt;
}

void Roleta::operations(vg::Operations<Roleta>& ops) {
  ops("GirarRoleta", &Roleta::GirarRoleta);
  ops("PagarPremio", &Roleta::PagarPremio);
  ops("MostrarResultado", &Roleta::MostrarResultado);
  ops("TocarSom", &Roleta::TocarSom);
  ops("GanharDinheiro", &Roleta::GanharDinheiro);
}

void Roleta::awake() {
  rb = gameObject().getComponent<vg::Rigidbody2D>();
  som = gameObject().getComponent<vg::AudioSource>();
  if (!rb) log().error("Roleta: the wheel \"" + gameObject().name() + "\" has no Rigidbody2D to turn");
  else {
    rb->setAngularDrag(kDrag);
    rb->setFreezePosition(true);
  }
  // Integer division: 8 sectors give 45 degrees each, while 7 give 51 and leave 3 over, which
  // sectorAt adds to sector 0.
  angulomax = numeroItensRoleta > 0 ? 360 / numeroItensRoleta : 0;
  // The wheel's face shows the prizes the component pays.
  if (auto* face = gameObject().getComponent<vg::WheelFace>()) {
    face->labels.clear();
    for (int k = 0; k < numeroItensRoleta && k < static_cast<int>(premios.size()); ++k)
      face->labels.push_back(std::to_string(premios[k]));
  }
}

int Roleta::sectorAt(float degrees) const {
  if (angulomax <= 0) return 0;
  // The body's angle counts whole turns; the sector is read on [0, 360).
  float angle = std::fmod(degrees, 360.0f);
  // fmod keeps the sign, so -30 becomes 330 here.
  if (angle < 0) angle += 360.0f;
  // Half a sector is added so that sector 0 is centred on angle 0. With 8 sectors, 30 gives 52.5 /
  // 45, sector 1, and 350 gives 372.5 / 45, past the last sector, so it wraps to 0.
  float s = (angle + angulomax * 0.5f) / static_cast<float>(angulomax);
  if (s >= numeroItensRoleta) s = 0;
  return static_cast<int>(s);
}

void Roleta::update() {
  if (!rb) return;
  // The wheel's angle is its on-screen rotation, which the body keeps in step.
  resultadoTemporario = sectorAt(transform().localEulerAngles().z);
  if (resultadoTemporario != resultadoFinal) {
    resultadoFinal = resultadoTemporario;
    TocarSom();
  }
  // Either way round: a wheel turning backwards is no less turning.
  if (std::fabs(rb->angularVelocity()) < kStopBelow) rb->setAngularVelocity(0);
  else resultadoObtido = false;
  // The flag starts true, so a wheel that has not been spun pays nothing; turning at kStopBelow or
  // faster clears it. resultadoFinal was refreshed above, so the pay uses the resting sector.
  if (rb->angularVelocity() == 0 && !resultadoObtido) {
    resultadoObtido = true;
    PagarPremio();
    MostrarResultado();
    GanharDinheiro();
  }
}

void Roleta::GirarRoleta() {
  if (girarRoletaBtn) girarRoletaBtn->setActive(false);
  if (textoResultado) textoResultado->gameObject().setActive(false);
  if (!rb) return;
  rb->setRotation(static_cast<float>(random().range(0, 360)));
  rb->addTorque(kTorque);
}

void Roleta::PagarPremio() {
  if (resultadoFinal >= 0 && resultadoFinal < static_cast<int>(premios.size()))
    DataGame::Result += static_cast<float>(premios[resultadoFinal]);
}

void Roleta::MostrarResultado() {
  const int prize = resultadoFinal >= 0 && resultadoFinal < static_cast<int>(premios.size()) ? premios[resultadoFinal] : 0;
  if (textoResultado) {
    textoResultado->gameObject().setActive(true);
    textoResultado->text = "VOCÊ GANHOU: " + std::to_string(prize) + "R$";
  }
  if (girarRoletaBtn) girarRoletaBtn->setActive(false);
  if (VaiproMenu) VaiproMenu->setActive(true);
}

void Roleta::TocarSom() {
  if (som) som->play();
}

void Roleta::GanharDinheiro() {
  if (Ganhoumoney) Ganhoumoney->play();
}

}  // namespace game
