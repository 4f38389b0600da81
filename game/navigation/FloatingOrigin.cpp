/*
 * Moves the set by this object's ground offset: at (6, 3, 0) with threshold 5 the shift is (-6, 0,
 * 0), so heights stay.
 */
#include "game/navigation/FloatingOrigin.h"

#include <cmath>
#include "game/platform/GameObject.h"

namespace game {

void FloatingOrigin::fixedUpdate() {
  const vg::Vec3 p = transform().position();
  if (std::sqrt(p.x * p.x + p.z * p.z) <= threshold) return;
  const vg::Vec3 shift{-p.x, 0, -p.z};
  for (const vg::ObjectRef& r : objects)
    if (vg::GameObject* o = r.get()) o->transform().setPosition(o->transform().position() + shift);
}

}  // namespace game
