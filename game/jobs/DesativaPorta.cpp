/*
 * Ignores the walkers tagged kPessoas[0] to [3]; index 4 sets ToDentro and swaps the open door for
 * the closed one.
 */
#include "game/jobs/DesativaPorta.h"

#include "game/platform/GameObject.h"
#include "game/platform/Physics.h"

namespace game {

void DesativaPorta::onTriggerEnter(vg::Collider& other) {
  if (!other.gameObject().compareTag(kPessoas[4])) return;
  ToDentro = true;
  PortaAberta->setActive(false);
  PortaFechada->setActive(true);
}

}  // namespace game
