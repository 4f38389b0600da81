#pragma once
// Sets the image on its own object to one sprite of an atlas when the scene starts.
#include <string>

#include "game/platform/Component.h"
#include "game/platform/Ref.h"
#include "game/platform/ui/SpriteAtlas.h"

namespace game {

class SpriteFromAtlas : public vg::Component {
  VG_COMPONENT(SpriteFromAtlas)
 public:
  vg::Ref<vg::SpriteAtlas> atlas;
  std::string SpriteName;
  void fields(vg::FieldVisitor& v) override;
  void start() override;
};

}  // namespace game
