#include "game/vehicles/PartidaMotor.h"

#include "game/platform/GameObject.h"
#include "game/platform/ui/BindClick.h"

namespace game {

void PartidaMotor::start() { vg::bindClick(Botao, *this, &PartidaMotor::LigaDesliga); }

vg::VehicleController* PartidaMotor::driven() const {
  auto* car = car_.on(Cameras->target.get());
  // The camera stays on a parked car while the player walks: only a car reading the keys is driven.
  return car && car->usePlayerInput && car->isActiveAndEnabled() ? car : nullptr;
}

void PartidaMotor::LigaDesliga() {
  if (vg::VehicleController* car = driven()) car->setEngine(!car->engineRunning);
}

void PartidaMotor::update() {
  const vg::VehicleController* car = driven();
  Rotulo->text = !car ? kOnFoot : car->engineRunning ? kStop : kStart;
}

}  // namespace game
