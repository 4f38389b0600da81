/*
 * Turns sprite names into OpenGL textures and keeps them in a map by name, so the work for a name
 * is done on its first request and later ones are a lookup. The name picks the source: the runtime
 * set, a picture drawn by code, or an image file under the assets folder. A failure is kept as
 * texture 0, which reaches the caller as null. Runtime entries are dropped when that set's
 * generation changes, so they alone are ever tried again.
 */
#include "app/window/SpriteTextures.h"

#include <SDL_opengl.h>
#include <stb_image.h>

#include <cstdint>
#include <memory>

#include "app/window/DrawnSprites.h"

namespace app {
namespace {

GLuint upload(int w, int h, const unsigned char* rgba) {
  GLuint id = 0;
  glGenTextures(1, &id);
  glBindTexture(GL_TEXTURE_2D, id);
  // Only level 0 is uploaded, and OpenGL's default minifying filter wants mipmaps, so without this
  // the texture would be incomplete and not sample.
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, w, h, 0, GL_RGBA, GL_UNSIGNED_BYTE, rgba);
  return id;
}

}  // namespace

std::filesystem::path spriteFile(const std::filesystem::path& assets, const std::string& sprite) {
  std::filesystem::path file = assets / sprite;
  if (!file.has_extension()) file += ".png";
  return file;
}

SpriteTextures::~SpriteTextures() {
  for (const auto& [name, id] : textures_)
    if (id) glDeleteTextures(1, &id);
}

void SpriteTextures::dropStaleRuntime() {
  if (!runtime_ || runtime_->generation() == runtimeGeneration_) return;
  runtimeGeneration_ = runtime_->generation();
  for (auto it = textures_.begin(); it != textures_.end();) {
    if (!vg::RuntimeTextures::isRuntime(it->first)) {
      ++it;
      continue;
    }
    // Failed runtime names hold 0 and are erased too, so a picture made since then gets a new try.
    if (it->second) glDeleteTextures(1, &it->second);
    it = textures_.erase(it);
  }
}

void* SpriteTextures::texture(const std::string& sprite) {
  const bool runtime = vg::RuntimeTextures::isRuntime(sprite);
  if (runtime) dropStaleRuntime();
  // The 0 goes in before loading: an early return below leaves it there, and the next call finds
  // the entry not fresh and neither loads nor warns again.
  auto [it, fresh] = textures_.try_emplace(sprite, 0);
  if (fresh && runtime) {
    // A picture the game loaded; one released or never made draws as its plain rectangle.
    if (const vg::RgbaImage* image = runtime_ ? runtime_->find(sprite) : nullptr; image && !image->pixels.empty())
      it->second = upload(image->width, image->height, image->pixels.data());
  } else if (fresh && sprite.starts_with(kDrawnSpritePrefix)) {
    // A picture drawn by code; a name that is none of them is said once, like a missing file.
    if (const auto drawn = drawnSprite(sprite)) {
      it->second = upload(drawn->width, drawn->height, drawn->pixels.data());
    } else {
      log_.warning("the sprite \"" + sprite + "\" is none of the pictures the window draws: drawn as a plain rectangle");
      return nullptr;
    }
  } else if (fresh) {
    const std::filesystem::path file = spriteFile(assets_, sprite);
    int w = 0, h = 0, channels = 0;
    std::unique_ptr<unsigned char, decltype(&stbi_image_free)> pixels(stbi_load(file.c_str(), &w, &h, &channels, 4),
                                                                      stbi_image_free);
    if (!pixels) {
      log_.warning("the sprite \"" + sprite + "\" cannot be loaded from " + file.string() + " (" +
                   stbi_failure_reason() + "): drawn as a plain rectangle");
      return nullptr;
    }
    it->second = upload(w, h, pixels.get());
  }
  return it->second ? reinterpret_cast<void*>(static_cast<std::uintptr_t>(it->second)) : nullptr;
}

}  // namespace app
