/*
 * Finds the blur for the whole view by taking the maximum, not the sum: strengths 4 and 6 give 6.
 */
#include "game/platform/render/CameraBlur.h"

#include <algorithm>

#include "game/platform/GameObject.h"
#include "game/platform/World.h"

namespace vg {

float viewBlur(const World& world) {
  float strongest = 0;
  for (const auto& o : world.objects()) {
    if (o->destroyed() || !o->activeInHierarchy()) continue;
    for (const CameraBlur* blur : o->getComponents<CameraBlur>())
      if (blur->enabled()) strongest = std::max(strongest, blur->strength);
  }
  return strongest;
}

}  // namespace vg
