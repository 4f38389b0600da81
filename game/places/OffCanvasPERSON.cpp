/*
 * Raises ToDentro and plays the shop's sound when a "Personagem" collider enters, and lowers the
 * flag when one leaves.
 */
#include "game/places/OffCanvasPERSON.h"

#include "game/platform/GameObject.h"
#include "game/platform/Physics.h"

namespace game {

void OffCanvasPERSON::onTriggerEnter(vg::Collider& other) {
  if (!other.gameObject().compareTag("Personagem")) return;
  ToDentro = true;
  // Played on entry only; onTriggerStay does not repeat it.
  AudioComercio->play();
}

void OffCanvasPERSON::onTriggerExit(vg::Collider& other) {
  if (other.gameObject().compareTag("Personagem")) ToDentro = false;
}

void OffCanvasPERSON::onTriggerStay(vg::Collider& other) {
  if (other.gameObject().compareTag("Personagem")) stillInside();
}

}  // namespace game
