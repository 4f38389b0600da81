/*
 * Moves one vehicle to a set position when its operation is called, without setting its rotation.
 */
#include "game/jobs/SpawnDelegacia.h"

#include "game/platform/GameObject.h"

namespace game {

void SpawnDelegacia::operations(vg::Operations<SpawnDelegacia>& ops) {
  ops("spawndelegacia", &SpawnDelegacia::spawndelegacia);
}

void SpawnDelegacia::spawndelegacia() { Caminhao->transform().setPosition(PosDelegacia); }

}  // namespace game
