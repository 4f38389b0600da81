/*
 * Works out one flat colour for a vehicle by multiplying its material's colour with the average of
 * its runtime skin. The averages sit in a map shared by all calls and keyed by texture name, so a
 * skin's pixels are walked once per texture generation rather than on each call.
 */
#include "app/window/PaintColour.h"

#include <map>
#include <string>

namespace app {

vg::Color meanColour(const vg::RgbaImage& image) {
  const std::size_t n = image.pixels.size() / 4;
  if (n == 0) return {1, 1, 1, 1};
  // Every fourth pixel is enough for a tint; a skin is at most a few million pixels.
  double sum[4] = {0, 0, 0, 0};
  std::size_t taken = 0;
  // The count of samples is at least 1 here because n is not zero: five pixels sample indices 0
  // and 4, so the sums are divided by 2.
  for (std::size_t i = 0; i < n; i += 4, ++taken)
    for (int c = 0; c < 4; ++c) sum[c] += image.pixels[i * 4 + c];
  const auto part = [&](int c) { return static_cast<float>(sum[c] / (255.0 * static_cast<double>(taken))); };
  return {part(0), part(1), part(2), part(3)};
}

std::optional<vg::Color> paintColour(const vg::GameObject& vehicle, const vg::RuntimeTextures& textures) {
  const auto* renderer = vehicle.getComponent<vg::Renderer>();
  const vg::Material* material = renderer ? renderer->material.get() : nullptr;
  if (!material) return std::nullopt;
  vg::Color c = material->color;
  if (const vg::RgbaImage* skin = vg::RuntimeTextures::isRuntime(material->mainTexture)
                                      ? textures.find(material->mainTexture)
                                      : nullptr) {
    // The mean of a picture is kept until the textures change.
    static std::map<std::string, vg::Color, std::less<>> means;
    static unsigned generation = ~0u;
    if (generation != textures.generation()) {
      means.clear();
      generation = textures.generation();
    }
    auto it = means.find(material->mainTexture);
    if (it == means.end()) it = means.emplace(material->mainTexture, meanColour(*skin)).first;
    // The skin tints red, green and blue only; alpha stays the material's.
    c = {c.r * it->second.r, c.g * it->second.g, c.b * it->second.b, c.a};
  }
  return c;
}

}  // namespace app
