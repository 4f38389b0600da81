#pragma once
// The spots of the HUD's right-hand column (parts/lugares.yaml lays it out; the centres of its
// 80 x 80 buttons, from the screen's top right corner). Under the balance and the prize
// wheel's button: the way out of the car with the hitch left of it, then a row of the camera
// and the engine's start/stop, then a row of the trunk's buttons; the minimap stands left of
// those two rows. A job or a lesson hides the balance, the way out, the hitch and the trunk,
// and moves the camera and the engine up into the way out's row.
#include "game/platform/Math.h"

namespace game::hudcolumn {

inline constexpr vg::Vec2 kCamFree{-59, -240};
inline constexpr vg::Vec2 kStartStopFree{-161, -240};
inline constexpr vg::Vec2 kCamDuringRun{-59, -164};
inline constexpr vg::Vec2 kStartStopDuringRun{-161, -164};

}  // namespace game::hudcolumn
