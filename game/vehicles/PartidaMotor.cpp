/*
 * The press and the label each look up the driven vehicle anew, so both follow a change of
 * vehicle. The label comes from the engine's state, so it also shows changes made without this
 * button.
 */
#include "game/vehicles/PartidaMotor.h"

#include "game/platform/GameObject.h"
#include "game/platform/ui/BindClick.h"
#include "game/vehicles/DrivenVehicle.h"

namespace game {

void PartidaMotor::start() { vg::bindClick(Botao, *this, &PartidaMotor::LigaDesliga); }

vg::VehicleController* PartidaMotor::driven() { return driven_.of(*Cameras); }

void PartidaMotor::LigaDesliga() {
  if (vg::VehicleController* car = driven()) car->setEngine(!car->engineRunning);
}

void PartidaMotor::update() {
  const vg::VehicleController* car = driven();
  Rotulo->text = !car ? kOnFoot : car->engineRunning ? kStop : kStart;
}

}  // namespace game
