#include "game/vehicles/GasStation.h"

#include "game/platform/GameObject.h"
#include "game/platform/Physics.h"
#include "game/state/DataGame.h"

namespace game {

void GasStation::Abastecer(bool valor) { Abastecendo = valor; }

void GasStation::update() {
  if (!Abastecendo) return;
  Vehicle_Functions* car = atual.get();
  if (!car) return;
  vg::VehicleController& tank = *car->Controlador;
  const float level = tank.fuelLevel + kLitresPerFrame;
  if (level < tank.fuelCapacity) {
    tank.fuelLevel = level;
    DataGame::Result -= kPricePerFrame;
  }
  car->SaveFuel();
}

void GasStation::onTriggerEnter(vg::Collider& other) {
  auto* car = other.gameObject().getComponentInParent<Vehicle_Functions>();
  if (!car) return;
  atual = vg::Ref<Vehicle_Functions>(car);
  CanvasCombustivel->setActive(true);
}

void GasStation::onTriggerExit(vg::Collider& other) {
  if (!other.gameObject().getComponentInParent<Vehicle_Functions>()) return;
  atual = vg::Ref<Vehicle_Functions>();
  CanvasCombustivel->setActive(false);
}

}  // namespace game
