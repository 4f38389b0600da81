/*
 * Shows the trailer notice, waits kSeconds without blocking the game, then hides it.
 */
#include "game/deliveries/AtivaAvisoCarretinha.h"

#include "game/platform/GameObject.h"

namespace game {

vg::Sequence AtivaAvisoCarretinha::EncerraAutoEscola() {
  AvisoCarretinha->setActive(true);
  co_await vg::Wait(kSeconds);
  AvisoCarretinha->setActive(false);
}

}  // namespace game
