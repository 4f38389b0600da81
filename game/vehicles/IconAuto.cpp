/*
 * Switches a place's icon, collider and prompt on together, when a Player-tagged collider enters
 * or through the Ativa operation.
 */
#include "game/vehicles/IconAuto.h"

#include "game/platform/GameObject.h"
#include "game/platform/Physics.h"

namespace game {

void IconAuto::Ativa() {
  Icone->setActive(true);
  Colisor->setActive(true);
  Trigger->setEnabled(true);
}

void IconAuto::onTriggerEnter(vg::Collider& other) {
  if (other.gameObject().compareTag("Player")) Ativa();
}

}  // namespace game
