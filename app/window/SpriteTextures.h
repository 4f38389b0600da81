#pragma once
// The images that widgets name as their sprite, loaded once from the assets folder (or drawn
// by code, "drawn/...") into OpenGL textures for ImGui to draw. A sprite that cannot be loaded is said once in the log
// and its image is drawn as a plain rectangle of its colour.
#include <filesystem>
#include <map>
#include <string>

#include "game/platform/Log.h"
#include "game/platform/gallery/RuntimeTextures.h"

namespace app {

// The file a sprite name means: "ui/seta" is assets/ui/seta.png, "ui/seta.png" itself.
std::filesystem::path spriteFile(const std::filesystem::path& assets, const std::string& sprite);

class SpriteTextures {
 public:
  // Needs the window's OpenGL context to be current, from construction to destruction.
  SpriteTextures(std::filesystem::path assets, vg::Log& log) : assets_(std::move(assets)), log_(log) {}
  ~SpriteTextures();
  SpriteTextures(const SpriteTextures&) = delete;
  SpriteTextures& operator=(const SpriteTextures&) = delete;

  // The texture of the sprite (an ImTextureID), or null when it cannot be had. A runtime
  // texture's name ("runtime:3", a skin) is drawn from `runtime` once it is given.
  void* texture(const std::string& sprite);
  void useRuntime(const vg::RuntimeTextures& runtime) { runtime_ = &runtime; }

 private:
  // Forgets the uploaded runtime textures once the runtime set has changed.
  void dropStaleRuntime();

  const vg::RuntimeTextures* runtime_ = nullptr;
  unsigned runtimeGeneration_ = 0;
  std::filesystem::path assets_;
  vg::Log& log_;
  std::map<std::string, unsigned> textures_;  // 0: tried, and it failed
};

}  // namespace app
