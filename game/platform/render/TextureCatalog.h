#pragma once
// The textures a material may name, all made by code when the game draws them (nothing is
// read from disk): the flat ones painted here, pixel by pixel, and the sky's cube maps,
// which the sky draws itself. A scene naming any other texture does not load. The pictures
// the game makes while running (a skin, "runtime:3") are given to materials by code, not by
// scene files.
#include <optional>
#include <string_view>

#include "game/platform/Reflection.h"
#include "game/platform/gallery/ImageFile.h"

namespace vg {

class Component;

// The empty name is no texture: the material's plain colour.
inline constexpr const char* kTextureNames[] = {"",           "clean",        "pintura_prata", "pneu_limpo",
                                                "pneu_sujo",  "ceu_dia_cubo", "ceu_noite_cubo"};
inline constexpr Choices kTextures{kTextureNames};
// A field that takes one kind alone names one of that kind or none: a tyre's texture (clean
// or muddy) is a flat one, a reflection's or the sky's look for the day or the night a cube
// map. Each name is also one of kTextureNames (TextureCatalog.cpp holds them to it).
inline constexpr const char* kFlatTextureNames[] = {"", "clean", "pintura_prata", "pneu_limpo", "pneu_sujo"};
inline constexpr Choices kFlatTextures{kFlatTextureNames};
inline constexpr const char* kCubeMapNames[] = {"", "ceu_dia_cubo", "ceu_noite_cubo"};
inline constexpr Choices kCubeMaps{kCubeMapNames};

bool isCubeMap(std::string_view name);
// The pixels of a flat texture of that name, `size` pixels a side, the same on every run;
// nothing for no texture, a cube map or a name that is none of these.
std::optional<RgbaImage> paintTexture(std::string_view name, int size);

}  // namespace vg
