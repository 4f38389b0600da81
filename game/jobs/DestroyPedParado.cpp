/*
 * Copies the inverted flag to the figure on every update, so a change made to the figure elsewhere
 * is overwritten.
 */
#include "game/jobs/DestroyPedParado.h"

#include "game/platform/GameObject.h"
#include "game/platform/Physics.h"

namespace game {

void DestroyPedParado::update() { PassageiroParado->setActive(!ToDentro); }

void DestroyPedParado::onTriggerEnter(vg::Collider& other) {
  if (other.gameObject().compareTag("Passageiro")) ToDentro = false;
}

}  // namespace game
