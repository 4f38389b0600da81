/*
 * Logs a warning when a camera wakes with a role other than "player" or "map"; the role itself is
 * left unchanged.
 */
#include "game/platform/render/Camera.h"

#include "game/platform/GameObject.h"
#include "game/platform/Log.h"

namespace vg {

bool isKnownCameraRole(std::string_view role) { return role == "player" || role == "map"; }

void Camera::awake() {
  if (!isKnownCameraRole(role))
    log().warning("camera " + gameObject().path() + " has unknown role \"" + role + "\" (player or map): shown as the player's view");
}

}  // namespace vg
