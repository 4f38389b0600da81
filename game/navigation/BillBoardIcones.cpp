/*
 * Turns each icon along the line from itself to the minimap camera's position, skipping empty
 * references and doing nothing without a camera.
 */
#include "game/navigation/BillBoardIcones.h"

#include "game/platform/GameObject.h"

namespace game {

void BillBoardIcones::update() {
  vg::GameObject* cam = cameraMinimapa.get();
  if (!cam) return;
  const vg::Vec3 eye = cam->transform().position();
  for (const vg::ObjectRef& r : icones) {
    vg::GameObject* icon = r.get();
    if (!icon) continue;
    icon->transform().setRotation(vg::Quat::lookRotation(eye - icon->transform().position()));
  }
}

}  // namespace game
