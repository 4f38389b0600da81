/*
 * Keeps pictures in a map under numbered names; release() does not give a number back, so a stale
 * name does not come to mean a newer picture.
 */
#include "game/platform/gallery/RuntimeTextures.h"

#include <utility>

namespace vg {

std::string RuntimeTextures::add(RgbaImage image) {
  std::string name = std::string(kPrefix) + std::to_string(next_++);
  textures_.emplace(name, std::move(image));
  ++generation_;
  return name;
}

void RuntimeTextures::release(std::string_view name) {
  if (auto it = textures_.find(name); it != textures_.end()) {
    textures_.erase(it);
    ++generation_;
  }
}

// Map entries do not move, so the pointer holds until this texture is released.
const RgbaImage* RuntimeTextures::find(std::string_view name) const {
  auto it = textures_.find(name);
  return it == textures_.end() ? nullptr : &it->second;
}

}  // namespace vg
