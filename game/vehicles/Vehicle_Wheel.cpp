/*
 * Puts the dirty texture on the Roda material when a collider tagged Player enters; leaving undoes
 * nothing.
 */
#include "game/vehicles/Vehicle_Wheel.h"

#include "game/platform/GameObject.h"
#include "game/platform/Physics.h"

namespace game {

void Vehicle_Wheel::onTriggerEnter(vg::Collider& other) {
  if (!other.gameObject().compareTag("Player")) return;
  ToDentro = true;
  Roda->mainTexture = RodaSuja;
}

}  // namespace game
