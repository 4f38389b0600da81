#pragma once
// The game's textures in the graphics card: the catalogue's, painted when the 3D view
// starts, and the pictures the game makes while running (skins). A scene cannot name any
// other texture; a name that code gives a material at run time and that is none of these
// is drawn in the material's plain colour, and the log says so once per name.
#include <epoxy/gl.h>

#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>

#include "game/platform/Log.h"
#include "game/platform/gallery/RuntimeTextures.h"

namespace app {

class RuntimeTextures {
 public:
  static constexpr int kSize = 64;  // pixels a side; they repeat across what they cover

  explicit RuntimeTextures(vg::Log& log);
  ~RuntimeTextures();
  RuntimeTextures(const RuntimeTextures&) = delete;
  RuntimeTextures& operator=(const RuntimeTextures&) = delete;

  // The texture of that name; 0 for none (an empty name, the sky's cube maps, or unknown).
  GLuint find(const std::string& name);
  // A picture the game made while running (a skin, "runtime:3"), uploaded with mipmaps once
  // and again after the game's pictures change; 0 when the game holds none of that name.
  GLuint picture(const std::string& name, const vg::RuntimeTextures& pictures);
  static bool known(std::string_view name);
  // Anisotropic filtering of every texture, made and to be made: 1 is none; clamped to the
  // driver's most, and nothing where the driver has none.
  void setAnisotropy(float amount);

 private:
  vg::Log& log_;
  std::unordered_map<std::string, GLuint> made_;
  std::unordered_set<std::string> warned_;
  std::unordered_map<std::string, GLuint> pictures_;
  unsigned picturesGeneration_ = ~0u;
  float anisotropy_ = 1, requested_ = 1;
  void applyAnisotropy(GLuint id) const;
};

}  // namespace app
