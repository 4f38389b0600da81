/*
 * Keeps ToDentro in step with a "Player" collider entering and leaving, and passes each stay to
 * stillInside; colliders with other tags change nothing.
 */
#include "game/places/OffCanvas.h"

#include "game/platform/GameObject.h"
#include "game/platform/Physics.h"

namespace game {

void OffCanvas::onTriggerEnter(vg::Collider& other) {
  if (other.gameObject().compareTag("Player")) ToDentro = true;
}

void OffCanvas::onTriggerExit(vg::Collider& other) {
  if (other.gameObject().compareTag("Player")) ToDentro = false;
}

void OffCanvas::onTriggerStay(vg::Collider& other) {
  if (other.gameObject().compareTag("Player")) stillInside();
}

}  // namespace game
