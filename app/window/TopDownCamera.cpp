/*
 * Converts between window pixels and ground metres around a centre point, and changes that centre
 * and the scale for drags and wheel turns. Both conversions flip the vertical axis.
 */
#include "app/window/TopDownCamera.h"

#include <cmath>

namespace app {

ScreenPoint TopDownCamera::toScreen(vg::Vec3 world) const {
  return {width_ * 0.5f + (world.x - centreX_) * pixelsPerMetre_,
          height_ * 0.5f - (world.z - centreZ_) * pixelsPerMetre_};
}

vg::Vec3 TopDownCamera::toWorld(ScreenPoint screen) const {
  return {centreX_ + (screen.x - width_ * 0.5f) / pixelsPerMetre_, 0,
          centreZ_ - (screen.y - height_ * 0.5f) / pixelsPerMetre_};
}

void TopDownCamera::drag(float dx, float dy) {
  following_ = false;
  sinceDrag_ = 0;
  centreX_ -= dx / pixelsPerMetre_;
  centreZ_ += dy / pixelsPerMetre_;
}

void TopDownCamera::zoom(float notches, ScreenPoint at) {
  const vg::Vec3 before = toWorld(at);
  pixelsPerMetre_ = vg::clamp(pixelsPerMetre_ * std::pow(1.15f, notches), kMinPixelsPerMetre, kMaxPixelsPerMetre);
  const vg::Vec3 after = toWorld(at);
  // Shifts the centre by how far the ground slid under the pointer; once the scale is held at a
  // limit, both points agree and nothing moves.
  centreX_ += before.x - after.x;
  centreZ_ += before.z - after.z;
}

}  // namespace app
