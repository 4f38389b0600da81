/*
 * Steps through the display cars with a cursor: the buttons bound in start change CarrosIndex, and
 * update redraws the scene from it every frame. The cursor is static, so instances share it.
 */
#include "game/vehicles/Concessionaria.h"

#include "game/platform/GameObject.h"
#include "game/platform/Log.h"
#include "game/platform/ui/BindClick.h"

namespace game {

void Concessionaria::start() {
  const std::pair<vg::GameObject*, void (Concessionaria::*)()> buttons[] = {
      {BotaoAnteriorCarro.get(), &Concessionaria::Anterior}, {BotaoProximoCarro.get(), &Concessionaria::Proximo}};
  for (auto [object, op] : buttons) {
    vg::Button* button = object->getComponent<vg::Button>();
    if (!button) {
      // A missing button costs only its own binding; the loop goes on to the other one.
      log().error("Concessionaria: \"" + object->path() + "\" has no button to bind");
      continue;
    }
    vg::bindClick(*button, *this, op);
  }
}

void Concessionaria::update() {
  const int shown = CarrosIndex;
  const int count = static_cast<int>(Veiculos.size());
  // Hiding every car first means the one shown before need not be remembered.
  for (const vg::ObjectRef& car : Veiculos)
    if (car) car->setActive(false);
  if (cursorCheck_.inRange(shown, count, log(), "Concessionaria", "display cars") && Veiculos[shown])
    Veiculos[shown]->setActive(true);

  BotaoAnteriorCarro->setActive(shown != 0);
  // QuantiaCarros is compared as an index, not a count: at 5, the next button hides on car 5.
  BotaoProximoCarro->setActive(static_cast<float>(shown) != QuantiaCarros);

  // Outside the six viewpoints the camera stays where it is.
  if (shown >= 0 && shown < kDisplayCars && shown < static_cast<int>(PosicoesCamera.size()))
    CameraVehicle->transform().setLocalPosition(PosicoesCamera[shown]);
}

}  // namespace game
