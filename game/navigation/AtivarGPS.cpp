/*
 * Looks up a scene path and passes the object found, with `player` as the origin, to the GPS; a
 * path that matches nothing is logged and the current route stays.
 */
#include "game/navigation/AtivarGPS.h"

#include "game/platform/GameObject.h"
#include "game/platform/Log.h"
#include "game/platform/World.h"

namespace game {

// Scene bindings that name LigarGPS reach the path version, not the method of that name.
void AtivarGPS::operations(vg::Operations<AtivarGPS>& ops) { ops("LigarGPS", &AtivarGPS::LigarGPSPara); }

void AtivarGPS::LigarGPS(vg::GameObject* destination) {
  if (gps) gps->LigarGPS(player.get(), destination);
}

void AtivarGPS::LigarGPSPara(const std::string& destinationPath) {
  vg::GameObject* destination = world().findByPath(destinationPath);
  if (!destination) {
    log().error(gameObject().path() + ": AtivarGPS.LigarGPS: no object at \"" + destinationPath + "\"");
    return;
  }
  LigarGPS(destination);
}

}  // namespace game
