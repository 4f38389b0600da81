/*
 * Looks SpriteName up in the atlas once, at start, and gives the result to the Image beside it.
 */
#include "game/ui/SpriteFromAtlas.h"

#include "game/platform/GameObject.h"
#include "game/platform/Log.h"
#include "game/platform/Reflection.h"
#include "game/platform/ui/Widgets.h"

namespace game {

void SpriteFromAtlas::fields(vg::FieldVisitor& v) { VG_FIELDS(v, atlas, SpriteName); }

void SpriteFromAtlas::start() {
  auto* image = gameObject().getComponent<vg::Image>();
  const vg::SpriteAtlas* a = atlas.get();
  if (!image || !a) return;
  // An unknown name is logged and leaves the image's sprite as it was.
  if (std::optional<std::string> sprite = a->find(SpriteName)) image->sprite = *sprite;
  else log().error("SpriteFromAtlas: the atlas " + a->gameObject().name() + " has no sprite \"" + SpriteName + "\"");
}

}  // namespace game
