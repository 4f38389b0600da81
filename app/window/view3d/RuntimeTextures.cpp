#include "app/window/view3d/RuntimeTextures.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <vector>

namespace app {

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
constexpr Row kTextures[] = {
    {"pintura_prata", silverPaint},
    {"pneu_limpo", cleanTyre},
    {"pneu_sujo", dirtyTyre},
    {"ceu_dia_cubo", nullptr},
    {"ceu_noite_cubo", nullptr},
};

}  // namespace

RuntimeTextures::RuntimeTextures(vg::Log& log) : log_(log) {
  for (const Row& row : kTextures) {
    if (!row.paint) continue;
    std::vector<Pixel> pixels(static_cast<std::size_t>(kSize * kSize));
    for (int y = 0; y < kSize; ++y)
      for (int x = 0; x < kSize; ++x) pixels[static_cast<std::size_t>(y * kSize + x)] = row.paint(x, y);
    GLuint id = 0;
    glGenTextures(1, &id);
    glBindTexture(GL_TEXTURE_2D, id);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, kSize, kSize, 0, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
    glGenerateMipmap(GL_TEXTURE_2D);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_REPEAT);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_REPEAT);
    made_.emplace(std::string(row.name), id);
  }
  glBindTexture(GL_TEXTURE_2D, 0);
}

RuntimeTextures::~RuntimeTextures() {
  for (auto& [name, id] : made_) glDeleteTextures(1, &id);
  for (auto& [name, id] : pictures_) glDeleteTextures(1, &id);
}

GLuint RuntimeTextures::picture(const std::string& name, const vg::RuntimeTextures& pictures) {
  if (picturesGeneration_ != pictures.generation()) {
    for (auto& [old, id] : pictures_) glDeleteTextures(1, &id);
    pictures_.clear();
    picturesGeneration_ = pictures.generation();
  }
  if (auto it = pictures_.find(name); it != pictures_.end()) return it->second;
  const vg::RgbaImage* image = pictures.find(name);
  if (!image || image->pixels.empty()) return 0;
  GLuint id = 0;
  glGenTextures(1, &id);
  glBindTexture(GL_TEXTURE_2D, id);
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, image->width, image->height, 0, GL_RGBA, GL_UNSIGNED_BYTE,
               image->pixels.data());
  glGenerateMipmap(GL_TEXTURE_2D);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_REPEAT);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_REPEAT);
  if (anisotropy_ > 1) applyAnisotropy(id);
  glBindTexture(GL_TEXTURE_2D, 0);
  pictures_.emplace(name, id);
  return id;
}

void RuntimeTextures::setAnisotropy(float amount) {
  if (amount == requested_) return;
  requested_ = amount;
  static const bool has = epoxy_gl_version() >= 46 || epoxy_has_gl_extension("GL_EXT_texture_filter_anisotropic") ||
                          epoxy_has_gl_extension("GL_ARB_texture_filter_anisotropic");
  if (!has) return;
  GLfloat most = 1;
  glGetFloatv(GL_MAX_TEXTURE_MAX_ANISOTROPY_EXT, &most);
  anisotropy_ = std::clamp(amount, 1.0f, std::max(1.0f, most));
  for (const auto& [name, id] : made_) applyAnisotropy(id);
  for (const auto& [name, id] : pictures_) applyAnisotropy(id);
  glBindTexture(GL_TEXTURE_2D, 0);
}

void RuntimeTextures::applyAnisotropy(GLuint id) const {
  glBindTexture(GL_TEXTURE_2D, id);
  glTexParameterf(GL_TEXTURE_2D, GL_TEXTURE_MAX_ANISOTROPY_EXT, anisotropy_);
}

bool RuntimeTextures::known(std::string_view name) {
  return std::any_of(std::begin(kTextures), std::end(kTextures), [name](const Row& r) { return r.name == name; });
}

GLuint RuntimeTextures::find(const std::string& name) {
  if (name.empty()) return 0;
  if (auto it = made_.find(name); it != made_.end()) return it->second;
  if (!known(name) && warned_.insert(name).second)
    log_.warning("no texture named \"" + name + "\": its material is drawn in its colour");
  return 0;
}

}  // namespace app
