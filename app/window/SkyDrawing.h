#pragma once
// The sky over the map: a night tint that deepens as the sun goes down (and with the
// scene's dark night ambient light), and rain as the sky system tells it.
#include "game/platform/World.h"
#include "game/platform/render/Rendering.h"
#include "game/platform/sky/SkyClock.h"

struct ImDrawList;

namespace app {

struct SkyLook {
  float darkness = 0;  // 0 in full daylight, up to 1 on the darkest night
  vg::Rain rain = vg::Rain::None;
};

// From the sky system's sun (its intensity follows the clock) and the scene's ambient light
// (the day and night looks set it): night when the sun is down or the night look is on. A
// city without a sky is lit by its ambient light alone.
SkyLook skyLook(const vg::World& world, const vg::RenderSettings& render);

// Over the map, under the widgets; `seconds` moves the rain.
void drawSky(ImDrawList& list, const SkyLook& look, double seconds, float width, float height);

}  // namespace app
