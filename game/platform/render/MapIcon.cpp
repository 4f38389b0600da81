/*
 * Warns at awake about an unknown icon shape without changing it; isArrow then stays false, as for
 * a badge.
 */
#include "game/platform/render/MapIcon.h"

#include "game/platform/GameObject.h"
#include "game/platform/Log.h"

namespace vg {

void MapIcon::awake() {
  if (shape != "badge" && shape != "arrow")
    log().warning("map icon " + gameObject().path() + " has unknown shape \"" + shape + "\" (badge or arrow): drawn as a badge");
}

}  // namespace vg
