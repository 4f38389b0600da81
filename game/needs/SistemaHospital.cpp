#include "game/needs/SistemaHospital.h"

#include "game/platform/GameObject.h"
#include "game/platform/character/Character.h"
#include "game/platform/ui/BindClick.h"
#include "game/platform/vehicle/VehicleController.h"
#include "game/state/DataGame.h"
#include "game/vehicles/Vehicle_Functions.h"

namespace game {

void SistemaHospital::fields(vg::FieldVisitor& v) {
  VG_FIELDS(v, PosHospital, Rotacao, Carro, CanvasHospital, PagarHospital, BarraFome, PosPersonagemHospital,
            PersonagemExterno, PersonagemInterno, CameraVeiculo, CanvasVeiculo, GameCanvas, CanvasPersonagem);
}

void SistemaHospital::operations(vg::Operations<SistemaHospital>& ops) {
  ops("PagaHospital", &SistemaHospital::PagaHospital);
}

void SistemaHospital::start() { vg::bindClick(PagarHospital, *this, &SistemaHospital::PagaHospital); }

void SistemaHospital::PagaHospital() {
  // 1. The car in the car park, standing still; a car being driven is left as getting out
  // leaves it, so it no longer answers the keys until the player gets back in.
  Carro->transform().setPosition(PosHospital);
  Carro->transform().setEulerAngles(Rotacao);
  if (auto* car = Carro->getComponent<vg::VehicleController>()) {
    car->cancelAutopilot();
    car->stop();
  }
  if (auto* functions = Carro->getComponent<Vehicle_Functions>()) functions->SairVeiculo();
  // The game's canvas, which passing out hid, comes back first: where it is the driving
  // controls, the player on foot does not keep them (step 3).
  GameCanvas->setActive(true);
  // 2 to 4. The player on foot beside the hospital.
  PersonagemInterno->setEnabled(false);
  CameraVeiculo->setActive(false);
  CanvasVeiculo->setActive(false);
  PersonagemExterno->setActive(true);
  if (auto* walker = PersonagemExterno->getComponent<vg::Character>()) walker->placeAt(PosPersonagemHospital);
  else PersonagemExterno->transform().setPosition(PosPersonagemHospital);
  // 5. The pass-out screen goes; the on-foot HUD comes back.
  CanvasHospital->setActive(false);
  CanvasPersonagem->setActive(true);
  // 6, 7. Fed again, and billed.
  BarraFome->setValue(1);
  DataGame::Result -= kBill;
}

}  // namespace game
