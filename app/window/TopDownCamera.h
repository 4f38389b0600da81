#pragma once
// The map's view from above: world x to the right, world z up the screen. It starts over
// the origin; the player drags it around and zooms with the wheel.
#include "game/platform/Math.h"

namespace app {

struct ScreenPoint {
  float x = 0, y = 0;  // window pixels, +y down
};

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

  // Moves the map with the pointer: the ground under it follows it by (dx, dy) pixels.
  void drag(float dx, float dy);
  // Wheel notches, positive to zoom in; the ground under `at` stays under it.
  void zoom(float notches, ScreenPoint at);

 private:
  float width_ = 1280, height_ = 720;
  float centreX_ = 0, centreZ_ = 0;
  float pixelsPerMetre_ = kDefaultPixelsPerMetre;
};

}  // namespace app
