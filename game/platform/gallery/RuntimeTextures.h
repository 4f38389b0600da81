#pragma once
// Textures made while the game runs (a skin loaded from a picture). A material's or an
// image's texture name may name one ("runtime:3"); the front end draws it from here. A
// texture no one names any more is released by whoever replaced it.
#include <map>
#include <string>
#include <string_view>

#include "game/platform/gallery/ImageFile.h"

namespace vg {

class RuntimeTextures {
 public:
  static constexpr std::string_view kPrefix = "runtime:";
  // Keeps the picture and returns its texture name.
  std::string add(RgbaImage image);
  // Forgets a runtime texture; names that are not runtime textures are left alone.
  void release(std::string_view name);
  const RgbaImage* find(std::string_view name) const;
  static bool isRuntime(std::string_view name) { return name.starts_with(kPrefix); }
  std::size_t size() const { return textures_.size(); }
  // Bumped on every change, so a drawer can tell when to upload again.
  unsigned generation() const { return generation_; }

 private:
  std::map<std::string, RgbaImage, std::less<>> textures_;
  unsigned next_ = 1;
  unsigned generation_ = 0;
};

}  // namespace vg
