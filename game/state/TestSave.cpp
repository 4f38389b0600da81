/*
 * Shows one object of a list by its stored index and writes that index back on request.
 */
#include "game/state/TestSave.h"

#include "game/platform/GameObject.h"
#include "game/platform/Input.h"
#include "game/platform/Store.h"

namespace game {

// Without an entry the first object is shown.
void TestSave::start() { SetActiveGameObject(store().getInt("ActiveGameObjectIndex", 0)); }

void TestSave::update() {
  if (input().keyDown(vg::Key::S)) SaveActiveGameObjectState();
}

void TestSave::SetActiveGameObject(int index) {
  for (std::size_t i = 0; i < Objs.size(); ++i)
    if (vg::GameObject* o = Objs[i].get()) o->setActive(static_cast<int>(i) == index);
  // Kept even when it is outside the list, and a later save stores it.
  activeObjectIndex = index;
}

void TestSave::SaveActiveGameObjectState() {
  store().setInt("ActiveGameObjectIndex", activeObjectIndex);
  store().save();
}

}  // namespace game
