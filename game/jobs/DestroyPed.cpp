/*
 * Destroys its own object, not the marker it touches, so unlike a deactivated walker it cannot be
 * shown again.
 */
#include "game/jobs/DestroyPed.h"

#include "game/platform/GameObject.h"
#include "game/platform/Log.h"
#include "game/platform/Physics.h"
#include "game/platform/World.h"

namespace game {

void DestroyPed::onTriggerEnter(vg::Collider& other) {
  if (!other.gameObject().compareTag("Teleporte")) return;
  log().info("Item piked up");
  world().destroy(gameObject());
}

}  // namespace game
