#include "app/window/DrawnSprites.h"

#include <algorithm>
#include <cmath>
#include <iterator>

namespace app {

namespace {

// How much of the pixel at (x, y), in units of the picture's size with (0, 0) at its centre
// and y down, a shape covers; `pixel` is one pixel in those units, for smooth edges.
using Coverage = float (*)(float x, float y, float pixel);

// 1 inside a shape whose edge is `distance` away (negative inside), faded over a pixel.
float inside(float distance, float pixel) { return std::clamp(0.5f - distance / pixel, 0.0f, 1.0f); }

float segment(float x, float y, float ax, float ay, float bx, float by) {
  const float dx = bx - ax, dy = by - ay;
  const float t = std::clamp(((x - ax) * dx + (y - ay) * dy) / (dx * dx + dy * dy), 0.0f, 1.0f);
  return std::hypot(x - (ax + t * dx), y - (ay + t * dy));
}

// A steering wheel: the rim, the hub and three spokes (left, right and down).
float steeringWheel(float x, float y, float pixel) {
  const float r = std::hypot(x, y);
  const float rim = inside(std::fabs(r - 0.41f) - 0.055f, pixel);
  const float hub = inside(r - 0.12f, pixel);
  float spokes = 0;
  for (const auto& [ex, ey] : {std::pair{-0.4f, 0.04f}, std::pair{0.4f, 0.04f}, std::pair{0.0f, 0.4f}})
    spokes = std::max(spokes, inside(segment(x, y, 0, 0, ex, ey) - 0.045f, pixel));
  return std::max({rim, hub, spokes});
}

struct DrawnRow {
  std::string_view name;  // after the prefix
  Coverage shape;
};
constexpr DrawnRow kDrawn[] = {
    {"volante", steeringWheel},
};

}  // namespace

std::optional<vg::RgbaImage> drawnSprite(std::string_view sprite, int size) {
  if (!sprite.starts_with(kDrawnSpritePrefix) || size <= 0) return std::nullopt;
  const std::string_view name = sprite.substr(kDrawnSpritePrefix.size());
  const auto row = std::find_if(std::begin(kDrawn), std::end(kDrawn), [&](const DrawnRow& r) { return r.name == name; });
  if (row == std::end(kDrawn)) return std::nullopt;
  vg::RgbaImage image{size, size, std::vector<unsigned char>(static_cast<std::size_t>(size) * size * 4, 255)};
  const float pixel = 1.0f / static_cast<float>(size);
  for (int py = 0; py < size; ++py)
    for (int px = 0; px < size; ++px) {
      const float x = (static_cast<float>(px) + 0.5f) * pixel - 0.5f, y = (static_cast<float>(py) + 0.5f) * pixel - 0.5f;
      image.pixels[(static_cast<std::size_t>(py) * size + px) * 4 + 3] =
          static_cast<unsigned char>(std::lround(row->shape(x, y, pixel) * 255));
    }
  return image;
}

}  // namespace app
