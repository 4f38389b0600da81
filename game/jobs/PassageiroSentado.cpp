/*
 * Entering the seat's trigger only sets ToDentro; update copies that flag to the figure every
 * frame, so a cleared flag hides it again.
 */
#include "game/jobs/PassageiroSentado.h"

#include "game/platform/GameObject.h"
#include "game/platform/Physics.h"

namespace game {

void PassageiroSentado::update() { Passageiro->setActive(ToDentro); }

void PassageiroSentado::onTriggerEnter(vg::Collider& other) {
  if (other.gameObject().compareTag("Passageiro")) ToDentro = true;
}

}  // namespace game
