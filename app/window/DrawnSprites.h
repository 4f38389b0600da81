#pragma once
// Pictures the window draws by code for the HUD's images that name them ("drawn/volante"):
// white shapes on clear ground, tinted by the image's colour like any sprite.
#include <optional>
#include <string_view>

#include "game/platform/gallery/ImageFile.h"

namespace app {

inline constexpr std::string_view kDrawnSpritePrefix = "drawn/";

// The picture a sprite name asks for, `size` pixels square; none for a name that is not one
// of the drawn pictures.
std::optional<vg::RgbaImage> drawnSprite(std::string_view sprite, int size = 128);

}  // namespace app
