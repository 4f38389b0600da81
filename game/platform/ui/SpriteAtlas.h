#pragma once
// A sheet of named sprites: the pictures of one folder under assets/ that it lists, found by
// name ("ui/icons" with "fuel" is the sprite "ui/icons/fuel").
#include <optional>
#include <string>
#include <vector>

#include "game/platform/Component.h"

namespace vg {

class SpriteAtlas : public Component {
  VG_COMPONENT(SpriteAtlas)
 public:
  std::string folder;
  std::vector<std::string> sprites;
  void fields(FieldVisitor& v) override { VG_FIELDS(v, folder, sprites); }
  // The sprite of that name as an Image names it; none when the atlas does not hold it.
  std::optional<std::string> find(const std::string& name) const {
    for (const std::string& s : sprites)
      if (s == name) return folder.empty() ? s : folder + "/" + s;
    return std::nullopt;
  }
};

}  // namespace vg
