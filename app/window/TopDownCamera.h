#pragma once
// The map's view from above: world x to the right, world z up the screen. It starts over
// the origin and follows the player; dragging it around stops that for a few seconds, and
// the wheel zooms.
#include "game/platform/Math.h"
#include "game/platform/ui/ScreenPoint.h"

namespace app {

using vg::ScreenPoint;  // window pixels, +y down

class TopDownCamera {
 public:
  static constexpr float kDefaultPixelsPerMetre = 8.0f;
  static constexpr float kMinPixelsPerMetre = 0.5f;
  static constexpr float kMaxPixelsPerMetre = 200.0f;

  void setViewport(float width, float height) {
    width_ = width;
    height_ = height;
  }
  ScreenPoint toScreen(vg::Vec3 world) const;
  // The ground point (y = 0) under a window pixel.
  vg::Vec3 toWorld(ScreenPoint screen) const;
  float pixelsPerMetre() const { return pixelsPerMetre_; }
  // Kept in the zoom range.
  void setPixelsPerMetre(float ppm) { pixelsPerMetre_ = vg::clamp(ppm, kMinPixelsPerMetre, kMaxPixelsPerMetre); }
  vg::Vec3 centre() const { return {centreX_, 0, centreZ_}; }

  // Moves the map with the pointer: the ground under it follows it by (dx, dy) pixels.
  void drag(float dx, float dy);
  // Wheel notches, positive to zoom in; the ground under `at` stays under it.
  void zoom(float notches, ScreenPoint at);

  // The map follows the player until it is dragged away; `follow(true)` brings it back, and
  // so does the clock kRefollowSeconds after the last drag.
  static constexpr float kRefollowSeconds = 4.0f;
  bool following() const { return following_; }
  void follow(bool on) {
    following_ = on;
    sinceDrag_ = 0;
  }
  // Real seconds gone by, for following again after a drag.
  void tick(float seconds) {
    if (following_) return;
    sinceDrag_ += seconds;
    if (sinceDrag_ >= kRefollowSeconds) follow(true);
  }
  void centreOn(vg::Vec3 world) {
    centreX_ = world.x;
    centreZ_ = world.z;
  }

 private:
  float width_ = 1280, height_ = 720;
  float centreX_ = 0, centreZ_ = 0;
  float pixelsPerMetre_ = kDefaultPixelsPerMetre;
  bool following_ = true;
  float sinceDrag_ = 0;
};

}  // namespace app
