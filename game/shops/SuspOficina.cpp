/*
 * Shifts the object's height by the signed step that Erguer and Baixar pass.
 */
#include "game/shops/SuspOficina.h"

#include "game/platform/Transform.h"

namespace game {

void SuspOficina::move(float dy) {
  vg::Vec3 p = transform().position();
  p.y += dy;
  transform().setPosition(p);
}

}  // namespace game
