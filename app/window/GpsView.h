#pragma once
// The GPS view: while a map camera is live (the GPS map's, shown with its canvas), the map
// is seen through it instead of following the player. The camera looks straight down; its
// x and z pan the map, and its height and field of view set how much of the city fits in
// the window.
#include <optional>

#include "app/window/TopDownCamera.h"
#include "game/platform/World.h"

namespace app {

// The map as a camera at `position` looking straight down sees it in a window of this size.
TopDownCamera viewFromAbove(vg::Vec3 position, float fieldOfViewDegrees, float width, float height);

// The view of the first live map camera; none while there is none.
std::optional<TopDownCamera> gpsView(const vg::World& world, float width, float height);

// While a showroom's camera is live: the map close over it, so the car it stands before shows
// above the middle of the window; none otherwise.
inline constexpr float kShowroomPixelsPerMetre = 20;
std::optional<TopDownCamera> showroomView(const vg::World& world, float width, float height);

}  // namespace app
