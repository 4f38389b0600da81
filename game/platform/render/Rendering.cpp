/*
 * Checks shader names against a fixed list; Material::awake() only logs a warning for an unknown
 * one and leaves the material as it is.
 */
#include "game/platform/render/Rendering.h"

#include <array>

#include "game/platform/GameObject.h"
#include "game/platform/Log.h"

namespace vg {

// The match is exact, case included: "standard" is unknown.
bool isKnownShader(std::string_view name) {
  static constexpr std::array<std::string_view, 5> kShaders{"Standard", "Mobile/Diffuse", "Unlit/Color",
                                                            "Unlit/Texture", "Skybox/Cubemap"};
  for (auto s : kShaders)
    if (s == name) return true;
  return false;
}

void Material::awake() {
  if (!isKnownShader(shader)) log().warning("material " + gameObject().path() + " asks for unknown shader \"" + shader + "\"");
}

}  // namespace vg
