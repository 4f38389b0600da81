#include "game/places/OffCanvasComVelocidade.h"

#include "game/platform/GameObject.h"
#include "game/platform/Physics.h"

namespace game {

// Standing still means strictly below 1 km/h, as the kit reports it.
void OffCanvasComVelocidade::onTriggerStay(vg::Collider& other) {
  if (other.gameObject().compareTag("Player") && Onibus->speed() < 1) ToDentro = true;
}

void OffCanvasComVelocidade::onTriggerExit(vg::Collider& other) {
  if (other.gameObject().compareTag("Player")) ToDentro = false;
}

}  // namespace game
