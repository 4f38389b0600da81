/*
 * Trigger events from objects tagged Player set a flag, and each update picks the gate animator's
 * clip and enabled state from it.
 */
#include "game/shops/PortaoLojaSom.h"

#include "game/platform/GameObject.h"
#include "game/platform/Physics.h"

namespace game {

void PortaoLojaSom::onTriggerEnter(vg::Collider& other) {
  if (other.gameObject().tag() == "Player") ToDentro = true;
}

void PortaoLojaSom::onTriggerExit(vg::Collider& other) {
  if (other.gameObject().tag() == "Player") ToDentro = false;
}

void PortaoLojaSom::update() {
  PortaoSom->clip = ToDentro ? Abre : Fecha;
  PortaoSom->setEnabled(ToDentro);
}

}  // namespace game
