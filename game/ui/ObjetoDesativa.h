#pragma once
// Keeps whether the trailer shop's icon was shown when this component goes away (switched
// off, its object hidden or destroyed): "ObjectActive" 1 or 0, written to disk at once. An
// icon already gone (destroyed first when the scene unloads) leaves the entry as it was.
#include "game/platform/Component.h"
#include "game/platform/Ref.h"

namespace game {

class ObjetoDesativa : public vg::Component {
  VG_COMPONENT(ObjetoDesativa)
 public:
  vg::ObjectRef IconeCarretas;
  void fields(vg::FieldVisitor& v) override;
  void onDisable() override;
};

}  // namespace game
