/*
 * Builds the lit shader for a requested look by writing its options as defines ahead of the shared
 * fragment source, and caches the program under the look's key. The references handed out stay
 * valid while this object lives, since entries are not removed.
 */
#include "app/window/view3d/LitPrograms.h"

#include <string>

#include "app/window/view3d/Shaders.h"

namespace app {

GlProgram& LitPrograms::get(const LitVariant& variant) {
  if (auto it = programs_.find(variant.key()); it != programs_.end()) return *it->second;
  const std::string fragment = "#version 330 core\n#define MODE " + std::to_string(variant.mode) +
                               "\n#define SHADOW_TAPS " + std::to_string(variant.shadowTaps) + "\n#define LAMPS " +
                               std::to_string(int(variant.lamps)) + "\n#define FOG " + std::to_string(variant.fogMode) +
                               "\n#define TEXTURED " + std::to_string(int(variant.textured)) + "\n#define MATTE " +
                               std::to_string(int(variant.matte)) + "\n" +
                               shaders::kLitFragment;
  // Stored after it has compiled, so a look that throws leaves no entry and is tried again at the
  // next request.
  auto program = std::make_unique<GlProgram>(
      "lit", shaders::vertexSource(shaders::kLitVertex, variant.instanced).c_str(), fragment.c_str());
  return *programs_.emplace(variant.key(), std::move(program)).first->second;
}

}  // namespace app
