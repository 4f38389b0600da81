/*
 * Copies the two suspension heights from the store to the points in start, and back in
 * FecharSuspensao under the same keys.
 */
#include "game/shops/SuspensionSave.h"

#include "game/platform/GameObject.h"
#include "game/platform/Store.h"
#include "game/platform/Transform.h"

namespace game {

void SuspensionSave::start() {
  const std::pair<vg::ObjectRef*, std::pair<const std::string*, float>> points[] = {
      {&TransformSuspFrente, {&posYKeyFrente, ZFrente}}, {&TransformSuspTras, {&posYKeyTras, ZTras}}};
  for (auto& [point, keyAndDepth] : points) {
    const auto& [key, z] = keyAndDepth;
    // Only the height is stored: a restored point gets local x 0 and its depth from the Z field.
    if (!store().hasKey(*key)) continue;
    (*point)->transform().setLocalPosition({0, store().getFloat(*key), z});
  }
}

void SuspensionSave::FecharSuspensao() {
  // Local y is read because start writes the local position, so a height comes back as it was.
  store().setFloat(posYKeyFrente, TransformSuspFrente->transform().localPosition().y);
  store().setFloat(posYKeyTras, TransformSuspTras->transform().localPosition().y);
  store().save();
}

}  // namespace game
