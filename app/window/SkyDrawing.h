#pragma once
// The sky over the map: a night tint that deepens as the sun goes down (and with the
// scene's dark night ambient light), and rain from the sky system's weather.
#include <string>

#include "game/platform/World.h"
#include "game/platform/render/Rendering.h"

struct ImDrawList;

namespace app {

enum class Rain { None, Light, Heavy };

struct SkyLook {
  float darkness = 0;  // 0 in full daylight, up to 1 on the darkest night
  Rain rain = Rain::None;
};

// "CHUVA PESADA" is heavy rain, any other weather with "CHUVA" in its name light rain.
Rain rainOf(const std::string& weather);
// From the sky system's sun (its intensity follows the clock) and the scene's ambient light
// (the day and night looks set it): night when the sun is down or the night look is on. A
// city without a sky is lit by its ambient light alone.
SkyLook skyLook(const vg::World& world, const vg::RenderSettings& render);

// Over the map, under the widgets; `seconds` moves the rain.
void drawSky(ImDrawList& list, const SkyLook& look, double seconds, float width, float height);

}  // namespace app
