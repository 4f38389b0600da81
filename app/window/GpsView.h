#pragma once
// The GPS view: while the GPS map's canvas is shown, the map is seen through the GPS camera
// instead of following the player. The camera looks straight down; its x and z pan the map
// and its height sets how much of the city fits in the window.
#include <optional>

#include "app/window/TopDownCamera.h"
#include "game/platform/World.h"

namespace app {

inline constexpr const char* kGpsCanvas = "CanvasGPS";
inline constexpr const char* kGpsCamera = "CameraGPS";
// From the top of the window to the bottom: a camera this high sees twice its height of city.
inline constexpr float kGpsFieldOfViewDegrees = 90;

// The map as a camera at `position` looking straight down sees it in a window of this size.
TopDownCamera viewFromAbove(vg::Vec3 position, float fieldOfViewDegrees, float width, float height);

// The GPS camera's view while the GPS canvas and camera are both live; none otherwise.
std::optional<TopDownCamera> gpsView(const vg::World& world, float width, float height);

}  // namespace app
