/*
 * Records in ToDentro whether the "Personagem" is inside, and copies that flag to the animator's
 * enabled state on every update.
 */
#include "game/places/OffCanvasAnim.h"

#include "game/platform/GameObject.h"
#include "game/platform/Physics.h"

namespace game {

void OffCanvasAnim::update() { Anim->setEnabled(ToDentro); }

void OffCanvasAnim::onTriggerEnter(vg::Collider& other) {
  if (other.gameObject().compareTag("Personagem")) ToDentro = true;
}

void OffCanvasAnim::onTriggerExit(vg::Collider& other) {
  if (other.gameObject().compareTag("Personagem")) ToDentro = false;
}

}  // namespace game
