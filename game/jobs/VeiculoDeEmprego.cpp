#include "game/jobs/VeiculoDeEmprego.h"

#include "game/platform/GameObject.h"
#include "game/platform/World.h"
#include "game/platform/character/Character.h"
#include "game/platform/ui/BindClick.h"

namespace game {

void VeiculoDeEmprego::fields(vg::FieldVisitor& v) {
  VG_FIELDS(v, Controlador, Personagem, Cameras, CameraVeiculo, CanvasVeiculo, Traffic, Porta, Entrar, Saida);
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

void VeiculoDeEmprego::EntrarVeiculo() {
  // Only a vehicle standing in the city, with the player beside it, can be got into.
  if (!isActiveAndEnabled() || !Personagem->activeInHierarchy()) return;
  vg::GameObject& car = Controlador->gameObject();
  if (auto* manager = world().findObjectOfType<vg::TrafficManager>(true); manager && manager->isActiveAndEnabled())
    manager->setCameraTarget(&car);
  Traffic->player = vg::ObjectRef(&car);
  Cameras->target = vg::ObjectRef(&car);
  CameraVeiculo->setActive(true);
  CanvasVeiculo->setActive(true);
  Personagem->setActive(false);
  // The character leaves the door's trigger without a word once hidden: the offer goes now.
  Porta->ToDentro = false;
  Porta->Botao->setActive(false);
  Controlador->usePlayerInput = true;
}

void VeiculoDeEmprego::leave() {
  Controlador->usePlayerInput = false;
  Controlador->throttleInput = Controlador->brakeInput = Controlador->steerInput = 0;
  // Parked with its engine ready: an engine cut on the job (a police occurrence) does not
  // wait for the next shift.
  Controlador->setEngine(true);
  if (Personagem->activeSelf()) return;  // on foot already: they stay where they are
  Personagem->setActive(true);
  const vg::Vec3 at = Saida->transform().position();
  if (auto* walker = Personagem->getComponent<vg::Character>()) walker->placeAt(at);
  else Personagem->transform().setPosition(at);
  CanvasVeiculo->setActive(false);
}

}  // namespace game
