/*
 * Tracks the "Player" in ToDentro, from which update sets the camera's culling.
 */
#include "game/places/OffCanvasOficina.h"

#include "game/platform/GameObject.h"
#include "game/platform/Physics.h"

namespace game {

void OffCanvasOficina::update() {
  ProximityPrompt::update();
  // Rewritten on every update, so a value set elsewhere does not last.
  CameraVeiculo->occlusionCulling = !ToDentro;
}

void OffCanvasOficina::onTriggerEnter(vg::Collider& other) {
  if (other.gameObject().compareTag("Player")) ToDentro = true;
}

void OffCanvasOficina::onTriggerExit(vg::Collider& other) {
  if (other.gameObject().compareTag("Player")) ToDentro = false;
}

}  // namespace game
