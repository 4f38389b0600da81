/*
 * Holds two sets of textures: those painted by name at construction, and pictures uploaded when
 * first asked for and dropped when their source's generation changes. Both lookups give 0 when
 * there is no texture, and both sets share one anisotropy setting. A current GL context is needed
 * throughout, the destructor included.
 */
#include "app/window/view3d/RuntimeTextures.h"

#include <optional>

#include "game/platform/render/TextureCatalog.h"

namespace app {

RuntimeTextures::RuntimeTextures(vg::Log& log) : log_(log) {
  for (const char* name : vg::kTextureNames) {
    const std::optional<vg::RgbaImage> image = vg::paintTexture(name, kSize);
    // A name that cannot be painted gets no entry, so find gives 0 for it.
    if (!image) continue;
    GLuint id = 0;
    glGenTextures(1, &id);
    glBindTexture(GL_TEXTURE_2D, id);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, kSize, kSize, 0, GL_RGBA, GL_UNSIGNED_BYTE, image->pixels.data());
    glGenerateMipmap(GL_TEXTURE_2D);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_REPEAT);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_REPEAT);
    made_.emplace(name, id);
  }
  glBindTexture(GL_TEXTURE_2D, 0);
}

RuntimeTextures::~RuntimeTextures() {
  for (auto& [name, id] : made_) glDeleteTextures(1, &id);
  for (auto& [name, id] : pictures_) glDeleteTextures(1, &id);
}

// A change of generation deletes the ids handed out earlier, so callers should ask again each time
// instead of keeping one.
GLuint RuntimeTextures::picture(const std::string& name, const vg::RuntimeTextures& pictures) {
  // The whole set goes at once, and each picture is uploaded again when next asked for.
  if (picturesGeneration_ != pictures.generation()) {
    for (auto& [old, id] : pictures_) glDeleteTextures(1, &id);
    pictures_.clear();
    picturesGeneration_ = pictures.generation();
  }
  if (auto it = pictures_.find(name); it != pictures_.end()) return it->second;
  const vg::RgbaImage* image = pictures.find(name);
  // A miss is not remembered, so a picture that appears later is found then.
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
  // A picture made after setAnisotropy was called has to be given the amount here; at 1 the
  // texture's default already fits.
  if (anisotropy_ > 1) applyAnisotropy(id);
  glBindTexture(GL_TEXTURE_2D, 0);
  pictures_.emplace(name, id);
  return id;
}

void RuntimeTextures::setAnisotropy(float amount) {
  // Compares with the amount asked for, not the clamped one: asking for 16 each frame where the
  // driver allows 8 does the work once.
  if (amount == requested_) return;
  requested_ = amount;
  static const bool has = epoxy_gl_version() >= 46 || epoxy_has_gl_extension("GL_EXT_texture_filter_anisotropic") ||
                          epoxy_has_gl_extension("GL_ARB_texture_filter_anisotropic");
  if (!has) return;
  GLfloat most = 1;
  glGetFloatv(GL_MAX_TEXTURE_MAX_ANISOTROPY_EXT, &most);
  // With a driver limit of 8, a request of 16 gives 8 and one of 0 gives 1; the inner max keeps
  // the upper bound from falling below the lower, as std::clamp requires.
  anisotropy_ = std::clamp(amount, 1.0f, std::max(1.0f, most));
  for (const auto& [name, id] : made_) applyAnisotropy(id);
  for (const auto& [name, id] : pictures_) applyAnisotropy(id);
  glBindTexture(GL_TEXTURE_2D, 0);
}

// Leaves the texture bound; the callers unbind it when they are done.
void RuntimeTextures::applyAnisotropy(GLuint id) const {
  glBindTexture(GL_TEXTURE_2D, id);
  glTexParameterf(GL_TEXTURE_2D, GL_TEXTURE_MAX_ANISOTROPY_EXT, anisotropy_);
}

bool RuntimeTextures::known(std::string_view name) { return vg::isChoice(vg::kTextures, name); }

GLuint RuntimeTextures::find(const std::string& name) {
  if (name.empty()) return 0;
  if (auto it = made_.find(name); it != made_.end()) return it->second;
  // The insert succeeds the first time a name is seen, so each unknown name is warned of once and
  // not at every lookup.
  if (!known(name) && warned_.insert(name).second)
    log_.warning("no texture named \"" + name + "\": its material is drawn in its colour");
  return 0;
}

}  // namespace app
