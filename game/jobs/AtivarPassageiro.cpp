/*
 * Applies ToDentro to the figure on every update, so a figure left active in the scene is hidden
 * until the bus enters and sets the flag.
 */
#include "game/jobs/AtivarPassageiro.h"

#include "game/platform/GameObject.h"
#include "game/platform/Physics.h"
#include "game/platform/World.h"

namespace game {

void AtivarPassageiro::update() { Passageiro->setActive(ToDentro); }

void AtivarPassageiro::onTriggerEnter(vg::Collider& other) {
  if (other.gameObject().compareTag("Player")) ToDentro = true;
}

void AtivarPassageiro::onTriggerExit(vg::Collider& other) {
  if (other.gameObject().compareTag("Player")) world().destroy(gameObject());
}

}  // namespace game
