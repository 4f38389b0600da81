#include "app/window/SkyDrawing.h"

#include <imgui.h>

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace app {

namespace {

// The night never hides the map: at its darkest the tint lets this much through.
constexpr float kDeepestTint = 0.65f;
// The sun's intensity (0 to 1) above which it is full day: it stays there from about 06:40
// to 17:20, with an hour of dusk and of dawn on either side.
constexpr float kFullDaySun = 0.3f;
// An ambient light darker than the first is the night look, full night below the second; the
// day look's (about 0.62) and the engine's default (0.5) are both day.
constexpr float kNightLookStarts = 0.45f, kNightLookFull = 0.3f;
constexpr vg::Color kNightBlue{0.03f, 0.05f, 0.16f, 1};
constexpr ImU32 kRainGrey = IM_COL32(70, 78, 90, 255);
constexpr ImU32 kRainStreak = IM_COL32(175, 195, 225, 150);

float luminance(vg::Color c) { return 0.2126f * c.r + 0.7152f * c.g + 0.0722f * c.b; }

// A fixed scatter of streak starts: the same drops every frame, falling with time.
float scatter(std::uint32_t i, std::uint32_t salt) {
  std::uint32_t h = i * 2654435761u ^ salt * 40503u;
  h ^= h >> 15;
  h *= 2246822519u;
  h ^= h >> 13;
  return static_cast<float>(h & 0xFFFFu) / 65535.0f;
}

}  // namespace

SkyLook skyLook(const vg::World& world, const vg::RenderSettings& render) {
  SkyLook look;
  // Night when either says so: the sun down, or the night look chosen by its button.
  float sunDark = 0;
  if (const auto* sky = world.findObjectOfType<vg::SkyClock>()) {
    if (const vg::Light* sun = sky->sun.get()) sunDark = vg::clamp(1 - sun->intensity / kFullDaySun, 0, 1);
    look.rain = sky->rain();
  }
  const float lookDark = vg::clamp((kNightLookStarts - luminance(render.ambientLight)) / (kNightLookStarts - kNightLookFull), 0, 1);
  look.darkness = std::max(sunDark, lookDark);
  return look;
}

void drawSky(ImDrawList& list, const SkyLook& look, double seconds, float width, float height) {
  if (look.rain != vg::Rain::None) {
    const bool heavy = look.rain == vg::Rain::Heavy;
    const ImU32 grey = (kRainGrey & ~IM_COL32_A_MASK) | (static_cast<ImU32>(heavy ? 80 : 45) << IM_COL32_A_SHIFT);
    list.AddRectFilled(ImVec2(0, 0), ImVec2(width, height), grey);
    const std::uint32_t drops = heavy ? 420 : 160;
    const float fall = 900;  // pixels per second
    const float length = heavy ? 18.0f : 12.0f;
    for (std::uint32_t i = 0; i < drops; ++i) {
      const float x0 = scatter(i, 1) * (width + 40) - 20;
      const float y = std::fmod(scatter(i, 2) * (height + 40) + static_cast<float>(seconds) * fall * (0.8f + 0.4f * scatter(i, 3)),
                                height + 40) - 20;
      list.AddLine(ImVec2(x0, y), ImVec2(x0 - length * 0.25f, y + length), kRainStreak, 1.2f);
    }
  }
  if (look.darkness > 0.01f) {
    const ImVec4 tint(kNightBlue.r, kNightBlue.g, kNightBlue.b, look.darkness * kDeepestTint);
    list.AddRectFilled(ImVec2(0, 0), ImVec2(width, height), ImGui::ColorConvertFloat4ToU32(tint));
  }
}

}  // namespace app
