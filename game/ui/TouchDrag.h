#pragma once
// The one-finger drag and two-finger pinch the game's cameras read from the touches: a touch
// that begins off the user interface starts a drag (or, with a drag going, a pinch); a touch
// that begins over a button or a panel is the widget's, never the camera's.
#include <optional>

#include "game/platform/Input.h"

namespace game {

struct TouchDrag {
  bool rotating = false, pinching = false;
  int finger = 0;
  // The frame's touches read; call once a frame while one or two fingers touch.
  void read(const std::vector<vg::Touch>& touches) {
    for (const vg::Touch& t : touches) {
      if (t.phase == vg::Touch::Phase::Began && !t.overUi) {
        if (!rotating) {
          rotating = true;
          finger = t.fingerId;
        } else {
          pinching = true;
        }
      }
      if (t.phase == vg::Touch::Phase::Ended) {
        pinching = false;
        if (t.fingerId == finger) rotating = false;
      }
    }
  }
  // The rotating finger's movement this frame, or none.
  std::optional<vg::Vec2> dragDelta(const std::vector<vg::Touch>& touches) const {
    if (!rotating) return std::nullopt;
    for (const vg::Touch& t : touches)
      if (t.fingerId == finger && t.phase != vg::Touch::Phase::Ended) return t.deltaPosition;
    return std::nullopt;
  }
};

}  // namespace game
