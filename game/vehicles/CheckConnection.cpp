/*
 * Each frame copies the network's reachability into two opposite flags and into the active state
 * of the button group.
 */
#include "game/vehicles/CheckConnection.h"

#include "game/platform/GameObject.h"
#include "game/platform/Network.h"

namespace game {

void CheckConnection::update() {
  if (network().reachable) {
    Conected = true;
    Botoes->setActive(true);
    NotConected = false;
  } else {
    NotConected = true;
    Botoes->setActive(false);
    Conected = false;
  }
}

}  // namespace game
