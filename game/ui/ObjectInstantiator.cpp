/*
 * Copies the template at this component's position and rotation, then loads the named scene, all
 * within one call of the registered operation.
 */
#include "game/ui/ObjectInstantiator.h"

#include "game/platform/GameObject.h"
#include "game/platform/Log.h"
#include "game/platform/Reflection.h"
#include "game/platform/World.h"

namespace game {

void ObjectInstantiator::fields(vg::FieldVisitor& v) {
  v.field("objectPrefab", objectPrefab, vg::Optional);
  v.field("sceneToLoad", sceneToLoad);
}

void ObjectInstantiator::operations(vg::Operations<ObjectInstantiator>& ops) {
  ops("InstantiateObjectAndLoadScene", &ObjectInstantiator::InstantiateObjectAndLoadScene);
}

void ObjectInstantiator::InstantiateObjectAndLoadScene() {
  const vg::GameObject* prefab = objectPrefab.get();
  if (!prefab) {
    log().error("Prefab do objeto não atribuído ao script!");
    return;
  }
  world().instantiate(*prefab, transform().position(), transform().rotation());
  // An empty name skips the load; otherwise the load is asked for only after the copy has been
  // made.
  if (!sceneToLoad.empty()) world().loadScene(sceneToLoad);
}

}  // namespace game
