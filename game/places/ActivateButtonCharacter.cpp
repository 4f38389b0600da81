/*
 * Turns a tagged character's entering and leaving of the trigger into one on/off state, which
 * offer() writes to the flag, the image and the button together.
 */
#include "game/places/ActivateButtonCharacter.h"

#include "game/platform/GameObject.h"
#include "game/platform/Physics.h"

namespace game {

void ActivateButtonCharacter::offer(bool on) {
  ToDentro = on;
  EntrarVeiculo->setEnabled(on);
  Botao->setActive(on);
}

void ActivateButtonCharacter::onTriggerEnter(vg::Collider& other) {
  if (other.gameObject().compareTag("Personagem")) offer(true);
}

void ActivateButtonCharacter::onTriggerExit(vg::Collider& other) {
  if (other.gameObject().compareTag("Personagem")) offer(false);
}

}  // namespace game
