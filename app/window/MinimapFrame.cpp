/*
 * Maps ground positions to the minimap's rect by a shift, a scale and a turn that the constructor
 * works out once. The other methods only read them, so a frame is built anew when the followed
 * object or the view moves. Height plays no part.
 */
#include "app/window/MinimapFrame.h"

#include <algorithm>
#include <cmath>

namespace app {

MinimapFrame::MinimapFrame(const vg::PixelRect& rect, vg::Vec3 centre, float radius, vg::Vec3 up, bool turned)
    : rect_(rect), centre_(centre) {
  const float width = rect.right - rect.left, height = rect.bottom - rect.top;
  at_ = {rect.left + width * 0.5f, rect.top + height * (turned ? kTurnedCentreDown : 0.5f)};
  // The shorter side sets the scale: 200 by 200 pixels with a radius of 50 gives 2 pixels per
  // metre. The floors avoid a division by zero.
  ppm_ = std::max(std::min(width, height), 1e-3f) * 0.5f / std::max(radius, 1e-3f);
  const float across = std::max(at_.x - rect.left, rect.right - at_.x), down = std::max(at_.y - rect.top, rect.bottom - at_.y);
  reach_ = std::sqrt(across * across + down * down) / ppm_;
  const float length = std::sqrt(up.x * up.x + up.z * up.z);
  // Without a usable length the defaults 1 and 0 stay, which is north up.
  if (length > 1e-4f) {
    cos_ = up.z / length;
    sin_ = up.x / length;
  }
}

vg::ScreenPoint MinimapFrame::direction(vg::Vec3 g) const {
  // North up, +x is right and +z up the screen; turned, `up` takes the place of +z.
  const float x = g.x * ppm_, y = -g.z * ppm_;
  const float sx = cos_ * x + sin_ * y, sy = -sin_ * x + cos_ * y;
  const float length = std::sqrt(sx * sx + sy * sy);
  return length > 1e-6f ? vg::ScreenPoint{sx / length, sy / length} : vg::ScreenPoint{0, -1};
}

vg::ScreenPoint MinimapFrame::toScreen(vg::Vec3 world) const {
  const float x = (world.x - centre_.x) * ppm_, y = -(world.z - centre_.z) * ppm_;
  return {at_.x + cos_ * x + sin_ * y, at_.y - sin_ * x + cos_ * y};
}

bool MinimapFrame::inside(vg::ScreenPoint p, float inset) const {
  return p.x >= rect_.left + inset && p.x <= rect_.right - inset && p.y >= rect_.top + inset &&
         p.y <= rect_.bottom - inset;
}

std::optional<vg::ScreenPoint> MinimapFrame::edgeToward(vg::Vec3 world, float inset) const {
  const vg::ScreenPoint p = toScreen(world);
  if (inside(p, inset)) return std::nullopt;
  // The farthest fraction of the way from the middle that stays in the inset rect.
  const float dx = p.x - at_.x, dy = p.y - at_.y;
  float t = 1;
  if (dx > 0) t = std::min(t, (rect_.right - inset - at_.x) / dx);
  if (dx < 0) t = std::min(t, (rect_.left + inset - at_.x) / dx);
  if (dy > 0) t = std::min(t, (rect_.bottom - inset - at_.y) / dy);
  if (dy < 0) t = std::min(t, (rect_.top + inset - at_.y) / dy);
  // An inset larger than the room beside the middle gives a negative fraction; the point then
  // stays at the middle.
  t = std::max(t, 0.0f);
  return vg::ScreenPoint{at_.x + dx * t, at_.y + dy * t};
}

}  // namespace app
