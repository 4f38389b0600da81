/*
 * Saves the icon's own active flag when the component is disabled; activeSelf() leaves the state
 * of its parents out of the stored value.
 */
#include "game/ui/ObjetoDesativa.h"

#include "game/platform/GameObject.h"
#include "game/platform/Reflection.h"
#include "game/platform/Store.h"

namespace game {

void ObjetoDesativa::fields(vg::FieldVisitor& v) { VG_FIELDS(v, IconeCarretas); }

void ObjetoDesativa::onDisable() {
  const vg::GameObject* icon = IconeCarretas.get();
  if (!icon || icon->destroyed()) return;
  store().setInt("ObjectActive", icon->activeSelf() ? 1 : 0);
  store().save();
}

}  // namespace game
