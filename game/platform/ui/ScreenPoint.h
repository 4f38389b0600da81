#pragma once
// A point on the player's screen, where a click or a touch lands.
namespace vg {

struct ScreenPoint {
  float x = 0, y = 0;  // screen pixels from the top left, +y down
};

}  // namespace vg
