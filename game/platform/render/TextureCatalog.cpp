#include "game/platform/render/TextureCatalog.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <string>

#include "game/platform/Component.h"
#include "game/platform/GameObject.h"
#include "game/platform/Log.h"

namespace vg {

namespace {

using Pixel = std::array<std::uint8_t, 4>;
using Painter = Pixel (*)(int x, int y);

// A fixed hash of a pixel: the same grain on every run.
float grain(int x, int y, std::uint32_t salt) {
  std::uint32_t h = static_cast<std::uint32_t>(x) * 374761393u + static_cast<std::uint32_t>(y) * 668265263u + salt * 2246822519u;
  h = (h ^ (h >> 13)) * 1274126177u;
  return static_cast<float>((h ^ (h >> 16)) & 0xFFFFu) / 65535.0f;
}

std::uint8_t byte(float v) { return static_cast<std::uint8_t>(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f); }

// Textures multiply the material's colour, so they stay near white where the colour
// should show as set.
Pixel evenCoat(int x, int y) {
  // A clean surface: the colour as set, with a faint grain so it does not look printed.
  const float v = 0.96f + 0.04f * grain(x, y, 4);
  return {byte(v), byte(v), byte(v), 255};
}

Pixel silverPaint(int x, int y) {
  // Metallic flakes: a fine sparkle over an even coat.
  const float v = 0.9f + 0.1f * grain(x, y, 1);
  return {byte(v), byte(v), byte(v + 0.02f), 255};
}

Pixel cleanTyre(int x, int y) {
  // Tread blocks across the tyre's face.
  const bool groove = (y % 8) < 2 || (x % 16) == 0;
  const float v = groove ? 0.45f : 0.9f + 0.1f * grain(x, y, 2);
  return {byte(v), byte(v), byte(v), 255};
}

Pixel dirtyTyre(int x, int y) {
  Pixel p = cleanTyre(x, y);
  // Patches of brown mud over the tread.
  if (grain(x / 6, y / 6, 3) > 0.45f) p = {255, 205, 150, 255};
  return p;
}

struct Row {
  std::string_view name;
  Painter paint;  // none: a cube map of the sky, drawn by the sky itself
};
// One row for each name of kTextureNames but the empty one.
constexpr Row kRows[] = {
    {"clean", evenCoat},        {"pintura_prata", silverPaint}, {"pneu_limpo", cleanTyre},
    {"pneu_sujo", dirtyTyre},   {"ceu_dia_cubo", nullptr},      {"ceu_noite_cubo", nullptr},
};
static_assert(std::size(kRows) + 1 == std::size(kTextureNames), "a row for every texture name");

constexpr const Row* row(std::string_view name) {
  for (const Row& r : kRows)
    if (r.name == name) return &r;
  return nullptr;
}

constexpr bool named(std::string_view name) {
  for (std::string_view n : kTextureNames)
    if (n == name) return true;
  return false;
}
// The lists of one kind split the catalog: each of their names is the catalog's, a flat one
// painted and a cube map not, and together they hold as many as it does (none in both).
constexpr bool kindsSplitTheCatalog() {
  if (std::size(kFlatTextureNames) + std::size(kCubeMapNames) != std::size(kTextureNames) + 1) return false;
  for (std::string_view n : kFlatTextureNames)
    if (!named(n) || (!n.empty() && !row(n)->paint)) return false;
  for (std::string_view n : kCubeMapNames)
    if (!named(n) || (!n.empty() && row(n)->paint)) return false;
  return true;
}
static_assert(kindsSplitTheCatalog(), "the flat textures and the cube maps are the catalog's, each once");

}  // namespace

bool isCubeMap(std::string_view name) {
  const Row* r = row(name);
  return r && !r->paint;
}

std::optional<RgbaImage> paintTexture(std::string_view name, int size) {
  const Row* r = row(name);
  if (!r || !r->paint || size <= 0) return std::nullopt;
  RgbaImage image;
  image.width = image.height = size;
  image.pixels.resize(static_cast<std::size_t>(size) * static_cast<std::size_t>(size) * 4);
  for (int y = 0; y < size; ++y)
    for (int x = 0; x < size; ++x) {
      const Pixel p = r->paint(x, y);
      std::copy(p.begin(), p.end(), image.pixels.begin() + (static_cast<std::ptrdiff_t>(y) * size + x) * 4);
    }
  return image;
}

}  // namespace vg
