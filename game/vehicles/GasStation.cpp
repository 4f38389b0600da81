/*
 * The trigger picks the car and Abastecer sets the switch; update adds fuel only while both are
 * present. Litres and cost add up across frames and restart at zero when a car enters.
 */
#include "game/vehicles/GasStation.h"

#include <cmath>
#include <cstdio>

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
  // A step that would reach capacity is dropped whole, neither filled nor charged: with a capacity
  // of 50, a level of 49.9 would become 50.1, so it stays at 49.9.
  if (level < tank.fuelCapacity) {
    tank.fuelLevel = level;
    DataGame::Result -= kPricePerFrame;
    litres_ += kLitresPerFrame;
    cost_ += kPricePerFrame;
    showReadout();
  }
  car->SaveFuel();
}

std::string GasStation::readout(float litres, float cost) {
  char text[64];
  std::snprintf(text, sizeof text, "%.1f L - R$ %.0f", static_cast<double>(litres), static_cast<double>(std::round(cost)));
  std::string s = text;
  // The cost is printed without decimals, so the litres hold the only point to replace.
  for (char& ch : s)
    if (ch == '.') ch = ',';  // the decimal comma, as the player reads numbers
  return s;
}

void GasStation::showReadout() {
  if (vg::Text* t = Leitura.get()) t->text = readout(litres_, cost_);
}

void GasStation::onTriggerEnter(vg::Collider& other) {
  auto* car = other.gameObject().getComponentInParent<Vehicle_Functions>();
  if (!car) return;
  atual = vg::Ref<Vehicle_Functions>(car);
  // A new bill starts here: ten filled frames later it reads 2 litres and 20 reais.
  litres_ = cost_ = 0;
  showReadout();
  CanvasCombustivel->setActive(true);
}

void GasStation::onTriggerExit(vg::Collider& other) {
  if (!other.gameObject().getComponentInParent<Vehicle_Functions>()) return;
  atual = vg::Ref<Vehicle_Functions>();
  CanvasCombustivel->setActive(false);
}

}  // namespace game
