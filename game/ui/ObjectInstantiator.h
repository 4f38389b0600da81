#pragma once
// Puts a copy of a template object where this component stands, then changes scene if one is
// named. Without a template it says so and does neither.
#include <string>

#include "game/platform/Component.h"
#include "game/platform/Ref.h"

namespace game {

class ObjectInstantiator : public vg::Component {
  VG_COMPONENT(ObjectInstantiator)
 public:
  vg::ObjectRef objectPrefab;
  std::string sceneToLoad;
  void fields(vg::FieldVisitor& v) override;
  static void operations(vg::Operations<ObjectInstantiator>& ops);
  void InstantiateObjectAndLoadScene();
};

}  // namespace game
