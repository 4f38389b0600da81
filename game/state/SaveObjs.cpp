/*
 * Copies the shown state of listed objects to and from the store. Keys go by list position, so
 * reordering objs hands entries to other objects.
 */
#include "game/state/SaveObjs.h"

#include "game/platform/GameObject.h"
#include "game/platform/Store.h"

namespace game {

void SaveObjs::Load() {
  for (std::size_t i = 0; i < objs.size(); ++i)
    if (vg::GameObject* o = objs[i].get()) o->setActive(store().getInt(keyOf(i), 0) == 1);
}

void SaveObjs::Save() {
  for (std::size_t i = 0; i < objs.size(); ++i) {
    // An empty slot still writes 0 under its own index.
    const vg::GameObject* o = objs[i].get();
    store().setInt(keyOf(i), o && o->activeInHierarchy() ? 1 : 0);
  }
}

}  // namespace game
