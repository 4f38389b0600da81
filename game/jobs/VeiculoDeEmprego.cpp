#include "game/jobs/VeiculoDeEmprego.h"

#include "game/platform/GameObject.h"
#include "game/platform/Services.h"
#include "game/platform/World.h"
#include "game/platform/ui/BindClick.h"

namespace game {

void VeiculoDeEmprego::fields(vg::FieldVisitor& v) {
  VG_FIELDS(v, Controlador, Personagem, CameraVeiculo, CanvasVeiculo, Traffic, Porta, Entrar, Saida);
  v.field("Sair", Sair, vg::Optional);
  v.field("Velocidade", Velocidade, vg::Optional);
}

void VeiculoDeEmprego::operations(vg::Operations<VeiculoDeEmprego>& ops) {
  ops("EntrarVeiculo", &VeiculoDeEmprego::EntrarVeiculo);
}

void VeiculoDeEmprego::awake() {
  // A job vehicle neither burns fuel (there is no fuel station during a job) nor breaks down
  // (nor a workshop), and it stands still until the player is at the wheel.
  vg::VehicleController& car = *Controlador;
  car.consumeFuel = false;
  car.takesDamage = false;
  car.usePlayerInput = false;
}

void VeiculoDeEmprego::start() { vg::bindClick(Entrar, *this, &VeiculoDeEmprego::EntrarVeiculo); }

void VeiculoDeEmprego::update() {
  // The read-out shows the own car's speed while it is driven, and this vehicle's meanwhile.
  if (Velocidade && driven()) Velocidade->text = culture().wholeText(Controlador->speed());
}

vg::Boarding VeiculoDeEmprego::boarding() const {
  return {*Controlador, *Personagem, *CameraVeiculo, *CanvasVeiculo, *Traffic};
}

void VeiculoDeEmprego::EntrarVeiculo() {
  // Only a vehicle standing in the city, with the player beside it, can be got into.
  if (!isActiveAndEnabled() || !Personagem->activeInHierarchy()) return;
  boarding().getIn(world());
  // The character leaves the door's trigger without a word once hidden: the offer goes now.
  Porta->ToDentro = false;
  Porta->Botao->setActive(false);
  if (Sair) Sair->gameObject().setActive(false);
}

void VeiculoDeEmprego::leave() {
  Controlador->throttleInput = Controlador->brakeInput = Controlador->steerInput = 0;
  // Parked with its engine ready: an engine cut on the job (a police occurrence) does not
  // wait for the next shift.
  Controlador->setEngine(true);
  // On foot already: they stay where they are, and the vehicle is deaf to the keys.
  if (Personagem->activeSelf()) Controlador->usePlayerInput = false;
  else boarding().getOut(world(), Saida->transform().position());
}

}  // namespace game
