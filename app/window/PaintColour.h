#pragma once
// The colour a vehicle's paint shows from above: its renderer's material colour, and with a
// skin (a picture loaded while the game runs) the picture's mean colour under that tint.
#include <optional>

#include "game/platform/GameObject.h"
#include "game/platform/gallery/RuntimeTextures.h"
#include "game/platform/render/Rendering.h"

namespace app {

// Nothing when the object draws no material of its own.
std::optional<vg::Color> paintColour(const vg::GameObject& vehicle, const vg::RuntimeTextures& textures);

// The mean colour of a picture's pixels; white for an empty one.
vg::Color meanColour(const vg::RgbaImage& image);

}  // namespace app
